// Support for the tests of the session-bus backends: a private D-Bus daemon that the tests start and
// stop themselves, a way to run helper programs without a shell, and waiting on the Qt event loop.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace sonavel::desktop::test {

// Turns the Qt event loop of this thread until `done` holds or `timeoutMs` passes; true if it held.
inline bool spinUntil(const std::function<bool()>& done, int timeoutMs = 5000) {
  QDeadlineTimer deadline(timeoutMs);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(2);
  }
  return true;
}

// Keeps the events of this thread moving for `ms` milliseconds.
inline void spinFor(int ms) {
  QDeadlineTimer deadline(ms);
  while (!deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// A session bus of the tests' own: a dbus-daemon with a minimal configuration (nothing activatable,
// so a missing service stays missing), listening in a temporary folder. It is bounded by
// `timeout`, so it ends even if the test process dies, and it is stopped when this object goes.
// While it lives, DBUS_SESSION_BUS_ADDRESS names it, for this process and the programs it starts.
class PrivateBus final {
 public:
  PrivateBus() {
    if (!folder_.isValid()) {
      ADD_FAILURE() << "no temporary folder for the private bus";
      return;
    }
    const QString config = folder_.filePath(QStringLiteral("bus.conf"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) {
      ADD_FAILURE() << "cannot write " << config.toStdString();
      return;
    }
    file.write(QStringLiteral("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                              " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                              "<busconfig>\n"
                              "  <type>session</type>\n"
                              "  <listen>unix:path=%1</listen>\n"
                              "  <auth>EXTERNAL</auth>\n"
                              "  <policy context=\"default\">\n"
                              "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
                              "    <allow eavesdrop=\"true\"/>\n"
                              "    <allow own=\"*\"/>\n"
                              "  </policy>\n"
                              "</busconfig>\n")
                   .arg(folder_.filePath(QStringLiteral("bus")))
                   .toUtf8());
    file.close();

    daemon_.setProgram(QStringLiteral("timeout"));
    daemon_.setArguments({QStringLiteral("600"), QStringLiteral("dbus-daemon"),
                          QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                          QStringLiteral("--nopidfile"), QStringLiteral("--print-address=1")});
    // Not this process's stderr: a daemon that outlives a test process killed by a sanitizer would
    // hold the test runner's pipe open, and the runner would wait for it until its time-out.
    daemon_.setStandardErrorFile(folder_.filePath(QStringLiteral("dbus-daemon.log")));
    daemon_.start();
    if (!daemon_.waitForStarted(5000)) {
      ADD_FAILURE() << "dbus-daemon did not start";
      return;
    }
    QDeadlineTimer deadline(10000);
    while (!daemon_.canReadLine() && !deadline.hasExpired()) daemon_.waitForReadyRead(100);
    address_ = QString::fromUtf8(daemon_.readLine()).trimmed().toStdString();
    if (address_.empty()) {
      ADD_FAILURE() << "dbus-daemon printed no address";
      return;
    }
    previous_ = qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")
                    ? std::optional<QByteArray>(qgetenv("DBUS_SESSION_BUS_ADDRESS"))
                    : std::nullopt;
    qputenv("DBUS_SESSION_BUS_ADDRESS", QByteArray::fromStdString(address_));
  }

  ~PrivateBus() {
    if (previous_) {
      qputenv("DBUS_SESSION_BUS_ADDRESS", *previous_);
    } else {
      qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    }
    if (daemon_.state() == QProcess::NotRunning) return;
    daemon_.terminate();
    if (!daemon_.waitForFinished(5000)) {
      daemon_.kill();
      daemon_.waitForFinished(5000);
    }
  }

  PrivateBus(const PrivateBus&) = delete;
  PrivateBus& operator=(const PrivateBus&) = delete;

  const std::string& address() const noexcept { return address_; }
  QString qAddress() const { return QString::fromStdString(address_); }
  // The folder the bus listens in, as a "bus" socket (what $XDG_RUNTIME_DIR holds on a desktop).
  QString folder() const { return folder_.path(); }
  // A path where no bus listens, for the tests of a missing bus.
  std::string absentAddress() const {
    return "unix:path=" + folder_.filePath(QStringLiteral("no-bus-here")).toStdString();
  }

 private:
  QTemporaryDir folder_;
  QProcess daemon_;
  std::string address_;
  std::optional<QByteArray> previous_;
};

struct ProgramRun {
  bool finished = false;
  int exitCode = -1;
  QString output;  // standard output, trimmed
  QString errors;
};

// Runs `program` with `arguments` (no shell), bounded by `timeoutMs`; killed if it runs longer.
// The bus address in this process's environment is passed on. This thread's events keep moving
// meanwhile, for a service that answers the program through them.
inline ProgramRun runProgram(const QString& program, const QStringList& arguments, int timeoutMs = 10000) {
  QProcess process;
  process.setProgram(program);
  process.setArguments(arguments);
  process.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
  process.start();
  ProgramRun run;
  if (!process.waitForStarted(5000)) return run;
  if (!spinUntil([&] { return process.state() == QProcess::NotRunning; }, timeoutMs)) {
    process.kill();
    process.waitForFinished(5000);
    return run;
  }
  run.finished = process.exitStatus() == QProcess::NormalExit;
  run.exitCode = process.exitCode();
  run.output = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
  run.errors = QString::fromUtf8(process.readAllStandardError()).trimmed();
  return run;
}

}  // namespace sonavel::desktop::test
