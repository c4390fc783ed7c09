// A slider over whole steps of StepFrequency from Minimum; QSlider counts the steps. Its value is
// shown on the thumb while it moves and read out by screen readers as the element's converter
// writes it ("1.0×"), else as the element's value.
#include <QAccessible>
#include <QAccessibleWidget>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <utility>

#include "views/views.hpp"

namespace sonavel::desktop::detail {

namespace {

// The QSlider of a slider element; it knows what each of its steps stands for. It keeps the element,
// which a screen reader may still ask about until the widget itself goes.
class ElementSlider final : public QSlider {
 public:
  ElementSlider(QWidget* parent, std::shared_ptr<const p::Slider> element)
      : QSlider(Qt::Horizontal, parent), element_(std::move(element)) {}

  // The element's value at `steps` from its Minimum.
  double valueAt(int steps) const { return element_->Minimum() + steps * element_->StepFrequency(); }

  QString textAt(int steps) const {
    const auto& converter = element_->ThumbToolTipValueConverter();
    return converter ? qtText(converter->Convert(valueAt(steps))) : QString::number(valueAt(steps));
  }

  // A screen reader on this desktop reads a slider's value as a number (AT-SPI's value interface, as
  // this Qt gives it, has no text) in as many decimals as the step it is told: so the number reported
  // is the one the value's text begins with, and the step is as fine as that text writes it. A text
  // that begins with no number leaves the element's own value and step.
  double numberAt(int steps) const {
    const auto number = converted() ? leadingNumber(textAt(steps)) : std::nullopt;
    return number.value_or(valueAt(steps));
  }
  double numberStep() const {
    const QRegularExpressionMatch found = leading().match(converted() ? textAt(value()) : QString());
    if (!found.hasMatch()) return element_->StepFrequency();
    return std::pow(10.0, -static_cast<double>(found.capturedLength(2)));
  }

  // The step whose number lies nearest to `number`.
  int stepNearest(double number) const {
    int best = minimum();
    double distance = std::numeric_limits<double>::infinity();
    for (int steps = minimum(); steps <= maximum(); ++steps) {
      if (const double off = std::abs(numberAt(steps) - number); off < distance) {
        distance = off;
        best = steps;
      }
    }
    return best;
  }

  QPoint thumbCentre() const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this).center();
  }

 private:
  bool converted() const { return element_->ThumbToolTipValueConverter() != nullptr; }
  static const QRegularExpression& leading() {
    static const QRegularExpression number(QStringLiteral("^\\s*([-+]?[0-9]+(?:\\.([0-9]+))?)"));
    return number;
  }
  static std::optional<double> leadingNumber(const QString& text) {
    const QRegularExpressionMatch found = leading().match(text);
    if (!found.hasMatch()) return std::nullopt;
    return found.captured(1).toDouble();
  }

  std::shared_ptr<const p::Slider> element_;
};

// What assistive technologies see of an element's slider: its name and tooltip as every widget's,
// its value as the slider's numbers and text above.
class ElementSliderAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit ElementSliderAccessible(ElementSlider* slider) : QAccessibleWidget(slider, QAccessible::Slider) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  QString text(QAccessible::Text which) const override {
    if (which == QAccessible::Value) return slider().textAt(slider().value());
    return QAccessibleWidget::text(which);
  }

  QVariant currentValue() const override { return slider().numberAt(slider().value()); }
  void setCurrentValue(const QVariant& value) override { slider().setValue(slider().stepNearest(value.toDouble())); }
  QVariant maximumValue() const override { return slider().numberAt(slider().maximum()); }
  QVariant minimumValue() const override { return slider().numberAt(slider().minimum()); }
  QVariant minimumStepSize() const override { return slider().numberStep(); }

 private:
  ElementSlider& slider() const { return *static_cast<ElementSlider*>(widget()); }
};

QAccessibleInterface* elementSliderAccessible(const QString& /*className*/, QObject* object) {
  auto* slider = dynamic_cast<ElementSlider*>(object);
  return slider != nullptr ? new ElementSliderAccessible(slider) : nullptr;
}

class SliderView final : public View {
 public:
  using View::View;

 protected:
  QWidget* createWidget(QWidget* host) override {
    static const bool accessible = (QAccessible::installFactory(&elementSliderAccessible), true);
    (void)accessible;
    slider_ = new ElementSlider(host, std::static_pointer_cast<const p::Slider>(element_));
    slider_->setFocusPolicy(Qt::StrongFocus);
    slider_->setPageStep(1);
    on(slider_, &QSlider::valueChanged, [this](int steps) {
      auto& range = static_cast<p::Slider&>(*element_);
      feed("a slider move", [&] { range.Value(range.Minimum() + steps * range.StepFrequency()); });
      showValue();  // the element's coerced value
      if (range.ThumbToolTipValueConverter())
        QToolTip::showText(slider_->mapToGlobal(slider_->thumbCentre()), slider_->textAt(slider_->value()), slider_);
    });
    return slider_;
  }

  void sync(std::optional<p::Property> property) override {
    View::sync(property);
    if (!property || property == p::Property::Minimum || property == p::Property::Maximum ||
        property == p::Property::StepFrequency || property == p::Property::Value) {
      showValue();
    }
  }

 private:
  void showValue() {
    auto& range = static_cast<p::Slider&>(*element_);
    const double step = range.StepFrequency();
    const int steps = std::max(0, static_cast<int>(std::lround((range.Maximum() - range.Minimum()) / step)));
    const QSignalBlocker quiet(slider_);
    slider_->setRange(0, steps);
    if (steps <= 20) {
      slider_->setTickPosition(QSlider::TicksBelow);
      slider_->setTickInterval(1);
    } else {
      slider_->setTickPosition(QSlider::NoTicks);
    }
    slider_->setValue(static_cast<int>(std::lround((range.Value() - range.Minimum()) / step)));
  }

  ElementSlider* slider_ = nullptr;
};

}  // namespace

std::unique_ptr<View> makeSliderView(Renderer& renderer, const std::shared_ptr<p::UIElement>& element) {
  return std::make_unique<SliderView>(renderer, element);
}

}  // namespace sonavel::desktop::detail
