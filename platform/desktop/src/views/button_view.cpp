// A button: a push button that raises the element's Click.
#include "views/views.hpp"

#include <QPushButton>

#include "views/element_button.hpp"

namespace sonavel::desktop::detail {

namespace {

class ButtonView final : public View {
 public:
  using View::View;

 protected:
  QWidget* createWidget(QWidget* host) override {
    button_ = new ElementButton(host);
    button_->setFocusPolicy(Qt::StrongFocus);
    button_->setAutoDefault(false);
    std::weak_ptr<p::UIElement> weak = element_;
    on(button_, &QPushButton::clicked, [weak] {
      if (auto element = weak.lock()) feed("a click", [&] { static_cast<p::Button&>(*element).RaiseClick(); });
    });
    return button_;
  }

  void sync(std::optional<p::Property> property) override {
    View::sync(property);
    if (!property || property == p::Property::Content) {
      button_->setText(qtText(static_cast<p::Button&>(*element_).ContentText()));
    }
  }

 private:
  QPushButton* button_ = nullptr;
};

}  // namespace

std::unique_ptr<View> makeButtonView(Renderer& renderer, const std::shared_ptr<p::UIElement>& element) {
  return std::make_unique<ButtonView>(renderer, element);
}

}  // namespace sonavel::desktop::detail
