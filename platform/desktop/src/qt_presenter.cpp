#include "sonavel/desktop/qt_presenter.hpp"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDialog>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <utility>

#include "qt_renderer.hpp"
#include "views/view.hpp"

namespace sonavel::desktop {

namespace p = sonavel::platform;

namespace {
const QString kWindowTitle = QStringLiteral("Sonavel");

QString titleOr(const std::string& title) { return title.empty() ? kWindowTitle : QString::fromStdString(title); }

// The program's window, which assistive technologies know as a window (a frame) named by its title;
// as a plain widget it would be a filler.
class PlayerWindow final : public QWidget {};

QAccessibleInterface* playerWindowAccessible(const QString& /*className*/, QObject* object) {
  auto* window = dynamic_cast<PlayerWindow*>(object);
  return window != nullptr ? new QAccessibleWidget(window, QAccessible::Window) : nullptr;
}

// The window's full-screen keys, as desktop programs have them: F11 switches full screen on and off,
// Escape leaves it. Both act through the application view, as the page's full-screen button does,
// and on a console, whose view always fills the screen, neither does anything. A key that the
// focused control takes for itself (Escape closing an open list) does not come here.
class FullScreenKeys final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool toggle = key->key() == Qt::Key_F11, leave = key->key() == Qt::Key_Escape;
    if ((!toggle && !leave) || key->modifiers() != Qt::NoModifier) return QObject::eventFilter(watched, event);
    bool used = false;
    detail::feed("a full-screen key", [&] {
      if (p::AnalyticsInfo::VersionInfo().DeviceFamily == p::kConsoleDeviceFamily) return;
      p::ApplicationView& view = p::ApplicationView::GetForCurrentView();
      const bool fullScreen = view.IsFullScreenMode();
      if (fullScreen) {
        view.ExitFullScreenMode();
        used = true;
      } else if (toggle) {
        (void)view.TryEnterFullScreenMode();
        used = true;
      }
    });
    return used;
  }
};
}  // namespace

// ---- Window

QtWindowPresenter::QtWindowPresenter()
    : renderer_(std::make_shared<detail::Renderer>()), window_(std::make_unique<PlayerWindow>()) {
  static const bool accessible = (QAccessible::installFactory(&playerWindowAccessible), true);
  (void)accessible;
  window_->setWindowTitle(kWindowTitle);
  auto* layout = new QVBoxLayout(window_.get());
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  window_->resize(960, 720);
  // Keys that no control of the window took come to the window.
  window_->installEventFilter(new FullScreenKeys(window_.get()));
}

QtWindowPresenter::~QtWindowPresenter() {
  // The views go first: they unsubscribe from the elements, which may outlive the window.
  renderer_.reset();
  window_.reset();
}

void QtWindowPresenter::activated(const std::shared_ptr<p::UIElement>& content) {
  if (content != shown_) {
    if (shown_) renderer_->release(*shown_);
    shown_ = content;
    if (shown_) window_->layout()->addWidget(renderer_->build(shown_, window_.get()));
  }
  window_->show();
  window_->raise();
  window_->activateWindow();
}

QWidget& QtWindowPresenter::window() noexcept { return *window_; }

void QtWindowPresenter::setListsRightToLeft(bool rightToLeft) { renderer_->setListsRightToLeft(rightToLeft); }

QWidget* QtWindowPresenter::widgetFor(const p::UIElement& element) const { return renderer_->widgetFor(element); }

double QtWindowPresenter::renderedOpacity(const p::UIElement& element) const {
  return renderer_->renderedOpacity(element);
}

// ---- Dialogs

struct QtDialogPresenter::State {
  QPointer<QWidget> window;
  std::weak_ptr<detail::Renderer> renderer;

  struct OpenContent {
    std::shared_ptr<p::ContentDialog> dialog;
    QPointer<QDialog> box;
    p::EventToken token;
  };
  std::vector<OpenContent> contents;

  struct OpenMessage {
    std::shared_ptr<p::MessageDialog> dialog;
    QPointer<QMessageBox> box;
  };
  std::vector<OpenMessage> messages;

  // Takes down what was shown for `dialog`, once, whichever side closed it first.
  void forget(const p::ContentDialog* dialog) {
    auto found = std::find_if(contents.begin(), contents.end(),
                              [dialog](const auto& open) { return open.dialog.get() == dialog; });
    if (found == contents.end()) return;
    OpenContent open = std::move(*found);
    contents.erase(found);
    open.dialog->PropertyChanged.remove(open.token);
    if (auto shown = renderer.lock()) shown->release(*open.dialog);
    if (open.box) {
      open.box->hide();
      open.box->deleteLater();
    }
  }

  ~State() {
    while (!contents.empty()) forget(contents.front().dialog.get());
    for (auto& open : messages) {
      if (open.box) open.box->deleteLater();
    }
  }
};

QtDialogPresenter::QtDialogPresenter(QtWindowPresenter& window) : state_(std::make_shared<State>()) {
  state_->window = &window.window();
  state_->renderer = window.renderer();
}

QtDialogPresenter::~QtDialogPresenter() = default;

void QtDialogPresenter::present(const std::shared_ptr<p::ContentDialog>& dialog) {
  auto renderer = state_->renderer.lock();
  if (!dialog || !renderer) return;
  state_->forget(dialog.get());

  auto* box = new QDialog(state_->window, Qt::Dialog);
  box->setWindowTitle(titleOr(dialog->Title()));
  box->setModal(true);
  auto* layout = new QVBoxLayout(box);
  layout->addWidget(renderer->build(dialog, box));
  auto* buttons = new QDialogButtonBox(box);
  QPushButton* close =
      buttons->addButton(QString::fromStdString(dialog->CloseButtonText()), QDialogButtonBox::RejectRole);
  close->setVisible(!dialog->CloseButtonText().empty());
  close->setToolTip(close->text());
  close->setAutoDefault(true);
  close->setDefault(true);
  layout->addWidget(buttons);

  std::weak_ptr<State> weakState = state_;
  std::weak_ptr<p::ContentDialog> weakDialog = dialog;
  // The close button, Escape and the window's close box all close with no result; Hide does the rest.
  QObject::connect(close, &QPushButton::clicked, box, [weakDialog] {
    if (auto open = weakDialog.lock()) open->Hide(p::ContentDialogResult::None);
  });
  QObject::connect(box, &QDialog::finished, box, [weakState, weakDialog] {
    auto open = weakDialog.lock();
    if (!open) return;
    if (open->isOpen()) open->Hide(p::ContentDialogResult::None);
    if (auto state = weakState.lock()) state->forget(open.get());
  });

  const p::EventToken token =
      dialog->PropertyChanged.add([weakState, weakDialog, box = QPointer<QDialog>(box),
                                   close = QPointer<QPushButton>(close)](p::DependencyObject&, p::Property property) {
        auto open = weakDialog.lock();
        if (!open) return;
        if (property == p::Property::IsOpen && !open->isOpen()) {
          if (auto state = weakState.lock()) state->forget(open.get());
        } else if (property == p::Property::Title && box) {
          box->setWindowTitle(titleOr(open->Title()));
        } else if (property == p::Property::CloseButtonText && close) {
          close->setText(QString::fromStdString(open->CloseButtonText()));
          close->setToolTip(close->text());
          close->setVisible(!open->CloseButtonText().empty());
        }
      });
  state_->contents.push_back({dialog, box, token});
  box->open();  // window-modal and non-blocking; the operation completes on close
}

void QtDialogPresenter::present(const std::shared_ptr<p::MessageDialog>& dialog) {
  if (!dialog) return;
  auto* box = new QMessageBox(QMessageBox::NoIcon, titleOr(dialog->Title()), QString::fromStdString(dialog->Content()),
                              QMessageBox::Ok, state_->window);
  box->setTextFormat(Qt::PlainText);
  box->setAttribute(Qt::WA_DeleteOnClose);
  std::weak_ptr<State> weakState = state_;
  std::weak_ptr<p::MessageDialog> weakDialog = dialog;
  QObject::connect(box, &QDialog::finished, box, [weakState, weakDialog, box] {
    if (auto state = weakState.lock()) {
      auto& open = state->messages;
      open.erase(std::remove_if(open.begin(), open.end(), [box](const auto& entry) { return entry.box == box; }),
                 open.end());
    }
    if (auto closed = weakDialog.lock()) closed->Close();
  });
  state_->messages.push_back({dialog, box});
  box->open();
}

QDialog* QtDialogPresenter::contentDialogWindow() const {
  for (const auto& open : state_->contents) {
    if (open.box) return open.box;
  }
  return nullptr;
}

std::vector<QMessageBox*> QtDialogPresenter::messageBoxes() const {
  std::vector<QMessageBox*> boxes;
  for (const auto& open : state_->messages) {
    if (open.box) boxes.push_back(open.box);
  }
  return boxes;
}

// ---- Application view

void QtViewBackend::setPreferredMinSize(p::Size size) {
  window_.setMinimumSize(std::max(0, static_cast<int>(std::lround(size.Width))),
                         std::max(0, static_cast<int>(std::lround(size.Height))));
}

bool QtViewBackend::setBoundsMode(p::ApplicationViewBoundsMode /*mode*/) { return true; }

bool QtViewBackend::isFullScreen() const { return window_.isFullScreen(); }

bool QtViewBackend::enterFullScreen() {
  window_.showFullScreen();
  return true;
}

void QtViewBackend::exitFullScreen() { window_.showNormal(); }

}  // namespace sonavel::desktop
