#include "sonavel/platform/animation.hpp"

#include <algorithm>

namespace sonavel::platform {

Milliseconds Timeline::effectiveDuration() const { return Duration().value_or(Milliseconds{0}); }

Milliseconds FadeThemeAnimation::effectiveDuration() const { return Duration().value_or(kThemeAnimationLength); }

Milliseconds Storyboard::effectiveDuration() const {
  if (Duration()) return *Duration();
  Milliseconds longest{0};
  for (const auto& child : children_) {
    if (child) longest = std::max(longest, child->effectiveDuration());
  }
  return longest;
}

void Storyboard::Begin() {
  platform::Dispatcher* ui = platform::Dispatcher::current();
  if (ui == nullptr) throw std::logic_error("Storyboard.Begin needs a UI dispatcher");
  const std::uint64_t thisRun = ++run_;
  running_ = true;
  PropertyChanged.raise(*this, Property::IsRunning);
  std::weak_ptr<DependencyObject> weak = weak_from_this();
  ui->post(
      [weak, thisRun] {
        auto self = std::static_pointer_cast<Storyboard>(weak.lock());
        if (!self || self->run_ != thisRun || !self->running_) return;
        self->running_ = false;
        self->PropertyChanged.raise(*self, Property::IsRunning);
        self->Completed.raise(*self, RoutedEventArgs{});
      },
      effectiveDuration());
}

void Storyboard::Stop() {
  ++run_;
  if (running_) {
    running_ = false;
    PropertyChanged.raise(*this, Property::IsRunning);
  }
}

}  // namespace sonavel::platform
