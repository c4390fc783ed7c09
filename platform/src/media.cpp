#include "sonavel/platform/media.hpp"

#include <algorithm>
#include <cstdio>
#include <mutex>

#include "sonavel/platform/transport.hpp"

namespace sonavel::platform {

namespace {
std::mutex factoryMutex;
MediaElement::EngineFactory& factory() {
  static MediaElement::EngineFactory installed;
  return installed;
}

std::string formatRate(double rate) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%g", rate);
  return buffer;
}
}  // namespace

// ---- ScriptedMediaEngine

MediaEngineListener& ScriptedMediaEngine::listener() {
  if (listener_ == nullptr) throw std::logic_error("the scripted engine has no media element");
  return *listener_;
}

void ScriptedMediaEngine::open(const Uri& source) {
  calls.push_back("open " + source.AbsoluteUri());
  position_ = Milliseconds{0};
}
void ScriptedMediaEngine::close() { calls.emplace_back("close"); }
void ScriptedMediaEngine::play(double rate) {
  lastRate = rate;
  calls.push_back("play " + formatRate(rate));
}
void ScriptedMediaEngine::pause() { calls.emplace_back("pause"); }
void ScriptedMediaEngine::stop() {
  calls.emplace_back("stop");
  position_ = Milliseconds{0};
}
void ScriptedMediaEngine::setVolume(double volume) { calls.push_back("volume " + formatRate(volume)); }
void ScriptedMediaEngine::seek(Milliseconds position) {
  position_ = position;
  calls.push_back("seek " + std::to_string(position.count()));
}
void ScriptedMediaEngine::finishOpening(std::optional<Milliseconds> duration) { listener().engineOpened(duration); }
void ScriptedMediaEngine::setBuffering(bool buffering) { listener().engineBuffering(buffering); }
void ScriptedMediaEngine::finishPlaying() { listener().engineEnded(); }
void ScriptedMediaEngine::fail(std::string message) { listener().engineFailed(std::move(message)); }

// ---- MediaElement

void MediaElement::setEngineFactory(EngineFactory newFactory) {
  std::lock_guard lock(factoryMutex);
  factory() = std::move(newFactory);
}

static std::shared_ptr<MediaEngine> makeEngine() {
  MediaElement::EngineFactory make;
  {
    std::lock_guard lock(factoryMutex);
    make = factory();
  }
  if (make) {
    if (auto engine = make()) return engine;
  }
  return std::make_shared<ScriptedMediaEngine>();
}

MediaElement::MediaElement() : MediaElement(makeEngine()) {}

MediaElement::MediaElement(std::shared_ptr<MediaEngine> engine) : engine_(std::move(engine)) {
  if (!engine_) throw std::invalid_argument("a media element needs an engine");
  engine_->setListener(this);
  engine_->setVolume(volume_);
}

MediaElement::~MediaElement() { engine_->setListener(nullptr); }

void MediaElement::moveTo(MediaElementState state) {
  if (state == state_) return;
  state_ = state;
  PropertyChanged.raise(*this, "CurrentState");
  CurrentStateChanged.raise(*this, RoutedEventArgs{});
}

void MediaElement::publishTimeline() {
  SystemMediaTransportControls::GetForCurrentView().UpdateTimelineProperties(
      {naturalDuration_, rate_, [self = std::weak_ptr<MediaElement*>(self_)] {
         const auto element = self.lock();
         return element ? (*element)->Position() : Milliseconds{0};
       }});
}

void MediaElement::Source(std::optional<Uri> value) {
  if (value == source_) return;
  source_ = std::move(value);
  playRequested_ = false;
  opened_ = false;
  naturalDuration_.reset();
  publishTimeline();
  PropertyChanged.raise(*this, "Source");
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
    if (state_ == MediaElementState::Opening) playRequested_ = true;
    return;
  }
  if (state_ == MediaElementState::Playing || state_ == MediaElementState::Buffering) return;
  startPlaying();
}

void MediaElement::Pause() {
  if (!source_) return;
  if (!opened_) {
    playRequested_ = false;
    return;
  }
  if (state_ == MediaElementState::Paused) return;
  engine_->pause();
  moveTo(MediaElementState::Paused);
}

void MediaElement::Stop() {
  if (!source_) return;
  if (!opened_) {
    playRequested_ = false;
    return;
  }
  engine_->stop();
  moveTo(MediaElementState::Stopped);
}

void MediaElement::DefaultPlaybackRate(double value) {
  if (!(value > 0)) throw std::invalid_argument("DefaultPlaybackRate must be above 0");
  setProperty(defaultRate_, value, "DefaultPlaybackRate");
}

Milliseconds MediaElement::Position() const { return opened_ ? engine_->position() : Milliseconds{0}; }

void MediaElement::Position(Milliseconds value) {
  if (!opened_) return;
  Milliseconds target = std::max(value, Milliseconds{0});
  if (naturalDuration_) target = std::min(target, *naturalDuration_);
  engine_->seek(target);
  PropertyChanged.raise(*this, "Position");
}

void MediaElement::Volume(double value) {
  const double clamped = std::clamp(value, 0.0, 1.0);
  if (setProperty(volume_, clamped, "Volume")) engine_->setVolume(clamped);
}

void MediaElement::engineOpened(std::optional<Milliseconds> naturalDuration) {
  if (!source_ || opened_) return;
  opened_ = true;
  naturalDuration_ = naturalDuration;
  publishTimeline();
  PropertyChanged.raise(*this, "NaturalDuration");
  MediaOpened.raise(*this, RoutedEventArgs{});
  if (autoPlay_ || playRequested_) {
    playRequested_ = false;
    startPlaying();
  } else {
    moveTo(MediaElementState::Stopped);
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
  playRequested_ = false;
  moveTo(MediaElementState::Closed);
  MediaFailed.raise(*this, ExceptionRoutedEventArgs{std::move(message)});
}

}  // namespace sonavel::platform
