#include "focus_ring.hpp"

#include <QApplication>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QRegion>
#include <QWidget>

namespace sonavel::desktop::detail {

namespace {

constexpr int kBand = FocusRing::kReach / 2;

// The two bands, drawn on a widget masked to the ring's shape; it takes no input.
class RingWidget final : public QWidget {
 public:
  explicit RingWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
  }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    // Dark next to the control, so that the ring keeps its shape against the light face of a
    // button or list; light outside it.
    painter.fillRect(rect(), QColor(255, 255, 255));
    painter.fillRect(rect().adjusted(kBand, kBand, -kBand, -kBand), QColor(0, 0, 0));
  }

  void resizeEvent(QResizeEvent* /*event*/) override {
    const int reach = FocusRing::kReach;
    setMask(QRegion(rect()).subtracted(QRegion(rect().adjusted(reach, reach, -reach, -reach))));
  }
};

// Whether `widget` is drawn at all: shown, and not faded out to nothing by it or a parent.
bool drawn(const QWidget& widget) {
  if (!widget.isVisible()) return false;
  for (const QWidget* at = &widget; at != nullptr; at = at->parentWidget()) {
    const auto* effect = qobject_cast<const QGraphicsOpacityEffect*>(at->graphicsEffect());
    if (effect != nullptr && effect->isEnabled() && effect->opacity() <= 0.0) return false;
    if (at->isWindow()) break;
  }
  return true;
}

}  // namespace

FocusRing::FocusRing() {
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget* /*old*/, QWidget* now) { follow(now); });
  follow(QApplication::focusWidget());
}

FocusRing::~FocusRing() {
  unwatch();
  delete ring_.data();
}

void FocusRing::follow(QWidget* focused) {
  unwatch();
  target_ = focused;
  const bool ringed = focused != nullptr && focused->window()->windowType() != Qt::Popup;
  if (!ringed) {
    if (ring_) ring_->hide();
    return;
  }
  for (QWidget* at = focused; at != nullptr; at = at->parentWidget()) {
    at->installEventFilter(this);
    watched_.emplace_back(at);
    if (at->isWindow()) break;
  }
  QWidget* window = focused->window();
  if (!ring_) {
    ring_ = new RingWidget(window);
    ring_->setObjectName(QStringLiteral("focusRing"));
  } else if (ring_->parentWidget() != window) {
    ring_->setParent(window);
  }
  place();
}

void FocusRing::place() {
  if (!ring_) return;
  if (!target_ || !drawn(*target_)) {
    ring_->hide();
    return;
  }
  const QPoint at = target_->mapTo(ring_->parentWidget(), QPoint(0, 0));
  ring_->setGeometry(QRect(at, target_->size()).adjusted(-kReach, -kReach, kReach, kReach));
  ring_->raise();
  ring_->show();
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::ParentChange:
      // After the change is done: a parent's layout moves the target in its own turn.
      QMetaObject::invokeMethod(
          this, [this] { place(); }, Qt::QueuedConnection);
      break;
    default: break;
  }
  return QObject::eventFilter(watched, event);
}

void FocusRing::unwatch() {
  for (const auto& widget : watched_)
    if (widget) widget->removeEventFilter(this);
  watched_.clear();
}

}  // namespace sonavel::desktop::detail
