#include "qt_renderer.hpp"

#include <QAbstractItemView>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

#include "sonavel/platform/animation.hpp"
#include "sonavel/platform/async.hpp"
#include "sonavel/platform/markup.hpp"
#include "sonavel/platform/media.hpp"
#include "sonavel/platform/services.hpp"

namespace sonavel::desktop::detail {

namespace p = sonavel::platform;

namespace {

int pixels(double value) { return static_cast<int>(std::lround(value)); }

QString qtText(const std::string& text) { return QString::fromStdString(text); }

// Runs user input into the elements; an exception from the page's handlers must not unwind
// through the Qt event loop, so it is reported like one escaping an asynchronous method.
template <class F>
void feed(const char* what, F&& input) {
  try {
    input();
  } catch (...) {
    p::reportUnhandledError(what, std::current_exception());
  }
}

// A push button that also answers Enter, as buttons do on the other platforms (Space works anyway).
class ElementButton final : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
      event->accept();
      click();
      return;
    }
    QPushButton::keyPressEvent(event);
  }
};

// Draws one picture with a stretch mode and an opacity. The scaled copy is made once per size and
// picture, and a change of opacity repaints only when it changes the drawn alpha level, so a long
// fade costs a handful of cheap blits per second.
class PictureView final : public QWidget {
 public:
  explicit PictureView(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
  }

  void setPicture(QImage picture) {
    picture_ = std::move(picture);
    scaled_ = QPixmap();
    update();
  }
  bool hasPicture() const { return !picture_.isNull(); }

  void setStretch(p::Stretch stretch) {
    if (stretch == stretch_) return;
    stretch_ = stretch;
    scaled_ = QPixmap();
    update();
  }

  void setOpacity(double opacity) {
    opacity_ = std::clamp(opacity, 0.0, 1.0);
    // Even levels only: a step of 2/255 is below what the eye sees, and halves a long fade's repaints.
    const int level = std::min(255, 2 * static_cast<int>(std::lround(opacity_ * 127.5)));
    if (level == level_) return;
    level_ = level;
    if (hasPicture()) update();
  }
  double opacity() const { return opacity_; }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    if (picture_.isNull() || level_ == 0) return;
    if (scaled_.isNull() || scaledFor_ != size()) rescale();
    QPainter painter(this);
    painter.setOpacity(level_ / 255.0);
    painter.drawPixmap(origin_, scaled_);
  }

  void resizeEvent(QResizeEvent* event) override {
    scaled_ = QPixmap();
    QWidget::resizeEvent(event);
  }

 private:
  // Scaled for the screen's pixels, so that the picture stays sharp on a high-density screen.
  void rescale() {
    scaledFor_ = size();
    const qreal ratio = std::max<qreal>(1.0, devicePixelRatioF());
    const QSize area = (QSizeF(size()) * ratio).toSize().expandedTo(QSize(1, 1));
    QImage fitted;
    switch (stretch_) {
      case p::Stretch::None:
        fitted = picture_;
        break;
      case p::Stretch::Fill:
        fitted = picture_.scaled(area, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        break;
      case p::Stretch::Uniform:
        fitted = picture_.scaled(area, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        break;
      case p::Stretch::UniformToFill:
        fitted = picture_.scaled(area, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        break;
    }
    const qreal fittedRatio = stretch_ == p::Stretch::None ? 1.0 : ratio;
    fitted.setDevicePixelRatio(fittedRatio);
    // Centred; what lies outside the widget is cut off (UniformToFill, None).
    const QSizeF drawn = QSizeF(fitted.size()) / fittedRatio;
    origin_ = QPoint(static_cast<int>(std::lround((width() - drawn.width()) / 2)),
                     static_cast<int>(std::lround((height() - drawn.height()) / 2)));
    scaled_ = QPixmap::fromImage(std::move(fitted));
  }

  QImage picture_;
  QPixmap scaled_;
  QSize scaledFor_;
  QPoint origin_;
  p::Stretch stretch_ = p::Stretch::Uniform;
  double opacity_ = 1.0;
  int level_ = 255;
};

// The picture a BitmapImage names in the package; a null image when it is missing or undecodable.
QImage loadPicture(const p::BitmapImage* bitmap) {
  if (bitmap == nullptr) return {};
  try {
    const std::string bytes = p::Package::Current().read(bitmap->UriSource());
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return {};
    QImage picture;
    if (!picture.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()))) {
      return {};
    }
    return picture;
  } catch (const std::exception&) {
    return {};
  }
}

Qt::Alignment alignmentOf(const p::FrameworkElement& element) {
  Qt::Alignment flags;
  switch (element.HorizontalAlignment()) {
    case p::HorizontalAlignment::Left:
      flags |= Qt::AlignLeft;
      break;
    case p::HorizontalAlignment::Center:
      flags |= Qt::AlignHCenter;
      break;
    case p::HorizontalAlignment::Right:
      flags |= Qt::AlignRight;
      break;
    case p::HorizontalAlignment::Stretch:
      break;
  }
  switch (element.VerticalAlignment()) {
    case p::VerticalAlignment::Top:
      flags |= Qt::AlignTop;
      break;
    case p::VerticalAlignment::Center:
      flags |= Qt::AlignVCenter;
      break;
    case p::VerticalAlignment::Bottom:
      flags |= Qt::AlignBottom;
      break;
    case p::VerticalAlignment::Stretch:
      break;
  }
  return flags;
}

// "m:ss", or "h:mm:ss" from an hour on.
QString clockText(p::Milliseconds time) {
  const long long seconds = std::max<long long>(0, time.count() / 1000);
  const long long hours = seconds / 3600, minutes = seconds / 60 % 60, rest = seconds % 60;
  if (hours > 0) {
    return QStringLiteral("%1:%2:%3").arg(hours).arg(minutes, 2, 10, QChar('0')).arg(rest, 2, 10, QChar('0'));
  }
  return QStringLiteral("%1:%2").arg(minutes).arg(rest, 2, 10, QChar('0'));
}

}  // namespace

// ---- Views

// One shown element: a host widget (the element's margin and alignment, what the parent lays
// out) around the element's own widget.
class View {
 public:
  View(Renderer& renderer, std::shared_ptr<p::UIElement> element) : renderer_(renderer), element_(std::move(element)) {}
  virtual ~View() {
    stopFade();
    for (auto& connection : connections_) QObject::disconnect(connection);
    for (auto& [object, token] : watched_) object->PropertyChanged.remove(token);
  }
  View(const View&) = delete;
  View& operator=(const View&) = delete;

  // Creates the host and the element's widget under `parent`, then the children, then shows the
  // element's present state and starts following it.
  void create(QWidget* parent) {
    host_ = new QWidget(parent);
    hostLayout_ = new QGridLayout(host_);
    hostLayout_->setContentsMargins(0, 0, 0, 0);
    hostLayout_->setSpacing(0);
    inner_ = createWidget(host_);
    hostLayout_->addWidget(inner_, 0, 0);
    host_->setSizePolicy(inner_->sizePolicy());
    renderer_.byWidget_[inner_.data()] = this;
    buildChildren();
    sync({});
    watch(element_, [this](std::string_view name) { sync(name); });
  }

  // Takes down the children's views (the widgets go with the host).
  void releaseChildren() {
    std::vector<const p::UIElement*> children;
    children.swap(children_);
    for (const auto* child : children) renderer_.release(*child);
  }

  QWidget* host() const { return host_; }
  QWidget* widget() const { return inner_; }
  const std::shared_ptr<p::UIElement>& element() const { return element_; }

  double renderedOpacity() const { return std::clamp(element_->Opacity() * fade_, 0.0, 1.0); }

  // Fades the element from its present state to `target` (0 or 1) over `length`. The update rate
  // is capped: the change over a frame is far below what the eye sees on a long fade.
  void startFade(double target, p::Milliseconds length) {
    stopFade();
    // Nothing to draw when the fade starts where it ends (the first fade-in of the slideshow).
    if (length.count() <= 0 || fade_ == target) {
      fade_ = target;
      applyOpacity();
      return;
    }
    fadeFrom_ = fade_;
    fadeTo_ = target;
    fadeLength_ = length.count();
    fadeClock_.start();
    fadeTimer_ = new QTimer(host_);
    fadeTimer_->setTimerType(Qt::CoarseTimer);
    // ~30 fps for a short fade; a long one ticks about once per drawn level (30 s: every 234 ms).
    fadeTimer_->setInterval(length.count() <= 1000 ? 33 : static_cast<int>(std::max<std::int64_t>(66, length.count() / 128)));
    QObject::connect(fadeTimer_, &QTimer::timeout, fadeTimer_, [this] { fadeStep(); });
    fadeTimer_->start();
  }

  // Ends a running fade at its target.
  void finishFade() {
    if (fadeTimer_ == nullptr) return;
    stopFade();
    fade_ = fadeTo_;
    applyOpacity();
  }

  bool fading() const { return fadeTimer_ != nullptr; }

  // The elements shown inside this one (for lookups by name).
  const std::vector<const p::UIElement*>& children() const { return children_; }

  virtual void applyListDirection() {}

 protected:
  virtual QWidget* createWidget(QWidget* host) = 0;
  virtual void buildChildren() {}

  // Model to widget for the property `name` (empty: every property).
  virtual void sync(std::string_view name) {
    const bool all = name.empty();
    auto* framework = dynamic_cast<p::FrameworkElement*>(element_.get());
    if (all || name == "Visibility") host_->setHidden(!shown());
    if (all || name == "Opacity") applyOpacity();
    if (framework != nullptr) {
      if (all || name == "Margin") {
        const auto& margin = framework->Margin();
        hostLayout_->setContentsMargins(pixels(margin.Left), pixels(margin.Top), pixels(margin.Right),
                                        pixels(margin.Bottom));
      }
      if (all || name == "Width") {
        if (std::isnan(framework->Width())) {
          inner_->setMinimumWidth(0);
          inner_->setMaximumWidth(QWIDGETSIZE_MAX);
        } else {
          inner_->setFixedWidth(std::max(0, pixels(framework->Width())));
        }
      }
      if (all || name == "Height") {
        if (std::isnan(framework->Height())) {
          inner_->setMinimumHeight(0);
          inner_->setMaximumHeight(QWIDGETSIZE_MAX);
        } else {
          inner_->setFixedHeight(std::max(0, pixels(framework->Height())));
        }
      }
      if (all || name == "HorizontalAlignment" || name == "VerticalAlignment") {
        hostLayout_->setAlignment(inner_, alignmentOf(*framework));
      }
      if (all || name == "FlowDirection") {
        const bool rightToLeft = framework->FlowDirection() == p::FlowDirection::RightToLeft;
        if (rightToLeft || !name.empty()) {
          const Qt::LayoutDirection direction = rightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
          inner_->setLayoutDirection(direction);
          if (auto* list = qobject_cast<QComboBox*>(inner_)) list->view()->setLayoutDirection(direction);
        }
      }
    }
    if (auto* control = dynamic_cast<p::Control*>(element_.get())) {
      if (all || name == "IsEnabled") inner_->setEnabled(control->IsEnabled());
      if ((all || name == "FocusState") && control->FocusState() != p::FocusState::Unfocused &&
          !renderer_.focusFromQt && !focusTarget()->hasFocus()) {
        focusTarget()->setFocus(Qt::OtherFocusReason);
      }
    }
  }

  virtual bool shown() const { return element_->Visibility() == p::Visibility::Visible; }
  virtual QWidget* focusTarget() const { return inner_; }

  // The picture view draws its opacity itself; other widgets get an opacity effect while not opaque.
  virtual void applyOpacity() {
    const double opacity = renderedOpacity();
    if (opacity >= 1.0) {
      if (host_->graphicsEffect() != nullptr) host_->setGraphicsEffect(nullptr);
      return;
    }
    auto* effect = dynamic_cast<QGraphicsOpacityEffect*>(host_->graphicsEffect());
    if (effect == nullptr) {
      effect = new QGraphicsOpacityEffect(host_);
      host_->setGraphicsEffect(effect);
    }
    if (std::lround(effect->opacity() * 255) != std::lround(opacity * 255)) effect->setOpacity(opacity);
  }

  // Builds `child` inside this view's widget and remembers it for release.
  QWidget* buildChild(const std::shared_ptr<p::UIElement>& child, QWidget* parent) {
    QWidget* childHost = renderer_.build(child, parent);
    children_.push_back(child.get());
    return childHost;
  }

  // Follows another object's PropertyChanged for the life of this view.
  void watch(const std::shared_ptr<p::DependencyObject>& object, std::function<void(std::string_view)> handler) {
    std::weak_ptr<bool> alive = alive_;
    const p::EventToken token =
        object->PropertyChanged.add([alive, handler = std::move(handler)](p::DependencyObject&, std::string_view name) {
          // A raise already under way may reach a view that has just been taken down.
          if (alive.lock()) handler(name);
        });
    watched_.emplace_back(object, token);
  }
  void unwatchAllBut(const p::DependencyObject* keep) {
    for (auto it = watched_.begin(); it != watched_.end();) {
      if (it->first.get() == keep) {
        ++it;
        continue;
      }
      it->first->PropertyChanged.remove(it->second);
      it = watched_.erase(it);
    }
  }

  template <class Sender, class Signal, class Slot>
  void on(Sender* sender, Signal signal, Slot slot) {
    connections_.push_back(QObject::connect(sender, signal, sender, std::move(slot)));
  }

  Renderer& renderer_;
  std::shared_ptr<p::UIElement> element_;
  QPointer<QWidget> host_;
  QPointer<QWidget> inner_;
  QGridLayout* hostLayout_ = nullptr;
  std::vector<const p::UIElement*> children_;

 private:
  void fadeStep() {
    const double progress = std::min(1.0, static_cast<double>(fadeClock_.elapsed()) / static_cast<double>(fadeLength_));
    fade_ = fadeFrom_ + (fadeTo_ - fadeFrom_) * progress;
    applyOpacity();
    if (progress >= 1.0) stopFade();
  }
  void stopFade() {
    if (fadeTimer_ == nullptr) return;
    fadeTimer_->stop();
    fadeTimer_->deleteLater();
    fadeTimer_ = nullptr;
  }

  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  std::vector<std::pair<std::shared_ptr<p::DependencyObject>, p::EventToken>> watched_;
  std::vector<QMetaObject::Connection> connections_;
  double fade_ = 1.0;
  double fadeFrom_ = 1.0, fadeTo_ = 1.0;
  long long fadeLength_ = 0;
  QElapsedTimer fadeClock_;
  QPointer<QTimer> fadeTimer_;
};

namespace {

// A view with one child: a frame's page, a page's content, a content control's content (a text
// or an element).
class ContentView : public View {
 public:
  using View::View;

 protected:
  QWidget* createWidget(QWidget* host) override {
    auto* widget = new QWidget(host);
    layout_ = new QVBoxLayout(widget);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    return widget;
  }

  void buildChildren() override {
    if (auto* control = dynamic_cast<p::ContentControl*>(element_.get())) {
      const auto& content = control->Content();
      if (const auto* text = std::get_if<std::string>(&content)) {
        auto* label = new QLabel(qtText(*text), inner_);
        label->setWordWrap(true);
        layout_->addWidget(label);
      } else if (const auto* child = std::get_if<std::shared_ptr<p::UIElement>>(&content); child && *child) {
        layout_->addWidget(buildChild(*child, inner_));
      }
      return;
    }
    std::shared_ptr<p::UIElement> child;
    if (auto* frame = dynamic_cast<p::Frame*>(element_.get())) child = frame->Content();
    if (auto* page = dynamic_cast<p::Page*>(element_.get())) child = page->Content();
    if (child) layout_->addWidget(buildChild(child, inner_));
  }

  void sync(std::string_view name) override {
    View::sync(name);
    if (name == "Content") rebuild();
  }

  void rebuild() {
    releaseChildren();
    while (QLayoutItem* item = layout_->takeAt(0)) {
      if (QWidget* widget = item->widget(); widget != nullptr && renderer_.viewOf(widget) == nullptr) {
        widget->deleteLater();  // a text label of this view
      }
      delete item;
    }
    buildChildren();
  }

  QVBoxLayout* layout_ = nullptr;
};

// A page also runs the fades of its storyboards on the elements they name.
class PageView final : public ContentView {
 public:
  using ContentView::ContentView;

 protected:
  void buildChildren() override {
    ContentView::buildChildren();
    auto& page = static_cast<p::Page&>(*element_);
    for (const auto& resource : page.Resources()) {
      auto storyboard = std::dynamic_pointer_cast<p::Storyboard>(resource);
      if (!storyboard) continue;
      std::weak_ptr<p::Storyboard> weak = storyboard;
      watch(storyboard, [this, weak](std::string_view name) {
        if (auto running = weak.lock(); running && name == "IsRunning") follow(*running);
      });
      if (storyboard->isRunning()) follow(*storyboard);
    }
  }

 private:
  void follow(p::Storyboard& storyboard) {
    for (const auto& child : storyboard.Children()) {
      auto fade = std::dynamic_pointer_cast<p::FadeThemeAnimation>(child);
      if (!fade) continue;
      View* target = renderer_.findNamed(*element_, fade->TargetName());
      if (target == nullptr) continue;
      if (storyboard.isRunning()) {
        target->startFade(fade->targetOpacity(), fade->effectiveDuration());
      } else {
        target->finishFade();
      }
    }
  }
};

// Grid and StackPanel.
class PanelView final : public View {
 public:
  using View::View;

 protected:
  QWidget* createWidget(QWidget* host) override { return new QWidget(host); }

  void buildChildren() override {
    auto& panel = static_cast<p::Panel&>(*element_);
    delete inner_->layout();
    if (auto* grid = dynamic_cast<p::Grid*>(&panel)) {
      auto* layout = new QGridLayout(inner_);
      layout->setContentsMargins(0, 0, 0, 0);
      layout->setSpacing(0);
      const auto& rows = grid->RowDefinitions();
      const auto& columns = grid->ColumnDefinitions();
      for (std::size_t i = 0; i < rows.size(); ++i) size(*layout, true, static_cast<int>(i), rows[i]);
      for (std::size_t i = 0; i < columns.size(); ++i) size(*layout, false, static_cast<int>(i), columns[i]);
      const int rowCount = std::max<int>(1, static_cast<int>(rows.size()));
      const int columnCount = std::max<int>(1, static_cast<int>(columns.size()));
      // Later children lie over earlier ones in a shared cell, as in the markup.
      for (const auto& child : panel.Children()) {
        const int row = std::clamp(child->gridRow, 0, rowCount - 1);
        const int column = std::clamp(child->gridColumn, 0, columnCount - 1);
        const int rowSpan = std::clamp(child->gridRowSpan, 1, rowCount - row);
        const int columnSpan = std::clamp(child->gridColumnSpan, 1, columnCount - column);
        layout->addWidget(buildChild(child, inner_), row, column, rowSpan, columnSpan);
      }
      return;
    }
    auto& stack = static_cast<p::StackPanel&>(panel);
    auto* layout = new QBoxLayout(direction(stack), inner_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (const auto& child : panel.Children()) layout->addWidget(buildChild(child, inner_));
    layout->addStretch(1);  // children keep their own size along the stack
  }

  void sync(std::string_view name) override {
    View::sync(name);
    if (name == "Children") {
      releaseChildren();
      buildChildren();
    } else if (name == "Orientation") {
      if (auto* box = dynamic_cast<QBoxLayout*>(inner_->layout())) {
        box->setDirection(direction(static_cast<p::StackPanel&>(*element_)));
      }
    }
  }

 private:
  static QBoxLayout::Direction direction(const p::StackPanel& stack) {
    return stack.Orientation() == p::Orientation::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
  }

  static void size(QGridLayout& layout, bool row, int index, const p::GridLength& length) {
    const int stretch = length.GridUnitType == p::GridLength::Unit::Star
                            ? std::max(1, static_cast<int>(std::lround(length.Value * 100)))
                            : 0;
    const int minimum = length.GridUnitType == p::GridLength::Unit::Pixel ? pixels(length.Value) : 0;
    if (row) {
      layout.setRowStretch(index, stretch);
      layout.setRowMinimumHeight(index, minimum);
    } else {
      layout.setColumnStretch(index, stretch);
      layout.setColumnMinimumWidth(index, minimum);
    }
  }
};

class TextView final : public View {
 public:
  using View::View;

 protected:
  QWidget* createWidget(QWidget* host) override {
    label_ = new QLabel(host);
    label_->setTextFormat(Qt::PlainText);
    return label_;
  }

  void sync(std::string_view name) override {
    View::sync(name);
    auto& text = static_cast<p::TextBlock&>(*element_);
    const bool all = name.empty();
    if (all || name == "Text") label_->setText(qtText(text.Text()));
    if (all || name == "FontSize") {
      QFont font = label_->font();
      font.setPixelSize(std::max(1, pixels(text.FontSize())));
      label_->setFont(font);
    }
    if (all || name == "TextWrapping") label_->setWordWrap(text.TextWrapping() != p::TextWrapping::NoWrap);
  }

 private:
  QLabel* label_ = nullptr;
};

class ButtonView final : public View {
 public:
  using View::View;

 protected:
  QWidget* createWidget(QWidget* host) override {
    button_ = new ElementButton(host);
    button_->setFocusPolicy(Qt::StrongFocus);
    button_->setAutoDefault(false);
    std::weak_ptr<p::UIElement> weak = element_;
    on(button_, &QPushButton::clicked, [weak] {
      if (auto element = weak.lock()) feed("a click", [&] { static_cast<p::Button&>(*element).RaiseClick(); });
    });
    return button_;
  }

  void sync(std::string_view name) override {
    View::sync(name);
    if (name.empty() || name == "Content") {
      button_->setText(qtText(static_cast<p::Button&>(*element_).ContentText()));
    }
  }

 private:
  QPushButton* button_ = nullptr;
};

class CheckView final : public View {
 public:
  using View::View;

 protected:
  QWidget* createWidget(QWidget* host) override {
    box_ = new QCheckBox(host);
    box_->setFocusPolicy(Qt::StrongFocus);
    on(box_, &QCheckBox::clicked, [this] {
      feed("a toggle", [this] { static_cast<p::CheckBox&>(*element_).Toggle(); });
      showChecked();  // the element may refuse (disabled) or a handler may change it again
    });
    return box_;
  }

  void sync(std::string_view name) override {
    View::sync(name);
    auto& check = static_cast<p::CheckBox&>(*element_);
    if (name.empty() || name == "Content") box_->setText(qtText(check.ContentText()));
    if (name.empty() || name == "IsChecked") showChecked();
  }

 private:
  void showChecked() {
    const QSignalBlocker quiet(box_);
    const auto checked = static_cast<p::CheckBox&>(*element_).IsChecked();
    box_->setTristate(!checked.has_value());
    box_->setCheckState(!checked ? Qt::PartiallyChecked : *checked ? Qt::Checked : Qt::Unchecked);
  }

  QCheckBox* box_ = nullptr;
};

class ComboView final : public View {
 public:
  using View::View;

  void applyListDirection() override { renderer_.applyListDirection(*list_); }

 protected:
  QWidget* createWidget(QWidget* host) override {
    list_ = new QComboBox(host);
    list_->setFocusPolicy(Qt::StrongFocus);
    list_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list_->setMinimumContentsLength(8);
    renderer_.applyListDirection(*list_);
    // `activated` comes from the user only (mouse, arrows, typing), never from the code's changes.
    on(list_, &QComboBox::activated, [this](int index) {
      auto& combo = static_cast<p::ComboBox&>(*element_);
      if (index != combo.SelectedIndex() && index >= -1 && index < static_cast<int>(combo.Items().Size())) {
        feed("a pick in a list", [&] { combo.SelectedIndex(index); });
      }
      showSelection();
    });
    return list_;
  }

  void sync(std::string_view name) override {
    View::sync(name);
    if (name.empty() || name == "Items") fill();
    if (name == "SelectedIndex") showSelection();
  }

 private:
  void fill() {
    auto& combo = static_cast<p::ComboBox&>(*element_);
    unwatchAllBut(element_.get());
    {
      const QSignalBlocker quiet(list_);
      list_->clear();
      for (const auto& item : combo.Items()) list_->addItem(qtText(item->ContentText()));
    }
    for (const auto& item : combo.Items()) {
      std::weak_ptr<p::ComboBoxItem> weak = item;
      watch(item, [this, weak](std::string_view name) {
        if (name != "Content") return;
        auto entry = weak.lock();
        if (!entry) return;
        auto& items = static_cast<p::ComboBox&>(*element_).Items();
        for (std::size_t i = 0; i < items.Size(); ++i) {
          if (items.GetAt(i) == entry) list_->setItemText(static_cast<int>(i), qtText(entry->ContentText()));
        }
      });
    }
    showSelection();
  }

  void showSelection() {
    const QSignalBlocker quiet(list_);
    list_->setCurrentIndex(static_cast<p::ComboBox&>(*element_).SelectedIndex());
  }

  QComboBox* list_ = nullptr;
};

class ImageView final : public View {
 public:
  using View::View;

 protected:
  QWidget* createWidget(QWidget* host) override {
    picture_ = new PictureView(host);
    return picture_;
  }

  void sync(std::string_view name) override {
    View::sync(name);
    auto& image = static_cast<p::Image&>(*element_);
    if (name.empty() || name == "Source") picture_->setPicture(loadPicture(image.Source().get()));
    if (name.empty() || name == "Stretch") picture_->setStretch(image.Stretch());
  }

  void applyOpacity() override { picture_->setOpacity(renderedOpacity()); }

 private:
  PictureView* picture_ = nullptr;
};

// A slider over whole steps of StepFrequency from Minimum; QSlider counts the steps.
class SliderView final : public View {
 public:
  using View::View;

 protected:
  QWidget* createWidget(QWidget* host) override {
    slider_ = new QSlider(Qt::Horizontal, host);
    slider_->setFocusPolicy(Qt::StrongFocus);
    slider_->setPageStep(1);
    on(slider_, &QSlider::valueChanged, [this](int steps) {
      auto& range = static_cast<p::Slider&>(*element_);
      feed("a slider move", [&] { range.Value(range.Minimum() + steps * range.StepFrequency()); });
      showValue();  // the element's coerced value
    });
    return slider_;
  }

  void sync(std::string_view name) override {
    View::sync(name);
    if (name.empty() || name == "Minimum" || name == "Maximum" || name == "StepFrequency" || name == "Value") {
      showValue();
    }
  }

 private:
  void showValue() {
    auto& range = static_cast<p::Slider&>(*element_);
    const double step = range.StepFrequency();
    const int steps = std::max(0, static_cast<int>(std::lround((range.Maximum() - range.Minimum()) / step)));
    const QSignalBlocker quiet(slider_);
    slider_->setRange(0, steps);
    if (steps <= 20) {
      slider_->setTickPosition(QSlider::TicksBelow);
      slider_->setTickInterval(1);
    } else {
      slider_->setTickPosition(QSlider::NoTicks);
    }
    slider_->setValue(static_cast<int>(std::lround((range.Value() - range.Minimum()) / step)));
  }

  QSlider* slider_ = nullptr;
};

// The media element's own transport bar: play/pause, elapsed time, a seek bar, the length and the
// volume. The position is read every 500 ms while playing, and not at all otherwise.
class MediaView final : public View {
 public:
  using View::View;

 protected:
  QWidget* createWidget(QWidget* host) override {
    auto* bar = new QWidget(host);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(4, 4, 4, 4);
    play_ = new ElementButton(bar);
    play_->setFocusPolicy(Qt::StrongFocus);
    play_->setAutoDefault(false);
    elapsed_ = new QLabel(bar);
    position_ = new QSlider(Qt::Horizontal, bar);
    position_->setFocusPolicy(Qt::StrongFocus);
    position_->setAccessibleName(QStringLiteral("Position"));
    position_->setSingleStep(5000);
    position_->setPageStep(30000);
    total_ = new QLabel(bar);
    volume_ = new QSlider(Qt::Horizontal, bar);
    volume_->setFocusPolicy(Qt::StrongFocus);
    volume_->setAccessibleName(QStringLiteral("Volume"));
    volume_->setRange(0, 100);
    volume_->setSingleStep(5);
    volume_->setPageStep(10);
    volume_->setFixedWidth(100);
    row->addWidget(play_);
    row->addWidget(elapsed_);
    row->addWidget(position_, 1);
    row->addWidget(total_);
    row->addWidget(volume_);

    poll_ = new QTimer(bar);
    poll_->setInterval(500);
    on(poll_, &QTimer::timeout, [this] { showPosition(); });

    on(play_, &QPushButton::clicked, [this] {
      feed("play or pause", [this] {
        auto& media = this->media();
        const auto state = media.CurrentState();
        if (state == p::MediaElementState::Playing || state == p::MediaElementState::Buffering) {
          media.Pause();
        } else {
          media.Play();
        }
      });
    });
    // Dragging shows the time under the thumb and seeks on release; keys and page clicks seek at once.
    on(position_, &QSlider::valueChanged, [this](int value) {
      if (position_->isSliderDown()) {
        elapsed_->setText(clockText(p::Milliseconds{value}));
      } else {
        feed("a seek", [&] { media().Position(p::Milliseconds{value}); });
      }
    });
    on(position_, &QSlider::sliderReleased,
       [this] { feed("a seek", [this] { media().Position(p::Milliseconds{position_->value()}); }); });
    on(volume_, &QSlider::valueChanged,
       [this](int value) { feed("a volume change", [&] { media().Volume(value / 100.0); }); });
    return bar;
  }

  void sync(std::string_view name) override {
    View::sync(name);
    const bool all = name.empty();
    if (name == "AreTransportControlsEnabled") host_->setHidden(!shown());
    if (all || name == "CurrentState" || name == "Source") showState();
    if (all || name == "NaturalDuration" || name == "Position" || name == "Source" || name == "CurrentState") {
      showPosition();
    }
    if (all || name == "Volume") {
      const QSignalBlocker quiet(volume_);
      volume_->setValue(static_cast<int>(std::lround(media().Volume() * 100)));
    }
  }

  bool shown() const override { return View::shown() && media().AreTransportControlsEnabled(); }
  QWidget* focusTarget() const override { return play_; }

 private:
  p::MediaElement& media() const { return static_cast<p::MediaElement&>(*element_); }

  void showState() {
    const auto state = media().CurrentState();
    const bool playing = state == p::MediaElementState::Playing || state == p::MediaElementState::Buffering;
    play_->setIcon(play_->style()->standardIcon(playing ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
    play_->setAccessibleName(playing ? QStringLiteral("Pause") : QStringLiteral("Play"));
    play_->setEnabled(media().Source().has_value());
    if (state == p::MediaElementState::Playing) {
      if (!poll_->isActive()) poll_->start();
    } else {
      poll_->stop();
    }
  }

  void showPosition() {
    const auto length = media().NaturalDuration();
    const auto position = media().Position();
    const QSignalBlocker quiet(position_);
    position_->setEnabled(length.has_value() && length->count() > 0);
    const auto top = length ? std::clamp<long long>(length->count(), 0, std::numeric_limits<int>::max()) : 0;
    position_->setRange(0, static_cast<int>(top));
    if (!position_->isSliderDown()) {
      position_->setValue(static_cast<int>(std::clamp<long long>(position.count(), 0, top)));
      elapsed_->setText(clockText(position));
    }
    total_->setText(length ? clockText(*length) : QStringLiteral("-:--"));
  }

  QPushButton* play_ = nullptr;
  QLabel* elapsed_ = nullptr;
  QSlider* position_ = nullptr;
  QLabel* total_ = nullptr;
  QSlider* volume_ = nullptr;
  QTimer* poll_ = nullptr;
};

// What an element of an unknown type becomes: an empty, transparent area.
class EmptyView final : public View {
 public:
  using View::View;

 protected:
  QWidget* createWidget(QWidget* host) override { return new QWidget(host); }
};

std::unique_ptr<View> makeView(Renderer& renderer, const std::shared_ptr<p::UIElement>& element) {
  p::UIElement* e = element.get();
  if (dynamic_cast<p::Page*>(e) != nullptr) return std::make_unique<PageView>(renderer, element);
  if (dynamic_cast<p::Frame*>(e) != nullptr) return std::make_unique<ContentView>(renderer, element);
  if (dynamic_cast<p::Panel*>(e) != nullptr) return std::make_unique<PanelView>(renderer, element);
  if (dynamic_cast<p::TextBlock*>(e) != nullptr) return std::make_unique<TextView>(renderer, element);
  if (dynamic_cast<p::Button*>(e) != nullptr) return std::make_unique<ButtonView>(renderer, element);
  if (dynamic_cast<p::CheckBox*>(e) != nullptr) return std::make_unique<CheckView>(renderer, element);
  if (dynamic_cast<p::ComboBox*>(e) != nullptr) return std::make_unique<ComboView>(renderer, element);
  if (dynamic_cast<p::Image*>(e) != nullptr) return std::make_unique<ImageView>(renderer, element);
  if (dynamic_cast<p::Slider*>(e) != nullptr) return std::make_unique<SliderView>(renderer, element);
  if (dynamic_cast<p::MediaElement*>(e) != nullptr) return std::make_unique<MediaView>(renderer, element);
  if (dynamic_cast<p::ContentControl*>(e) != nullptr) return std::make_unique<ContentView>(renderer, element);
  return std::make_unique<EmptyView>(renderer, element);
}

}  // namespace

// ---- Renderer

Renderer::Renderer() : context_(std::make_unique<QObject>()) {
  // A focus move by the user (Tab, a click) moves the elements' focus too.
  QObject::connect(qApp, &QApplication::focusChanged, context_.get(), [this](QWidget* /*old*/, QWidget* now) {
    View* view = viewOf(now);
    if (view == nullptr) return;
    if (auto* control = dynamic_cast<p::Control*>(view->element().get())) {
      focusFromQt = true;
      feed("a focus move", [control] { (void)control->Focus(p::FocusState::Keyboard); });
      focusFromQt = false;
    }
  });
}

Renderer::~Renderer() {
  context_.reset();
  views_.clear();
}

QWidget* Renderer::build(const std::shared_ptr<p::UIElement>& element, QWidget* parent) {
  if (views_.contains(element.get())) release(*element);
  auto view = makeView(*this, element);
  View* raw = view.get();
  views_[element.get()] = std::move(view);
  raw->create(parent);
  return raw->host();
}

void Renderer::release(const p::UIElement& element) {
  auto found = views_.find(&element);
  if (found == views_.end()) return;
  std::unique_ptr<View> view = std::move(found->second);
  views_.erase(found);
  view->releaseChildren();
  byWidget_.erase(view->widget());
  if (QWidget* host = view->host()) {
    // Later, not now: the release may come from a signal of one of these widgets.
    host->hide();
    host->deleteLater();
  }
}

View* Renderer::viewOf(const p::UIElement& element) const {
  const auto found = views_.find(&element);
  return found == views_.end() ? nullptr : found->second.get();
}

View* Renderer::viewOf(const QWidget* widget) const {
  const auto found = byWidget_.find(widget);
  return found == byWidget_.end() ? nullptr : found->second;
}

QWidget* Renderer::widgetFor(const p::UIElement& element) const {
  View* view = viewOf(element);
  return view == nullptr ? nullptr : view->widget();
}

double Renderer::renderedOpacity(const p::UIElement& element) const {
  View* view = viewOf(element);
  return view == nullptr ? element.Opacity() : view->renderedOpacity();
}

void Renderer::setListsRightToLeft(bool rightToLeft) {
  listsRightToLeft_ = rightToLeft;
  for (auto& [element, view] : views_) view->applyListDirection();
}

void Renderer::applyListDirection(QComboBox& list) const {
  const Qt::LayoutDirection direction = listsRightToLeft_ ? Qt::RightToLeft : Qt::LeftToRight;
  list.setLayoutDirection(direction);
  list.view()->setLayoutDirection(direction);
}

View* Renderer::findNamed(const p::UIElement& root, const std::string& name) const {
  if (name.empty()) return nullptr;
  View* view = viewOf(root);
  if (view == nullptr) return nullptr;
  if (const auto* framework = dynamic_cast<const p::FrameworkElement*>(&root); framework && framework->Name() == name) {
    return view;
  }
  for (const auto* child : view->children()) {
    if (View* found = findNamed(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace sonavel::desktop::detail
