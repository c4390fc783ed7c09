#include "views/views.hpp"

#include <QSignalBlocker>
#include <QSlider>
#include <algorithm>
#include <cmath>

namespace sonavel::desktop::detail {

namespace {

// A slider over whole steps of StepFrequency from Minimum; QSlider counts the steps.
class SliderView final : public View {
 public:
  using View::View;

 protected:
  QWidget* createWidget(QWidget* host) override {
    slider_ = new QSlider(Qt::Horizontal, host);
    slider_->setFocusPolicy(Qt::StrongFocus);
    slider_->setPageStep(1);
    on(slider_, &QSlider::valueChanged, [this](int steps) {
      auto& range = static_cast<p::Slider&>(*element_);
      feed("a slider move", [&] { range.Value(range.Minimum() + steps * range.StepFrequency()); });
      showValue();  // the element's coerced value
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

  QSlider* slider_ = nullptr;
};

}  // namespace

std::unique_ptr<View> makeSliderView(Renderer& renderer, const std::shared_ptr<p::UIElement>& element) {
  return std::make_unique<SliderView>(renderer, element);
}

}  // namespace sonavel::desktop::detail
