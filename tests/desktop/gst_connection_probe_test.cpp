// The engine's second connection attempt to a server that sent no answer, against a listener on
// 127.0.0.1 that closes the stream's connection and then takes none: the attempt waits for an
// answer that never comes, so it must end with its own bound, or at once when the engine goes.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "sonavel/desktop/gst_media_engine.hpp"
#include "sonavel/fakes/backends.hpp"
#include "sonavel/platform/backends.hpp"
#include "sonavel/platform/dispatcher.hpp"
#include "sonavel/platform/media.hpp"
#include "sonavel/platform/uri.hpp"
#include "sonavel/test_support/run_on.hpp"
#include "sonavel/test_support/wait.hpp"

namespace sonavel::desktop {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Reported = fakes::EngineReport;

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

sockaddr_in loopback(int port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  return address;
}

// Connection attempts this network namespace has dropped because a listener's queue was full.
long listenDrops() {
  std::ifstream netstat("/proc/net/netstat");
  std::string names;
  std::string values;
  while (std::getline(netstat, names) && std::getline(netstat, values)) {
    if (names.rfind("TcpExt:", 0) != 0) continue;
    std::istringstream name(names);
    std::istringstream value(values);
    for (std::string n, v; name >> n && value >> v;)
      if (n == "ListenDrops") return std::stol(v);
  }
  return -1;
}

// A listener that closes the first connection it is offered and then takes no more: before it
// closes that one, a connection of its own fills its accept queue (one connection long), so every
// later attempt is dropped by the kernel and waits for an answer that never comes.
class JammedListener final {
 public:
  JammedListener() : listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address = loopback(0);
    bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(listener_, 0);
    socklen_t length = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    acceptor_ = std::thread([this] { acceptFirst(); });
  }
  ~JammedListener() {
    stopping_ = true;
    acceptor_.join();
    if (filler_ >= 0) ::close(filler_);
    ::close(listener_);
  }
  JammedListener(const JammedListener&) = delete;
  JammedListener& operator=(const JammedListener&) = delete;

  std::string url() const { return "https://127.0.0.1:" + std::to_string(port_) + "/Harkwell/englishkj/john/003.mp3"; }
  bool closedFirst() const { return closedFirst_.load(); }

 private:
  void acceptFirst() {
    pollfd waiting{listener_, POLLIN, 0};
    while (!stopping_)
      if (poll(&waiting, 1, 100) == 1) break;
    if (stopping_) return;
    const int first = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    filler_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in self = loopback(port_);
    if (connect(filler_, reinterpret_cast<const sockaddr*>(&self), sizeof self) != 0) ADD_FAILURE() << "no filler";
    ::close(first);
    closedFirst_ = true;
  }

  int listener_;
  int port_ = 0;
  int filler_ = -1;
  std::atomic<bool> stopping_{false};
  std::atomic<bool> closedFirst_{false};
  std::thread acceptor_;
};

// Counts the work handed to the UI thread and passes it on.
class CountingDispatcher final : public platform::Dispatcher {
 public:
  explicit CountingDispatcher(platform::Dispatcher& ui) : ui_(ui) {}
  void post(Work work, platform::Milliseconds delay) override {
    ++posted_;
    ui_.post(std::move(work), delay);
  }
  int posted() const { return posted_.load(); }

 private:
  platform::Dispatcher& ui_;
  std::atomic<int> posted_{0};
};

class GstConnectionProbe : public testing::Test {
 protected:
  void SetUp() override {
    initGstreamer();
    scope_.emplace(fakes::recordingBackends(counting_));
    uiThread_ = std::thread([this] { ui_.run(); });
    recorder_.setUiThread(onUi([] { return std::this_thread::get_id(); }));
  }
  void TearDown() override {
    onUi([this] { engine_.reset(); });
    ui_.quit();
    uiThread_.join();
    scope_.reset();
  }

  template <class Work>
  auto onUi(Work work) -> decltype(work()) {
    return ::sonavel::test_support::runOn(ui_, std::move(work));
  }

  // Opens the listener's address and waits until the stream's connection has been closed and the
  // engine's second attempt is held in the full queue.
  void openAndWaitForTheProbe() {
    const long dropsBefore = listenDrops();
    ASSERT_GE(dropsBefore, 0) << "/proc/net/netstat has no ListenDrops";
    onUi([this] {
      engine_ = makeGstMediaEngine({std::nullopt, "fakesink sync=true"});
      engine_->setListener(&recorder_);
      engine_->open(platform::Uri(listener_.url()));
    });
    ASSERT_TRUE(test_support::eventually([&] { return listener_.closedFirst() && listenDrops() > dropsBefore; }, 10s,
                                         "the stream's connection to close and a second attempt to fill the queue"))
        << (listener_.closedFirst() ? "no second connection attempt reached the full queue"
                                    : "the engine never connected");
  }

  JammedListener listener_;
  platform::ThreadDispatcher ui_;
  CountingDispatcher counting_{ui_};
  std::optional<platform::ScopedBackends> scope_;
  std::thread uiThread_;
  fakes::RecordingEngineListener recorder_;  // outlives the engine
  std::shared_ptr<platform::MediaEngine> engine_;
};

TEST_F(GstConnectionProbe, AServerThatTakesNoConnectionIsReportedAsNotAnswering) {
  openAndWaitForTheProbe();
  const auto failed = recorder_.waitFor(Reported::Kind::Failed, 15s);
  ASSERT_TRUE(failed.has_value()) << "no failure reported";
  EXPECT_NE(failed->message.find("did not answer"), std::string::npos) << failed->message;
  EXPECT_NE(failed->message.find(listener_.url()), std::string::npos) << failed->message;
}

TEST_F(GstConnectionProbe, DestroyedWhileItsProbeWaitsTheEngineGoesAtOnceAndNothingOfItRunsLater) {
  openAndWaitForTheProbe();
  EXPECT_EQ(recorder_.count(Reported::Kind::Failed), 0) << "the failure waits for the probe";

  // Going takes about 2 ms; an engine that waited for its probe would take the probe's own 3 s
  // bound, so the bound here lies far from both.
  const auto destroying = Clock::now();
  onUi([this] { engine_.reset(); });
  const auto destroyed = Clock::now();
  std::printf("the engine went after %.3f s\n", seconds(destroyed - destroying));
  EXPECT_LT(destroyed - destroying, 2s) << "the engine waited " << seconds(destroyed - destroying)
                                        << " s for its connection probe to give up";

  // The probe would have given up by now and reported, had it been left running.
  const int posted = counting_.posted();
  std::this_thread::sleep_for(5s);
  EXPECT_EQ(counting_.posted(), posted) << "work was handed to the UI thread after the engine had gone";
  EXPECT_EQ(recorder_.count(Reported::Kind::Failed), 0) << recorder_.failures();
}

}  // namespace
}  // namespace sonavel::desktop
