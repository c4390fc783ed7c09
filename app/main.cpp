// The program: reads its command line, picks the real backends of the platform layer, installs them
// for the run, then starts the application.
#include <malloc.h>

#include <QApplication>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <system_error>

#include "App.hpp"
#include "command_line.hpp"
#include "editions_table.hpp"
#include "package_files.hpp"
#include "sonavel/desktop/app_icon.hpp"
#include "sonavel/desktop/ca_file.hpp"
#include "sonavel/desktop/display_check.hpp"
#include "sonavel/desktop/gst_media_engine.hpp"
#include "sonavel/desktop/mpris_service.hpp"
#include "sonavel/desktop/qt_dispatcher.hpp"
#include "sonavel/desktop/qt_presenter.hpp"
#include "sonavel/desktop/quit_signals.hpp"
#include "sonavel/desktop/services_desktop.hpp"
#include "sonavel/desktop/session_bus.hpp"
#include "sonavel/platform/backends.hpp"
#include "sonavel/platform/diagnostics.hpp"

namespace p = sonavel::platform;
namespace d = sonavel::desktop;

namespace {

// The settings file in the user's configuration folder; settings in memory for the run when there
// is no such folder.
std::shared_ptr<p::SettingsBacking> userSettings() {
  try {
    return p::openSettings(p::SqliteSettingsBacking::defaultFile());
  } catch (const p::SettingsError& e) {
    p::printDiagnostic(std::string(e.what()) + "; settings are kept in memory for this run only");
    return std::make_shared<p::MemorySettingsBacking>();
  }
}

// The desktop's backends. Needs the QApplication; the window presenter is held by the result only,
// so that the page it shows goes when the installation ends.
p::Backends desktopBackends(d::QtDispatcher& dispatcher, const d::GstEngineOptions& engine,
                            const d::SessionBusAddress& sessionBus, std::string deviceFamily) {
  const auto window = std::make_shared<d::QtWindowPresenter>();
  return {
      .dispatcher = &dispatcher,
      .mediaEngines = [engine] { return d::makeGstMediaEngine(engine); },
      .window = window,
      .dialogs = std::make_shared<d::QtDialogPresenter>(*window),
      .view = std::make_shared<d::QtViewBackend>(window->window()),
      .displayRequest = std::make_shared<d::ScreenSaverDisplayRequest>(d::ScreenSaverOptions{.bus = sessionBus}),
      .launcher = std::make_shared<d::XdgLauncher>(),
      .email = std::make_shared<d::XdgEmail>(),
      .transportControls = d::MprisService::start(p::SystemMediaTransportControls::GetForCurrentView(),
                                                  {.raise = [] { p::Window::Current().Activate(); },
                                                   .bus = sessionBus,
                                                   .minimumRate = std::ranges::min(Sonavel::speedRates),
                                                   .maximumRate = std::ranges::max(Sonavel::speedRates)}),
      .localSettings = userSettings(),
      .environment = p::readProcessEnvironment,
      .deviceFamily = std::move(deviceFamily),
      .unhandledErrors = p::printUnhandledError,
  };
}

// Whether Qt will find the display it is about to open. Without one it aborts with a page of text;
// this says so in one line instead, before anything is opened or written.
bool displayOpens() {
  const auto problem = d::displayProblem(std::getenv, d::systemDisplayProbes());
  if (problem) p::printDiagnostic(*problem);
  return !problem;
}

}  // namespace

int main(int argc, char** argv) {
  // Two heaps for all threads instead of glibc's eight per core: every chapter starts new streaming
  // and network threads, and each new thread would otherwise take a heap of its own that keeps what
  // it freed, so the resident size crept up by megabytes per chapter. Set before any thread starts.
  mallopt(M_ARENA_MAX, 2);
  // Blocks from 256 KiB up (a decoded picture, the JPEG decoder's buffers) are mapped on their own and
  // returned when freed. Left to itself glibc raises this bound to the largest block freed so far, and
  // from then on keeps such blocks in the heap after use.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);

  // Read before any toolkit starts: --help and refused options need no display.
  Sonavel::CommandLine line;
  try {
    std::error_code noFolder;
    line = Sonavel::parseCommandLine(
        std::span<const char* const>(argv + 1, argc > 1 ? static_cast<std::size_t>(argc - 1) : 0),
        {.workingDirectory = std::filesystem::current_path(noFolder), .caFileProblem = d::caFileProblem});
  } catch (const Sonavel::CommandLineError& error) {
    p::printDiagnostic(error.what());
    return 2;
  }
  if (line.help) {
    std::fputs(Sonavel::helpText().c_str(), stdout);
    return 0;
  }
  if (line.audioHost) Sonavel::App::audioHost = *line.audioHost;

  // Decided before any thread starts (the toolkit's, the media framework's): without a bus this
  // changes the environment, which is undefined beside another thread's read of it.
  const d::SessionBusAddress sessionBus = d::decideSessionBus();

  d::GstEngineOptions engine;
  engine.caFile = line.audioCaFile;
  // Machines without a sound card (build hosts, tests) name another sink, e.g. "fakesink sync=true".
  if (const char* sink = std::getenv("SONAVEL_AUDIO_SINK"); sink != nullptr && *sink != '\0') engine.audioSink = sink;

  if (!displayOpens()) return 1;
  d::installQuitSignals();

  // The toolkit sees the program's name only: the options are ours, read above.
  int toolkitArgc = 1;
  QApplication qt(toolkitArgc, argv);
  // Qt scales and converts large pictures on its shared pool, one thread per core by default; the
  // slideshow's one picture a minute does not need fifteen threads (and their stacks and heaps).
  QThreadPool::globalInstance()->setMaxThreadCount(2);
  QApplication::setApplicationName("Sonavel");
  QApplication::setDesktopFileName("sonavel");
  d::setApplicationIcon();
  d::watchQuitSignals();
  Sonavel::registerPackageFiles();

  // Declared before the installation: what its teardown abandons is queued here, then dropped.
  d::QtDispatcher dispatcher;
  std::optional<p::ScopedBackends> installed;
  try {
    installed.emplace(desktopBackends(dispatcher, engine, sessionBus, line.deviceFamily.value_or("Linux.Desktop")));
  } catch (const p::MissingBackend& error) {
    p::printDiagnostic(std::string("cannot start: ") + error.what());
    return 1;
  }

  Sonavel::App app;
  int status = 0;
  QTimer::singleShot(0, &qt, [&] {
    try {
      app.OnLaunched({});
    } catch (const std::exception& error) {
      p::printDiagnostic(std::string("cannot start: ") + error.what());
      status = 1;
      QApplication::exit(1);
    }
  });
  const int result = QApplication::exec();
  installed.reset();
  return status != 0 ? status : result;
}
