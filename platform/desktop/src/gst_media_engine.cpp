// GStreamer media engine: one playbin per opened source, prerolled to PAUSED; reports from the
// pipeline's bus are translated on GStreamer's threads and handed to the UI dispatcher, where all
// engine state lives.
#include "sonavel/desktop/gst_media_engine.hpp"

#include <gio/gio.h>
#include <gst/gst.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <thread>
#include <string>
#include <string_view>
#include <utility>

#include "sonavel/platform/dispatcher.hpp"
#include "sonavel/platform/uri.hpp"

namespace sonavel::desktop {

namespace {

using platform::Dispatcher;
using platform::MediaEngineListener;
using platform::Milliseconds;

// souphttpsrc: how often a broken transfer is re-requested and how long one blocking read may
// stall. Its defaults keep re-requesting a truncated stream for minutes.
constexpr int kHttpRetries = 2;
constexpr unsigned kHttpTimeoutSeconds = 10;

// The engine's own bound over whatever the source does (a server that trickles a few bytes now and
// then resets souphttpsrc's timeout every time): a source that has not loaded after kLoadDeadline,
// or that plays no further for kStallDeadline while it should be playing, is reported as failed, so
// that the user hears of a fault within about half a minute. Checked every kWatchInterval.
constexpr std::chrono::seconds kLoadDeadline{20};
constexpr std::chrono::seconds kStallDeadline{15};
constexpr Milliseconds kWatchInterval{1000};

// ---------------------------------------------------------------------------------------------
// The certificate database of one pipeline: it trusts what the system's default database trusts
// and, when a CA file is configured, that file's anchors too (a chain passes when either accepts
// it). It remembers its last refusal, since souphttpsrc reports a refused certificate only as a
// failed stream.
struct CombinedTlsDatabase {
  GTlsDatabase parent;
  GTlsDatabase* system;  // owned; null when the backend has no default database
  GTlsDatabase* extra;   // owned; null without a CA file
  guint refusal;         // GTlsCertificateFlags of the last refused chain, 0: none; atomic access
};

struct CombinedTlsDatabaseClass {
  GTlsDatabaseClass parent;
};

gpointer combinedParentClass = nullptr;

void combinedFinalize(GObject* object) {
  auto* self = reinterpret_cast<CombinedTlsDatabase*>(object);
  g_clear_object(&self->system);
  g_clear_object(&self->extra);
  G_OBJECT_CLASS(combinedParentClass)->finalize(object);
}

GTlsCertificateFlags verifyWith(GTlsDatabase* database, GTlsCertificate* chain, const gchar* purpose,
                                GSocketConnectable* identity, GTlsInteraction* interaction,
                                GTlsDatabaseVerifyFlags flags, GCancellable* cancellable, GError** error) {
  if (database == nullptr) return G_TLS_CERTIFICATE_UNKNOWN_CA;
  return g_tls_database_verify_chain(database, chain, purpose, identity, interaction, flags, cancellable, error);
}

GTlsCertificateFlags combinedVerifyChain(GTlsDatabase* database, GTlsCertificate* chain, const gchar* purpose,
                                         GSocketConnectable* identity, GTlsInteraction* interaction,
                                         GTlsDatabaseVerifyFlags flags, GCancellable* cancellable, GError** error) {
  auto* self = reinterpret_cast<CombinedTlsDatabase*>(database);
  GError* systemError = nullptr;
  const GTlsCertificateFlags systemVerdict =
      verifyWith(self->system, chain, purpose, identity, interaction, flags, cancellable, &systemError);
  if (systemVerdict == G_TLS_CERTIFICATE_NO_FLAGS && systemError == nullptr) return systemVerdict;

  GTlsCertificateFlags verdict = systemVerdict;
  if (self->extra != nullptr) {
    GError* extraError = nullptr;
    const GTlsCertificateFlags extraVerdict =
        verifyWith(self->extra, chain, purpose, identity, interaction, flags, cancellable, &extraError);
    if (extraVerdict == G_TLS_CERTIFICATE_NO_FLAGS && extraError == nullptr) {
      g_clear_error(&systemError);
      return extraVerdict;
    }
    // Neither accepts the chain. When the system only lacks the anchor, the CA file's verdict says
    // more (an expired certificate, a wrong host name); otherwise the system's verdict stands.
    if (systemError == nullptr && systemVerdict == G_TLS_CERTIFICATE_UNKNOWN_CA) {
      verdict = extraVerdict;
      std::swap(systemError, extraError);
    }
    g_clear_error(&extraError);
  }
  g_atomic_int_set(&self->refusal, verdict == G_TLS_CERTIFICATE_NO_FLAGS ? G_TLS_CERTIFICATE_GENERIC_ERROR : verdict);
  if (systemError != nullptr) g_propagate_error(error, systemError);
  return verdict;
}

void combinedClassInit(gpointer klass, gpointer /*data*/) {
  combinedParentClass = g_type_class_peek_parent(klass);
  G_OBJECT_CLASS(klass)->finalize = combinedFinalize;
  // The asynchronous variant of the base class runs this one on a worker thread.
  reinterpret_cast<GTlsDatabaseClass*>(klass)->verify_chain = combinedVerifyChain;
}

GType combinedTlsDatabaseType() {
  static const GType type = g_type_register_static_simple(
      g_tls_database_get_type(), "SonavelCombinedTlsDatabase", sizeof(CombinedTlsDatabaseClass), combinedClassInit,
      sizeof(CombinedTlsDatabase), nullptr, static_cast<GTypeFlags>(0));
  return type;
}

// A new database over `system` and `extra` (either may be null).
CombinedTlsDatabase* makeCombinedDatabase(GTlsDatabase* system, GTlsDatabase* extra) {
  auto* combined = static_cast<CombinedTlsDatabase*>(g_object_new(combinedTlsDatabaseType(), nullptr));
  combined->system = system != nullptr ? static_cast<GTlsDatabase*>(g_object_ref(system)) : nullptr;
  combined->extra = extra != nullptr ? static_cast<GTlsDatabase*>(g_object_ref(extra)) : nullptr;
  return combined;
}

std::string describeRefusal(unsigned flags) {
  std::string text;
  auto add = [&text](const char* part) { text += (text.empty() ? "" : ", ") + std::string(part); };
  if (flags & G_TLS_CERTIFICATE_UNKNOWN_CA) add("it is not signed by a trusted certificate authority");
  if (flags & G_TLS_CERTIFICATE_BAD_IDENTITY) add("it was issued for another host");
  if (flags & (G_TLS_CERTIFICATE_NOT_ACTIVATED | G_TLS_CERTIFICATE_EXPIRED)) add("it is not valid at this time");
  if (flags & G_TLS_CERTIFICATE_REVOKED) add("it was revoked");
  if (flags & G_TLS_CERTIFICATE_INSECURE) add("its algorithm is insecure");
  if (text.empty()) add("it could not be verified");
  return text;
}

// Why no connection could be made to host:port, found by one more connection attempt (bounded
// to a few seconds); empty when that attempt succeeds.
std::string probeConnection(const std::string& host, std::uint16_t port) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  const std::string service = std::to_string(port);
  if (getaddrinfo(host.c_str(), service.c_str(), &hints, &found) != 0 || found == nullptr)
    return "the server's name could not be resolved";
  int fault = ETIMEDOUT;
  for (addrinfo* candidate = found; candidate != nullptr; candidate = candidate->ai_next) {
    const int fd = socket(candidate->ai_family, candidate->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) continue;
    fault = connect(fd, candidate->ai_addr, candidate->ai_addrlen) == 0 ? 0 : errno;
    if (fault == EINPROGRESS) {
      pollfd waiting{fd, POLLOUT, 0};
      fault = ETIMEDOUT;
      if (poll(&waiting, 1, 3000) == 1) {
        socklen_t length = sizeof fault;
        getsockopt(fd, SOL_SOCKET, SO_ERROR, &fault, &length);
      }
    }
    ::close(fd);
    if (fault == 0) break;
  }
  freeaddrinfo(found);
  switch (fault) {
    case 0:
      return {};
    case ECONNREFUSED:
      return "the server refused the connection";
    case ETIMEDOUT:
      return "the server did not answer";
    default:
      return std::string("the server could not be reached: ") + g_strerror(fault);
  }
}

// ---------------------------------------------------------------------------------------------
// Readable reasons for the pipeline's errors.

// What is known about one pipeline's failure when its first error arrives.
struct FailureFacts {
  const GError* error = nullptr;
  std::string_view debug;
  bool fromHttpSource = false;  // posted by souphttpsrc
  unsigned httpStatus = 0;      // of the last answer, 0: none
  unsigned transportStatus = 0; // libsoup 2's status of a transfer that got no answer (1-99), 0: none
  unsigned tlsRefusal = 0;      // GTlsCertificateFlags of a refused certificate, 0: none
};

// The reason, or empty when only another connection attempt can tell (no answer, no refusal).
std::string describeFailure(const FailureFacts& facts) {
  const GError* error = facts.error;
  const std::string message = error != nullptr ? error->message : "";
  // Under libsoup 2, souphttpsrc maps a name that does not resolve to NOT_FOUND too: that error
  // code says "not found" only when no transport status came with it.
  const bool notFound = facts.transportStatus == 0 && error != nullptr && error->domain == GST_RESOURCE_ERROR &&
                        error->code == GST_RESOURCE_ERROR_NOT_FOUND;
  if (notFound || facts.httpStatus == 404 || facts.httpStatus == 410)
    return "the audio file was not found on the server (HTTP " + std::to_string(facts.httpStatus ? facts.httpStatus : 404) + ")";
  if (facts.tlsRefusal != 0) return "the server's certificate is not trusted: " + describeRefusal(facts.tlsRefusal);
  if (facts.httpStatus >= 400) return "the server answered HTTP " + std::to_string(facts.httpStatus) + " (" + message + ")";
  if (facts.fromHttpSource && facts.httpStatus == 0) return {};
  if (facts.fromHttpSource) return "the transfer from the server broke off (" + message + ")";
  if (error != nullptr && (error->domain == GST_STREAM_ERROR ||
                           (error->domain == GST_CORE_ERROR && error->code == GST_CORE_ERROR_MISSING_PLUGIN)))
    return "the data is not audio that can be played (" + message + ")";
  if (error != nullptr && error->domain == GST_RESOURCE_ERROR) return "the audio file could not be read (" + message + ")";
  return "playback failed (" + message + (facts.debug.empty() ? "" : "; " + std::string(facts.debug)) + ")";
}

// ---------------------------------------------------------------------------------------------

struct Report {
  enum class Kind { Prerolled, Buffering, Ended, Failed } kind;
  int percent = 0;
  std::string reason;
};

class GstMediaEngine final : public platform::MediaEngine, public std::enable_shared_from_this<GstMediaEngine> {
 public:
  explicit GstMediaEngine(GstEngineOptions options);
  ~GstMediaEngine() override;
  GstMediaEngine(const GstMediaEngine&) = delete;
  GstMediaEngine& operator=(const GstMediaEngine&) = delete;

  void setListener(MediaEngineListener* listener) override { listener_ = listener; }
  void open(const platform::Uri& source) override;
  void close() override;
  void play(double rate) override;
  void pause() override;
  void stop() override;
  void setVolume(double volume) override;
  void seek(Milliseconds position) override;
  Milliseconds position() const override;

 private:
  // What the bus handler needs; owned by the bus, freed when the handler is removed.
  struct BusContext {
    BusContext(std::weak_ptr<GstMediaEngine> owner, std::uint64_t generationOfSource, GstElement* playbin,
               const platform::Uri& source, CombinedTlsDatabase* database);
    ~BusContext();
    BusContext(const BusContext&) = delete;
    BusContext& operator=(const BusContext&) = delete;

    std::weak_ptr<GstMediaEngine> engine;
    std::uint64_t generation;
    GstElement* pipeline;  // only compared with message sources
    std::string uri;
    std::string host;
    std::uint16_t port;
    CombinedTlsDatabase* trust;  // owned reference, may be null
    std::atomic<unsigned> httpStatus{0};       // of the last HTTP answer, 0: none
    std::atomic<unsigned> transportStatus{0};  // libsoup 2's status of the last transfer without one
    std::atomic<bool> failing{false};
  };

  static GstBusSyncReply onBusMessage(GstBus* bus, GstMessage* message, gpointer data);
  static void onSourceSetup(GstElement* playbin, GstElement* source, gpointer data);
  static void reportError(BusContext& context, GstMessage* message);
  static void post(std::weak_ptr<GstMediaEngine> engine, std::uint64_t generation, Report report);

  void deliver(std::uint64_t generation, const Report& report);
  void onPrerolled();
  void onBuffering(int percent);
  void onFailed(const std::string& reason);
  void startPlaying();
  bool seekTo(Milliseconds position, double rate);
  void setState(GstState state);
  void teardown();
  void failSoon(std::string reason);
  void watchSoon();
  void watch(std::uint64_t generation);

  GstEngineOptions options_;
  GTlsDatabase* systemTrust_ = nullptr;  // the backend's default database, may be null
  GTlsDatabase* fileTrust_ = nullptr;    // the CA file's anchors, null without a CA file
  std::string trustError_;               // why the CA file cannot be used
  MediaEngineListener* listener_ = nullptr;

  GstElement* pipeline_ = nullptr;
  std::uint64_t generation_ = 0;  // bumped whenever the reports of the current source must be dropped
  bool prerolled_ = false;
  bool wantPlaying_ = false;
  bool buffering_ = false;
  bool ended_ = false;
  double rate_ = 1.0;         // requested by play()
  double appliedRate_ = 1.0;  // in the pipeline's current segment
  double volume_ = 1.0;

  // The watchdog's view of the current source.
  using Clock = std::chrono::steady_clock;
  std::string uri_;
  Clock::time_point openedAt_;
  Clock::time_point progressAt_;  // when the position last moved, or playing was last not wanted
  Milliseconds progressPosition_{0};
};

GstMediaEngine::BusContext::BusContext(std::weak_ptr<GstMediaEngine> owner, std::uint64_t generationOfSource,
                                       GstElement* playbin, const platform::Uri& source, CombinedTlsDatabase* database)
    : engine(std::move(owner)),
      generation(generationOfSource),
      pipeline(playbin),
      uri(source.AbsoluteUri()),
      host(source.Host()),
      port(source.Port().value_or(source.SchemeName() == "http" ? 80 : 443)),
      trust(database != nullptr ? static_cast<CombinedTlsDatabase*>(g_object_ref(database)) : nullptr) {}

GstMediaEngine::BusContext::~BusContext() {
  if (trust != nullptr) g_object_unref(trust);
}

GstMediaEngine::GstMediaEngine(GstEngineOptions options) : options_(std::move(options)) {
  if (options_.audioSink.empty()) options_.audioSink = "autoaudiosink";
  systemTrust_ = g_tls_backend_get_default_database(g_tls_backend_get_default());
  if (!options_.caFile) return;
  GError* fileError = nullptr;
  fileTrust_ = g_tls_file_database_new(options_.caFile->c_str(), &fileError);
  if (fileTrust_ == nullptr)
    trustError_ = "the CA file " + options_.caFile->string() + " cannot be used: " +
                  (fileError != nullptr ? fileError->message : "unknown error");
  g_clear_error(&fileError);
}

GstMediaEngine::~GstMediaEngine() {
  teardown();
  g_clear_object(&systemTrust_);
  g_clear_object(&fileTrust_);
}

void GstMediaEngine::post(std::weak_ptr<GstMediaEngine> engine, std::uint64_t generation, Report report) {
  Dispatcher* dispatcher = Dispatcher::current();
  if (dispatcher == nullptr) {
    g_warning("media engine: no UI dispatcher installed; a playback report is dropped");
    return;
  }
  dispatcher->post([engine = std::move(engine), generation, report = std::move(report)] {
    if (auto self = engine.lock()) self->deliver(generation, report);
  });
}

GstBusSyncReply GstMediaEngine::onBusMessage(GstBus* /*bus*/, GstMessage* message, gpointer data) {
  auto* context = static_cast<BusContext*>(data);
  switch (GST_MESSAGE_TYPE(message)) {
    case GST_MESSAGE_ASYNC_DONE:
      if (GST_MESSAGE_SRC(message) == GST_OBJECT(context->pipeline))
        post(context->engine, context->generation, Report{Report::Kind::Prerolled, 0, {}});
      break;
    case GST_MESSAGE_BUFFERING: {
      gint percent = 0;
      gst_message_parse_buffering(message, &percent);
      post(context->engine, context->generation, Report{Report::Kind::Buffering, percent, {}});
      break;
    }
    case GST_MESSAGE_EOS:
      post(context->engine, context->generation, Report{Report::Kind::Ended, 0, {}});
      break;
    case GST_MESSAGE_ELEMENT: {
      // souphttpsrc's account of each answer. Under libsoup 2 a transfer that got no answer
      // carries a transport status below 100 in the same field (2 cannot resolve, 4 cannot
      // connect, 6 TLS, 7 I/O ...): that is not an HTTP status, and what failed is found out
      // the same way as under libsoup 3, which reports no status then.
      const GstStructure* structure = gst_message_get_structure(message);
      guint status = 0;
      if (gst_structure_has_name(structure, "http-headers") &&
          gst_structure_get_uint(structure, "http-status-code", &status)) {
        if (status >= 100) {
          context->httpStatus.store(status);
          context->transportStatus.store(0);
        } else {
          context->transportStatus.store(status);
        }
      }
      break;
    }
    case GST_MESSAGE_ERROR:
      // The first error tells what went wrong; the ones that follow are its consequences.
      if (!context->failing.exchange(true)) reportError(*context, message);
      break;
    default:
      break;
  }
  // Nothing reads the bus's queue: every message is dealt with here.
  return GST_BUS_DROP;
}

void GstMediaEngine::reportError(BusContext& context, GstMessage* message) {
  GError* error = nullptr;
  gchar* debug = nullptr;
  gst_message_parse_error(message, &error, &debug);
  FailureFacts facts;
  facts.error = error;
  facts.debug = debug != nullptr ? debug : "";
  GstElementFactory* factory =
      GST_IS_ELEMENT(GST_MESSAGE_SRC(message)) ? gst_element_get_factory(GST_ELEMENT(GST_MESSAGE_SRC(message))) : nullptr;
  facts.fromHttpSource = factory != nullptr && std::string_view(GST_OBJECT_NAME(factory)) == "souphttpsrc";
  facts.httpStatus = context.httpStatus.load();
  facts.transportStatus = context.transportStatus.load();
  facts.tlsRefusal = context.trust != nullptr ? g_atomic_int_get(&context.trust->refusal) : 0;
  std::string reason = describeFailure(facts);
  g_clear_error(&error);
  g_free(debug);

  if (!reason.empty()) {
    post(context.engine, context.generation, Report{Report::Kind::Failed, 0, reason + " (" + context.uri + ")"});
    return;
  }
  // No answer and no refused certificate: one more connection attempt, off the streaming thread,
  // tells a refused connection from an unreachable or unknown server.
  std::thread([engine = context.engine, generation = context.generation, uri = context.uri, host = context.host,
               port = context.port] {
    std::string why = probeConnection(host, port);
    if (why.empty()) why = "the server accepted the connection but sent no answer";
    post(engine, generation, Report{Report::Kind::Failed, 0, why + " (" + uri + ")"});
  }).detach();
}

void GstMediaEngine::onSourceSetup(GstElement* /*playbin*/, GstElement* source, gpointer data) {
  GObjectClass* sourceClass = G_OBJECT_GET_CLASS(source);
  auto has = [sourceClass](const char* property) { return g_object_class_find_property(sourceClass, property) != nullptr; };
  if (has("ssl-strict")) g_object_set(source, "ssl-strict", TRUE, nullptr);  // never anything else
  if (data != nullptr && has("tls-database")) g_object_set(source, "tls-database", data, nullptr);
  if (has("retries")) g_object_set(source, "retries", kHttpRetries, nullptr);
  if (has("timeout")) g_object_set(source, "timeout", kHttpTimeoutSeconds, nullptr);
}

void GstMediaEngine::failSoon(std::string reason) {
  post(weak_from_this(), generation_, Report{Report::Kind::Failed, 0, std::move(reason)});
}

void GstMediaEngine::open(const platform::Uri& source) {
  teardown();
  const std::string uri = source.AbsoluteUri();
  if (!trustError_.empty()) {
    failSoon("the audio server cannot be trusted: " + trustError_ + " (" + uri + ")");
    return;
  }

  GstElement* playbin = gst_element_factory_make("playbin", nullptr);
  GstElement* tempo = gst_element_factory_make("scaletempo", nullptr);
  GError* sinkError = nullptr;
  GstElement* sink = gst_parse_bin_from_description(options_.audioSink.c_str(), TRUE, &sinkError);
  if (playbin == nullptr || tempo == nullptr || sink == nullptr || sinkError != nullptr) {
    std::string reason = "playback is not available: ";
    if (playbin == nullptr || tempo == nullptr)
      reason += "GStreamer's playbin or scaletempo element is missing";
    else
      reason += "the audio sink \"" + options_.audioSink + "\" cannot be made: " +
                (sinkError != nullptr ? sinkError->message : "unknown error");
    g_clear_error(&sinkError);
    for (GstElement* element : {playbin, tempo, sink})
      if (element != nullptr) gst_object_unref(gst_object_ref_sink(element));
    failSoon(reason + " (" + uri + ")");
    return;
  }

  pipeline_ = GST_ELEMENT(gst_object_ref_sink(playbin));
  g_object_set(pipeline_, "uri", uri.c_str(), "audio-sink", sink, "audio-filter", tempo, "volume", volume_, nullptr);
  gst_util_set_object_arg(G_OBJECT(pipeline_), "flags", "audio+soft-volume");

  CombinedTlsDatabase* trust = makeCombinedDatabase(systemTrust_, fileTrust_);
  if (trust != nullptr)
    g_signal_connect_data(pipeline_, "source-setup", G_CALLBACK(onSourceSetup), g_object_ref(trust),
                          [](gpointer data, GClosure*) { g_object_unref(data); }, static_cast<GConnectFlags>(0));
  else
    g_signal_connect(pipeline_, "source-setup", G_CALLBACK(onSourceSetup), nullptr);

  GstBus* bus = gst_element_get_bus(pipeline_);
  gst_bus_set_sync_handler(bus, onBusMessage, new BusContext(weak_from_this(), generation_, pipeline_, source, trust),
                           [](gpointer data) { delete static_cast<BusContext*>(data); });
  gst_object_unref(bus);
  if (trust != nullptr) g_object_unref(trust);

  uri_ = uri;
  openedAt_ = progressAt_ = Clock::now();
  progressPosition_ = Milliseconds{0};
  watchSoon();
  if (gst_element_set_state(pipeline_, GST_STATE_PAUSED) == GST_STATE_CHANGE_FAILURE)
    failSoon("the audio file could not be opened (" + uri + ")");  // dropped when the bus's error came first
}

void GstMediaEngine::watchSoon() {
  Dispatcher* dispatcher = Dispatcher::current();
  if (dispatcher == nullptr) return;
  dispatcher->post([engine = weak_from_this(), generation = generation_] {
    if (auto self = engine.lock()) self->watch(generation);
  }, kWatchInterval);
}

void GstMediaEngine::watch(std::uint64_t generation) {
  if (generation != generation_ || pipeline_ == nullptr) return;  // closed, replaced or failed since
  const auto now = Clock::now();
  if (!prerolled_) {
    if (now - openedAt_ >= kLoadDeadline) {
      onFailed("the server sent no playable audio within " + std::to_string(kLoadDeadline.count()) + " s (" + uri_ + ")");
      return;
    }
  } else if (wantPlaying_ && !ended_) {
    const Milliseconds reached = position();
    if (!buffering_ && reached != progressPosition_) {
      progressPosition_ = reached;
      progressAt_ = now;
    } else if (now - progressAt_ >= kStallDeadline) {
      onFailed("the stream stalled: no audio arrived for " + std::to_string(kStallDeadline.count()) + " s (" + uri_ + ")");
      return;
    }
  } else {
    // Paused, stopped or at the end: waiting is what the user asked for.
    progressAt_ = now;
    progressPosition_ = position();
  }
  watchSoon();
}

void GstMediaEngine::teardown() {
  ++generation_;
  prerolled_ = false;
  wantPlaying_ = false;
  buffering_ = false;
  ended_ = false;
  appliedRate_ = 1.0;
  if (pipeline_ == nullptr) return;
  // Stops and joins the streaming threads; no report of this pipeline is delivered after it.
  gst_element_set_state(pipeline_, GST_STATE_NULL);
  GstBus* bus = gst_element_get_bus(pipeline_);
  gst_bus_set_sync_handler(bus, nullptr, nullptr, nullptr);
  gst_object_unref(bus);
  gst_object_unref(pipeline_);
  pipeline_ = nullptr;
}

void GstMediaEngine::close() { teardown(); }

void GstMediaEngine::deliver(std::uint64_t generation, const Report& report) {
  if (generation != generation_ || (pipeline_ == nullptr && report.kind != Report::Kind::Failed)) return;
  switch (report.kind) {
    case Report::Kind::Prerolled:
      onPrerolled();
      break;
    case Report::Kind::Buffering:
      onBuffering(report.percent);
      break;
    case Report::Kind::Ended:
      ended_ = true;
      if (listener_ != nullptr) listener_->engineEnded();
      break;
    case Report::Kind::Failed:
      onFailed(report.reason);
      break;
  }
}

void GstMediaEngine::onPrerolled() {
  if (prerolled_) return;  // prerolled again after a seek
  prerolled_ = true;
  progressAt_ = Clock::now();
  std::optional<Milliseconds> duration;
  gint64 nanoseconds = 0;
  if (gst_element_query_duration(pipeline_, GST_FORMAT_TIME, &nanoseconds) && nanoseconds > 0)
    duration = Milliseconds{nanoseconds / GST_MSECOND};
  const std::uint64_t generation = generation_;
  if (listener_ != nullptr) listener_->engineOpened(duration);
  // The listener may have closed or replaced the source, or started playing already.
  if (generation != generation_) return;
  if (wantPlaying_) startPlaying();
  // Still filling its buffer: playback starts when it is full.
  if (buffering_ && listener_ != nullptr) listener_->engineBuffering(true);
}

void GstMediaEngine::onBuffering(int percent) {
  if (percent < 100 && !buffering_) {
    buffering_ = true;
    if (prerolled_ && wantPlaying_) setState(GST_STATE_PAUSED);
    if (listener_ != nullptr) listener_->engineBuffering(true);
  } else if (percent >= 100 && buffering_) {
    buffering_ = false;
    if (prerolled_ && wantPlaying_) setState(GST_STATE_PLAYING);
    if (listener_ != nullptr) listener_->engineBuffering(false);
  }
}

void GstMediaEngine::onFailed(const std::string& reason) {
  teardown();  // later reports of this source are dropped: one failure per source
  if (listener_ != nullptr) listener_->engineFailed(reason);
}

void GstMediaEngine::setState(GstState state) {
  if (pipeline_ != nullptr && gst_element_set_state(pipeline_, state) == GST_STATE_CHANGE_FAILURE)
    g_warning("media engine: the pipeline refused the state %s", gst_element_state_get_name(state));
}

bool GstMediaEngine::seekTo(Milliseconds position, double rate) {
  const gint64 start = std::max<gint64>(0, static_cast<gint64>(position.count()) * GST_MSECOND);
  const bool done = gst_element_seek(pipeline_, rate, GST_FORMAT_TIME,
                                     static_cast<GstSeekFlags>(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_ACCURATE),
                                     GST_SEEK_TYPE_SET, start, GST_SEEK_TYPE_NONE, GST_CLOCK_TIME_NONE);
  if (done) {
    appliedRate_ = rate;
    ended_ = false;
  } else {
    g_warning("media engine: the stream refused a seek to %lld ms at rate %.2f",
              static_cast<long long>(position.count()), rate);
  }
  return done;
}

void GstMediaEngine::startPlaying() {
  if (ended_)
    seekTo(Milliseconds{0}, rate_);
  else if (rate_ != appliedRate_)
    seekTo(position(), rate_);
  if (!buffering_) setState(GST_STATE_PLAYING);
}

void GstMediaEngine::play(double rate) {
  if (rate > 0) rate_ = rate;
  if (!wantPlaying_) progressAt_ = Clock::now();
  wantPlaying_ = true;
  if (pipeline_ != nullptr && prerolled_) startPlaying();
}

void GstMediaEngine::pause() {
  wantPlaying_ = false;
  setState(GST_STATE_PAUSED);
}

void GstMediaEngine::stop() {
  wantPlaying_ = false;
  if (pipeline_ == nullptr || !prerolled_) return;
  setState(GST_STATE_PAUSED);
  seekTo(Milliseconds{0}, appliedRate_);
}

void GstMediaEngine::setVolume(double volume) {
  volume_ = std::clamp(volume, 0.0, 1.0);
  if (pipeline_ != nullptr) g_object_set(pipeline_, "volume", volume_, nullptr);
}

void GstMediaEngine::seek(Milliseconds position) {
  if (pipeline_ != nullptr && prerolled_) seekTo(position, appliedRate_);
}

Milliseconds GstMediaEngine::position() const {
  gint64 nanoseconds = 0;
  if (pipeline_ == nullptr || !gst_element_query_position(pipeline_, GST_FORMAT_TIME, &nanoseconds) || nanoseconds < 0)
    return Milliseconds{0};
  return Milliseconds{nanoseconds / GST_MSECOND};
}

}  // namespace

void initGstreamer() {
  static std::once_flag once;
  std::call_once(once, [] { gst_init(nullptr, nullptr); });
}

std::shared_ptr<platform::MediaEngine> makeGstMediaEngine(const GstEngineOptions& options) {
  initGstreamer();
  return std::make_shared<GstMediaEngine>(options);
}

}  // namespace sonavel::desktop
