// A text block: a plain-text label.
#include "views/views.hpp"

#include <QDialog>
#include <QFont>
#include <QLabel>
#include <QPainter>
#include <algorithm>

#include "views/line_breaks.hpp"

namespace sonavel::desktop::detail {

namespace {

// A text of the page lies over the slideshow's pictures, dark and light ones, and over the bare
// window while a picture fades: it is drawn light on a rounded dark translucent backing, which
// keeps it readable on all of them. A text in a dialog stays on the dialog's plain background.
class TextLabel final : public QLabel {
 public:
  TextLabel(QWidget* parent, bool backed) : QLabel(parent), backed_(backed) {
    if (!backed_) return;
    QPalette light = palette();
    light.setColor(QPalette::WindowText, QColor(255, 255, 255));
    setPalette(light);
    setContentsMargins(12, 4, 12, 6);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    if (backed_) {
      QPainter painter(this);
      backing_.paint(painter, *this);
    }
    QLabel::paintEvent(event);
  }

 private:
  bool backed_;
  RoundedBacking backing_;
};

class TextView final : public View {
 public:
  using View::View;

 protected:
  QWidget* createWidget(QWidget* host) override {
    label_ = new TextLabel(host, qobject_cast<QDialog*>(host->window()) == nullptr);
    label_->setTextFormat(Qt::PlainText);
    return label_;
  }

  void sync(std::optional<p::Property> property) override {
    View::sync(property);
    auto& text = static_cast<p::TextBlock&>(*element_);
    const bool all = !property.has_value();
    if (all || property == p::Property::Text) label_->setText(withLineBreaks(qtText(text.Text())));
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
