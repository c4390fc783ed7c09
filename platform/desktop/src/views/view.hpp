// The base of the renderer's views and the helpers they share. One view shows one element: it
// builds the element's widgets, follows its PropertyChanged and feeds user input back into it.
#pragma once

#include <QColor>
#include <QElapsedTimer>
#include <QMetaObject>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <cmath>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "qt_renderer.hpp"
#include "sonavel/platform/async.hpp"
#include "sonavel/platform/dispatcher.hpp"
#include "sonavel/platform/elements.hpp"

class QGridLayout;
class QPainter;

namespace sonavel::desktop::detail {

namespace p = sonavel::platform;

inline int pixels(double value) { return static_cast<int>(std::lround(value)); }

inline QString qtText(const std::string& text) { return QString::fromStdString(text); }

// What the page's light texts are drawn on: black at 62 %, dark enough under white text for a
// contrast of 6:1 even over a white picture.
inline QColor textBacking() { return QColor(0, 0, 0, 158); }

// That backing as a rounded rectangle filling a widget. It is drawn once per size and then copied:
// Qt spreads an antialiased fill of that size over its thread pool on every paint, which each step
// of a fade would pay for every text and the transport bar that lie over the picture.
class RoundedBacking {
 public:
  void paint(QPainter& painter, const QWidget& widget);

 private:
  QPixmap pixmap_;
};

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

// One shown element: a host widget (the element's margin and alignment, what the parent lays
// out) around the element's own widget.
class View {
 public:
  View(Renderer& renderer, std::shared_ptr<p::UIElement> element) : renderer_(renderer), element_(std::move(element)) {}
  virtual ~View();
  View(const View&) = delete;
  View& operator=(const View&) = delete;

  // Creates the host and the element's widget under `parent`, then the children, then shows the
  // element's present state and starts following it.
  void create(QWidget* parent);

  // Takes down the children's views (the widgets go with the host).
  void releaseChildren();

  QWidget* host() const { return host_; }
  QWidget* widget() const { return inner_; }
  const std::shared_ptr<p::UIElement>& element() const { return element_; }

  double renderedOpacity() const;

  // Fades the element from its present state to `target` (0 or 1) over `length`, in at least 50
  // steps (at most 30 a second). A step also comes whenever the window repaints for something
  // else (the transport bar's time), so that the fade's steps share those repaints and wake the
  // UI thread only in between.
  void startFade(double target, p::Milliseconds length);

  // Ends a running fade at its target.
  void finishFade();

  bool fading() const { return fadeTimer_ != nullptr; }

  // The elements shown inside this one (for lookups by name).
  const std::vector<const p::UIElement*>& children() const { return children_; }

  virtual void applyListDirection() {}

 protected:
  virtual QWidget* createWidget(QWidget* host) = 0;
  virtual void buildChildren() {}

  // Model to widget for `property` (none: every property).
  virtual void sync(std::optional<p::Property> property);

  virtual bool shown() const;
  // Gives the element's widget the element's Width (none: whatever its layout gives it).
  virtual void applyWidth(const p::FrameworkElement& framework);
  virtual QWidget* focusTarget() const { return inner_; }

  // The picture view draws its opacity itself; other widgets get an opacity effect while not opaque.
  virtual void applyOpacity();

  // Builds `child` inside this view's widget and remembers it for release.
  QWidget* buildChild(const std::shared_ptr<p::UIElement>& child, QWidget* parent);

  // Follows another object's PropertyChanged for the life of this view.
  void watch(const std::shared_ptr<p::DependencyObject>& object, std::function<void(p::Property)> handler);
  void unwatchAllBut(const p::DependencyObject* keep);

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
  void fadeStep();
  void stopFade();

  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  std::vector<std::pair<std::shared_ptr<p::DependencyObject>, p::EventToken>> watched_;
  std::vector<QMetaObject::Connection> connections_;
  double fade_ = 1.0;
  double fadeFrom_ = 1.0, fadeTo_ = 1.0;
  long long fadeLength_ = 0;
  QElapsedTimer fadeClock_;
  QPointer<QTimer> fadeTimer_;
  QPointer<QWidget> fadeWindow_;    // whose repaints the fade's steps ride along with
  QPointer<QObject> fadeFollower_;  // watches that window for its repaints
};

}  // namespace sonavel::desktop::detail
