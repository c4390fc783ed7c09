// The GStreamer engine against the demo audio server over HTTPS on 127.0.0.1: real decoding, real
// time on a synchronised fake sink, reports arriving on a UI thread of the test's own.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "demo_server_support.hpp"
#include "sonavel/desktop/gst_media_engine.hpp"
#include "sonavel/fakes/backends.hpp"
#include "sonavel/platform/backends.hpp"
#include "sonavel/platform/dispatcher.hpp"
#include "sonavel/platform/media.hpp"
#include "sonavel/platform/uri.hpp"
#include "sonavel/test_support/run_on.hpp"
#include "sonavel/test_support/wait.hpp"

extern char** environ;

namespace sonavel::desktop {
namespace {

using ::sonavel::test_support::eventually;
using ::sonavel::test_support::inSeconds;
using test_support::DemoServer;

using namespace std::chrono_literals;
using platform::Milliseconds;
using Clock = std::chrono::steady_clock;

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Paths the server is told to spoil (its test hooks).
constexpr const char* kGarbagePrefix = "/Harkwell/englishkj/luke/";
constexpr const char* kTruncatedPrefix = "/Harkwell/englishkj/mark/";

// A port on 127.0.0.1 that nothing listens on.
int closedPort() {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t length = sizeof address;
  getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  close(fd);
  return ntohs(address.sin_port);
}

using Reported = fakes::EngineReport;

class GstMediaEngine : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    initGstreamer();
    std::string problem;
    server_ = DemoServer::start(
        {"--fault", std::string(kGarbagePrefix) + "=garbage", "--fault", std::string(kTruncatedPrefix) + "=truncate"},
        problem);
    problem_ = problem;
  }
  static void TearDownTestSuite() { server_.reset(); }

  void SetUp() override {
    if (!server_) GTEST_SKIP() << "no demo audio server: " << problem_;
    scope_.emplace(fakes::recordingBackends(ui_));
    uiThread_ = std::thread([this] { ui_.run(); });
    recorder_.setUiThread(onUi([] { return std::this_thread::get_id(); }));
  }

  void TearDown() override {
    if (!uiThread_.joinable()) return;
    onUi([this] { engine_.reset(); });
    ui_.quit();
    uiThread_.join();
    scope_.reset();
    for (const auto& report : recorder_.all()) EXPECT_TRUE(report.onUiThread) << "a report came on another thread";
  }

  // Runs `work` on the UI thread and returns its result.
  template <class Work>
  auto onUi(Work work) -> decltype(work()) {
    return ::sonavel::test_support::runOn(ui_, std::move(work));
  }

  // A new engine, with the reports of any earlier one forgotten.
  void makeEngine(GstEngineOptions options) {
    onUi([&] {
      engine_.reset();
      recorder_.clear();
      engine_ = makeGstMediaEngine(options);
      engine_->setListener(&recorder_);
    });
  }
  GstEngineOptions trustingServer() const { return {server_->caFile(), "fakesink sync=true"}; }
  void open(const std::string& url) {
    onUi([&] { engine_->open(platform::Uri(url)); });
  }
  void play(double rate) {
    onUi([&] { engine_->play(rate); });
  }
  Milliseconds position() {
    return onUi([&] { return engine_->position(); });
  }
  // Waits for the position to satisfy `accept`, leaving the last one read in `now`.
  template <class Accept>
  testing::AssertionResult positionComes(Accept accept, Milliseconds& now, std::string_view what) {
    return eventually([&] { return accept(now = position()); }, kPatience, what)
           << " (the position read last: " << now.count() << " ms)";
  }
  // Waits until the position has moved at `rate` (within a quarter) over a second of playing. A busy
  // machine holds playback up now and then, and the sink catches up after it: the seconds are
  // measured one after another until one is clean, while the chapter lasts.
  testing::AssertionResult movesAt(double rate) {
    struct Reading {
      Milliseconds position;
      Clock::time_point at;  // halfway through the call that read it
    };
    const auto read = [this] {
      const auto before = Clock::now();
      const Milliseconds at = position();
      return Reading{at, before + (Clock::now() - before) / 2};
    };
    Reading from = read();
    std::ostringstream what, seen;
    what << "the position to move at rate " << rate;
    seen << std::fixed << std::setprecision(2);
    return eventually(
               [&] {
                 const Reading to = read();
                 if (to.at - from.at < 1s) return false;
                 const double moved = seconds(to.position - from.position) / seconds(to.at - from.at);
                 seen << " " << moved;
                 from = to;
                 return std::abs(moved - rate) <= rate / 4;
               },
               kPatience, what.str())
           << "; rates seen over each second:" << seen.str();
  }
  // Plays, and waits for the position to move: from the beginning, it is no further on than the time
  // since the play (and a decoded block) allows.
  void expectPlaysFromTheStart(const std::string& what, Milliseconds before) {
    const auto asked = Clock::now();
    play(1.0);
    Milliseconds now{0};
    ASSERT_TRUE(positionComes([](Milliseconds p) { return p > 0ms; }, now, "playing to start, " + what));
    const auto since = std::chrono::duration_cast<Milliseconds>(Clock::now() - asked);
    EXPECT_LE(now, since + kDecodedBlock) << what << ", it starts over: the position went " << inSeconds(before)
                                          << " -> " << inSeconds(now) << " in " << inSeconds(since) << " of playing";
  }
  Milliseconds openChapter(const std::string& path) {
    makeEngine(trustingServer());
    open(server_->url(path));
    const auto opened = recorder_.waitFor(Reported::Kind::Opened, 15s);
    EXPECT_TRUE(opened.has_value()) << failures();
    if (!opened || !opened->duration) return Milliseconds{0};
    return *opened->duration;
  }
  std::string failures() { return recorder_.failures(); }

  // How long a wait for the engine may take on a machine however busy, and how far the position may
  // be ahead of the time played (the sink is handed 200 ms of sound at a time).
  static constexpr auto kPatience = 20s;
  static constexpr Milliseconds kDecodedBlock = 200ms;

  static inline std::unique_ptr<DemoServer> server_;
  static inline std::string problem_;
  platform::ThreadDispatcher ui_;
  std::optional<platform::ScopedBackends> scope_;
  std::thread uiThread_;
  fakes::RecordingEngineListener recorder_;  // outlives the engine, which the UI thread destroys in TearDown
  std::shared_ptr<platform::MediaEngine> engine_;
};

constexpr const char* kChapter = "/Harkwell/englishkj/john/003.mp3";

TEST_F(GstMediaEngine, PlaysAChapterToTheEndInRealTimeAndAboutTwiceAsFastAtRateTwo) {
  for (const double rate : {1.0, 2.0}) {
    SCOPED_TRACE("rate " + std::to_string(rate));
    const Milliseconds duration = openChapter(kChapter);
    ASSERT_GT(duration, 3s) << "the chapter's length is reported on opening";
    ASSERT_LT(duration, 20s);
    const auto started = Clock::now();
    play(rate);
    EXPECT_TRUE(movesAt(rate));
    const auto ended = recorder_.waitFor(Reported::Kind::Ended, kPatience + duration);
    ASSERT_TRUE(ended.has_value()) << "the chapter did not play to its end\n" << failures();
    // Played, not decoded as fast as it can be: the whole chapter takes its length over the rate.
    EXPECT_GE(seconds(ended->at - started), 0.9 * seconds(duration) / rate)
        << "a chapter of " << inSeconds(duration) << " ended after " << inSeconds(ended->at - started);
    EXPECT_EQ(recorder_.count(Reported::Kind::Failed), 0) << failures();
  }
}

TEST_F(GstMediaEngine, ChangingTheRateWhilePlayingContinuesFromThePosition) {
  const Milliseconds duration = openChapter(kChapter);
  ASSERT_GT(duration, 3s);
  play(1.0);
  Milliseconds before{0};
  ASSERT_TRUE(positionComes([](Milliseconds p) { return p >= 1500ms; }, before, "playing to reach 1.5 s"));
  const auto changed = Clock::now();
  play(2.0);
  // The new rate starts where playback was, not from the beginning: the position never goes back.
  Milliseconds now{0};
  Milliseconds lowest = before;
  ASSERT_TRUE(positionComes(
      [&](Milliseconds p) {
        lowest = std::min(lowest, p);
        return p > before;
      },
      now, "playing to go on at the new rate"));
  EXPECT_GE(lowest, before - kDecodedBlock)
      << "the position went " << inSeconds(before) << " -> " << inSeconds(lowest) << " as the rate changed";
  EXPECT_TRUE(movesAt(2.0));
  const auto ended = recorder_.waitFor(Reported::Kind::Ended, kPatience + duration);
  ASSERT_TRUE(ended.has_value()) << "the chapter did not play to its end\n" << failures();
  EXPECT_GE(seconds(ended->at - changed), 0.9 * seconds(duration - before) / 2)
      << "the rest of " << inSeconds(duration - before) << " played in " << inSeconds(ended->at - changed)
      << " at rate 2";
}

TEST_F(GstMediaEngine, PauseSeekStopAndReplayMoveThePosition) {
  const Milliseconds duration = openChapter(kChapter);
  ASSERT_GT(duration, 4s);
  play(1.0);
  Milliseconds now{0};
  ASSERT_TRUE(positionComes([](Milliseconds p) { return p >= 1000ms; }, now, "playing to reach 1 s"));
  Milliseconds paused{0};
  onUi([&] {
    engine_->pause();
    paused = engine_->position();
  });
  // Paused, the position stays put, where the pause found it.
  Milliseconds held = paused;
  ASSERT_TRUE(eventually(
      [&] {
        std::this_thread::sleep_for(300ms);
        const Milliseconds before = std::exchange(held, position());
        return held == before;
      },
      kPatience, "the paused position to stay put"))
      << " (" << held.count() << " ms)";
  EXPECT_NEAR(static_cast<double>(held.count()), static_cast<double>(paused.count()), 100.0)
      << "a paused stream holds its position";

  // Read at once, before the pipeline has got there, a paused seek's position is where it goes.
  Milliseconds atOnce{-1};
  onUi([&] {
    engine_->seek(3000ms);
    atOnce = engine_->position();
  });
  EXPECT_EQ(atOnce, 3000ms);
  EXPECT_TRUE(
      positionComes([](Milliseconds p) { return p >= 2900ms && p <= 3300ms; }, now, "the paused seek's position"));

  onUi([&] { engine_->stop(); });
  EXPECT_TRUE(positionComes([](Milliseconds p) { return p <= 100ms; }, now, "a stop to go back to the beginning"));
  // Stopped, a seek reads as its target at once; stopped again while it is on its way, 0.
  Milliseconds afterStop{-1};
  Milliseconds stoppedAgain{-1};
  onUi([&] {
    engine_->seek(2000ms);
    afterStop = engine_->position();
    engine_->stop();
    stoppedAgain = engine_->position();
  });
  EXPECT_EQ(afterStop, 2000ms);
  EXPECT_EQ(stoppedAgain, 0ms);
  expectPlaysFromTheStart("played after a stop", 3000ms);

  // Seeks one right after another while playing, before the pipeline has got anywhere: the last one
  // counts, and playing goes on from there at its rate, skipping nothing of the rest.
  const Milliseconds last = duration - 1500ms;
  const auto seeking = Clock::now();
  onUi([&] {
    engine_->seek(1000ms);
    engine_->seek(2000ms);
    engine_->seek(last);
  });
  ASSERT_TRUE(positionComes([&](Milliseconds p) { return p > last; }, now, "playing to go on from the last seek"));
  const auto since = std::chrono::duration_cast<Milliseconds>(Clock::now() - seeking);
  EXPECT_LE(now, last + since + kDecodedBlock) << "the position went " << inSeconds(last) << " -> " << inSeconds(now)
                                               << " in " << inSeconds(since) << " after the seeks";
  const auto ended = recorder_.waitFor(Reported::Kind::Ended, kPatience);
  ASSERT_TRUE(ended.has_value()) << "the chapter did not play to its end\n" << failures();
  EXPECT_GE(ended->at - seeking, duration - last - kDecodedBlock)
      << "the last " << inSeconds(duration - last) << " played in " << inSeconds(ended->at - seeking);

  // Played to the end, then played again: it starts over.
  expectPlaysFromTheStart("played again after the end", duration);
  EXPECT_EQ(recorder_.count(Reported::Kind::Failed), 0) << failures();
}

// Open descriptors of this process.
int openDescriptors() {
  int count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++count;
  return count;
}

// The demo server's log lines for requests of `path` ("127.0.0.1:PORT GET /path 200 BYTES").
int requestsLogged(const DemoServer& server, const std::string& path) {
  std::ifstream in(server.folder() / "server.log");
  int count = 0;
  for (std::string line; std::getline(in, line);) count += line.find(" GET " + path + " ") != std::string::npos;
  return count;
}

TEST_F(GstMediaEngine, ChangingChaptersLeavesNothingOpenAndAsksNothingMoreOfTheOldOne) {
  makeEngine(trustingServer());
  const std::vector<std::string> chapters = {"/Harkwell/englishkj/john/001.mp3", "/Harkwell/englishkj/john/002.mp3"};
  int settled = 0;
  constexpr int kCycles = 6;
  for (int cycle = 0; cycle < kCycles; ++cycle) {
    SCOPED_TRACE("cycle " + std::to_string(cycle));
    const std::string& chapter = chapters[cycle % 2];
    recorder_.clear();
    open(server_->url(chapter));
    ASSERT_TRUE(recorder_.waitFor(Reported::Kind::Opened, 15s).has_value()) << failures();
    play(1.0);
    Milliseconds now{0};
    ASSERT_TRUE(positionComes([](Milliseconds p) { return p >= 300ms; }, now, "the chapter to play"));
    // What the page does on a press of next: stop, drop the source, load the new one.
    const int asked = requestsLogged(*server_, chapter);
    onUi([&] {
      engine_->stop();
      engine_->close();
    });
    std::this_thread::sleep_for(300ms);  // a request made by the stop would be logged by now
    EXPECT_EQ(requestsLogged(*server_, chapter), asked) << "the old chapter was requested again after the press";
    // The first cycle loads the plugins and starts the shared threads; every later one must give
    // back all it took.
    if (cycle == 0) settled = openDescriptors();
  }
  int left = 0;
  EXPECT_TRUE(eventually([&] { return (left = openDescriptors()) == settled; }, kPatience,
                         "the descriptors of " + std::to_string(kCycles - 1) + " closed pipelines to be closed"))
      << ": " << left << " open, " << settled << " after the first";
}

struct FailureCase {
  const char* name;
  std::string (*url)(const DemoServer& trusted, const DemoServer& stranger);
  enum class Trust { ServerCa, SystemOnly, MissingFile } trust;
  const char* audioSink;
  std::vector<const char*> reasonParts;
};

TEST_F(GstMediaEngine, FailuresAreReportedOnceWithAReadableReason) {
  // A second server with a CA of its own that no engine trusts. It has to be another host and
  // port: TLS sessions are resumed per host and port without a new certificate check, so a server
  // that this process has trusted once would be let in again.
  std::string problem;
  const auto stranger = DemoServer::start({}, problem);
  ASSERT_TRUE(stranger) << problem;
  const FailureCase cases[] = {
      {"a chapter the server does not have",
       [](const DemoServer& s, const DemoServer&) { return s.url("/Harkwell/englishkj/john/999.mp3"); },
       FailureCase::Trust::ServerCa,
       "fakesink sync=true",
       {"not found", "404"}},
      {"a port nothing listens on",
       [](const DemoServer&, const DemoServer&) {
         return "https://127.0.0.1:" + std::to_string(closedPort()) + "/a.mp3";
       },
       FailureCase::Trust::ServerCa,
       "fakesink sync=true",
       {"refused"}},
      {"a certificate of an unknown authority",
       [](const DemoServer&, const DemoServer& other) { return other.url(kChapter); },
       FailureCase::Trust::SystemOnly,
       "fakesink sync=true",
       {"certificate", "not trusted", "authority"}},
      {"data that is not audio",
       [](const DemoServer& s, const DemoServer&) { return s.url(std::string(kGarbagePrefix) + "001.mp3"); },
       FailureCase::Trust::ServerCa,
       "fakesink sync=true",
       {"not audio"}},
      {"a CA file that does not exist",
       [](const DemoServer& s, const DemoServer&) { return s.url(kChapter); },
       FailureCase::Trust::MissingFile,
       "fakesink sync=true",
       {"CA file", "missing.pem"}},
      {"an audio sink that cannot be made",
       [](const DemoServer& s, const DemoServer&) { return s.url(kChapter); },
       FailureCase::Trust::ServerCa,
       "nosuchaudiosink",
       {"audio sink", "nosuchaudiosink"}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    GstEngineOptions options{std::nullopt, test.audioSink};
    if (test.trust == FailureCase::Trust::ServerCa) options.caFile = server_->caFile();
    if (test.trust == FailureCase::Trust::MissingFile) options.caFile = server_->folder() / "missing.pem";
    makeEngine(options);
    const std::string url = test.url(*server_, *stranger);
    open(url);
    const auto failed = recorder_.waitFor(Reported::Kind::Failed, 15s);
    ASSERT_TRUE(failed.has_value()) << "no failure reported";
    RecordProperty(test.name, failed->message);
    for (const char* part : test.reasonParts)
      EXPECT_NE(failed->message.find(part), std::string::npos) << "\"" << part << "\" not in: " << failed->message;
    EXPECT_NE(failed->message.find(url), std::string::npos) << "the address is named: " << failed->message;
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(recorder_.count(Reported::Kind::Failed), 1) << failures();
    EXPECT_EQ(recorder_.count(Reported::Kind::Opened), 0);
  }
}

TEST_F(GstMediaEngine, ATruncatedStreamIsReportedAsBrokenOffInsteadOfHanging) {
  // The server sends half of the announced length, then closes, on every request.
  makeEngine(trustingServer());
  open(server_->url(std::string(kTruncatedPrefix) + "001.mp3"));
  if (recorder_.waitFor(Reported::Kind::Opened, 15s)) play(1.0);
  const auto failed = recorder_.waitFor(Reported::Kind::Failed, 40s);
  ASSERT_TRUE(failed.has_value()) << "the broken transfer was not reported";
  EXPECT_NE(failed->message.find("broke off"), std::string::npos) << failed->message;
  EXPECT_EQ(recorder_.count(Reported::Kind::Ended), 0) << "half a chapter is not a normal end";
}

TEST_F(GstMediaEngine, NoReportsArriveAfterCloseReopenOrDestruction) {
  makeEngine(trustingServer());

  // Closed right after opening.
  open(server_->url(kChapter));
  onUi([&] { engine_->close(); });
  // Replaced right after opening a missing chapter: only the second source reports.
  open(server_->url("/Harkwell/englishkj/john/999.mp3"));
  open(server_->url(kChapter));
  ASSERT_TRUE(recorder_.waitFor(Reported::Kind::Opened, 15s).has_value()) << failures();
  // Destroyed while playing.
  play(1.0);
  std::this_thread::sleep_for(300ms);
  onUi([&] { engine_.reset(); });
  std::this_thread::sleep_for(1500ms);

  std::vector<Reported::Kind> kinds;
  for (const auto& report : recorder_.all())
    if (report.kind != Reported::Kind::Buffering) kinds.push_back(report.kind);
  EXPECT_EQ(kinds, std::vector<Reported::Kind>{Reported::Kind::Opened}) << failures();
}

}  // namespace
}  // namespace sonavel::desktop
