// The player benchmark's first reference: playbin alone on a GLib main loop, the least a program
// needs to play a chapter as the player does (see reference_playbin.hpp for the command line).
#include <gst/gst.h>

#include <cstdio>
#include <exception>

#include "reference_playbin.hpp"

int main(int argc, char** argv) {
  gst_init(&argc, &argv);
  const auto options = bench::parseReferenceOptions(argc, argv);
  if (!options) return 2;
  GMainLoop* loop = g_main_loop_new(nullptr, FALSE);
  int status = 0;
  try {
    bench::ReferencePlaybin playbin(*options, [loop, &status](int code) {
      status = code;
      g_main_loop_quit(loop);
    });
    g_main_loop_run(loop);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
    status = 1;
  }
  g_main_loop_unref(loop);
  return status;
}
