// A content dialog: its content, in a dialog window as wide as the dialog's Width allows.
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "views/content_view.hpp"
#include "views/views.hpp"

namespace sonavel::desktop::detail {

namespace {

// The dialog's Width is the width of the whole dialog window, as far as the window it opens over
// has room for it (the smallest is 500 wide); the content gets what the dialog's margins leave.
class DialogView final : public ContentView {
 public:
  using ContentView::ContentView;

 protected:
  void applyWidth(const p::FrameworkElement& framework) override {
    QWidget* box = inner_->window();
    if (box == inner_) return;  // not built into a dialog window
    if (std::isnan(framework.Width())) {
      box->setMinimumWidth(0);
      box->setMaximumWidth(QWIDGETSIZE_MAX);
      return;
    }
    int width = std::max(0, pixels(framework.Width()));
    if (const QWidget* over = box->parentWidget()) width = std::min(width, over->window()->width());
    box->setFixedWidth(width);
  }
};

}  // namespace

std::unique_ptr<View> makeDialogView(Renderer& renderer, const std::shared_ptr<p::UIElement>& element) {
  return std::make_unique<DialogView>(renderer, element);
}

}  // namespace sonavel::desktop::detail
