// A text block: a plain-text label.
#include "views/views.hpp"

#include <QFont>
#include <QLabel>
#include <algorithm>

namespace sonavel::desktop::detail {

namespace {

class TextView final : public View {
 public:
  using View::View;

 protected:
  QWidget* createWidget(QWidget* host) override {
    label_ = new QLabel(host);
    label_->setTextFormat(Qt::PlainText);
    return label_;
  }

  void sync(std::optional<p::Property> property) override {
    View::sync(property);
    auto& text = static_cast<p::TextBlock&>(*element_);
    const bool all = !property.has_value();
    if (all || property == p::Property::Text) label_->setText(qtText(text.Text()));
    if (all || property == p::Property::FontSize) {
      QFont font = label_->font();
      font.setPixelSize(std::max(1, pixels(text.FontSize())));
      label_->setFont(font);
    }
    if (all || property == p::Property::TextWrapping)
      label_->setWordWrap(text.TextWrapping() != p::TextWrapping::NoWrap);
  }

 private:
  QLabel* label_ = nullptr;
};

}  // namespace

std::unique_ptr<View> makeTextView(Renderer& renderer, const std::shared_ptr<p::UIElement>& element) {
  return std::make_unique<TextView>(renderer, element);
}

}  // namespace sonavel::desktop::detail
