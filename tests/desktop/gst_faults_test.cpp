// Network and server faults against the GStreamer engine: each is reported exactly once, a definitive
// fault within 5 s and a server that stops sending within 20 s, the UI thread keeps running while the
// engine waits on the network, and the same engine then plays a good chapter. The faults come from
// the demo audio server's test hooks, from a second server with a CA that is not trusted, from a
// relay on 127.0.0.1 that stops passing bytes in the middle of a stream, from an http listener that
// a redirect points to, and from addresses that refuse or cannot be resolved.
#include <fcntl.h>
#include <gst/gst.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <mutex>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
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

// How long a fault may take to be reported: a definitive one (refused, closed early, an HTTP error,
// a refused certificate or redirect) and a server that stops sending. Each run prints the times
// taken: on a quiet machine under a second for a definitive fault, and for a stop the engine's own
// 10 to 15 s of waiting and as little again.
constexpr auto kDefinitive = 5s;
constexpr auto kStopsSending = 20s;
// How long the good chapter after a fault may take to play, and a fault whose time these tests do
// not bound may take to be reported, however busy the machine.
constexpr auto kPatience = 20s;

constexpr const char* kGoodChapter = "/Harkwell/englishkj/john/003.mp3";
// Paths the server is told to spoil (its test hooks).
constexpr const char* kTruncated = "/Harkwell/englishkj/mark/";
constexpr const char* kGarbage = "/Harkwell/englishkj/luke/";
constexpr const char* kServerError = "/Harkwell/englishkj/acts/";
constexpr const char* kStalled = "/Harkwell/englishkj/romans/";
constexpr const char* kHanging = "/Harkwell/englishkj/jude/";
// Paths the server redirects: to plain http, to itself, and within itself to a good chapter.
constexpr const char* kToHttp = "/Harkwell/englishkj/titus/";
constexpr const char* kLooping = "/Harkwell/englishkj/jonah/";
constexpr const char* kWithinHttps = "/Harkwell/englishkj/philemon/";

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

int listeningSocket(int& port) {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  listen(fd, 16);
  socklen_t length = sizeof address;
  getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  port = ntohs(address.sin_port);
  return fd;
}

// A port on 127.0.0.1 that nothing listens on.
int closedPort() {
  int port = 0;
  ::close(listeningSocket(port));
  return port;
}

// A TCP listener on 127.0.0.1 that counts the connections it is offered and closes each at once.
class CountingListener {
 public:
  CountingListener() : listener_(listeningSocket(port_)), acceptor_([this] { acceptLoop(); }) {}
  ~CountingListener() {
    stopping_ = true;
    acceptor_.join();
    ::close(listener_);
  }
  CountingListener(const CountingListener&) = delete;
  CountingListener& operator=(const CountingListener&) = delete;

  int port() const { return port_; }
  int accepted() const { return accepted_.load(); }

 private:
  void acceptLoop() {
    while (!stopping_) {
      pollfd waiting{listener_, POLLIN, 0};
      if (poll(&waiting, 1, 100) != 1) continue;
      const int client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      if (client < 0) continue;
      ++accepted_;
      ::close(client);
    }
  }

  int port_ = 0;
  int listener_;
  std::atomic<int> accepted_{0};
  std::atomic<bool> stopping_{false};
  std::thread acceptor_;
};

// A TCP relay on 127.0.0.1 in front of a server: it passes `allowance` bytes from the server to the
// clients in all, then passes nothing more while keeping every connection open, and new
// connections get no answer either. TLS goes through it untouched, so a stream stalls in its
// middle exactly as behind a dead network link.
class StallingRelay {
 public:
  StallingRelay(int serverPort, std::size_t allowance) : serverPort_(serverPort), allowance_(allowance) {
    listener_ = listeningSocket(port_);
    acceptor_ = std::thread([this] { acceptLoop(); });
  }
  ~StallingRelay() {
    stopping_ = true;
    acceptor_.join();
    for (auto& worker : workers_) worker.join();
    ::close(listener_);
  }
  StallingRelay(const StallingRelay&) = delete;
  StallingRelay& operator=(const StallingRelay&) = delete;

  std::string url(const std::string& path) const { return "https://127.0.0.1:" + std::to_string(port_) + path; }

 private:
  void acceptLoop() {
    while (!stopping_) {
      pollfd waiting{listener_, POLLIN, 0};
      if (poll(&waiting, 1, 100) != 1) continue;
      const int client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      if (client >= 0) workers_.emplace_back([this, client] { relay(client); });
    }
  }

  void relay(int client) {
    const int server = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(serverPort_));
    if (connect(server, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
      char buffer[4096];
      bool open = true;
      while (!stopping_ && open) {
        const bool stalled = passed_.load() >= allowance_;
        // Once stalled, nothing is read any more: the peers see a link that carries nothing.
        pollfd ends[2] = {{client, static_cast<short>(stalled ? 0 : POLLIN), 0},
                          {server, static_cast<short>(stalled ? 0 : POLLIN), 0}};
        if (poll(ends, 2, 100) <= 0) continue;
        for (int side = 0; side < 2 && open; ++side) {
          if (!(ends[side].revents & (POLLIN | POLLHUP | POLLERR))) continue;
          std::size_t room = sizeof buffer;
          if (side == 1) room = std::min(room, allowance_ - std::min(allowance_, passed_.load()));
          if (room == 0) continue;
          const ssize_t got = read(ends[side].fd, buffer, room);
          if (got <= 0) {
            open = false;
            break;
          }
          if (side == 1) passed_ += static_cast<std::size_t>(got);
          if (write(ends[1 - side].fd, buffer, static_cast<std::size_t>(got)) != got) open = false;
        }
      }
      while (!stopping_) std::this_thread::sleep_for(100ms);  // held open, silent, until the relay stops
    }
    ::close(server);
    ::close(client);
  }

  int serverPort_;
  std::size_t allowance_;
  std::atomic<std::size_t> passed_{0};
  std::atomic<bool> stopping_{false};
  int listener_ = -1;
  int port_ = 0;
  std::thread acceptor_;
  std::vector<std::thread> workers_;  // joined by the destructor only
};

using Reported = fakes::EngineReport;
using Recorder = fakes::RecordingEngineListener;

// Measures how late work posted to the UI thread runs, posting a task every 100 ms while it is alive.
class UiLatencyProbe {
 public:
  explicit UiLatencyProbe(platform::Dispatcher& ui) : ui_(ui), thread_([this] { loop(); }) {}
  ~UiLatencyProbe() {
    stopping_ = true;
    thread_.join();
  }
  // The longest wait seen, counting a task that is still waiting.
  Clock::duration worst() {
    std::lock_guard lock(state_->mutex);
    const auto pending = state_->outstanding ? Clock::now() - state_->postedAt : Clock::duration::zero();
    return std::max(state_->worst, pending);
  }

 private:
  // Shared with the posted tasks, which may run after the probe is gone.
  struct State {
    std::mutex mutex;
    bool outstanding = false;
    Clock::time_point postedAt;
    Clock::duration worst = Clock::duration::zero();
  };

  void loop() {
    while (!stopping_) {
      {
        std::lock_guard lock(state_->mutex);
        if (!state_->outstanding) {
          state_->outstanding = true;
          state_->postedAt = Clock::now();
          ui_.post([state = state_] {
            std::lock_guard inner(state->mutex);
            state->worst = std::max(state->worst, Clock::now() - state->postedAt);
            state->outstanding = false;
          });
        }
      }
      std::this_thread::sleep_for(100ms);
    }
  }

  platform::Dispatcher& ui_;
  std::shared_ptr<State> state_ = std::make_shared<State>();
  std::atomic<bool> stopping_{false};
  std::thread thread_;
};

struct FaultCase {
  const char* name;
  std::string url;
  std::vector<const char*> reasonParts;
  Clock::duration bound;    // from the open to the report
  bool loadsFirst = false;  // the fault comes after the chapter has loaded and started playing
};

class GstFaults : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    initGstreamer();
    std::string problem;
    // Stalls and hangs last a minute, longer than the engine may wait, so that the engine's own
    // bound is what ends them.
    std::vector<std::string> options = {"--fault-seconds", "60"};
    for (const std::string& fault :
         {std::string(kTruncated) + "=truncate", std::string(kGarbage) + "=garbage", std::string(kServerError) + "=500",
          std::string(kStalled) + "=stall", std::string(kHanging) + "=hang"}) {
      options.push_back("--fault");
      options.push_back(fault);
    }
    plainHttp_ = std::make_unique<CountingListener>();
    const std::string plainAddress = "http://127.0.0.1:" + std::to_string(plainHttp_->port());
    for (const std::string& redirect :
         {std::string(kToHttp) + "=" + plainAddress + "/Harkwell/englishkj/john/",
          std::string(kLooping) + "=" + kLooping, std::string(kWithinHttps) + "=/Harkwell/englishkj/john/"}) {
      options.push_back("--redirect");
      options.push_back(redirect);
    }
    server_ = DemoServer::start(options, problem);
    // Another host and port with a CA of its own: TLS sessions are resumed per host and port without
    // a new certificate check, so a server this process has trusted once would be let in again.
    if (server_) stranger_ = DemoServer::start({}, problem);
    problem_ = problem;
  }
  static void TearDownTestSuite() {
    server_.reset();
    stranger_.reset();
    plainHttp_.reset();
  }

  void SetUp() override {
    if (!server_ || !stranger_) GTEST_SKIP() << "no demo audio server: " << problem_;
    scope_.emplace(fakes::recordingBackends(ui_));
    uiThread_ = std::thread([this] { ui_.run(); });
  }

  void TearDown() override {
    if (!uiThread_.joinable()) return;
    onUi([this] { engines_.clear(); });
    ui_.quit();
    uiThread_.join();
    scope_.reset();
    for (auto& recorder : recorders_)
      for (const auto& report : recorder->all()) EXPECT_TRUE(report.onUiThread) << "a report came on another thread";
  }

  template <class Work>
  auto onUi(Work work) -> decltype(work()) {
    return ::sonavel::test_support::runOn(ui_, std::move(work));
  }

  // A new engine that trusts the demo server's CA, with a recorder of its own; returns its index.
  std::size_t makeEngine() {
    return onUi([this] {
      recorders_.push_back(std::make_unique<Recorder>(std::this_thread::get_id()));
      engines_.push_back(makeGstMediaEngine({server_->caFile(), "fakesink sync=true"}));
      engines_.back()->setListener(recorders_.back().get());
      return engines_.size() - 1;
    });
  }
  platform::MediaEngine& engine(std::size_t index) { return *engines_[index]; }

  static inline std::unique_ptr<DemoServer> server_;
  static inline std::unique_ptr<DemoServer> stranger_;
  static inline std::unique_ptr<CountingListener> plainHttp_;  // where a redirect to plain http points
  static inline std::string problem_;
  platform::ThreadDispatcher ui_;
  std::optional<platform::ScopedBackends> scope_;
  std::thread uiThread_;
  std::vector<std::unique_ptr<Recorder>> recorders_;  // outlive the engines
  std::vector<std::shared_ptr<platform::MediaEngine>> engines_;
};

TEST_F(GstFaults, EachFaultIsReportedOnceWithinItsBoundAndTheNextChapterPlays) {
  // 24 KiB: the TLS handshake, the answer's head and about two seconds of the chapter's audio.
  StallingRelay relay(server_->port(), 24 * 1024);
  // A label longer than 63 bytes cannot be put into a DNS query, so the lookup fails on this
  // machine without a packet leaving it.
  const std::string unresolvable = std::string(64, 'n') + ".invalid";
  const FaultCase cases[] = {
      {"a refused connection",
       "https://127.0.0.1:" + std::to_string(closedPort()) + kGoodChapter,
       {"refused"},
       kDefinitive},
      {"a server that accepts and never answers",
       server_->url(std::string(kHanging) + "001.mp3"),
       {"no answer"},
       kStopsSending},
      {"a stall after the first bytes", server_->url(std::string(kStalled) + "001.mp3"), {"broke off"}, kStopsSending},
      {"a stall in mid-stream while playing", relay.url(kGoodChapter), {"stalled"}, kStopsSending, true},
      {"a chapter the server does not have (404)",
       server_->url("/Harkwell/englishkj/john/999.mp3"),
       {"not found", "404"},
       kDefinitive},
      {"a server error (500)", server_->url(std::string(kServerError) + "001.mp3"), {"HTTP 500"}, kDefinitive},
      {"a connection closed before the end",
       server_->url(std::string(kTruncated) + "001.mp3"),
       {"broke off"},
       kDefinitive},
      {"bytes that are not audio", server_->url(std::string(kGarbage) + "001.mp3"), {"not audio"}, kDefinitive},
      {"a certificate of an unknown CA", stranger_->url(kGoodChapter), {"not trusted", "authority"}, kDefinitive},
      {"a name that does not resolve", "https://" + unresolvable + ":81" + kGoodChapter, {"resolved"}, kDefinitive},
      {"a redirect to plain http",
       server_->url(std::string(kToHttp) + "003.mp3"),
       {"not https", "http://127.0.0.1:"},
       kDefinitive},
      {"a redirect that never ends",
       server_->url(std::string(kLooping) + "001.mp3"),
       {"redirected more than"},
       kDefinitive},
  };

  UiLatencyProbe latency(ui_);
  // All faults at once, one engine each, as the wait for each is mostly the engine's own bound.
  std::vector<std::size_t> index;
  std::vector<Clock::time_point> opened;
  for (const auto& test : cases) {
    index.push_back(makeEngine());
    opened.push_back(Clock::now());
    // Asked to play at once, as the page does, so that a fault after the start hits a playing stream.
    onUi([&] {
      engine(index.back()).open(platform::Uri(test.url));
      engine(index.back()).play(1.0);
    });
  }
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    Recorder& recorder = *recorders_[index[i]];
    const auto failed = recorder.waitFor(Reported::Kind::Failed, opened[i] + cases[i].bound);
    if (!failed) {
      ADD_FAILURE() << "no failure reported within " << seconds(cases[i].bound) << " s\n" << recorder.failures();
      continue;
    }
    RecordProperty(cases[i].name, failed->message + " after " + std::to_string(seconds(failed->at - opened[i])) + " s");
    std::printf("%s: reported after %.2f s (bound %.0f s)\n", cases[i].name, seconds(failed->at - opened[i]),
                seconds(cases[i].bound));
    for (const char* part : cases[i].reasonParts)
      EXPECT_NE(failed->message.find(part), std::string::npos) << "\"" << part << "\" not in: " << failed->message;
    EXPECT_EQ(recorder.count(Reported::Kind::Ended), 0) << "a fault is not a normal end";
    if (cases[i].loadsFirst) {
      const auto loaded = recorder.waitFor(Reported::Kind::Opened, Clock::now());
      EXPECT_TRUE(loaded && loaded->at < failed->at) << "the fault was meant to hit a stream that had started";
    }
  }
  // The faults that came late must not come twice either: the sources stay quiet after their report.
  std::this_thread::sleep_for(2s);
  for (std::size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(recorders_[index[i]]->count(Reported::Kind::Failed), 1) << cases[i].name << "\n"
                                                                      << recorders_[index[i]]->failures();

  // The same engines then play a good chapter.
  std::vector<int> openedBefore;
  for (std::size_t i = 0; i < std::size(cases); ++i)
    openedBefore.push_back(recorders_[index[i]]->count(Reported::Kind::Opened));
  for (std::size_t i = 0; i < std::size(cases); ++i)
    onUi([&] {
      engine(index[i]).open(platform::Uri(server_->url(kGoodChapter)));
      engine(index[i]).play(1.0);
    });
  const auto deadline = Clock::now() + kPatience;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    Recorder& recorder = *recorders_[index[i]];
    EXPECT_TRUE(recorder.waitFor(Reported::Kind::Opened, deadline, openedBefore[i] + 1)) << recorder.failures();
    EXPECT_TRUE(eventually([&] { return onUi([&] { return engine(index[i]).position(); }) >= 500ms; }, kPatience,
                           "the good chapter after the fault to play 0.5 s"))
        << "\n"
        << recorder.failures();
    EXPECT_EQ(recorder.count(Reported::Kind::Failed), 1) << recorder.failures();
  }
  // A task posted to the UI thread runs within a millisecond when the engine never blocks it; an
  // engine that waited on one of these servers would hold it for a network time limit (the probe's
  // 3 s, or HTTP's 10 s). The bound lies between, thousands of times the quiet figure.
  const auto worst = latency.worst();
  std::printf("the UI thread ran posted work after %.1f ms at most\n", 1000 * seconds(worst));
  EXPECT_LT(worst, 2s) << "the UI thread was held up by the engine for " << inSeconds(worst);
  EXPECT_EQ(plainHttp_->accepted(), 0) << "a redirect led the engine to fetch over plain http";

  // The run is under the libsoup generation it was started for (souphttpsrc loads one on first use).
  if (const char* expected = std::getenv("SONAVEL_EXPECTED_LIBSOUP")) {
    std::ifstream maps("/proc/self/maps");
    const std::string loaded{std::istreambuf_iterator<char>(maps), std::istreambuf_iterator<char>()};
    EXPECT_NE(loaded.find(std::string("libsoup-") + expected + ".so"), std::string::npos)
        << "libsoup " << expected << " is not the one loaded";
  }
}

TEST_F(GstFaults, ARedirectWithinHttpsIsFollowedAndPlays) {
  const std::size_t index = makeEngine();
  onUi([&] {
    engine(index).open(platform::Uri(server_->url(std::string(kWithinHttps) + "003.mp3")));
    engine(index).play(1.0);
  });
  Recorder& recorder = *recorders_[index];
  ASSERT_TRUE(recorder.waitFor(Reported::Kind::Opened, kPatience)) << recorder.failures();
  EXPECT_TRUE(eventually([&] { return onUi([&] { return engine(index).position(); }) >= 500ms; }, kPatience,
                         "the redirected chapter to play 0.5 s"))
      << "\n"
      << recorder.failures();
  EXPECT_EQ(recorder.count(Reported::Kind::Failed), 0) << recorder.failures();
}

// A failed answer is said as what it is, with each reason that holds and none that does not: a
// refused certificate with each of its faults, plain HTTP on the HTTPS port as not speaking TLS
// rather than as no answer, and a web page as not audio rather than as a missing plug-in. "Given"
// is the authority of the CA file the engine trusts; "unknown", one that neither it nor the system
// trusts.
TEST_F(GstFaults, AFailedAnswerIsSaidWithTheReasonsThatHoldAndNoOther) {
  constexpr const char* kNotTrusted = "certificate is not trusted";
  constexpr const char* kUnknownAuthority = "not signed by a trusted certificate authority";
  constexpr const char* kOtherHost = "issued for another host";
  constexpr const char* kExpired = "it has expired";
  constexpr const char* kNotYet = "not valid yet";
  struct Case {
    const char* what;
    std::vector<std::string> options;  // the demo server's
    bool givenAuthority;               // the server's certificate is by the given authority
    std::vector<const char*> said;     // each in the failure's message
    std::vector<const char*> unsaid;   // none in it
  };
  const Case cases[] = {
      {"a certificate expired, by the given authority",
       {"--certificate", "expired"},
       true,
       {kNotTrusted, kExpired},
       {kUnknownAuthority, kOtherHost, kNotYet}},
      {"a certificate not yet valid, by the given authority",
       {"--certificate", "not-yet-valid"},
       true,
       {kNotTrusted, kNotYet},
       {kUnknownAuthority, kOtherHost, kExpired}},
      {"a certificate for another host, by the given authority",
       {"--certificate", "wrong-host"},
       true,
       {kNotTrusted, kOtherHost},
       {kUnknownAuthority, kExpired, kNotYet}},
      {"a certificate expired and for another host, by the given authority",
       {"--certificate", "expired,wrong-host"},
       true,
       {kNotTrusted, kExpired, kOtherHost},
       {kUnknownAuthority, kNotYet}},
      {"a certificate not yet valid and for another host, by the given authority",
       {"--certificate", "not-yet-valid,wrong-host"},
       true,
       {kNotTrusted, kNotYet, kOtherHost},
       {kUnknownAuthority, kExpired}},
      {"a certificate by an unknown authority",
       {},
       false,
       {kNotTrusted, kUnknownAuthority},
       {kOtherHost, kExpired, kNotYet}},
      {"a certificate expired, by an unknown authority",
       {"--certificate", "expired"},
       false,
       {kNotTrusted, kUnknownAuthority, kExpired},
       {kOtherHost, kNotYet}},
      {"a certificate for another host, by an unknown authority",
       {"--certificate", "wrong-host"},
       false,
       {kNotTrusted, kUnknownAuthority, kOtherHost},
       {kExpired, kNotYet}},
      {"plain HTTP on the HTTPS port", {"--plain-http"}, false, {"did not speak TLS"}, {"no answer"}},
      {"a web page", {"--fault", "/Harkwell/=html"}, true, {"not audio", "HTML page"}, {"plug-in"}},
  };
  std::vector<std::unique_ptr<DemoServer>> servers;
  std::vector<std::size_t> index;
  for (const Case& c : cases) {
    std::string problem;
    servers.push_back(DemoServer::start(c.options, problem, c.givenAuthority ? server_.get() : nullptr));
    ASSERT_TRUE(servers.back()) << c.what << ": " << problem;
    index.push_back(makeEngine());
    onUi([&] { engine(index.back()).open(platform::Uri(servers.back()->url(kGoodChapter))); });
  }
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].what);
    const auto failed = recorders_[index[i]]->waitFor(Reported::Kind::Failed, kPatience);
    ASSERT_TRUE(failed) << "no failure reported";
    for (const char* part : cases[i].said)
      EXPECT_NE(failed->message.find(part), std::string::npos) << "\"" << part << "\" not in: " << failed->message;
    for (const char* part : cases[i].unsaid)
      EXPECT_EQ(failed->message.find(part), std::string::npos) << "\"" << part << "\" in: " << failed->message;
  }
}

// Every decoder of MP3 set aside (ranked below what playbin takes) while it lives, as on a machine
// without one: a pipeline made meanwhile lacks a plug-in for a good chapter.
class WithoutMp3Decoders {
 public:
  WithoutMp3Decoders() {
    GstCaps* mp3 = gst_caps_from_string("audio/mpeg, mpegversion=(int)1, layer=(int)3");
    GList* decoders = gst_element_factory_list_get_elements(GST_ELEMENT_FACTORY_TYPE_DECODER, GST_RANK_NONE);
    for (GList* item = decoders; item != nullptr; item = item->next) {
      GstPluginFeature* decoder = GST_PLUGIN_FEATURE(item->data);
      if (!gst_element_factory_can_sink_any_caps(GST_ELEMENT_FACTORY(decoder), mp3)) continue;
      ranks_.emplace_back(GST_PLUGIN_FEATURE(gst_object_ref(decoder)), gst_plugin_feature_get_rank(decoder));
      gst_plugin_feature_set_rank(decoder, GST_RANK_NONE);
    }
    gst_plugin_feature_list_free(decoders);
    gst_caps_unref(mp3);
  }
  ~WithoutMp3Decoders() {
    for (auto& [decoder, rank] : ranks_) {
      gst_plugin_feature_set_rank(decoder, rank);
      gst_object_unref(decoder);
    }
  }
  WithoutMp3Decoders(const WithoutMp3Decoders&) = delete;
  WithoutMp3Decoders& operator=(const WithoutMp3Decoders&) = delete;
  bool any() const { return !ranks_.empty(); }

 private:
  std::vector<std::pair<GstPluginFeature*, guint>> ranks_;
};

// A plug-in is named as missing when one is: audio that this machine has no decoder for.
TEST_F(GstFaults, AMissingDecoderIsNamedAsAMissingPlugIn) {
  WithoutMp3Decoders setAside;
  ASSERT_TRUE(setAside.any()) << "no MP3 decoder to set aside";
  const std::size_t index = makeEngine();
  onUi([&] { engine(index).open(platform::Uri(server_->url(kGoodChapter))); });
  const auto failed = recorders_[index]->waitFor(Reported::Kind::Failed, kPatience);
  ASSERT_TRUE(failed) << "no failure reported";
  EXPECT_NE(failed->message.find("plug-in is missing"), std::string::npos) << failed->message;
  EXPECT_NE(failed->message.find("MP3"), std::string::npos) << failed->message;
  EXPECT_EQ(failed->message.find("not audio"), std::string::npos) << failed->message;
}

// An absolute host name, with the root's dot at its end, names the host that the certificate
// names without it, and is looked up as the HTTP source looks it up.
TEST_F(GstFaults, AnAbsoluteHostNameIsTheHostOfItsName) {
  const std::size_t playing = makeEngine();
  const std::size_t refused = makeEngine();
  onUi([&] {
    engine(playing).open(platform::Uri("https://localhost.:" + std::to_string(server_->port()) + kGoodChapter));
    engine(playing).play(1.0);
    engine(refused).open(platform::Uri("https://localhost.:" + std::to_string(closedPort()) + kGoodChapter));
  });
  Recorder& recorder = *recorders_[playing];
  EXPECT_TRUE(recorder.waitFor(Reported::Kind::Opened, kPatience)) << recorder.failures();
  EXPECT_EQ(recorder.count(Reported::Kind::Failed), 0) << recorder.failures();
  const auto failed = recorders_[refused]->waitFor(Reported::Kind::Failed, kPatience);
  ASSERT_TRUE(failed) << "the closed port was not reported";
  EXPECT_NE(failed->message.find("refused the connection"), std::string::npos) << failed->message;
}

}  // namespace
}  // namespace sonavel::desktop
