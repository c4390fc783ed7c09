// Support for the tests of the session-bus backends: a private D-Bus daemon that the tests start and
// stop themselves, a way to run helper programs without a shell, and waiting on the Qt event loop.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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

    // Started as the programs below are (see runProgram).
    std::vector<std::string> args{
        "timeout",  "600",         "dbus-daemon",      "--config-file=" + config.toStdString(),
        "--nofork", "--nopidfile", "--print-address=1"};
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) {
      ADD_FAILURE() << "no pipe for dbus-daemon";
      return;
    }
    // Not this process's stderr: a daemon that outlives a test process killed by a sanitizer would
    // hold the test runner's pipe open, and the runner would wait for it until its time-out.
    const std::string log = folder_.filePath(QStringLiteral("dbus-daemon.log")).toStdString();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int spawned = posix_spawnp(&daemon_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
      daemon_ = -1;
      close(out[0]);
      ADD_FAILURE() << "dbus-daemon did not start";
      return;
    }
    std::string line;
    QDeadlineTimer deadline(10000);
    while (line.find('\n') == std::string::npos && !deadline.hasExpired()) {
      pollfd ready{out[0], POLLIN, 0};
      if (poll(&ready, 1, 100) <= 0) continue;
      char buffer[512];
      const ssize_t got = read(out[0], buffer, sizeof buffer);
      if (got <= 0) break;
      line.append(buffer, static_cast<std::size_t>(got));
    }
    close(out[0]);
    address_ = QString::fromStdString(line.substr(0, line.find('\n'))).trimmed().toStdString();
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
    if (daemon_ <= 0) return;
    kill(daemon_, SIGTERM);
    QDeadlineTimer deadline(5000);
    while (waitpid(daemon_, nullptr, WNOHANG) == 0) {
      if (deadline.hasExpired()) {
        kill(daemon_, SIGKILL);
        waitpid(daemon_, nullptr, 0);
        break;
      }
      QThread::msleep(10);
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
  pid_t daemon_ = -1;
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
// meanwhile, for a service that answers the program through them. Started with posix_spawn, not
// QProcess: Qt starts a child with a clone that shares this process's memory and this thread's
// state until exec and calls functions that ThreadSanitizer intercepts there, which corrupts the
// sanitizer's view of this thread while the service's threads run on.
inline ProgramRun runProgram(const QString& program, const QStringList& arguments, int timeoutMs = 10000) {
  ProgramRun run;
  std::vector<std::string> args{program.toStdString()};
  for (const QString& argument : arguments) args.push_back(argument.toStdString());
  std::vector<char*> argv;
  for (auto& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  int out[2];
  int err[2];
  if (pipe2(out, O_CLOEXEC) != 0) return run;
  if (pipe2(err, O_CLOEXEC) != 0) {
    close(out[0]);
    close(out[1]);
    return run;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
  pid_t pid = -1;
  const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  close(err[1]);
  fcntl(out[0], F_SETFL, O_NONBLOCK);
  fcntl(err[0], F_SETFL, O_NONBLOCK);
  QByteArray output;
  QByteArray errors;
  const auto drain = [](int fd, QByteArray& into) {
    char buffer[4096];
    for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) > 0;) into.append(buffer, got);
  };
  int status = 0;
  bool ended = spawned != 0;
  if (spawned == 0) {
    ended = spinUntil(
        [&] {
          drain(out[0], output);
          drain(err[0], errors);
          return waitpid(pid, &status, WNOHANG) == pid;
        },
        timeoutMs);
    if (!ended) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
  }
  drain(out[0], output);
  drain(err[0], errors);
  close(out[0]);
  close(err[0]);
  if (spawned != 0 || !ended) return run;
  run.finished = WIFEXITED(status);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.output = QString::fromUtf8(output).trimmed();
  run.errors = QString::fromUtf8(errors).trimmed();
  return run;
}

}  // namespace sonavel::desktop::test
