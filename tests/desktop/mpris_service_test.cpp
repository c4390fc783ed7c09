// The MPRIS2 player on a private session bus, driven by playerctl as a desktop would drive it and
// watched through QtDBus.
#include <gtest/gtest.h>

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QObject>
#include <QTemporaryDir>
#include <QThread>
#include <QVariantMap>
#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "mpris_test_support.hpp"
#include "sonavel/desktop/mpris_service.hpp"
#include "sonavel/desktop/session_bus.hpp"
#include "sonavel/fakes/backends.hpp"
#include "sonavel/platform/backends.hpp"
#include "sonavel/platform/transport.hpp"

namespace {

namespace p = sonavel::platform;
namespace fakes = sonavel::fakes;
namespace d = sonavel::desktop;
using Button = p::SystemMediaTransportControlsButton;
using Status = p::MediaPlaybackStatus;

const QString kPath = QStringLiteral("/org/mpris/MediaPlayer2");
const QString kRoot = QStringLiteral("org.mpris.MediaPlayer2");
const QString kPlayer = QStringLiteral("org.mpris.MediaPlayer2.Player");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");

// Collects the PropertiesChanged signals of the player, in the order they arrive.
class SignalRecorder final : public QObject {
  Q_OBJECT

 public:
  std::vector<QDBusMessage> messages;

 public Q_SLOTS:
  void received(const QDBusMessage& message) { messages.push_back(message); }
};

// A{sv} as it comes off the bus (inside a variant it arrives as a QDBusArgument).
QVariantMap toMap(const QVariant& value) {
  if (value.canConvert<QDBusArgument>()) return qdbus_cast<QVariantMap>(value.value<QDBusArgument>());
  return value.toMap();
}

class MprisTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { bus = std::make_unique<d::test::PrivateBus>(); }
  static void TearDownTestSuite() { bus.reset(); }

  void SetUp() override {
    ASSERT_FALSE(bus->address().empty());
    controls.reset();
    controls.ButtonPressed +=
        [this](p::SystemMediaTransportControls&, const p::SystemMediaTransportControlsButtonPressedEventArgs& args) {
          std::lock_guard lock(pressMutex);
          presses.emplace_back(args.Button, std::this_thread::get_id());
        };
    static int serial = 0;
    watcherName = QStringLiteral("mpris-test-watcher-%1").arg(++serial);
    watcher = QDBusConnection::connectToBus(bus->qAddress(), watcherName);
    ASSERT_TRUE(watcher.isConnected());
  }

  void TearDown() override {
    installed.reset();
    controls.reset();
    service.reset();
    QDBusConnection::disconnectFromBus(watcherName);
  }

  void startService(d::MprisOptions options = {}) {
    options.bus = {bus->address(), {}};
    service = d::MprisService::start(controls, std::move(options));
    ASSERT_TRUE(service->connected());
    ASSERT_EQ(service->busName(), "org.mpris.MediaPlayer2.sonavel");
    install();
  }

  // Installs backends whose transport-controls sink is the service.
  void install() {
    p::Backends backends = fakes::recordingBackends(clock);
    backends.transportControls = service;
    installed.emplace(std::move(backends));
  }

  std::vector<std::pair<Button, std::thread::id>> pressesSoFar() {
    std::lock_guard lock(pressMutex);
    return presses;
  }
  std::vector<Button> buttonsSoFar() {
    std::vector<Button> buttons;
    for (const auto& press : pressesSoFar()) buttons.push_back(press.first);
    return buttons;
  }
  bool waitForPresses(std::size_t count) {
    return d::test::spinUntil([&] { return pressesSoFar().size() >= count; });
  }

  static d::test::ProgramRun playerctl(QStringList arguments) {
    arguments.prepend(QStringLiteral("sonavel"));
    arguments.prepend(QStringLiteral("--player"));
    return d::test::runProgram(QStringLiteral("playerctl"), arguments);
  }
  // Asks playerctl until it answers `expected`; the model's changes reach the bus asynchronously.
  static QString waitForPlayerctl(const QStringList& arguments, const QString& expected) {
    QString last;
    d::test::spinUntil([&] {
      last = playerctl(arguments).output;
      return last == expected;
    });
    return last;
  }

  QDBusMessage callPlayer(const QString& interface, const QString& method, const QVariantList& arguments = {}) {
    QDBusMessage call =
        QDBusMessage::createMethodCall(QString::fromStdString(service->busName()), kPath, interface, method);
    call.setArguments(arguments);
    return watcher.call(call, QDBus::Block, 5000);
  }
  QVariant property(const QString& interface, const QString& name) {
    const QDBusMessage reply = callPlayer(kProperties, QStringLiteral("Get"), {interface, name});
    if (reply.type() != QDBusMessage::ReplyMessage) return {};
    return reply.arguments().value(0).value<QDBusVariant>().variant();
  }
  QVariantMap allProperties(const QString& interface) {
    const QDBusMessage reply = callPlayer(kProperties, QStringLiteral("GetAll"), {interface});
    if (reply.type() != QDBusMessage::ReplyMessage) return {};
    return toMap(reply.arguments().value(0));
  }

  void enableAll() {
    controls.IsPlayEnabled(true);
    controls.IsPauseEnabled(true);
    controls.IsNextEnabled(true);
    controls.IsPreviousEnabled(true);
  }

  static inline std::unique_ptr<d::test::PrivateBus> bus;
  p::SystemMediaTransportControls& controls = p::SystemMediaTransportControls::GetForCurrentView();
  std::shared_ptr<d::MprisService> service;
  fakes::VirtualClockDispatcher clock;
  std::optional<p::ScopedBackends> installed;
  QString watcherName;
  QDBusConnection watcher{QString()};
  std::mutex pressMutex;
  std::vector<std::pair<Button, std::thread::id>> presses;
};

TEST_F(MprisTest, PublishesTheFixedPropertiesWithTheirBusTypes) {
  startService({.raise = {}, .minimumRate = 0.25, .maximumRate = 3.0});
  const QVariantMap root = allProperties(kRoot);
  const QVariantMap player = allProperties(kPlayer);
  struct Case {
    const QVariantMap* properties;
    const char* name;
    QVariant expected;
  };
  const Case cases[] = {
      {&root, "Identity", QStringLiteral("Sonavel")},
      {&root, "DesktopEntry", QStringLiteral("sonavel")},
      {&root, "CanRaise", true},
      {&root, "CanQuit", false},
      {&root, "HasTrackList", false},
      {&root, "SupportedUriSchemes", QStringList()},
      {&root, "SupportedMimeTypes", QStringList()},
      {&player, "PlaybackStatus", QStringLiteral("Stopped")},
      {&player, "Rate", 1.0},
      {&player, "MinimumRate", 0.25},
      {&player, "MaximumRate", 3.0},
      {&player, "Volume", 1.0},
      {&player, "Position", QVariant::fromValue(qlonglong{0})},
      {&player, "CanControl", true},
      {&player, "CanSeek", false},
      {&player, "CanPlay", false},
      {&player, "CanPause", false},
      {&player, "CanGoNext", false},
      {&player, "CanGoPrevious", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(c.properties->contains(QString::fromLatin1(c.name)));
    const QVariant actual = c.properties->value(QString::fromLatin1(c.name));
    // The bus type matters to clients: Position is a 64-bit integer, the lists are string arrays.
    EXPECT_EQ(actual.metaType(), c.expected.metaType()) << actual.typeName();
    EXPECT_EQ(actual, c.expected);
  }
  EXPECT_TRUE(toMap(player.value(QStringLiteral("Metadata"))).isEmpty());
}

// The bus reads the volume set in the program and the rate in effect, and a client that sets
// either gets a read-only error and changes nothing.
TEST_F(MprisTest, VolumeAndRateAreReadFromTheControlsAndCannotBeSetFromTheBus) {
  startService();
  controls.Volume(0.25);
  controls.UpdateTimelineProperties({std::nullopt, 1.2, {}});
  EXPECT_EQ(waitForPlayerctl({QStringLiteral("volume")}, QStringLiteral("0.250000")), QStringLiteral("0.250000"));
  const std::pair<const char*, double> shown[] = {{"Volume", 0.25}, {"Rate", 1.2}};
  for (const auto& [name, value] : shown) {
    SCOPED_TRACE(name);
    const QDBusMessage reply = callPlayer(kProperties, QStringLiteral("Set"),
                                          {kPlayer, QString::fromLatin1(name), QVariant::fromValue(QDBusVariant(0.5))});
    EXPECT_EQ(reply.type(), QDBusMessage::ErrorMessage);
    EXPECT_EQ(reply.errorName(), QStringLiteral("org.freedesktop.DBus.Error.PropertyReadOnly"));
    EXPECT_EQ(property(kPlayer, QString::fromLatin1(name)), QVariant(value));
  }
  // As a desktop's volume control would try it.
  (void)playerctl({QStringLiteral("volume"), QStringLiteral("0.9")});
  EXPECT_EQ(playerctl({QStringLiteral("volume")}).output, QStringLiteral("0.250000"));
}

TEST_F(MprisTest, PlaybackStatusFollowsTheControls) {
  startService();
  struct Case {
    Status status;
    const char* shown;
  };
  // In an order where each case changes what the bus shows.
  const Case cases[] = {
      {Status::Playing, "Playing"}, {Status::Closed, "Stopped"},  {Status::Changing, "Paused"},
      {Status::Playing, "Playing"}, {Status::Stopped, "Stopped"}, {Status::Paused, "Paused"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    controls.PlaybackStatus(c.status);
    EXPECT_EQ(waitForPlayerctl({QStringLiteral("status")}, QString::fromLatin1(c.shown)), QString::fromLatin1(c.shown));
  }
}

TEST_F(MprisTest, MetadataShowsEachChapterUnderATrackIdOfItsOwn) {
  startService();
  const QStringList format{QStringLiteral("metadata"), QStringLiteral("--format"),
                           QStringLiteral("{{mpris:trackid}}|{{xesam:title}}|{{xesam:artist}}")};
  const auto show = [&](const char* title, const char* artist) {
    controls.DisplayUpdater().Type = p::MediaPlaybackType::Music;
    controls.DisplayUpdater().MusicProperties().Title = title;
    controls.DisplayUpdater().MusicProperties().Artist = artist;
    controls.DisplayUpdater().Update();
  };
  const auto waitForTitle = [&](const QString& title) {
    QString line;
    d::test::spinUntil([&] {
      line = playerctl(format).output;
      return line.section(QLatin1Char('|'), 1, 1) == title;
    });
    // playerctl quotes object paths.
    QStringList fields = line.split(QLatin1Char('|'));
    if (!fields.isEmpty()) fields[0].remove(QLatin1Char('\''));
    return fields;
  };

  // Set before Update, the properties are not shown yet.
  controls.DisplayUpdater().MusicProperties().Title = "Genesis 1";
  controls.IsPlayEnabled(true);
  d::test::spinFor(100);
  EXPECT_TRUE(toMap(property(kPlayer, QStringLiteral("Metadata"))).isEmpty());

  show("Genesis 1", "English [KJV]");
  const QStringList first = waitForTitle(QStringLiteral("Genesis 1"));
  ASSERT_EQ(first.size(), 3);
  EXPECT_TRUE(first[0].startsWith(QStringLiteral("/sonavel/"))) << first[0].toStdString();
  EXPECT_FALSE(first[0].startsWith(QStringLiteral("/org/mpris"))) << first[0].toStdString();
  EXPECT_EQ(first[2], QStringLiteral("English [KJV]"));

  const QVariantMap metadata = toMap(property(kPlayer, QStringLiteral("Metadata")));
  EXPECT_EQ(metadata.value(QStringLiteral("mpris:trackid")).metaType(), QMetaType::fromType<QDBusObjectPath>());
  EXPECT_EQ(metadata.value(QStringLiteral("xesam:artist")), QVariant(QStringList{QStringLiteral("English [KJV]")}));

  show("Genesis 2", "English [KJV]");
  const QStringList second = waitForTitle(QStringLiteral("Genesis 2"));
  ASSERT_EQ(second.size(), 3);
  EXPECT_NE(second[0], first[0]);

  // The same chapter shown again keeps its id.
  show("Genesis 2", "English [KJV]");
  d::test::spinFor(100);
  EXPECT_EQ(waitForTitle(QStringLiteral("Genesis 2")).value(0), second[0]);

  controls.DisplayUpdater().ClearAll();
  EXPECT_TRUE(d::test::spinUntil([&] { return toMap(property(kPlayer, QStringLiteral("Metadata"))).isEmpty(); }));
}

TEST_F(MprisTest, PlayerctlPressesReachButtonPressedOnTheBusThread) {
  startService();
  enableAll();
  struct Case {
    Status status;
    const char* command;
    Button expected;
  };
  const Case cases[] = {
      {Status::Paused, "play", Button::Play},         {Status::Playing, "pause", Button::Pause},
      {Status::Playing, "next", Button::Next},        {Status::Playing, "previous", Button::Previous},
      {Status::Paused, "play-pause", Button::Play},   {Status::Stopped, "play-pause", Button::Play},
      {Status::Changing, "play-pause", Button::Play}, {Status::Playing, "play-pause", Button::Pause},
  };
  std::size_t count = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    controls.PlaybackStatus(c.status);
    const d::test::ProgramRun run = playerctl({QString::fromLatin1(c.command)});
    EXPECT_TRUE(run.finished && run.exitCode == 0) << run.errors.toStdString();
    ASSERT_TRUE(waitForPresses(++count));
    EXPECT_EQ(pressesSoFar().back().first, c.expected);
  }
  const auto all = pressesSoFar();
  const std::thread::id ui = std::this_thread::get_id();
  for (const auto& press : all) {
    EXPECT_NE(press.second, ui);
    EXPECT_EQ(press.second, all.front().second);
  }
}

TEST_F(MprisTest, DisabledButtonsAndUnofferedMethodsPressNothing) {
  startService();
  // Nothing enabled: presses are dropped.
  for (const char* command : {"play", "pause", "play-pause", "next", "previous"}) {
    (void)playerctl({QString::fromLatin1(command)});
  }
  controls.IsPlayEnabled(true);
  controls.IsPauseEnabled(true);
  controls.PlaybackStatus(Status::Playing);
  // Stop, seeking, positioning and opening an address change nothing.
  const QStringList unoffered[] = {{QStringLiteral("stop")},
                                   {QStringLiteral("position"), QStringLiteral("5+")},
                                   {QStringLiteral("position"), QStringLiteral("10")},
                                   {QStringLiteral("open"), QStringLiteral("file:///tmp/chapter.mp3")}};
  for (const QStringList& command : unoffered) (void)playerctl(command);
  EXPECT_EQ(property(kPlayer, QStringLiteral("PlaybackStatus")).toString(), QStringLiteral("Playing"));

  // A press that counts, to be sure that nothing before it is still on the way.
  (void)playerctl({QStringLiteral("pause")});
  ASSERT_TRUE(waitForPresses(1));
  d::test::spinFor(100);
  EXPECT_EQ(buttonsSoFar(), std::vector<Button>{Button::Pause});
}

TEST_F(MprisTest, EachChangeSendsOnePropertiesChangedWithTheChangedPropertiesOnly) {
  startService();
  SignalRecorder recorder;
  ASSERT_TRUE(watcher.connect(QString::fromStdString(service->busName()), kPath, kProperties,
                              QStringLiteral("PropertiesChanged"), &recorder, SLOT(received(QDBusMessage))));
  // A round trip through the daemon, so that the watcher's match rule is in place.
  ASSERT_EQ(callPlayer(kProperties, QStringLiteral("Get"), {kRoot, QStringLiteral("Identity")}).type(),
            QDBusMessage::ReplyMessage);

  struct Step {
    const char* what;
    std::function<void()> change;
    QVariantMap expected;  // empty: no signal
  };
  const auto show = [this](const char* title) {
    return [this, title] {
      controls.DisplayUpdater().MusicProperties().Title = title;
      controls.DisplayUpdater().MusicProperties().Artist = "English [KJV]";
      controls.DisplayUpdater().Update();
    };
  };
  const auto timeline = [this](std::optional<p::Milliseconds> length, double rate) {
    return [this, length, rate] { controls.UpdateTimelineProperties({length, rate, {}}); };
  };
  const std::vector<Step> steps = {
      {"play enabled", [&] { controls.IsPlayEnabled(true); }, {{"CanPlay", true}}},
      {"changing", [&] { controls.PlaybackStatus(Status::Changing); }, {{"PlaybackStatus", "Paused"}}},
      {"paused after changing", [&] { controls.PlaybackStatus(Status::Paused); }, {}},
      {"playing", [&] { controls.PlaybackStatus(Status::Playing); }, {{"PlaybackStatus", "Playing"}}},
      {"playing again", [&] { controls.PlaybackStatus(Status::Playing); }, {}},
      {"pause enabled", [&] { controls.IsPauseEnabled(true); }, {{"CanPause", true}}},
      {"previous enabled", [&] { controls.IsPreviousEnabled(true); }, {{"CanGoPrevious", true}}},
      {"chapter shown", show("Genesis 1"), {{"Metadata", QVariant()}}},
      {"same chapter shown again", show("Genesis 1"), {}},
      {"length known", timeline(p::Milliseconds{95'000}, 1.0), {{"Metadata", QVariant()}}},
      {"rate in effect", timeline(p::Milliseconds{95'000}, 1.2), {{"Rate", 1.2}}},
      {"same timeline again", timeline(p::Milliseconds{95'000}, 1.2), {}},
      {"volume turned down", [&] { controls.Volume(0.0); }, {{"Volume", 0.0}}},
      {"same volume again", [&] { controls.Volume(0.0); }, {}},
      {"next enabled", [&] { controls.IsNextEnabled(true); }, {{"CanGoNext", true}}},
      {"display cleared", [&] { controls.DisplayUpdater().ClearAll(); }, {{"Metadata", QVariant()}}},
      {"play disabled", [&] { controls.IsPlayEnabled(false); }, {{"CanPlay", false}}},
  };
  std::vector<const Step*> signalling;
  for (const Step& step : steps) {
    step.change();
    if (!step.expected.isEmpty()) signalling.push_back(&step);
  }
  // The last step sends a signal, so once it is in, every earlier one is too.
  ASSERT_TRUE(d::test::spinUntil([&] { return recorder.messages.size() >= signalling.size(); }));
  d::test::spinFor(100);
  ASSERT_EQ(recorder.messages.size(), signalling.size());

  for (std::size_t i = 0; i < signalling.size(); ++i) {
    SCOPED_TRACE(signalling[i]->what);
    const QList<QVariant> arguments = recorder.messages[i].arguments();
    ASSERT_EQ(arguments.size(), 3);
    EXPECT_EQ(arguments[0].toString(), kPlayer);
    const QVariantMap changed = toMap(arguments[1]);
    EXPECT_EQ(changed.keys(), signalling[i]->expected.keys());
    EXPECT_TRUE(arguments[2].toStringList().isEmpty());
    for (auto it = signalling[i]->expected.begin(); it != signalling[i]->expected.end(); ++it) {
      if (it.key() == QStringLiteral("Metadata")) continue;
      EXPECT_EQ(changed.value(it.key()).toString(), it.value().toString()) << it.key().toStdString();
    }
  }
  // The chapter's metadata travels in its signal; the cleared display sends an empty map.
  const auto metadataOf = [&](const char* what) {
    const auto found = std::find_if(signalling.begin(), signalling.end(),
                                    [what](const Step* step) { return std::string_view(step->what) == what; });
    const auto index = static_cast<std::size_t>(found - signalling.begin());
    return toMap(toMap(recorder.messages.at(index).arguments().value(1)).value(QStringLiteral("Metadata")));
  };
  EXPECT_EQ(metadataOf("chapter shown").value(QStringLiteral("xesam:title")).toString(), QStringLiteral("Genesis 1"));
  EXPECT_FALSE(metadataOf("chapter shown").contains(QStringLiteral("mpris:length")));
  // The length in microseconds, as a 64-bit integer, under the chapter's id.
  const QVariantMap withLength = metadataOf("length known");
  EXPECT_EQ(withLength.value(QStringLiteral("mpris:length")), QVariant::fromValue(qlonglong{95'000'000}));
  EXPECT_EQ(withLength.value(QStringLiteral("mpris:trackid")).value<QDBusObjectPath>(),
            metadataOf("chapter shown").value(QStringLiteral("mpris:trackid")).value<QDBusObjectPath>());
  EXPECT_TRUE(metadataOf("display cleared").isEmpty());
}

TEST_F(MprisTest, PositionIsReadFromThePlayerWhenAskedAndLengthAndRateFollowTheTimeline) {
  startService();
  controls.DisplayUpdater().MusicProperties().Title = "Genesis 1";
  controls.DisplayUpdater().MusicProperties().Artist = "English [KJV]";
  controls.DisplayUpdater().Update();
  // playerctl counts a stopped player's position as 0 and reads no metadata of one that cannot play.
  enableAll();
  controls.PlaybackStatus(Status::Paused);
  // The player's position, read on the UI thread (this one) each time a client asks.
  p::Milliseconds playing{12'500};
  int reads = 0;
  std::thread::id readOn;
  const auto reader = [&] {
    ++reads;
    readOn = std::this_thread::get_id();
    return playing;
  };
  controls.UpdateTimelineProperties({std::nullopt, 1.0, reader});
  EXPECT_EQ(playerctl({QStringLiteral("position")}).output, QStringLiteral("12.500000"));
  EXPECT_GE(reads, 1);
  EXPECT_EQ(readOn, std::this_thread::get_id());
  playing = p::Milliseconds{13'250};
  EXPECT_EQ(playerctl({QStringLiteral("position")}).output, QStringLiteral("13.250000"));
  const QStringList length{QStringLiteral("metadata"), QStringLiteral("mpris:length")};
  EXPECT_TRUE(playerctl(length).output.isEmpty()) << "no length before it is known";

  controls.UpdateTimelineProperties({p::Milliseconds{95'000}, 1.6, reader});
  EXPECT_EQ(property(kPlayer, QStringLiteral("Rate")), QVariant(1.6));

  // A UI thread that does not answer (blocked here in a call to the bus) gets the last position read.
  playing = p::Milliseconds{20'000};
  EXPECT_EQ(property(kPlayer, QStringLiteral("Position")), QVariant::fromValue(qlonglong{13'250'000}));
  EXPECT_EQ(playerctl({QStringLiteral("position")}).output, QStringLiteral("20.000000"));
}

TEST_F(MprisTest, RaiseCallsBackOnTheUiThreadAndQuitKeepsThePlayer) {
  std::atomic<int> raised{0};
  std::thread::id raisedOn;
  d::MprisOptions options;
  options.raise = [&] {
    raisedOn = std::this_thread::get_id();
    ++raised;
  };
  startService(std::move(options));

  EXPECT_EQ(callPlayer(kRoot, QStringLiteral("Raise")).type(), QDBusMessage::ReplyMessage);
  ASSERT_TRUE(d::test::spinUntil([&] { return raised.load() == 1; }));
  EXPECT_EQ(raisedOn, std::this_thread::get_id());

  EXPECT_EQ(callPlayer(kRoot, QStringLiteral("Quit")).type(), QDBusMessage::ReplyMessage);
  d::test::spinFor(100);
  EXPECT_TRUE(service->connected());
  EXPECT_EQ(playerctl({QStringLiteral("status")}).output, QStringLiteral("Stopped"));
}

TEST_F(MprisTest, ASecondCopyTakesAnInstanceNameAndTheNameIsFreedOnExit) {
  startService();
  d::MprisOptions options;
  options.bus = {bus->address(), {}};
  {
    const auto second = d::MprisService::start(controls, options);
    ASSERT_TRUE(second->connected());
    EXPECT_EQ(second->busName(),
              "org.mpris.MediaPlayer2.sonavel.instance" + std::to_string(QCoreApplication::applicationPid()));
  }
  installed.reset();
  service.reset();
  const auto third = d::MprisService::start(controls, options);
  EXPECT_EQ(third->busName(), "org.mpris.MediaPlayer2.sonavel");
}

TEST_F(MprisTest, ItJoinsTheSessionBusThatTheProgramDecidedOn) {
  // The program's own way in: DBUS_SESSION_BUS_ADDRESS names the private bus.
  service = d::MprisService::start(controls, {.raise = {}, .bus = d::decideSessionBus()});
  ASSERT_TRUE(service->connected());
  install();
  controls.PlaybackStatus(Status::Playing);
  EXPECT_EQ(waitForPlayerctl({QStringLiteral("status")}, QStringLiteral("Playing")), QStringLiteral("Playing"));
}

// Sets environment variables for one scope and puts the earlier values back.
class ScopedEnvironment final {
 public:
  ScopedEnvironment() = default;
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
  ~ScopedEnvironment() {
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) put(it->first, it->second);
  }
  void set(const char* name, std::optional<QByteArray> value) {
    saved_.emplace_back(name,
                        qEnvironmentVariableIsSet(name) ? std::optional<QByteArray>(qgetenv(name)) : std::nullopt);
    put(name, value);
  }

 private:
  static void put(const char* name, const std::optional<QByteArray>& value) {
    if (value)
      qputenv(name, *value);
    else
      qunsetenv(name);
  }
  std::vector<std::pair<const char*, std::optional<QByteArray>>> saved_;
};

TEST_F(MprisTest, TheProgramFindsTheSessionBusInTheEnvironmentOrGoesWithoutAndStartsNone) {
  QTemporaryDir empty;
  ASSERT_TRUE(empty.isValid());
  struct Case {
    const char* what;
    std::optional<QByteArray> address;  // DBUS_SESSION_BUS_ADDRESS
    QString runtime;                    // XDG_RUNTIME_DIR
    bool joins;
  };
  const Case cases[] = {
      {"DBUS_SESSION_BUS_ADDRESS names the bus", QByteArray::fromStdString(bus->address()), empty.path(), true},
      {"only a bus at $XDG_RUNTIME_DIR/bus", std::nullopt, bus->folder(), true},
      {"neither", std::nullopt, empty.path(), false},
      {"an address that would start a bus", QByteArray("autolaunch:"), empty.path(), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScopedEnvironment environment;
    environment.set("DBUS_SESSION_BUS_ADDRESS", c.address);
    environment.set("XDG_RUNTIME_DIR", c.runtime.toLocal8Bit());
    const d::SessionBusAddress decided = d::decideSessionBus();
    // Without a bus, whatever else looks for one in the environment finds an address that names none.
    EXPECT_EQ(qgetenv("DBUS_SESSION_BUS_ADDRESS"), c.joins ? c.address.value_or("") : QByteArray("disabled:"));
    ::testing::internal::CaptureStderr();
    service = d::MprisService::start(controls, {.raise = {}, .bus = decided});
    const std::string logged = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(service->connected(), c.joins) << logged;
    EXPECT_EQ(watcher.interface()->isServiceRegistered(QStringLiteral("org.mpris.MediaPlayer2.sonavel")).value(),
              c.joins);
    if (c.joins) {
      EXPECT_EQ(logged, "");
    } else {
      EXPECT_EQ(std::count(logged.begin(), logged.end(), '\n'), 1) << logged;
      EXPECT_NE(logged.find("media controls are not available"), std::string::npos) << logged;
    }
    service.reset();
  }
}

TEST_F(MprisTest, WithoutASessionBusOneLineIsLoggedAndTheModelStillWorks) {
  d::MprisOptions options;
  options.bus = {bus->absentAddress(), {}};
  ::testing::internal::CaptureStderr();
  service = d::MprisService::start(controls, options);
  const std::string logged = ::testing::internal::GetCapturedStderr();
  EXPECT_FALSE(service->connected());
  EXPECT_TRUE(service->busName().empty());
  EXPECT_EQ(std::count(logged.begin(), logged.end(), '\n'), 1) << logged;

  install();
  controls.IsPlayEnabled(true);
  controls.PlaybackStatus(Status::Playing);
  controls.DisplayUpdater().MusicProperties().Title = "Genesis 1";
  controls.DisplayUpdater().Update();
  controls.PressButton(Button::Play);
  EXPECT_EQ(buttonsSoFar(), std::vector<Button>{Button::Play});
}

}  // namespace

#include "mpris_service_test.moc"
