// What every view does: the host widget, the properties common to all elements (visibility,
// opacity, margin, size, alignment, flow direction, accessible name, automation id, tooltip,
// enabled, focus), fades and subscriptions.
#include "views/view.hpp"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QPainter>
#include <algorithm>
#include <cstdint>

namespace sonavel::desktop::detail {

namespace {

Qt::Alignment alignmentOf(const p::FrameworkElement& element) {
  Qt::Alignment flags;
  switch (element.HorizontalAlignment()) {
    case p::HorizontalAlignment::Left: flags |= Qt::AlignLeft; break;
    case p::HorizontalAlignment::Center: flags |= Qt::AlignHCenter; break;
    case p::HorizontalAlignment::Right: flags |= Qt::AlignRight; break;
    case p::HorizontalAlignment::Stretch: break;
  }
  switch (element.VerticalAlignment()) {
    case p::VerticalAlignment::Top: flags |= Qt::AlignTop; break;
    case p::VerticalAlignment::Center: flags |= Qt::AlignVCenter; break;
    case p::VerticalAlignment::Bottom: flags |= Qt::AlignBottom; break;
    case p::VerticalAlignment::Stretch: break;
  }
  return flags;
}

// Calls `repainting` as a window is about to repaint (Qt gathers every widget's update() into one
// UpdateRequest to the window), so that what it changes is drawn in that same pass.
class WindowRepaints final : public QObject {
 public:
  WindowRepaints(QObject* parent, std::function<void()> repainting)
      : QObject(parent), repainting_(std::move(repainting)) {}

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::UpdateRequest) repainting_();
    return false;
  }

 private:
  std::function<void()> repainting_;
};

}  // namespace

void RoundedBacking::paint(QPainter& painter, const QWidget& widget) {
  const qreal ratio = widget.devicePixelRatioF();
  const QSize size = (QSizeF(widget.size()) * ratio).toSize();
  if (size.isEmpty()) return;
  if (pixmap_.size() != size || pixmap_.devicePixelRatio() != ratio) {
    pixmap_ = QPixmap(size);
    pixmap_.setDevicePixelRatio(ratio);
    pixmap_.fill(Qt::transparent);
    QPainter drawing(&pixmap_);
    drawing.setRenderHint(QPainter::Antialiasing);
    drawing.setPen(Qt::NoPen);
    drawing.setBrush(textBacking());
    drawing.drawRoundedRect(QRectF(widget.rect()), 10, 10);
  }
  painter.drawPixmap(0, 0, pixmap_);
}

View::~View() {
  stopFade();
  for (auto& connection : connections_) QObject::disconnect(connection);
  for (auto& [object, token] : watched_) object->PropertyChanged.remove(token);
}

void View::create(QWidget* parent) {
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
  watch(element_, [this](p::Property property) { sync(property); });
}

void View::releaseChildren() {
  std::vector<const p::UIElement*> children;
  children.swap(children_);
  for (const auto* child : children) renderer_.release(*child);
}

double View::renderedOpacity() const { return std::clamp(element_->Opacity() * fade_, 0.0, 1.0); }

void View::startFade(double target, p::Milliseconds length) {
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
  // A 30 s fade steps at least every 600 ms, by about 5 of 255 levels, which the eye takes for a
  // smooth change; while a chapter plays, its time shown once a second brings a step in between.
  fadeTimer_->setInterval(static_cast<int>(std::clamp<std::int64_t>(length.count() / 50, 33, 600)));
  QObject::connect(fadeTimer_, &QTimer::timeout, fadeTimer_, [this] { fadeStep(); });
  fadeTimer_->start();
  fadeWindow_ = host_->window();
  // A child of the timer, so that it goes with it.
  fadeFollower_ = new WindowRepaints(fadeTimer_, [this] {
    if (fadeTimer_ == nullptr) return;
    fadeStep();
    if (fadeTimer_ != nullptr) fadeTimer_->start();  // the next step a whole interval from this one
  });
  fadeWindow_->installEventFilter(fadeFollower_);
}

void View::finishFade() {
  if (fadeTimer_ == nullptr) return;
  stopFade();
  fade_ = fadeTo_;
  applyOpacity();
}

void View::sync(std::optional<p::Property> property) {
  const bool all = !property.has_value();
  auto* framework = dynamic_cast<p::FrameworkElement*>(element_.get());
  if (all || property == p::Property::Visibility) host_->setHidden(!shown());
  if (all || property == p::Property::Opacity) applyOpacity();
  if (framework != nullptr) {
    if (all || property == p::Property::Margin) {
      const auto& margin = framework->Margin();
      hostLayout_->setContentsMargins(pixels(margin.Left), pixels(margin.Top), pixels(margin.Right),
                                      pixels(margin.Bottom));
    }
    if (all || property == p::Property::Width) applyWidth(*framework);
    if (all || property == p::Property::Height) {
      if (std::isnan(framework->Height())) {
        inner_->setMinimumHeight(0);
        inner_->setMaximumHeight(QWIDGETSIZE_MAX);
      } else {
        inner_->setFixedHeight(std::max(0, pixels(framework->Height())));
      }
    }
    if (all || property == p::Property::HorizontalAlignment || property == p::Property::VerticalAlignment) {
      hostLayout_->setAlignment(inner_, alignmentOf(*framework));
    }
    if (all || property == p::Property::FlowDirection) {
      const bool rightToLeft = framework->FlowDirection() == p::FlowDirection::RightToLeft;
      if (rightToLeft || !all) {
        const Qt::LayoutDirection direction = rightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
        inner_->setLayoutDirection(direction);
        if (auto* list = qobject_cast<QComboBox*>(inner_)) list->view()->setLayoutDirection(direction);
      }
    }
  }
  if (all || property == p::Property::AutomationName)
    inner_->setAccessibleName(qtText(p::AutomationProperties::GetName(*element_)));
  if (all || property == p::Property::AutomationId)
    inner_->setObjectName(qtText(p::AutomationProperties::GetAutomationId(*element_)));
  if (all || property == p::Property::ToolTip) inner_->setToolTip(qtText(p::ToolTipService::GetToolTip(*element_)));
  if (auto* control = dynamic_cast<p::Control*>(element_.get())) {
    if (all || property == p::Property::IsEnabled) inner_->setEnabled(control->IsEnabled());
    if ((all || property == p::Property::FocusState) && control->FocusState() != p::FocusState::Unfocused &&
        !renderer_.focusFromQt && !focusTarget()->hasFocus()) {
      focusTarget()->setFocus(Qt::OtherFocusReason);
    }
  }
}

void View::applyWidth(const p::FrameworkElement& framework) {
  if (std::isnan(framework.Width())) {
    inner_->setMinimumWidth(0);
    inner_->setMaximumWidth(QWIDGETSIZE_MAX);
  } else {
    inner_->setFixedWidth(std::max(0, pixels(framework.Width())));
  }
}

bool View::shown() const { return element_->Visibility() == p::Visibility::Visible; }

void View::applyOpacity() {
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

QWidget* View::buildChild(const std::shared_ptr<p::UIElement>& child, QWidget* parent) {
  QWidget* childHost = renderer_.build(child, parent);
  children_.push_back(child.get());
  return childHost;
}

void View::watch(const std::shared_ptr<p::DependencyObject>& object, std::function<void(p::Property)> handler) {
  std::weak_ptr<bool> alive = alive_;
  const p::EventToken token =
      object->PropertyChanged.add([alive, handler = std::move(handler)](p::DependencyObject&, p::Property property) {
        // A raise already under way may reach a view that has just been taken down.
        if (alive.lock()) handler(property);
      });
  watched_.emplace_back(object, token);
}

void View::unwatchAllBut(const p::DependencyObject* keep) {
  for (auto it = watched_.begin(); it != watched_.end();) {
    if (it->first.get() == keep) {
      ++it;
      continue;
    }
    it->first->PropertyChanged.remove(it->second);
    it = watched_.erase(it);
  }
}

void View::fadeStep() {
  const double progress = std::min(1.0, static_cast<double>(fadeClock_.elapsed()) / static_cast<double>(fadeLength_));
  fade_ = fadeFrom_ + (fadeTo_ - fadeFrom_) * progress;
  applyOpacity();
  if (progress >= 1.0) stopFade();
}

void View::stopFade() {
  if (fadeTimer_ == nullptr) return;
  fadeTimer_->stop();
  fadeTimer_->deleteLater();
  fadeTimer_ = nullptr;
  if (fadeWindow_ != nullptr && fadeFollower_ != nullptr) fadeWindow_->removeEventFilter(fadeFollower_);
}

}  // namespace sonavel::desktop::detail
