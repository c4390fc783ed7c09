#include "sonavel/fakes/media.hpp"

#include <cstdio>
#include <stdexcept>

namespace sonavel::fakes {

namespace {
std::string formatRate(double rate) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%g", rate);
  return buffer;
}
}  // namespace

platform::MediaEngineListener& ScriptedMediaEngine::listener() {
  if (listener_ == nullptr) throw std::logic_error("the scripted engine has no media element");
  return *listener_;
}

void ScriptedMediaEngine::open(const platform::Uri& source) {
  calls.push_back("open " + source.AbsoluteUri());
  position_ = platform::Milliseconds{0};
}
void ScriptedMediaEngine::close() { calls.emplace_back("close"); }
void ScriptedMediaEngine::play(double rate) {
  lastRate = rate;
  calls.push_back("play " + formatRate(rate));
}
void ScriptedMediaEngine::pause() { calls.emplace_back("pause"); }
void ScriptedMediaEngine::stop() {
  calls.emplace_back("stop");
  position_ = platform::Milliseconds{0};
}
void ScriptedMediaEngine::setVolume(double volume) { calls.push_back("volume " + formatRate(volume)); }
void ScriptedMediaEngine::seek(platform::Milliseconds position) {
  position_ = position;
  calls.push_back("seek " + std::to_string(position.count()));
}
void ScriptedMediaEngine::finishOpening(std::optional<platform::Milliseconds> duration) {
  listener().engineOpened(duration);
}
void ScriptedMediaEngine::setBuffering(bool buffering) { listener().engineBuffering(buffering); }
void ScriptedMediaEngine::finishPlaying() { listener().engineEnded(); }
void ScriptedMediaEngine::fail(std::string message) { listener().engineFailed(std::move(message)); }

void RecordingEngineListener::setUiThread(std::thread::id uiThread) {
  std::lock_guard lock(mutex_);
  ui_ = uiThread;
}

void RecordingEngineListener::engineOpened(std::optional<platform::Milliseconds> naturalDuration) {
  add(Kind::Opened, naturalDuration);
}
void RecordingEngineListener::engineBuffering(bool buffering) { add(Kind::Buffering, std::nullopt, buffering); }
void RecordingEngineListener::engineEnded() { add(Kind::Ended); }
void RecordingEngineListener::engineFailed(std::string message) {
  add(Kind::Failed, std::nullopt, false, std::move(message));
}

void RecordingEngineListener::add(Kind kind, std::optional<platform::Milliseconds> duration, bool buffering,
                                  std::string message) {
  const auto now = Clock::now();
  {
    std::lock_guard lock(mutex_);
    reports_.push_back({.kind = kind,
                        .duration = duration,
                        .buffering = buffering,
                        .message = std::move(message),
                        .at = now,
                        .onUiThread = std::this_thread::get_id() == ui_});
  }
  changed_.notify_all();
}

std::optional<EngineReport> RecordingEngineListener::waitFor(Kind kind, Clock::time_point deadline, int nth) {
  std::unique_lock lock(mutex_);
  std::optional<EngineReport> result;
  changed_.wait_until(lock, deadline, [&] {
    int seen = 0;
    for (const auto& report : reports_)
      if (report.kind == kind && ++seen == nth) {
        result = report;
        return true;
      }
    return false;
  });
  return result;
}

std::vector<EngineReport> RecordingEngineListener::all() {
  std::lock_guard lock(mutex_);
  return reports_;
}

int RecordingEngineListener::count(Kind kind) {
  int n = 0;
  for (const auto& report : all()) n += report.kind == kind ? 1 : 0;
  return n;
}

std::string RecordingEngineListener::failures() {
  std::string text;
  for (const auto& report : all())
    if (report.kind == Kind::Failed) text += "failed: " + report.message + "\n";
  return text;
}

void RecordingEngineListener::clear() {
  std::lock_guard lock(mutex_);
  reports_.clear();
}

}  // namespace sonavel::fakes
