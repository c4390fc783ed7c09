#include "views/views.hpp"

namespace sonavel::desktop::detail {

namespace {

// What an element of an unknown type becomes: an empty, transparent area.
class EmptyView final : public View {
 public:
  using View::View;

 protected:
  QWidget* createWidget(QWidget* host) override { return new QWidget(host); }
};

}  // namespace

std::unique_ptr<View> makeEmptyView(Renderer& renderer, const std::shared_ptr<p::UIElement>& element) {
  return std::make_unique<EmptyView>(renderer, element);
}

}  // namespace sonavel::desktop::detail
