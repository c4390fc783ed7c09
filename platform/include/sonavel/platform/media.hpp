// The media element and the engine seam below it. The element keeps the platform's state model
// (Closed, Opening, Buffering, Playing, Paused, Stopped) and raises its events on the UI thread;
// an engine (GStreamer in platform/desktop, a scripted one in the tests' fakes) loads and plays.
// On each change of its source, length or rate the element gives the view's transport controls its
// timeline: the length once known, the rate in effect and its position, read when asked; when it is
// made, then with its timeline and on each change of its volume, it gives them its volume.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sonavel/platform/elements.hpp"

namespace sonavel::platform {

enum class MediaElementState : std::int32_t {
  Closed = 0,
  Opening = 1,
  Buffering = 2,
  Playing = 3,
  Paused = 4,
  Stopped = 5
};

struct ExceptionRoutedEventArgs {
  std::string ErrorMessage;
};

// What an engine reports. Every call comes on the UI thread (an engine with threads of its own
// hands its reports to the dispatcher first).
class MediaEngineListener {
 public:
  virtual ~MediaEngineListener() = default;
  // The source has loaded; its length when known.
  virtual void engineOpened(std::optional<Milliseconds> naturalDuration) = 0;
  virtual void engineBuffering(bool buffering) = 0;
  virtual void engineEnded() = 0;
  virtual void engineFailed(std::string message) = 0;
};

class MediaEngine {
 public:
  virtual ~MediaEngine() = default;
  virtual void setListener(MediaEngineListener* listener) = 0;
  // Starts loading `source`; the engine then reports opened or failed.
  virtual void open(const Uri& source) = 0;
  // Drops the source.
  virtual void close() = 0;
  // `rate`: 1.0 is normal speed; pitch is kept.
  virtual void play(double rate) = 0;
  virtual void pause() = 0;
  // Back to the beginning, paused; the source stays loaded.
  virtual void stop() = 0;
  // 0.0 to 1.0.
  virtual void setVolume(double volume) = 0;
  virtual void seek(Milliseconds position) = 0;
  virtual Milliseconds position() const = 0;
};

// What assistive technologies and tooltips call the parts of a media element's own transport bar.
struct TransportControlsNames {
  std::string Play = "Play";
  std::string Pause = "Pause";
  std::string Position = "Position";
  std::string Volume = "Volume";
  friend bool operator==(const TransportControlsNames&, const TransportControlsNames&) = default;
};

class MediaElement final : public FrameworkElement, private MediaEngineListener {
 public:
  static constexpr std::string_view kTypeName = "MediaElement";
  std::string_view typeName() const override { return kTypeName; }

  // With an engine of the installed backends' factory; std::logic_error when none are installed.
  MediaElement();
  // Shows its volume to the installed backends' transport controls, so these must be installed too.
  explicit MediaElement(std::shared_ptr<MediaEngine> engine);
  ~MediaElement() override;

  // Makes the engine of a new element; called on the thread that makes the element.
  using EngineFactory = std::function<std::shared_ptr<MediaEngine>()>;

  // None: no source. Setting an address starts loading it (state Opening); setting none closes.
  const std::optional<Uri>& Source() const noexcept { return source_; }
  void Source(std::optional<Uri> value);

  // Without a source, nothing happens. While the source opens, the last of Play, Pause and Stop
  // is kept and carried out once it has opened (a failed load drops it); with none kept, AutoPlay
  // decides: it plays, or it stays Stopped at the beginning.
  void Play();
  void Pause();
  void Stop();

  bool AutoPlay() const noexcept { return autoPlay_; }
  void AutoPlay(bool value) { setProperty(autoPlay_, value, Property::AutoPlay); }
  // The rate that Play uses; 1.0 is normal speed.
  double DefaultPlaybackRate() const noexcept { return defaultRate_; }
  void DefaultPlaybackRate(double value);
  double PlaybackRate() const noexcept { return rate_; }

  MediaElementState CurrentState() const noexcept { return state_; }

  bool AreTransportControlsEnabled() const noexcept { return transportControls_; }
  void AreTransportControlsEnabled(bool value) {
    setProperty(transportControls_, value, Property::AreTransportControlsEnabled);
  }
  Milliseconds Position() const;
  void Position(Milliseconds value);
  std::optional<Milliseconds> NaturalDuration() const noexcept { return naturalDuration_; }
  double Volume() const noexcept { return volume_; }
  void Volume(double value);
  // The names of the transport bar's play (and pause) button and its position and volume sliders.
  const platform::TransportControlsNames& TransportControlsNames() const noexcept { return names_; }
  void TransportControlsNames(platform::TransportControlsNames value) {
    setProperty(names_, std::move(value), Property::TransportControlsNames);
  }

  RoutedEvent MediaOpened;
  RoutedEvent MediaEnded;
  Event<Object&, const ExceptionRoutedEventArgs&> MediaFailed;
  RoutedEvent CurrentStateChanged;

  MediaEngine& engine() noexcept { return *engine_; }

 private:
  enum class Request { None, Play, Pause, Stop };

  void engineOpened(std::optional<Milliseconds> naturalDuration) override;
  void engineBuffering(bool buffering) override;
  void engineEnded() override;
  void engineFailed(std::string message) override;
  void moveTo(MediaElementState state);
  void startPlaying();
  void publishTimeline();

  std::shared_ptr<MediaEngine> engine_;
  std::optional<Uri> source_;
  MediaElementState state_ = MediaElementState::Closed;
  bool autoPlay_ = true;
  // What was asked for while the source opens.
  Request requested_ = Request::None;
  bool opened_ = false;
  double defaultRate_ = 1.0;
  double rate_ = 1.0;
  double volume_ = 0.5;
  bool transportControls_ = false;
  platform::TransportControlsNames names_;
  std::optional<Milliseconds> naturalDuration_;
  // Lets the published timeline find this element while it lives.
  std::shared_ptr<MediaElement*> self_ = std::make_shared<MediaElement*>(this);
};

}  // namespace sonavel::platform
