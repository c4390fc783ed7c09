#include "sonavel/platform/transport.hpp"

namespace sonavel::platform {

void SystemMediaTransportControlsDisplayUpdater::Update() {
  shown_ = music_;
  shownType_ = Type;
  owner_.changed();
}

void SystemMediaTransportControlsDisplayUpdater::ClearAll() {
  music_ = {};
  Type = MediaPlaybackType::Unknown;
  Update();
}

SystemMediaTransportControls& SystemMediaTransportControls::GetForCurrentView() {
  static SystemMediaTransportControls controls;
  return controls;
}

void SystemMediaTransportControls::set(bool& field, bool value) {
  if (field == value) return;
  field = value;
  changed();
}

void SystemMediaTransportControls::PlaybackStatus(MediaPlaybackStatus value) {
  status_ = value;
  changed();
}

void SystemMediaTransportControls::UpdateTimelineProperties(SystemMediaTransportControlsTimelineProperties timeline) {
  const bool differs = timeline.EndTime != timeline_.EndTime || timeline.PlaybackRate != timeline_.PlaybackRate;
  timeline_ = std::move(timeline);
  if (differs) changed();
}

Milliseconds SystemMediaTransportControls::Position() const {
  return timeline_.Position ? timeline_.Position() : Milliseconds{0};
}

void SystemMediaTransportControls::PressButton(SystemMediaTransportControlsButton button) {
  ButtonPressed.raise(*this, SystemMediaTransportControlsButtonPressedEventArgs{button});
}

void SystemMediaTransportControls::setSink(std::shared_ptr<TransportControlsSink> sink) {
  {
    std::lock_guard lock(sinkMutex_);
    sink_ = std::move(sink);
  }
  changed();
}

void SystemMediaTransportControls::changed() {
  std::shared_ptr<TransportControlsSink> sink;
  {
    std::lock_guard lock(sinkMutex_);
    sink = sink_;
  }
  if (sink) sink->controlsChanged(*this);
}

void SystemMediaTransportControls::reset() {
  {
    std::lock_guard lock(sinkMutex_);
    sink_.reset();
  }
  play_ = pause_ = next_ = previous_ = false;
  status_ = MediaPlaybackStatus::Closed;
  updater_.music_ = {};
  updater_.shown_ = {};
  updater_.Type = updater_.shownType_ = MediaPlaybackType::Unknown;
  timeline_ = {};
  ButtonPressed.clear();
}

}  // namespace sonavel::platform
