// Media fakes: a scripted engine for media elements, and a listener that records an engine's
// reports with their time and thread.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "sonavel/platform/media.hpp"

namespace sonavel::fakes {

// An engine that records every call and lets the test decide when loading finishes, when playback
// ends and when it fails.
class ScriptedMediaEngine final : public platform::MediaEngine {
 public:
  void setListener(platform::MediaEngineListener* listener) override { listener_ = listener; }
  void open(const platform::Uri& source) override;
  void close() override;
  void play(double rate) override;
  void pause() override;
  void stop() override;
  void setVolume(double volume) override;
  void seek(platform::Milliseconds position) override;
  platform::Milliseconds position() const override { return position_; }

  // Calls in order, e.g. "open https://host/a.mp3", "play 1.4", "pause", "stop", "close".
  std::vector<std::string> calls;
  double lastRate = 1.0;

  void finishOpening(std::optional<platform::Milliseconds> duration = platform::Milliseconds{60'000});
  void setBuffering(bool buffering);
  void finishPlaying();
  void fail(std::string message);
  void setPosition(platform::Milliseconds position) { position_ = position; }

 private:
  platform::MediaEngineListener& listener();
  platform::MediaEngineListener* listener_ = nullptr;
  platform::Milliseconds position_{0};
};

// One report of an engine to its listener.
struct EngineReport {
  enum class Kind { Opened, Buffering, Ended, Failed } kind;
  std::optional<platform::Milliseconds> duration;  // Opened: the length, when known
  bool buffering = false;                          // Buffering: whether it began (or ended)
  std::string message;                             // Failed: the reason
  std::chrono::steady_clock::time_point at;
  bool onUiThread = false;
};

// Records every report of an engine with its time and whether it came on the UI thread. Reports
// may arrive on any thread while the test reads and waits on another.
class RecordingEngineListener final : public platform::MediaEngineListener {
 public:
  using Clock = std::chrono::steady_clock;
  using Kind = EngineReport::Kind;

  explicit RecordingEngineListener(std::thread::id uiThread = {}) : ui_(uiThread) {}
  void setUiThread(std::thread::id uiThread);

  void engineOpened(std::optional<platform::Milliseconds> naturalDuration) override;
  void engineBuffering(bool buffering) override;
  void engineEnded() override;
  void engineFailed(std::string message) override;

  // The `nth` (from 1) report of `kind`, waiting until `deadline` (or for `timeout`) for it.
  std::optional<EngineReport> waitFor(Kind kind, Clock::time_point deadline, int nth = 1);
  std::optional<EngineReport> waitFor(Kind kind, std::chrono::milliseconds timeout, int nth = 1) {
    return waitFor(kind, Clock::now() + timeout, nth);
  }
  std::vector<EngineReport> all();
  int count(Kind kind);
  // "failed: <reason>" lines of the failures so far, for the messages of assertions.
  std::string failures();
  void clear();

 private:
  void add(Kind kind, std::optional<platform::Milliseconds> duration = std::nullopt, bool buffering = false,
           std::string message = {});

  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<EngineReport> reports_;
  std::thread::id ui_;
};

}  // namespace sonavel::fakes
