// The player benchmark's second reference, the floor of the player's own stack: a Qt Widgets
// program with one label on the screen and playbin playing on Qt's event loop (see
// reference_playbin.hpp for the command line).
#include <gst/gst.h>

#include <QApplication>
#include <QLabel>
#include <cstdio>
#include <exception>

#include "reference_playbin.hpp"

int main(int argc, char** argv) {
  gst_init(&argc, &argv);
  const auto options = bench::parseReferenceOptions(argc, argv);
  if (!options) return 2;
  int toolkitArgc = 1;
  QApplication application(toolkitArgc, argv);
  QLabel label(QStringLiteral("Playing"));
  label.resize(320, 120);
  label.show();
  try {
    bench::ReferencePlaybin playbin(*options, [](int code) { QCoreApplication::exit(code); });
    return QApplication::exec();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
    return 1;
  }
}
