// The system media transport controls: what the overlay shows (enabled buttons, playback status,
// title and artist, the timeline and the volume of what plays) and the presses it reports. The
// installed backends' sink (MPRIS2 in platform/desktop) mirrors the model; presses arrive on the
// sink's own thread through PressButton.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "sonavel/platform/dispatcher.hpp"
#include "sonavel/platform/event.hpp"

namespace sonavel::platform {

enum class SystemMediaTransportControlsButton : std::int32_t {
  Play = 0,
  Pause = 1,
  Stop = 2,
  Record = 3,
  FastForward = 4,
  Rewind = 5,
  Next = 6,
  Previous = 7,
  ChannelUp = 8,
  ChannelDown = 9
};
enum class MediaPlaybackStatus : std::int32_t { Closed = 0, Changing = 1, Stopped = 2, Playing = 3, Paused = 4 };
enum class MediaPlaybackType : std::int32_t { Unknown = 0, Music = 1, Video = 2, Image = 3 };

struct SystemMediaTransportControlsButtonPressedEventArgs {
  SystemMediaTransportControlsButton Button;
};

class SystemMediaTransportControls;

// Told of every change of the model, on the UI thread.
class TransportControlsSink {
 public:
  virtual ~TransportControlsSink() = default;
  virtual void controlsChanged(const SystemMediaTransportControls& controls) = 0;
};

struct MusicDisplayProperties {
  std::string Title;
  std::string Artist;
};

// The timeline of what plays under the controls. The media element that plays keeps it up to date.
struct SystemMediaTransportControlsTimelineProperties {
  // The item's length; none until it is known.
  std::optional<Milliseconds> EndTime;
  // The rate in effect; 1.0 is normal speed.
  double PlaybackRate = 1.0;
  // Where playback stands, asked on the UI thread whenever someone wants to know; none: at the start.
  std::function<Milliseconds()> Position;
};

class SystemMediaTransportControlsDisplayUpdater final {
 public:
  MediaPlaybackType Type = MediaPlaybackType::Unknown;
  MusicDisplayProperties& MusicProperties() noexcept { return music_; }
  // Publishes Type and the music properties to the overlay.
  void Update();
  void ClearAll();
  // What the overlay shows since the last Update.
  MediaPlaybackType shownType() const noexcept { return shownType_; }
  const MusicDisplayProperties& shown() const noexcept { return shown_; }

 private:
  friend class SystemMediaTransportControls;
  explicit SystemMediaTransportControlsDisplayUpdater(SystemMediaTransportControls& owner) : owner_(owner) {}
  SystemMediaTransportControls& owner_;
  MusicDisplayProperties music_;
  MusicDisplayProperties shown_;
  MediaPlaybackType shownType_ = MediaPlaybackType::Unknown;
};

class SystemMediaTransportControls final {
 public:
  // The controls of the application's view.
  static SystemMediaTransportControls& GetForCurrentView();

  bool IsPlayEnabled() const noexcept { return play_; }
  void IsPlayEnabled(bool value) { set(play_, value); }
  bool IsPauseEnabled() const noexcept { return pause_; }
  void IsPauseEnabled(bool value) { set(pause_, value); }
  bool IsNextEnabled() const noexcept { return next_; }
  void IsNextEnabled(bool value) { set(next_, value); }
  bool IsPreviousEnabled() const noexcept { return previous_; }
  void IsPreviousEnabled(bool value) { set(previous_, value); }
  // Written on every assignment, also of the same status.
  MediaPlaybackStatus PlaybackStatus() const noexcept { return status_; }
  void PlaybackStatus(MediaPlaybackStatus value);

  SystemMediaTransportControlsDisplayUpdater& DisplayUpdater() noexcept { return updater_; }

  // Publishes the timeline; the sink is told when the length or the rate differ from before.
  void UpdateTimelineProperties(SystemMediaTransportControlsTimelineProperties timeline);
  const std::optional<Milliseconds>& EndTime() const noexcept { return timeline_.EndTime; }
  double PlaybackRate() const noexcept { return timeline_.PlaybackRate; }
  // Where playback stands, read now from the timeline; on the UI thread only.
  Milliseconds Position() const;

  // The volume of what plays, 0.0 to 1.0, as the media element that plays sets it; the sink is
  // told when it differs from before.
  double Volume() const noexcept { return volume_; }
  void Volume(double value);

  // Raised on the thread that reports the press, never the UI thread's queue.
  Event<SystemMediaTransportControls&, const SystemMediaTransportControlsButtonPressedEventArgs&> ButtonPressed;

  // A press on the overlay; safe from any thread. Raises ButtonPressed on the calling thread.
  void PressButton(SystemMediaTransportControlsButton button);

  // Back to the state at start, without subscriptions (when the backends are torn down).
  void reset();

 private:
  friend class SystemMediaTransportControlsDisplayUpdater;
  SystemMediaTransportControls() = default;
  void set(bool& field, bool value);
  // The installed backends' sink; std::logic_error, before anything changes, when none are.
  TransportControlsSink& sink();

  bool play_ = false, pause_ = false, next_ = false, previous_ = false;
  MediaPlaybackStatus status_ = MediaPlaybackStatus::Closed;
  SystemMediaTransportControlsDisplayUpdater updater_{*this};
  SystemMediaTransportControlsTimelineProperties timeline_;
  double volume_ = 1.0;
};

}  // namespace sonavel::platform
