// The program: picks the real backends of the platform layer, installs them for the run, then
// starts the application.
#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>

#include "App.hpp"
#include "package_files.hpp"
#include "sonavel/desktop/gst_media_engine.hpp"
#include "sonavel/desktop/mpris_service.hpp"
#include "sonavel/desktop/qt_dispatcher.hpp"
#include "sonavel/desktop/qt_presenter.hpp"
#include "sonavel/desktop/services_desktop.hpp"
#include "sonavel/platform/backends.hpp"

namespace p = sonavel::platform;
namespace d = sonavel::desktop;

namespace {

// The settings file in the user's configuration folder; settings in memory for the run when there
// is no such folder.
std::shared_ptr<p::SettingsBacking> userSettings() {
  try {
    return p::openSettings(p::SqliteSettingsBacking::defaultFile());
  } catch (const p::SettingsError& e) {
    std::fprintf(stderr, "sonavel: %s; settings are kept in memory for this run only\n", e.what());
    return std::make_shared<p::MemorySettingsBacking>();
  }
}

// The desktop's backends. Needs the QApplication; the window presenter is held by the result only,
// so that the page it shows goes when the installation ends.
p::Backends desktopBackends(d::QtDispatcher& dispatcher, const d::GstEngineOptions& engine, std::string deviceFamily) {
  const auto window = std::make_shared<d::QtWindowPresenter>();
  return {
      .dispatcher = &dispatcher,
      .mediaEngines = [engine] { return d::makeGstMediaEngine(engine); },
      .window = window,
      .dialogs = std::make_shared<d::QtDialogPresenter>(*window),
      .view = std::make_shared<d::QtViewBackend>(window->window()),
      .displayRequest = std::make_shared<d::ScreenSaverDisplayRequest>(),
      .launcher = std::make_shared<d::XdgLauncher>(),
      .email = std::make_shared<d::XdgEmail>(),
      .transportControls = d::MprisService::start(p::SystemMediaTransportControls::GetForCurrentView(),
                                                  {.raise = [] { p::Window::Current().Activate(); }, .busAddress = {}}),
      .localSettings = userSettings(),
      .environment = p::readProcessEnvironment,
      .deviceFamily = std::move(deviceFamily),
      .unhandledErrors = p::printUnhandledError,
  };
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  QApplication::setApplicationName("Sonavel");
  QApplication::setDesktopFileName("sonavel");

  QCommandLineParser options;
  options.setApplicationDescription("Sonavel plays recorded Bible chapters from the audio server.");
  options.addHelpOption();
  const QCommandLineOption audioHost("audio-host", "The audio server's host name (default: localhost).", "HOST");
  const QCommandLineOption audioCaFile(
      "audio-ca-file", "A PEM file of certificate authorities trusted for the audio server, besides the system's.",
      "FILE");
  const QCommandLineOption deviceFamily("device-family",
                                        "The device family to report (\"Windows.Xbox\" lays the page out for a "
                                        "television console).",
                                        "NAME");
  options.addOption(audioHost);
  options.addOption(audioCaFile);
  options.addOption(deviceFamily);
  options.process(qt);

  if (options.isSet(audioHost)) Sonavel::App::audioHost = options.value(audioHost).toStdString();

  d::initGstreamer();
  d::GstEngineOptions engine;
  // Machines without a sound card (build hosts, tests) name another sink, e.g. "fakesink sync=true".
  if (const char* sink = std::getenv("SONAVEL_AUDIO_SINK"); sink != nullptr && *sink != '\0') engine.audioSink = sink;
  if (options.isSet(audioCaFile)) {
    const std::filesystem::path file = options.value(audioCaFile).toStdString();
    if (!std::filesystem::is_regular_file(file)) {
      std::fprintf(stderr, "sonavel: the CA file %s cannot be read\n", file.c_str());
      return 2;
    }
    engine.caFile = file;
  }
  Sonavel::registerPackageFiles();

  // Declared before the installation: what its teardown abandons is queued here, then dropped.
  d::QtDispatcher dispatcher;
  std::optional<p::ScopedBackends> installed;
  try {
    installed.emplace(desktopBackends(
        dispatcher, engine, options.isSet(deviceFamily) ? options.value(deviceFamily).toStdString() : "Linux.Desktop"));
  } catch (const p::MissingBackend& error) {
    std::fprintf(stderr, "sonavel: cannot start: %s\n", error.what());
    return 1;
  }

  Sonavel::App app;
  int status = 0;
  QTimer::singleShot(0, &qt, [&] {
    try {
      app.OnLaunched({});
    } catch (const std::exception& error) {
      std::fprintf(stderr, "sonavel: cannot start: %s\n", error.what());
      status = 1;
      QApplication::exit(1);
    }
  });
  const int result = QApplication::exec();
  installed.reset();
  return status != 0 ? status : result;
}
