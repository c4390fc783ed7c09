// Storyboards and the two theme fades. The model keeps time on the UI dispatcher: Begin schedules
// Completed after the storyboard's duration; the renderer draws the fade from the same durations.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sonavel/platform/elements.hpp"

namespace sonavel::platform {

class Timeline : public DependencyObject {
 public:
  const std::string& Name() const noexcept { return name_; }
  void Name(std::string value) { setProperty(name_, std::move(value), Property::Name); }

  // None: the timeline's natural length (kThemeAnimationLength for the theme fades).
  std::optional<Milliseconds> Duration() const noexcept { return duration_; }
  void Duration(std::optional<Milliseconds> value) { setProperty(duration_, value, Property::Duration); }

  // The length used when the timeline runs.
  virtual Milliseconds effectiveDuration() const;

  RoutedEvent Completed;

 private:
  std::string name_;
  std::optional<Milliseconds> duration_;
};

// Natural length of a theme fade without a Duration of its own.
inline constexpr Milliseconds kThemeAnimationLength{300};

// A fade of the element named TargetName, from its opacity to 1 (in) or to 0 (out).
class FadeThemeAnimation : public Timeline {
 public:
  const std::string& TargetName() const noexcept { return target_; }
  void TargetName(std::string value) { setProperty(target_, std::move(value), Property::TargetName); }
  Milliseconds effectiveDuration() const override;
  virtual double targetOpacity() const noexcept = 0;

 private:
  std::string target_;
};

class FadeInThemeAnimation final : public FadeThemeAnimation {
 public:
  static constexpr std::string_view kTypeName = "FadeInThemeAnimation";
  std::string_view typeName() const override { return kTypeName; }
  double targetOpacity() const noexcept override { return 1.0; }
};

class FadeOutThemeAnimation final : public FadeThemeAnimation {
 public:
  static constexpr std::string_view kTypeName = "FadeOutThemeAnimation";
  std::string_view typeName() const override { return kTypeName; }
  double targetOpacity() const noexcept override { return 0.0; }
};

// Runs its child timelines together; Completed is raised on the UI dispatcher once the longest
// child (or the storyboard's own Duration) has run. Begin while running starts over, and only the
// last run completes; Stop cancels the run.
class Storyboard final : public Timeline {
 public:
  static constexpr std::string_view kTypeName = "Storyboard";
  std::string_view typeName() const override { return kTypeName; }

  std::vector<std::shared_ptr<Timeline>>& Children() noexcept { return children_; }
  Milliseconds effectiveDuration() const override;

  // Throws std::logic_error when no UI dispatcher is installed.
  void Begin();
  void Stop();
  bool isRunning() const noexcept { return running_; }

 private:
  std::vector<std::shared_ptr<Timeline>> children_;
  std::uint64_t run_ = 0;
  bool running_ = false;
};

}  // namespace sonavel::platform
