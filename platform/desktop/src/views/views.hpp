// The views the renderer makes, one kind of element each; every view lives in a file of its own
// (views/<kind>_view.cpp).
#pragma once

#include <memory>

#include "views/view.hpp"

namespace sonavel::desktop::detail {

std::unique_ptr<View> makeContentView(Renderer& renderer, const std::shared_ptr<p::UIElement>& element);
std::unique_ptr<View> makeDialogView(Renderer& renderer, const std::shared_ptr<p::UIElement>& element);
std::unique_ptr<View> makePageView(Renderer& renderer, const std::shared_ptr<p::UIElement>& element);
std::unique_ptr<View> makePanelView(Renderer& renderer, const std::shared_ptr<p::UIElement>& element);
std::unique_ptr<View> makeTextView(Renderer& renderer, const std::shared_ptr<p::UIElement>& element);
std::unique_ptr<View> makeButtonView(Renderer& renderer, const std::shared_ptr<p::UIElement>& element);
std::unique_ptr<View> makeCheckView(Renderer& renderer, const std::shared_ptr<p::UIElement>& element);
std::unique_ptr<View> makeComboView(Renderer& renderer, const std::shared_ptr<p::UIElement>& element);
std::unique_ptr<View> makeImageView(Renderer& renderer, const std::shared_ptr<p::UIElement>& element);
std::unique_ptr<View> makeSliderView(Renderer& renderer, const std::shared_ptr<p::UIElement>& element);
std::unique_ptr<View> makeMediaView(Renderer& renderer, const std::shared_ptr<p::UIElement>& element);
std::unique_ptr<View> makeEmptyView(Renderer& renderer, const std::shared_ptr<p::UIElement>& element);

}  // namespace sonavel::desktop::detail
