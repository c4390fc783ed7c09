// The desktop services: screen-saver inhibition against a fake screen saver on a private bus, and
// xdg-open / xdg-email replaced by fakes first on PATH that record what they were given.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QObject>
#include <QTemporaryDir>
#include <QThread>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "mpris_test_support.hpp"
#include "sonavel/desktop/services_desktop.hpp"
#include "sonavel/fakes/backends.hpp"
#include "sonavel/platform/backends.hpp"
#include "sonavel/platform/services.hpp"

namespace {

namespace p = sonavel::platform;
namespace fakes = sonavel::fakes;
namespace d = sonavel::desktop;

// ---- Screen saver

// Answers org.freedesktop.ScreenSaver on a thread of its own (the backend's calls block the thread
// that makes them) and records what it is asked.
class FakeScreenSaver final : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

 public:
  // One call of Inhibit as it arrived. Entries are appended and stay after a release, so the list
  // counts calls made, not inhibitions still held.
  struct Inhibition {
    QString application;
    QString reason;
  };

  // Hands out a copy made under the lock: the slots append on the fake's thread while the test
  // thread reads, and a reference would be used after the lock is gone.
  std::vector<Inhibition> inhibitions() {
    std::lock_guard lock(mutex_);
    return inhibitions_;
  }
  std::vector<uint> released() {
    std::lock_guard lock(mutex_);
    return released_;
  }

 public Q_SLOTS:
  // The slot's name and signature are what callers see on the bus, since the object is registered
  // with all its slots exported; renaming it breaks the call.
  uint Inhibit(const QString& application, const QString& reason) {
    std::lock_guard lock(mutex_);
    inhibitions_.push_back({application, reason});
    // The size is read after the push, so the first call gets 1001 and the second 1002. Since
    // entries stay in the list, a cookie is not handed out twice.
    return 1000 + static_cast<uint>(inhibitions_.size());
  }
  // Records the cookie as given, without checking that it was handed out, so a doubled or wrong
  // release shows up as an entry in the tests' comparisons.
  void UnInhibit(uint cookie) {
    std::lock_guard lock(mutex_);
    released_.push_back(cookie);
  }

 private:
  std::mutex mutex_;
  std::vector<Inhibition> inhibitions_;
  std::vector<uint> released_;
};

// The bus is shared by the suite, while the fake service exists only in tests that call
// startFakeScreenSaver(). A test that leaves the call out thus has a working bus with no screen
// saver on it.
class DesktopServicesScreenSaverTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { bus = std::make_unique<d::test::PrivateBus>(); }
  static void TearDownTestSuite() { bus.reset(); }

  void SetUp() override { ASSERT_FALSE(bus->address().empty()); }

  void TearDown() override {
    // The fake is created first in startFakeScreenSaver(), so this also cleans up when a later
    // step there failed. The order matters: the service leaves the bus, the thread is stopped and
    // waited for, and only then is the object deleted, when no slot can be running on it. A
    // QThread destroyed while still running would abort the program.
    if (fake) {
      serviceConnection.unregisterService(QStringLiteral("org.freedesktop.ScreenSaver"));
      serviceConnection.unregisterObject(QStringLiteral("/org/freedesktop/ScreenSaver"));
      // Frees the connection name: connectToBus with a name still in use would give the next test
      // this old connection instead of a new one.
      QDBusConnection::disconnectFromBus(QStringLiteral("fake-screensaver"));
      thread.quit();
      thread.wait();
      fake.reset();
    }
  }

  // Backends whose display request is `backend`.
  p::Backends withDisplayRequest(std::shared_ptr<p::DisplayRequestBackend> backend) {
    // Everything but the display request stays a recording fake, so a test reaches the desktop
    // through this one backend.
    p::Backends backends = fakes::recordingBackends(clock);
    backends.displayRequest = std::move(backend);
    return backends;
  }

  void startFakeScreenSaver() {
    fake = std::make_unique<FakeScreenSaver>();
    // Must come before the object is registered and called. Calls are delivered on the object's
    // thread; on the test's thread they would wait for the very thread that is blocked in the
    // backend's call.
    fake->moveToThread(&thread);
    thread.start();
    serviceConnection = QDBusConnection::connectToBus(bus->qAddress(), QStringLiteral("fake-screensaver"));
    ASSERT_TRUE(serviceConnection.isConnected());
    // The object goes on the bus before the service name does, so whoever finds the name also
    // finds an object that answers.
    ASSERT_TRUE(serviceConnection.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"), fake.get(),
                                                 QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(serviceConnection.registerService(QStringLiteral("org.freedesktop.ScreenSaver")));
  }

  d::ScreenSaverOptions options() const {
    d::ScreenSaverOptions chosen;
    chosen.bus = {bus->address(), {}};
    return chosen;
  }

  static inline std::unique_ptr<d::test::PrivateBus> bus;
  fakes::VirtualClockDispatcher clock;
  QThread thread;
  std::unique_ptr<FakeScreenSaver> fake;
  // QDBusConnection has no default constructor; the empty name gives an unconnected placeholder
  // until startFakeScreenSaver() assigns the real connection.
  QDBusConnection serviceConnection{QString()};
};

TEST_F(DesktopServicesScreenSaverTest, TheFirstRequestInhibitsAndTheLastReleaseEndsIt) {
  startFakeScreenSaver();
  d::ScreenSaverDisplayRequest backend(options());

  ASSERT_TRUE(backend.requestActive());
  ASSERT_EQ(fake->inhibitions().size(), 1u);
  EXPECT_EQ(fake->inhibitions()[0].application, QStringLiteral("sonavel"));
  EXPECT_EQ(fake->inhibitions()[0].reason, QStringLiteral("Playing Bible chapters"));

  // Nested requests share the one inhibition.
  ASSERT_TRUE(backend.requestActive());
  EXPECT_EQ(fake->inhibitions().size(), 1u);
  // Two requests are open here, so this release leaves one and nothing may reach the fake; the
  // next release is the one that sends the cookie.
  backend.requestRelease();
  EXPECT_TRUE(fake->released().empty());
  backend.requestRelease();
  // There is no wait before this check, so it also requires that UnInhibit has been handled by the
  // time requestRelease() returns.
  EXPECT_EQ(fake->released(), std::vector<uint>{1001});

  // A new request after the release inhibits again, with the new cookie released in the end.
  ASSERT_TRUE(backend.requestActive());
  EXPECT_EQ(fake->inhibitions().size(), 2u);
  backend.requestRelease();
  // The outer parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ(fake->released(), (std::vector<uint>{1001, 1002}));
}

TEST_F(DesktopServicesScreenSaverTest, TheInhibitionLastsUntilTheBackendGoes) {
  startFakeScreenSaver();
  {
    // The test keeps no pointer to the backend, so the end of this scope can destroy it. A copy
    // held outside would keep the inhibition alive past the final check.
    p::ScopedBackends installed{withDisplayRequest(std::make_shared<d::ScreenSaverDisplayRequest>(options()))};
    {
      // The program makes its request and lets the request object go, as at start.
      p::DisplayRequest request;
      EXPECT_NO_THROW(request.RequestActive());
    }
    EXPECT_EQ(fake->inhibitions().size(), 1u);
    EXPECT_TRUE(fake->released().empty());
  }
  EXPECT_EQ(fake->released(), std::vector<uint>{1001}) << "the inhibition ends with the installed backends";
}

TEST_F(DesktopServicesScreenSaverTest, NoScreenSaverOrNoBusIsARefusal) {
  struct Case {
    const char* what;
    std::string address;
  };
  const Case cases[] = {{"no screen-saver service", bus->address()},
                        {"a session bus that is not there", bus->absentAddress()},
                        {"no session bus at all", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    d::ScreenSaverOptions chosen;
    // The second field is filled only when there is no address; the other two cases leave it
    // empty, as options() does.
    chosen.bus = {c.address, c.address.empty() ? "none for this test" : ""};
    auto backend = std::make_shared<d::ScreenSaverDisplayRequest>(chosen);
    EXPECT_FALSE(backend->requestActive());
    p::ScopedBackends installed{withDisplayRequest(backend)};
    p::DisplayRequest request;
    // The same backend has already refused once above. Had it counted that failed request as open,
    // this one would pass as a nested request; instead it must be refused again, which the
    // platform type reports as an exception.
    EXPECT_THROW(request.RequestActive(), p::DisplayRequestRefused);
  }
}

// ---- xdg-open and xdg-email

// A folder put first on PATH, holding fake xdg-open and xdg-email that write their arguments
// (NUL-separated, so that blanks and line breaks survive) to "<name>.argv", write what "<name>.noise"
// holds on both their outputs, and end with the status written in "<name>.status".
class DesktopServicesLauncherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QDir().mkpath(folder.filePath(QStringLiteral("bin"))));
    for (const char* name : {"xdg-open", "xdg-email"}) {
      const QString script = bin(QString::fromLatin1(name));
      QFile file(script);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      // Emptying the .argv file before the loop makes it exist even when no argument came, so "ran
      // without arguments" differs from "did not run". A missing .noise file prints nothing, and a
      // missing .status file means status 0.
      file.write(QStringLiteral("#!/bin/sh\n"
                                "record=\"%1\"\n"
                                ": > \"$record.argv\"\n"
                                "for argument in \"$@\"; do printf '%s\\0' \"$argument\" >> \"$record.argv\"; done\n"
                                "cat \"$record.noise\" 2>/dev/null; cat \"$record.noise\" >&2 2>/dev/null\n"
                                "exit \"$(cat \"$record.status\" 2>/dev/null || echo 0)\"\n")
                     .arg(record(QString::fromLatin1(name)))
                     .toUtf8());
      // The script must be closed before it is run: its text has to be written out, and Linux
      // refuses to execute a file that is still open for writing.
      file.close();
      ASSERT_TRUE(QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    oldPath = qgetenv("PATH");
    // The old PATH stays behind the fakes because the scripts themselves need cat from it.
    usePath(folder.filePath(QStringLiteral("bin")).toUtf8() + ":" + oldPath);
  }
  void TearDown() override { qputenv("PATH", oldPath); }

  QString bin(const QString& name) const { return folder.filePath(QStringLiteral("bin/") + name); }
  QString record(const QString& name) const { return folder.filePath(name); }
  static void usePath(const QByteArray& path) { qputenv("PATH", path); }

  void exitWith(const char* name, int status) {
    QFile file(record(QString::fromLatin1(name)) + QStringLiteral(".status"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::number(status));
  }
  // The arguments the fake was started with; none when it never ran.
  std::optional<std::vector<std::string>> argumentsOf(const char* name) const {
    // A missing file gives nullopt, an empty one an empty list. The bytes "a", NUL, "b", NUL split
    // into "a", "b" and an empty piece, which is dropped; an argument that is itself empty is
    // kept.
    QFile file(record(QString::fromLatin1(name)) + QStringLiteral(".argv"));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    std::vector<std::string> arguments;
    for (const QByteArray& argument : file.readAll().split('\0')) arguments.push_back(argument.toStdString());
    arguments.pop_back();  // after the last NUL
    return arguments;
  }
  // Needed between runs in one test, since an old record would pass for a new start. Removing a
  // file that does not exist does no harm, so the first case may call it too.
  void forget(const char* name) { QFile::remove(record(QString::fromLatin1(name)) + QStringLiteral(".argv")); }

  template <class T>
  static bool finish(const p::IAsyncOperation<T>& operation) {
    return d::test::spinUntil([&] { return operation.Completed(); }, 10000);
  }

  QTemporaryDir folder;
  QByteArray oldPath;
};

TEST_F(DesktopServicesLauncherTest, XdgOpenGetsTheAddressAsOneArgumentAndItsStatusIsTheAnswer) {
  d::XdgLauncher launcher;
  struct Case {
    const char* address;
    int status;
    bool expected;
  };
  const Case cases[] = {
      {"https://example.org/chapters?book=1&chapter=2", 0, true},
      // Characters a shell would act on arrive untouched.
      {"https://example.org/a;b$(touch%20x)'c'*", 0, true},
      {"store://review/?ProductId=12345", 4, false},
      {"mailto:someone@example.org", 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    forget("xdg-open");
    // Set before the launch, because the script reads its status file while it runs.
    exitWith("xdg-open", c.status);
    const p::IAsyncOperation<bool> operation = launcher.launch(p::Uri(c.address));
    // Started, not waited for: the answer comes from the event loop.
    EXPECT_FALSE(operation.Completed());
    ASSERT_TRUE(finish(operation));
    EXPECT_EQ(operation.GetResults(), c.expected);
    EXPECT_EQ(argumentsOf("xdg-open"), std::vector<std::string>{c.address});
  }
}

TEST_F(DesktopServicesLauncherTest, AddressesThatLookLikeOptionsAreRefusedWithoutStartingAnything) {
  d::XdgLauncher launcher;
  for (const char* address : {"-", "--help", "-e rm", ""}) {
    SCOPED_TRACE(address);
    // Uses open() with the raw text, where the other tests go through launch() and a Uri. The
    // operation must be complete on return, without a turn of the event loop.
    const p::IAsyncOperation<bool> operation = launcher.open(address);
    ASSERT_TRUE(operation.Completed());
    EXPECT_FALSE(operation.GetResults());
  }
  // Gives a program started by mistake time to leave its record; without the pause the check below
  // could pass too early. One check serves all four addresses, as nothing removes the record
  // between them.
  d::test::spinFor(100);
  EXPECT_EQ(argumentsOf("xdg-open"), std::nullopt);
}

TEST_F(DesktopServicesLauncherTest, AMissingXdgOpenIsAFailedLaunch) {
  // This folder is not created, and the old PATH is left out, so neither the fake nor an installed
  // xdg-open can be found.
  usePath(folder.filePath(QStringLiteral("empty")).toUtf8());
  d::XdgLauncher launcher;
  const p::IAsyncOperation<bool> operation = launcher.launch(p::Uri("https://example.org/"));
  ASSERT_TRUE(finish(operation));
  EXPECT_FALSE(operation.GetResults());
}

TEST_F(DesktopServicesLauncherTest, XdgEmailGetsSubjectBodyAndAddressesAsSeparateArguments) {
  d::XdgEmail email;
  struct Case {
    const char* what;
    p::EmailMessage message;
    std::vector<std::string> expected;
  };
  // The expected lists fix the order: subject, then the body, then the addresses. An empty body
  // leaves out --body altogether, and a recipient's name, such as "A", is not passed on. A subject
  // of "--help" is allowed because it follows --subject as its value.
  const std::vector<Case> cases = {
      {"the feedback draft",
       {{{"feedback@example.org", ""}}, "W11: Harkwell", ""},
       {"--subject", "W11: Harkwell", "feedback@example.org"}},
      {"quotes, a line break and shell characters",
       {{{"a@example.org", "A"}}, "it's \"one\"; $(rm -rf ~) `x`", "line one\nline two"},
       {"--subject", "it's \"one\"; $(rm -rf ~) `x`", "--body", "line one\nline two", "a@example.org"}},
      {"a subject like an option and two recipients",
       {{{"a@example.org", ""}, {"b@example.org", ""}}, "--help", ""},
       {"--subject", "--help", "a@example.org", "b@example.org"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    forget("xdg-email");
    const p::IAsyncAction action = email.compose(c.message);
    EXPECT_FALSE(action.Completed());
    ASSERT_TRUE(finish(action));
    EXPECT_NO_THROW(action.GetResults());
    EXPECT_EQ(argumentsOf("xdg-email"), c.expected);
  }
}

// The message of the action's failure.
std::string failureOf(const p::IAsyncAction& action) {
  try {
    action.GetResults();
  } catch (const std::exception& error) {
    return error.what();
  }
  // A text no real failure has, so a comparison with an expected message fails legibly when the
  // action succeeded.
  return "(no failure)";
}

TEST_F(DesktopServicesLauncherTest, XdgEmailFailuresFailTheAction) {
  d::XdgEmail email;
  const p::EmailMessage draft{{{"feedback@example.org", ""}}, "W11: Harkwell", ""};

  // Without a mail program xdg-email tries one program after another and says so on both its outputs:
  // none of that reaches ours, and the failure says what happened.
  QFile noise(record(QStringLiteral("xdg-email")) + QStringLiteral(".noise"));
  ASSERT_TRUE(noise.open(QIODevice::WriteOnly));
  for (int tried = 1; tried <= 15; ++tried)
    noise.write(QStringLiteral("/usr/bin/xdg-open: 882: browser%1: not found\n").arg(tried).toUtf8());
  noise.close();
  exitWith("xdg-email", 3);
  ::testing::internal::CaptureStderr();
  // Standard error is captured before the program starts, because a child process inherits the
  // stream it finds then. The capture is read only after the action has finished, when the noise
  // would have arrived.
  const p::IAsyncAction failed = email.compose(draft);
  ASSERT_TRUE(finish(failed));
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_THROW(failed.GetResults(), std::runtime_error);
  EXPECT_EQ(failureOf(failed),
            "no mail program could be started to write to feedback@example.org (xdg-email ended with status 3)");

  // An address that xdg-email would read as an option: refused at once, nothing started.
  forget("xdg-email");
  // The first recipient is acceptable and only the second looks like an option: one such address
  // is enough to refuse the whole message.
  const p::EmailMessage optionLike{{{"feedback@example.org", ""}, {"--utf8", ""}}, "W11: Harkwell", ""};
  const p::IAsyncAction refused = email.compose(optionLike);
  ASSERT_TRUE(refused.Completed());
  EXPECT_THROW(refused.GetResults(), std::invalid_argument);
  d::test::spinFor(100);
  EXPECT_EQ(argumentsOf("xdg-email"), std::nullopt);

  usePath(folder.filePath(QStringLiteral("empty")).toUtf8());
  const p::IAsyncAction missing = email.compose(draft);
  ASSERT_TRUE(finish(missing));
  // The same exception type as for a bad exit status, so only the message tells the two apart. The
  // refused address above gives std::invalid_argument, which is not a std::runtime_error.
  EXPECT_THROW(missing.GetResults(), std::runtime_error);
  EXPECT_EQ(failureOf(missing),
            "no mail program could be started to write to feedback@example.org (xdg-email is not installed)");
}

}  // namespace

#include "services_desktop_test.moc"
