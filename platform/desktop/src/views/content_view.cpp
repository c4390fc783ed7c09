#include "views/content_view.hpp"

#include <QBoxLayout>
#include <QLabel>
#include <QLayoutItem>
#include <string>
#include <variant>

#include "views/line_breaks.hpp"
#include "views/views.hpp"

namespace sonavel::desktop::detail {

QWidget* ContentView::createWidget(QWidget* host) {
  auto* widget = new QWidget(host);
  layout_ = new QVBoxLayout(widget);
  layout_->setContentsMargins(0, 0, 0, 0);
  layout_->setSpacing(0);
  return widget;
}

void ContentView::buildChildren() {
  if (auto* control = dynamic_cast<p::ContentControl*>(element_.get())) {
    const auto& content = control->Content();
    if (const auto* text = std::get_if<std::string>(&content)) {
      auto* label = new QLabel(withLineBreaks(qtText(*text)), inner_);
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

void ContentView::sync(std::optional<p::Property> property) {
  View::sync(property);
  if (property == p::Property::Content) rebuild();
}

void ContentView::rebuild() {
  releaseChildren();
  while (QLayoutItem* item = layout_->takeAt(0)) {
    if (QWidget* widget = item->widget(); widget != nullptr && renderer_.viewOf(widget) == nullptr) {
      widget->deleteLater();  // a text label of this view
    }
    delete item;
  }
  buildChildren();
}

std::unique_ptr<View> makeContentView(Renderer& renderer, const std::shared_ptr<p::UIElement>& element) {
  return std::make_unique<ContentView>(renderer, element);
}

}  // namespace sonavel::desktop::detail
