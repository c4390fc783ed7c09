// A check box, two- or three-state as the element's IsChecked is.
#include "views/views.hpp"

#include <QCheckBox>
#include <QSignalBlocker>

namespace sonavel::desktop::detail {

namespace {

class CheckView final : public View {
 public:
  using View::View;

 protected:
  QWidget* createWidget(QWidget* host) override {
    box_ = new QCheckBox(host);
    box_->setFocusPolicy(Qt::StrongFocus);
    on(box_, &QCheckBox::clicked, [this] {
      feed("a toggle", [this] { static_cast<p::CheckBox&>(*element_).Toggle(); });
      showChecked();  // the element may refuse (disabled) or a handler may change it again
    });
    return box_;
  }

  void sync(std::optional<p::Property> property) override {
    View::sync(property);
    auto& check = static_cast<p::CheckBox&>(*element_);
    if (!property || property == p::Property::Content) box_->setText(qtText(check.ContentText()));
    if (!property || property == p::Property::IsChecked) showChecked();
  }

 private:
  void showChecked() {
    const QSignalBlocker quiet(box_);
    const auto checked = static_cast<p::CheckBox&>(*element_).IsChecked();
    box_->setTristate(!checked.has_value());
    box_->setCheckState(!checked ? Qt::PartiallyChecked : *checked ? Qt::Checked : Qt::Unchecked);
  }

  QCheckBox* box_ = nullptr;
};

}  // namespace

std::unique_ptr<View> makeCheckView(Renderer& renderer, const std::shared_ptr<p::UIElement>& element) {
  return std::make_unique<CheckView>(renderer, element);
}

}  // namespace sonavel::desktop::detail
