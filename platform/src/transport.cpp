#include "sonavel/platform/transport.hpp"

#include "installation.hpp"

namespace sonavel::platform {

void SystemMediaTransportControlsDisplayUpdater::Update() {
  TransportControlsSink& sink = owner_.sink();
  shown_ = music_;
  shownType_ = Type;
  sink.controlsChanged(owner_);
}

void SystemMediaTransportControlsDisplayUpdater::ClearAll() {
  (void)owner_.sink();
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
  TransportControlsSink& mirror = sink();
  field = value;
  mirror.controlsChanged(*this);
}

void SystemMediaTransportControls::PlaybackStatus(MediaPlaybackStatus value) {
  TransportControlsSink& mirror = sink();
  status_ = value;
  mirror.controlsChanged(*this);
}

void SystemMediaTransportControls::UpdateTimelineProperties(SystemMediaTransportControlsTimelineProperties timeline) {
  const bool differs = timeline.EndTime != timeline_.EndTime || timeline.PlaybackRate != timeline_.PlaybackRate;
  if (!differs) {
    timeline_ = std::move(timeline);
    return;
  }
  TransportControlsSink& mirror = sink();
  timeline_ = std::move(timeline);
  mirror.controlsChanged(*this);
}

void SystemMediaTransportControls::Volume(double value) {
  if (value == volume_) return;
  TransportControlsSink& mirror = sink();
  volume_ = value;
  mirror.controlsChanged(*this);
}

Milliseconds SystemMediaTransportControls::Position() const {
  return timeline_.Position ? timeline_.Position() : Milliseconds{0};
}

void SystemMediaTransportControls::PressButton(SystemMediaTransportControlsButton button) {
  ButtonPressed.raise(*this, SystemMediaTransportControlsButtonPressedEventArgs{button});
}

TransportControlsSink& SystemMediaTransportControls::sink() {
  return *detail::installation("the media controls").backends.transportControls;
}

void SystemMediaTransportControls::reset() {
  play_ = pause_ = next_ = previous_ = false;
  status_ = MediaPlaybackStatus::Closed;
  updater_.music_ = {};
  updater_.shown_ = {};
  updater_.Type = updater_.shownType_ = MediaPlaybackType::Unknown;
  timeline_ = {};
  volume_ = 1.0;
  ButtonPressed.clear();
}

}  // namespace sonavel::platform
