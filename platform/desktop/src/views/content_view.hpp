// The view of an element with one child; the page view builds on it.
#pragma once

#include <optional>

#include "views/view.hpp"

class QVBoxLayout;

namespace sonavel::desktop::detail {

// A view with one child: a frame's page, a page's content, a content control's content (a text
// or an element).
class ContentView : public View {
 public:
  using View::View;

 protected:
  QWidget* createWidget(QWidget* host) override;
  void buildChildren() override;
  void sync(std::optional<p::Property> property) override;
  void rebuild();

  QVBoxLayout* layout_ = nullptr;
};

}  // namespace sonavel::desktop::detail
