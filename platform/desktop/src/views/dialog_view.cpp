// A content dialog: its content, in a dialog window as wide as the dialog's Width allows and as
// tall as its content needs at that width.
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "views/content_view.hpp"
#include "views/views.hpp"

namespace sonavel::desktop::detail {

namespace {

// Keeps a window of fixed width as tall as its content needs at that width. Left to itself a
// window takes the height of its layout's size hint, which lays wrapping texts out at a width of
// their own choosing: at the fixed width they need more lines than that height holds.
class FitHeightToWidth final : public QObject {
 public:
  FitHeightToWidth(QWidget& window, QObject* parent) : QObject(parent), window_(&window) {
    window.installEventFilter(this);
  }

  void fit() {
    if (window_ == nullptr || window_->layout() == nullptr) return;
    if (window_->minimumWidth() != window_->maximumWidth()) {  // free to grow wider: Qt's own sizing
      if (fixed_) {
        window_->setMinimumHeight(0);
        window_->setMaximumHeight(QWIDGETSIZE_MAX);
      }
      fixed_ = false;
      return;
    }
    const int forWidth = window_->heightForWidth(window_->width());  // -1: nothing in it wraps
    const int height =
        std::max(forWidth >= 0 ? forWidth : window_->sizeHint().height(), window_->minimumSizeHint().height());
    if (!fixed_ || window_->height() != height || window_->minimumHeight() != height) window_->setFixedHeight(height);
    fixed_ = true;
  }

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    // A change of what the window holds, of its width, or its first showing.
    if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Resize || event->type() == QEvent::Show) {
      fit();
    }
    return false;
  }

 private:
  QPointer<QWidget> window_;
  bool fixed_ = false;
};

// The dialog's Width is the width of the whole dialog window, as far as the window it opens over
// has room for it (the smallest is 500 wide); the content gets what the dialog's margins leave,
// and the dialog grows in height as far as its texts wrap at that width.
class DialogView final : public ContentView {
 public:
  using ContentView::ContentView;

 protected:
  void applyWidth(const p::FrameworkElement& framework) override {
    QWidget* box = inner_->window();
    if (box == inner_) return;  // not built into a dialog window
    if (fit_ == nullptr) fit_ = new FitHeightToWidth(*box, inner_);
    if (std::isnan(framework.Width())) {
      box->setMinimumWidth(0);
      box->setMaximumWidth(QWIDGETSIZE_MAX);
    } else {
      int width = std::max(0, pixels(framework.Width()));
      if (const QWidget* over = box->parentWidget()) width = std::min(width, over->window()->width());
      box->setFixedWidth(width);
    }
    fit_->fit();
  }

 private:
  QPointer<FitHeightToWidth> fit_;
};

}  // namespace

std::unique_ptr<View> makeDialogView(Renderer& renderer, const std::shared_ptr<p::UIElement>& element) {
  return std::make_unique<DialogView>(renderer, element);
}

}  // namespace sonavel::desktop::detail
