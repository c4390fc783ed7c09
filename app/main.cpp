// The program: picks the real backends of the platform layer, then starts the application.
#include <malloc.h>
#include <QApplication>
#include <QCommandLineParser>
#include <QThreadPool>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>

#include "App.hpp"
#include "package_files.hpp"
#include "sonavel/desktop/app_icon.hpp"
#include "sonavel/desktop/gst_media_engine.hpp"
#include "sonavel/desktop/mpris_service.hpp"
#include "sonavel/desktop/qt_dispatcher.hpp"
#include "sonavel/desktop/qt_presenter.hpp"
#include "sonavel/desktop/services_desktop.hpp"
#include "sonavel/platform/media.hpp"
#include "sonavel/platform/services.hpp"
#include "sonavel/platform/transport.hpp"

namespace p = sonavel::platform;
namespace d = sonavel::desktop;

int main(int argc, char** argv) {
  // Two heaps for all threads instead of glibc's eight per core: every chapter starts new streaming
  // and network threads, and each new thread would otherwise take a heap of its own that keeps what
  // it freed, so the resident size crept up by megabytes per chapter. Set before any thread starts.
  mallopt(M_ARENA_MAX, 2);
  // Blocks from 256 KiB up (a decoded picture, the JPEG decoder's buffers) are mapped on their own and
  // returned when freed. Left to itself glibc raises this bound to the largest block freed so far, and
  // from then on keeps such blocks in the heap after use.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
  QApplication qt(argc, argv);
  // Qt scales and converts large pictures on its shared pool, one thread per core by default; the
  // slideshow's one picture a minute does not need fifteen threads (and their stacks and heaps).
  QThreadPool::globalInstance()->setMaxThreadCount(2);
  QApplication::setApplicationName("Sonavel");
  QApplication::setDesktopFileName("sonavel");
  d::setApplicationIcon();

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
  if (options.isSet(deviceFamily)) p::AnalyticsInfo::setDeviceFamily(options.value(deviceFamily).toStdString());

  d::QtDispatcher dispatcher;
  p::Dispatcher::setCurrent(&dispatcher);
  Sonavel::registerPackageFiles();

  // GStreamer itself is initialised by the media engine, after the window is up.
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
  p::MediaElement::setEngineFactory([engine] { return d::makeGstMediaEngine(engine); });

  auto window = std::make_shared<d::QtWindowPresenter>();
  p::Window::Current().setPresenter(window);
  p::setDialogPresenter(std::make_shared<d::QtDialogPresenter>(*window));
  p::ApplicationView::GetForCurrentView().setBackend(std::make_shared<d::QtViewBackend>(window->window()));
  p::DisplayRequest::setBackend(std::make_shared<d::ScreenSaverDisplayRequest>());
  p::Launcher::setBackend(std::make_shared<d::XdgLauncher>());
  p::EmailManager::setBackend(std::make_shared<d::XdgEmail>());

  auto& controls = p::SystemMediaTransportControls::GetForCurrentView();
  d::MprisOptions mpris;
  mpris.raise = [window] { p::Window::Current().Activate(); };
  const auto mediaControls = d::MprisService::start(controls, mpris);
  controls.setSink(mediaControls);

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
  controls.setSink(nullptr);
  p::Dispatcher::setCurrent(nullptr);
  return status != 0 ? status : result;
}
