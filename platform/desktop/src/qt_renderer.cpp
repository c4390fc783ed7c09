// The renderer: one view per shown element (the views live in views/), looked up by element and
// by widget, the focus moves that Qt makes handed to the elements, and the ring around the focused
// control.
#include "qt_renderer.hpp"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QWidget>
#include <utility>

#include "focus_ring.hpp"
#include "sonavel/platform/media.hpp"
#include "sonavel/platform/services.hpp"
#include "views/views.hpp"

namespace sonavel::desktop::detail {

namespace {

std::unique_ptr<View> makeView(Renderer& renderer, const std::shared_ptr<p::UIElement>& element) {
  p::UIElement* e = element.get();
  if (dynamic_cast<p::Page*>(e) != nullptr) return makePageView(renderer, element);
  if (dynamic_cast<p::Frame*>(e) != nullptr) return makeContentView(renderer, element);
  if (dynamic_cast<p::Panel*>(e) != nullptr) return makePanelView(renderer, element);
  if (dynamic_cast<p::TextBlock*>(e) != nullptr) return makeTextView(renderer, element);
  if (dynamic_cast<p::Button*>(e) != nullptr) return makeButtonView(renderer, element);
  if (dynamic_cast<p::CheckBox*>(e) != nullptr) return makeCheckView(renderer, element);
  if (dynamic_cast<p::ComboBox*>(e) != nullptr) return makeComboView(renderer, element);
  if (dynamic_cast<p::Image*>(e) != nullptr) return makeImageView(renderer, element);
  if (dynamic_cast<p::Slider*>(e) != nullptr) return makeSliderView(renderer, element);
  if (dynamic_cast<p::MediaElement*>(e) != nullptr) return makeMediaView(renderer, element);
  if (dynamic_cast<p::ContentDialog*>(e) != nullptr) return makeDialogView(renderer, element);
  if (dynamic_cast<p::ContentControl*>(e) != nullptr) return makeContentView(renderer, element);
  return makeEmptyView(renderer, element);
}

}  // namespace

Renderer::Renderer() : context_(std::make_unique<QObject>()), focusRing_(std::make_unique<FocusRing>()) {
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
  focusRing_.reset();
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
