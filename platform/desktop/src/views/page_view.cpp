#include "views/views.hpp"

#include "sonavel/platform/animation.hpp"
#include "views/content_view.hpp"

namespace sonavel::desktop::detail {

namespace {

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
      watch(storyboard, [this, weak](p::Property property) {
        if (auto running = weak.lock(); running && property == p::Property::IsRunning) follow(*running);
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

}  // namespace

std::unique_ptr<View> makePageView(Renderer& renderer, const std::shared_ptr<p::UIElement>& element) {
  return std::make_unique<PageView>(renderer, element);
}

}  // namespace sonavel::desktop::detail
