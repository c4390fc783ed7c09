#include "sonavel/platform/media.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "installation.hpp"

#include "sonavel/platform/transport.hpp"

namespace sonavel::platform {

// ---- MediaElement

static std::shared_ptr<MediaEngine> makeEngine() {
  const MediaElement::EngineFactory make = detail::installedEngineFactory();
  auto engine = make();
  if (!engine) throw std::logic_error("the media engine factory made no engine");
  return engine;
}

MediaElement::MediaElement() : MediaElement(makeEngine()) {}

MediaElement::MediaElement(std::shared_ptr<MediaEngine> engine) : engine_(std::move(engine)) {
  if (!engine_) throw std::invalid_argument("a media element needs an engine");
  engine_->setListener(this);
  engine_->setVolume(volume_);
  SystemMediaTransportControls::GetForCurrentView().Volume(volume_);
}

MediaElement::~MediaElement() { engine_->setListener(nullptr); }

void MediaElement::moveTo(MediaElementState state) {
  if (state == state_) return;
  state_ = state;
  PropertyChanged.raise(*this, Property::CurrentState);
  CurrentStateChanged.raise(*this, RoutedEventArgs{});
}

void MediaElement::publishTimeline() {
  SystemMediaTransportControls::GetForCurrentView().Volume(volume_);
  SystemMediaTransportControls::GetForCurrentView().UpdateTimelineProperties(
      {naturalDuration_, rate_, [self = std::weak_ptr<MediaElement*>(self_)] {
         const auto element = self.lock();
         return element ? (*element)->Position() : Milliseconds{0};
       }});
}

void MediaElement::Source(std::optional<Uri> value) {
  if (value == source_) return;
  source_ = std::move(value);
  requested_ = Request::None;
  opened_ = false;
  naturalDuration_.reset();
  publishTimeline();
  PropertyChanged.raise(*this, Property::Source);
  if (source_) {
    engine_->open(*source_);
    moveTo(MediaElementState::Opening);
  } else {
    engine_->close();
    moveTo(MediaElementState::Closed);
  }
}

void MediaElement::startPlaying() {
  rate_ = defaultRate_;
  publishTimeline();
  engine_->play(rate_);
  moveTo(MediaElementState::Playing);
}

void MediaElement::Play() {
  if (!source_) return;
  if (!opened_) {
    if (state_ == MediaElementState::Opening) requested_ = Request::Play;
    return;
  }
  if (state_ == MediaElementState::Playing || state_ == MediaElementState::Buffering) return;
  startPlaying();
}

void MediaElement::Pause() {
  if (!source_) return;
  if (!opened_) {
    if (state_ == MediaElementState::Opening) requested_ = Request::Pause;
    return;
  }
  if (state_ == MediaElementState::Paused) return;
  engine_->pause();
  moveTo(MediaElementState::Paused);
}

void MediaElement::Stop() {
  if (!source_) return;
  if (!opened_) {
    if (state_ == MediaElementState::Opening) requested_ = Request::Stop;
    return;
  }
  engine_->stop();
  moveTo(MediaElementState::Stopped);
}

void MediaElement::DefaultPlaybackRate(double value) {
  if (!(value > 0)) throw std::invalid_argument("DefaultPlaybackRate must be above 0");
  setProperty(defaultRate_, value, Property::DefaultPlaybackRate);
}

Milliseconds MediaElement::Position() const { return opened_ ? engine_->position() : Milliseconds{0}; }

void MediaElement::Position(Milliseconds value) {
  if (!opened_) return;
  Milliseconds target = std::max(value, Milliseconds{0});
  if (naturalDuration_) target = std::min(target, *naturalDuration_);
  engine_->seek(target);
  PropertyChanged.raise(*this, Property::Position);
}

void MediaElement::Volume(double value) {
  const double clamped = std::clamp(value, 0.0, 1.0);
  if (!setProperty(volume_, clamped, Property::Volume)) return;
  engine_->setVolume(clamped);
  SystemMediaTransportControls::GetForCurrentView().Volume(clamped);
}

void MediaElement::engineOpened(std::optional<Milliseconds> naturalDuration) {
  if (!source_ || opened_) return;
  opened_ = true;
  naturalDuration_ = naturalDuration;
  publishTimeline();
  PropertyChanged.raise(*this, Property::NaturalDuration);
  MediaOpened.raise(*this, RoutedEventArgs{});
  const Request request = std::exchange(requested_, Request::None);
  if (request == Request::Play || (request == Request::None && autoPlay_)) {
    startPlaying();
  } else {
    // Opened at the beginning, where the engine holds it: paused when a pause was asked for.
    moveTo(request == Request::Pause ? MediaElementState::Paused : MediaElementState::Stopped);
  }
}

void MediaElement::engineBuffering(bool buffering) {
  if (!opened_) return;
  if (buffering && state_ == MediaElementState::Playing) moveTo(MediaElementState::Buffering);
  if (!buffering && state_ == MediaElementState::Buffering) moveTo(MediaElementState::Playing);
}

void MediaElement::engineEnded() {
  if (!opened_) return;
  moveTo(MediaElementState::Stopped);
  MediaEnded.raise(*this, RoutedEventArgs{});
}

void MediaElement::engineFailed(std::string message) {
  if (!source_) return;
  opened_ = false;
  requested_ = Request::None;
  moveTo(MediaElementState::Closed);
  MediaFailed.raise(*this, ExceptionRoutedEventArgs{std::move(message)});
}

}  // namespace sonavel::platform
