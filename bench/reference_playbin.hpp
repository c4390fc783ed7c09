// What the player benchmark's reference programs share: GStreamer's playbin playing chapter
// addresses of the demo audio server over HTTPS with the server's CA checked strictly, and a press
// of next that arrives over the session bus the way the player's does.
//
//   <program> --ca-file FILE --bus-name NAME [--sink DESCRIPTION] ADDRESS...
//
// Plays the first address at once. Each call of org.mpris.MediaPlayer2.Player.Next on the object
// /org/mpris/MediaPlayer2 under the bus name NAME plays the next address, as a player's next button
// does. The certificate database is the CA file alone, so a server certificate that the file does
// not vouch for ends the stream with an error. A stream error, a missing bus or a taken name ends
// the program with status 1 and one line on stderr; a wrong command line with status 2.
#pragma once

#include <gio/gio.h>
#include <gst/gst.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bench {

struct ReferenceOptions {
  std::string caFile;
  std::string busName;
  // A gst-launch description of the audio sink.
  std::string sink = "autoaudiosink";
  std::vector<std::string> addresses;
};

// The options, or none after printing what is wrong.
inline std::optional<ReferenceOptions> parseReferenceOptions(int argc, char** argv) {
  ReferenceOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    const bool hasValue = i + 1 < argc;
    if (argument == "--ca-file" && hasValue) {
      options.caFile = argv[++i];
    } else if (argument == "--bus-name" && hasValue) {
      options.busName = argv[++i];
    } else if (argument == "--sink" && hasValue) {
      options.sink = argv[++i];
    } else if (argument.starts_with("--")) {
      std::fprintf(stderr, "%s: unknown option or missing value: %s\n", argv[0], argv[i]);
      return std::nullopt;
    } else {
      options.addresses.emplace_back(argument);
    }
  }
  if (options.caFile.empty() || options.busName.empty() || options.addresses.empty()) {
    std::fprintf(stderr, "usage: %s --ca-file FILE --bus-name NAME [--sink DESCRIPTION] ADDRESS...\n", argv[0]);
    return std::nullopt;
  }
  return options;
}

// One playbin and its bus name. Needs gst_init and a running GLib main context (the default one:
// Qt's event loop runs it too); `quit` is called with the exit status when the program should end.
class ReferencePlaybin {
 public:
  ReferencePlaybin(ReferenceOptions options, std::function<void(int)> quit)
      : options_(std::move(options)), quit_(std::move(quit)) {
    GError* error = nullptr;
    trust_ = g_tls_file_database_new(options_.caFile.c_str(), &error);
    if (trust_ == nullptr) throw std::runtime_error(take(error, "cannot read the CA file"));
    playbin_ = gst_element_factory_make("playbin", nullptr);
    if (playbin_ == nullptr) throw std::runtime_error("GStreamer's playbin is missing");
    GstElement* sink = gst_parse_bin_from_description(options_.sink.c_str(), TRUE, &error);
    if (sink == nullptr || error != nullptr) {
      if (sink != nullptr) gst_object_unref(sink);
      throw std::runtime_error(take(error, "cannot make the audio sink"));
    }
    g_object_set(playbin_, "audio-sink", sink, "uri", options_.addresses.front().c_str(), nullptr);
    g_signal_connect(playbin_, "source-setup", G_CALLBACK(onSourceSetup), this);
    GstBus* bus = gst_element_get_bus(playbin_);
    watch_ = gst_bus_add_watch(bus, onMessage, this);
    gst_object_unref(bus);
    owner_ = g_bus_own_name(G_BUS_TYPE_SESSION, options_.busName.c_str(), G_BUS_NAME_OWNER_FLAGS_NONE, onBusAcquired,
                            nullptr, onNameLost, this, nullptr);
    gst_element_set_state(playbin_, GST_STATE_PLAYING);
  }

  ~ReferencePlaybin() {
    g_bus_unown_name(owner_);
    gst_element_set_state(playbin_, GST_STATE_NULL);
    g_source_remove(watch_);
    gst_object_unref(playbin_);
    g_object_unref(trust_);
  }

  ReferencePlaybin(const ReferencePlaybin&) = delete;
  ReferencePlaybin& operator=(const ReferencePlaybin&) = delete;

  // The next address, from the start; a press after the last one is ignored.
  void next() {
    if (current_ + 1 >= options_.addresses.size()) return;
    ++current_;
    gst_element_set_state(playbin_, GST_STATE_READY);
    g_object_set(playbin_, "uri", options_.addresses[current_].c_str(), nullptr);
    gst_element_set_state(playbin_, GST_STATE_PLAYING);
  }

 private:
  static constexpr const char* kObjectPath = "/org/mpris/MediaPlayer2";
  static constexpr const char* kInterface =
      "<node><interface name='org.mpris.MediaPlayer2.Player'><method name='Next'/></interface></node>";

  static std::string take(GError* error, const char* what) {
    std::string message = what;
    if (error != nullptr) {
      message += ": ";
      message += error->message;
      g_error_free(error);
    }
    return message;
  }

  void fail(const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
    quit_(1);
  }

  static void onSourceSetup(GstElement* /*playbin*/, GstElement* source, gpointer data) {
    auto* self = static_cast<ReferencePlaybin*>(data);
    if (g_object_class_find_property(G_OBJECT_GET_CLASS(source), "tls-database") != nullptr)
      g_object_set(source, "tls-database", self->trust_, nullptr);
  }

  // An error ends the program. Buffering reports are not acted on: the server is local, and pausing
  // on them once left a reference paused for a whole round of the benchmark.
  static gboolean onMessage(GstBus* /*bus*/, GstMessage* message, gpointer data) {
    auto* self = static_cast<ReferencePlaybin*>(data);
    if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR) {
      GError* error = nullptr;
      gst_message_parse_error(message, &error, nullptr);
      self->fail(take(error, "playing failed"));
    }
    return G_SOURCE_CONTINUE;
  }

  static void onBusAcquired(GDBusConnection* connection, const gchar* /*name*/, gpointer data) {
    auto* self = static_cast<ReferencePlaybin*>(data);
    GError* error = nullptr;
    GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(kInterface, &error);
    if (node == nullptr) return self->fail(take(error, "cannot read the bus interface"));
    static const GDBusInterfaceVTable vtable = {onMethodCall, nullptr, nullptr, {}};
    const guint id =
        g_dbus_connection_register_object(connection, kObjectPath, node->interfaces[0], &vtable, self, nullptr, &error);
    g_dbus_node_info_unref(node);
    if (id == 0) self->fail(take(error, "cannot export the bus object"));
  }

  static void onNameLost(GDBusConnection* connection, const gchar* name, gpointer data) {
    auto* self = static_cast<ReferencePlaybin*>(data);
    self->fail(connection == nullptr ? "no session bus" : std::string("the bus name is taken: ") + name);
  }

  static void onMethodCall(GDBusConnection* /*connection*/, const gchar* /*sender*/, const gchar* /*path*/,
                           const gchar* /*interface*/, const gchar* method, GVariant* /*parameters*/,
                           GDBusMethodInvocation* invocation, gpointer data) {
    auto* self = static_cast<ReferencePlaybin*>(data);
    if (std::strcmp(method, "Next") == 0) self->next();
    g_dbus_method_invocation_return_value(invocation, nullptr);
  }

  ReferenceOptions options_;
  std::function<void(int)> quit_;
  GTlsDatabase* trust_ = nullptr;
  GstElement* playbin_ = nullptr;
  guint watch_ = 0;
  guint owner_ = 0;
  std::size_t current_ = 0;
};

}  // namespace bench
