// GStreamer media engine: one playbin per opened source, prerolled to PAUSED; reports from the
// pipeline's bus are translated on GStreamer's threads and handed to the UI dispatcher, where all
// engine state lives.
#include "sonavel/desktop/gst_media_engine.hpp"

#include <gio/gio.h>
#include <gst/audio/gstaudiodecoder.h>
#include <gst/gst.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "gobject_ptr.hpp"
#include "gst_connection_probe.hpp"
#include "gst_failure_reasons.hpp"
#include "gst_redirects.hpp"
#include "gst_tls_trust.hpp"
#include "handover.hpp"
#include "sonavel/platform/diagnostics.hpp"
#include "sonavel/platform/dispatcher.hpp"
#include "sonavel/platform/uri.hpp"

namespace sonavel::desktop {

namespace {

using platform::Dispatcher;
using platform::MediaEngineListener;
using platform::Milliseconds;

// souphttpsrc: how often a request that got no data is repeated and how long one blocking read may
// stall. A transfer that ends early or stalls for the timeout is asked for again from where it
// stopped, whatever the retries; the engine fails the source as that second answer arrives.
constexpr int kHttpRetries = 2;
constexpr unsigned kHttpTimeoutSeconds = 10;

// The engine's own bound over whatever the source does (a server that trickles a few bytes now and
// then resets souphttpsrc's timeout every time): a source that has not loaded after kLoadDeadline,
// or that plays no further for kStallDeadline while it should be playing, is reported as failed, so
// that the user hears of a server that stops sending within about 15 s. Checked every kWatchInterval
// while loading; once loaded, every half of kStallDeadline (a stall is then reported at most that
// much later), so that a playing chapter wakes the UI thread once in five seconds, not every second.
constexpr std::chrono::seconds kLoadDeadline{15};
constexpr std::chrono::seconds kStallDeadline{10};
constexpr Milliseconds kWatchInterval{1000};
constexpr Milliseconds kLoadedWatchInterval = std::chrono::duration_cast<Milliseconds>(kStallDeadline) / 2;

// The plugins an MP3 chapter's pipeline is built from (source, type finding, tags, parsing, decoding
// and the filters), loaded ahead of the first chapter; a missing one is skipped. The sink's plugin
// depends on the machine and is loaded when the sink is made.
constexpr const char* kPipelinePlugins[] = {"playback",      "coreelements", "soup",   "typefindfunctions",
                                            "id3demux",      "audioparsers", "mpg123", "audioconvert",
                                            "audioresample", "volume",       "audiofx"};

// Redirects followed for one opened source before it is reported as failed.
constexpr int kMaxRedirects = 5;

// The decoder hands on its sound in blocks of at least this length instead of one MP3 frame (26 ms)
// at a time. Each block crosses the pipeline's two queues and waits once on the clock at the sink,
// so that eight frames to a block wake the streaming threads that much less often while a
// chapter plays; a start, a seek or a speed step waits for one block to be decoded, about a
// millisecond.
constexpr GstClockTimeDiff kDecodedBlock = 200 * GST_MSECOND;

struct Report {
  // Unanswered: the source failed without an answer or a refused certificate; only another
  // connection attempt can tell why.
  enum class Kind { Prerolled, Buffering, Ended, Answered, Redirected, Unanswered, Failed } kind;
  int percent = 0;
  std::string reason;  // Failed: why; Redirected: the address to load instead
};

// One line on stderr for each failure, so that its reason reaches a person whatever the page shows.
void logFailure(const std::string& reason) { platform::printDiagnostic("the audio could not be played: " + reason); }

class GstMediaEngine final : public platform::MediaEngine, public std::enable_shared_from_this<GstMediaEngine> {
 public:
  explicit GstMediaEngine(GstEngineOptions options);
  ~GstMediaEngine() override;
  GstMediaEngine(const GstMediaEngine&) = delete;
  GstMediaEngine& operator=(const GstMediaEngine&) = delete;

  // Initialises GStreamer and loads the trust databases and the pipeline's plugins in the UI
  // thread's next idle moment (the page waits a second before it sets the first chapter), so that
  // neither start-up nor the first chapter waits for them; open() does it at once when that moment
  // has not come yet.
  void prepareSoon();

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
               std::string sourceUri, CombinedTlsDatabase* database);

    std::weak_ptr<GstMediaEngine> engine;
    std::uint64_t generation;
    GstElement* pipeline;  // only compared with message sources
    std::string uri;
    GObjectPtr<CombinedTlsDatabase> trust;     // may be null
    std::atomic<unsigned> httpStatus{0};       // of the last HTTP answer, 0: none
    std::atomic<unsigned> transportStatus{0};  // libsoup 2's status of the last transfer without one
    std::atomic<bool> failing{false};
    std::mutex locationMutex;
    std::string location;  // the Location of the last redirect answer; guarded by locationMutex
    std::mutex missingMutex;
    MissingPlugin missing;  // the last plug-in the pipeline lacked; guarded by missingMutex
    // The addresses of the context's two hand-overs, through GStreamer's locks: from the engine,
    // which sets the context up before the pipeline's threads start, to the handler's runs; and
    // from those runs to the context's destroy notify, after the threads have been joined.
    const char toHandler = 0;
    const char fromHandler = 0;
  };

  static GstBusSyncReply onBusMessage(GstBus* bus, GstMessage* message, gpointer data);
  static void onSourceSetup(GstElement* playbin, GstElement* source, gpointer data);
  static void onElementSetup(GstElement* playbin, GstElement* element, gpointer data);
  static void reportError(BusContext& context, GstMessage* message);
  static void post(std::weak_ptr<GstMediaEngine> engine, std::uint64_t generation, Report report);

  void prepare();
  void deliver(std::uint64_t generation, const Report& report);
  void load(const platform::Uri& source);
  void onPrerolled();
  void onBuffering(int percent);
  void onAnswered();
  void onRedirected(const std::string& target);
  void onUnanswered();
  void onFailed(const std::string& reason);
  void startPlaying();
  bool seekTo(Milliseconds position, double rate);
  void setState(GstState state);
  void teardown();
  void failSoon(std::string reason);
  void watchSoon();
  void watch(std::uint64_t generation);

  GstEngineOptions options_;
  GObjectPtr<GTlsDatabase> systemTrust_;  // the backend's default database, may be null
  GObjectPtr<GTlsDatabase> fileTrust_;    // the CA file's anchors, null without a CA file
  std::string trustError_;                // why the CA file cannot be used
  bool prepared_ = false;                 // the databases above are loaded
  MediaEngineListener* listener_ = nullptr;

  GObjectPtr<GstElement> pipeline_;
  std::uint64_t generation_ = 0;  // bumped whenever the reports of the current source must be dropped
  bool prerolled_ = false;
  bool wantPlaying_ = false;
  bool buffering_ = false;
  bool ended_ = false;
  // Stopped: back at the beginning, sought only when playing resumes. Seeking at once would make the
  // source ask the server for the chapter again, just before the page replaces it.
  bool rewindPending_ = false;
  double rate_ = 1.0;         // requested by play()
  double appliedRate_ = 1.0;  // in the pipeline's current segment
  double volume_ = 1.0;
  // Where a seek goes until the pipeline has got there: meanwhile it reports no position or 0.
  std::optional<Milliseconds> seekTarget_;
  // The position last read from the pipeline, or where the last seek arrived: what position() gives
  // while the pipeline cannot tell, as it comes back to playing after a seek.
  mutable Milliseconds lastPosition_{0};
  // The latest seek asked for while another was on its way, made once that one has arrived: a
  // flushing seek over an unfinished one can be lost.
  struct Seek {
    Milliseconds position;
    double rate;
  };
  std::optional<Seek> queuedSeek_;

  // The watchdog's view of the current source.
  using Clock = std::chrono::steady_clock;
  std::string uri_;
  std::string host_;
  std::uint16_t port_ = 0;
  int redirects_ = 0;  // followed since open()
  int answers_ = 0;    // successful HTTP answers since the load or the last seek
  Clock::time_point openedAt_;
  Clock::time_point progressAt_;  // when the position last moved, or playing was last not wanted
  Milliseconds progressPosition_{0};

  // The connection attempt that tells why the current source got no answer; it goes with the source.
  std::optional<ConnectionProbe> probe_;
};

GstMediaEngine::BusContext::BusContext(std::weak_ptr<GstMediaEngine> owner, std::uint64_t generationOfSource,
                                       GstElement* playbin, std::string sourceUri, CombinedTlsDatabase* database)
    : engine(std::move(owner)),
      generation(generationOfSource),
      pipeline(playbin),
      uri(std::move(sourceUri)),
      trust(database != nullptr ? static_cast<CombinedTlsDatabase*>(g_object_ref(database)) : nullptr) {}

GstMediaEngine::GstMediaEngine(GstEngineOptions options) : options_(std::move(options)) {
  if (options_.audioSink.empty()) options_.audioSink = "autoaudiosink";
}

void GstMediaEngine::prepareSoon() {
  if (Dispatcher* dispatcher = Dispatcher::current(); dispatcher != nullptr)
    dispatcher->post([engine = weak_from_this()] {
      if (auto self = engine.lock()) self->prepare();
    });
}

void GstMediaEngine::prepare() {
  if (prepared_) return;
  prepared_ = true;
  initGstreamer();
  static std::once_flag plugins;
  std::call_once(plugins, [] {
    for (const char* name : kPipelinePlugins)
      if (GstPlugin* plugin = gst_plugin_load_by_name(name); plugin != nullptr) gst_object_unref(plugin);
  });
  systemTrust_.reset(g_tls_backend_get_default_database(g_tls_backend_get_default()));
  if (!options_.caFile) return;
  GError* raw = nullptr;
  fileTrust_.reset(g_tls_file_database_new(options_.caFile->c_str(), &raw));
  const GErrorPtr fileError(raw);
  if (fileTrust_ == nullptr)
    trustError_ = "the CA file " + options_.caFile->string() +
                  " cannot be used: " + (fileError != nullptr ? fileError->message : "unknown error");
}

GstMediaEngine::~GstMediaEngine() { teardown(); }

void GstMediaEngine::post(std::weak_ptr<GstMediaEngine> engine, std::uint64_t generation, Report report) {
  Dispatcher* dispatcher = Dispatcher::current();
  if (dispatcher == nullptr) {
    platform::printDiagnostic("media engine: no UI dispatcher installed; a playback report is dropped");
    return;
  }
  dispatcher->post([engine = std::move(engine), generation, report = std::move(report)] {
    if (auto self = engine.lock()) self->deliver(generation, report);
  });
}

GstBusSyncReply GstMediaEngine::onBusMessage(GstBus* /*bus*/, GstMessage* message, gpointer data) {
  auto* context = static_cast<BusContext*>(data);
  handover::acquire(&context->toHandler);
  const handover::ReleaseOnExit done(&context->fromHandler);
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
    case GST_MESSAGE_EOS: post(context->engine, context->generation, Report{Report::Kind::Ended, 0, {}}); break;
    case GST_MESSAGE_ELEMENT: {
      // What the pipeline would need to go on (a decoder for the type found): what a failure for a
      // missing plug-in is about.
      if (const GstStructure* lacked = gst_message_get_structure(message);
          gst_structure_has_name(lacked, "missing-plugin")) {
        std::lock_guard lock(context->missingMutex);
        context->missing = missingPlugin(lacked);
        break;
      }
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
        if (status >= 300 && status < 400) {
          std::lock_guard lock(context->locationMutex);
          context->location = redirectLocation(structure);
        }
        if (status >= 200 && status < 300)
          post(context->engine, context->generation, Report{Report::Kind::Answered, 0, {}});
      }
      break;
    }
    case GST_MESSAGE_ERROR:
      // The first error tells what went wrong; the ones that follow are its consequences.
      if (!context->failing.exchange(true)) reportError(*context, message);
      break;
    default: break;
  }
  // Nothing reads the bus's queue: every message is dealt with here. A dropped message is the
  // handler's to free; each one holds its source, so a leaked one keeps the whole pipeline alive.
  gst_message_unref(message);
  return GST_BUS_DROP;
}

void GstMediaEngine::reportError(BusContext& context, GstMessage* message) {
  GError* error = nullptr;
  gchar* debug = nullptr;
  gst_message_parse_error(message, &error, &debug);
  FailureFacts facts;
  facts.error = error;
  facts.debug = debug != nullptr ? debug : "";
  GstElementFactory* factory = GST_IS_ELEMENT(GST_MESSAGE_SRC(message))
                                   ? gst_element_get_factory(GST_ELEMENT(GST_MESSAGE_SRC(message)))
                                   : nullptr;
  facts.fromHttpSource = factory != nullptr && std::string_view(GST_OBJECT_NAME(factory)) == "souphttpsrc";
  facts.httpStatus = context.httpStatus.load();
  facts.transportStatus = context.transportStatus.load();
  facts.tlsRefusal = context.trust != nullptr ? g_atomic_int_get(&context.trust->refusal) : 0;
  {
    std::lock_guard lock(context.missingMutex);
    facts.missing = context.missing;
  }
  std::string reason = describeFailure(facts);
  g_clear_error(&error);
  g_free(debug);

  // souphttpsrc reports a redirect it was told not to follow as an error of its own.
  if (facts.fromHttpSource && facts.httpStatus >= 300 && facts.httpStatus < 400) {
    std::string location;
    {
      std::lock_guard lock(context.locationMutex);
      location = context.location;
    }
    RedirectVerdict verdict = judgeRedirect(context.uri, location);
    if (!verdict.target.empty())
      post(context.engine, context.generation, Report{Report::Kind::Redirected, 0, std::move(verdict.target)});
    else
      post(context.engine, context.generation,
           Report{Report::Kind::Failed, 0, verdict.refusal + " (" + context.uri + ")"});
    return;
  }
  if (!reason.empty()) {
    post(context.engine, context.generation, Report{Report::Kind::Failed, 0, reason + " (" + context.uri + ")"});
    return;
  }
  post(context.engine, context.generation, Report{Report::Kind::Unanswered, 0, {}});
}

void GstMediaEngine::onSourceSetup(GstElement* /*playbin*/, GstElement* source, gpointer data) {
  GObjectClass* sourceClass = G_OBJECT_GET_CLASS(source);
  auto has = [sourceClass](const char* property) {
    return g_object_class_find_property(sourceClass, property) != nullptr;
  };
  if (has("ssl-strict")) g_object_set(source, "ssl-strict", TRUE, nullptr);  // never anything else
  // libsoup would follow a redirect from https to plain http; the engine follows redirects itself.
  if (has("automatic-redirect")) g_object_set(source, "automatic-redirect", FALSE, nullptr);
  if (data != nullptr && has("tls-database")) g_object_set(source, "tls-database", data, nullptr);
  if (has("retries")) g_object_set(source, "retries", kHttpRetries, nullptr);
  if (has("timeout")) g_object_set(source, "timeout", kHttpTimeoutSeconds, nullptr);
}

void GstMediaEngine::onElementSetup(GstElement* /*playbin*/, GstElement* element, gpointer /*data*/) {
  if (GST_IS_AUDIO_DECODER(element)) g_object_set(element, "min-latency", kDecodedBlock, nullptr);
}

void GstMediaEngine::failSoon(std::string reason) {
  post(weak_from_this(), generation_, Report{Report::Kind::Failed, 0, std::move(reason)});
}

void GstMediaEngine::open(const platform::Uri& source) {
  teardown();
  prepare();
  redirects_ = 0;
  openedAt_ = Clock::now();  // the load deadline covers the redirects too
  load(source);
}

void GstMediaEngine::load(const platform::Uri& source) {
  const std::string uri = source.AbsoluteUri();
  if (source.SchemeName() != "https") {
    failSoon("the audio is fetched over https only (" + uri + ")");
    return;
  }
  if (!trustError_.empty()) {
    failSoon("the audio server cannot be trusted: " + trustError_ + " (" + uri + ")");
    return;
  }

  auto playbin = adoptSunk(gst_element_factory_make("playbin", nullptr));
  auto tempo = adoptSunk(gst_element_factory_make("scaletempo", nullptr));
  GError* raw = nullptr;
  auto sink = adoptSunk(gst_parse_bin_from_description(options_.audioSink.c_str(), TRUE, &raw));
  const GErrorPtr sinkError(raw);
  if (playbin == nullptr || tempo == nullptr || sink == nullptr || sinkError != nullptr) {
    std::string reason = "playback is not available: ";
    if (playbin == nullptr || tempo == nullptr)
      reason += "GStreamer's playbin or scaletempo element is missing";
    else
      reason += "the audio sink \"" + options_.audioSink +
                "\" cannot be made: " + (sinkError != nullptr ? sinkError->message : "unknown error");
    failSoon(reason + " (" + uri + ")");
    return;
  }

  g_object_set(playbin.get(), "uri", uri.c_str(), "audio-sink", sink.get(), "audio-filter", tempo.get(), "volume",
               volume_, nullptr);
  gst_util_set_object_arg(G_OBJECT(playbin.get()), "flags", "audio+soft-volume");
  g_signal_connect(playbin.get(), "element-setup", G_CALLBACK(onElementSetup), nullptr);

  const GObjectPtr<CombinedTlsDatabase> trust(makeCombinedDatabase(systemTrust_.get(), fileTrust_.get()));
  if (trust != nullptr)
    g_signal_connect_data(
        playbin.get(), "source-setup", G_CALLBACK(onSourceSetup), g_object_ref(trust.get()),
        [](gpointer data, GClosure*) { g_object_unref(data); }, static_cast<GConnectFlags>(0));
  else
    g_signal_connect(playbin.get(), "source-setup", G_CALLBACK(onSourceSetup), nullptr);

  const GObjectPtr<GstBus> bus(gst_element_get_bus(playbin.get()));
  auto* context = new BusContext(weak_from_this(), generation_, playbin.get(), uri, trust.get());
  handover::release(&context->toHandler);
  gst_bus_set_sync_handler(bus.get(), onBusMessage, context, [](gpointer data) {
    auto* finished = static_cast<BusContext*>(data);
    handover::acquire(&finished->fromHandler);
    delete finished;
  });
  pipeline_ = std::move(playbin);

  uri_ = uri;
  host_ = source.Host();
  port_ = source.Port().value_or(443);
  answers_ = 0;
  progressAt_ = Clock::now();
  progressPosition_ = Milliseconds{0};
  watchSoon();
  if (gst_element_set_state(pipeline_.get(), GST_STATE_PAUSED) == GST_STATE_CHANGE_FAILURE)
    failSoon("the audio file could not be opened (" + uri + ")");  // dropped when the bus's error came first
}

void GstMediaEngine::watchSoon() {
  Dispatcher* dispatcher = Dispatcher::current();
  if (dispatcher == nullptr) return;
  dispatcher->post(
      [engine = weak_from_this(), generation = generation_] {
        if (auto self = engine.lock()) self->watch(generation);
      },
      prerolled_ ? kLoadedWatchInterval : kWatchInterval);
}

void GstMediaEngine::watch(std::uint64_t generation) {
  if (generation != generation_ || pipeline_ == nullptr) return;  // closed, replaced or failed since
  const auto now = Clock::now();
  if (!prerolled_) {
    if (now - openedAt_ >= kLoadDeadline) {
      onFailed("the server sent no playable audio within " + std::to_string(kLoadDeadline.count()) + " s (" + uri_ +
               ")");
      return;
    }
  } else if (wantPlaying_ && !ended_) {
    const Milliseconds reached = position();
    if (!buffering_ && reached != progressPosition_) {
      progressPosition_ = reached;
      progressAt_ = now;
    } else if (now - progressAt_ >= kStallDeadline) {
      onFailed("the stream stalled: no audio arrived for " + std::to_string(kStallDeadline.count()) + " s (" + uri_ +
               ")");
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
  probe_.reset();
  ++generation_;
  prerolled_ = false;
  wantPlaying_ = false;
  buffering_ = false;
  ended_ = false;
  rewindPending_ = false;
  appliedRate_ = 1.0;
  seekTarget_.reset();
  queuedSeek_.reset();
  lastPosition_ = Milliseconds{0};
  if (pipeline_ == nullptr) return;
  // Stops and joins the streaming threads; no report of this pipeline is delivered after it.
  gst_element_set_state(pipeline_.get(), GST_STATE_NULL);
  const GObjectPtr<GstBus> bus(gst_element_get_bus(pipeline_.get()));
  gst_bus_set_sync_handler(bus.get(), nullptr, nullptr, nullptr);
  pipeline_.reset();
  // The pipeline's decoder, network and TLS buffers are freed by now; hand the free pages back, so
  // that a long run of chapters keeps the resident size of one.
  malloc_trim(0);
}

void GstMediaEngine::close() { teardown(); }

void GstMediaEngine::deliver(std::uint64_t generation, const Report& report) {
  if (generation != generation_ || (pipeline_ == nullptr && report.kind != Report::Kind::Failed)) return;
  switch (report.kind) {
    case Report::Kind::Prerolled: onPrerolled(); break;
    case Report::Kind::Buffering: onBuffering(report.percent); break;
    case Report::Kind::Ended:
      ended_ = true;
      if (listener_ != nullptr) listener_->engineEnded();
      break;
    case Report::Kind::Answered: onAnswered(); break;
    case Report::Kind::Redirected: onRedirected(report.reason); break;
    case Report::Kind::Unanswered: onUnanswered(); break;
    case Report::Kind::Failed: onFailed(report.reason); break;
  }
}

void GstMediaEngine::onPrerolled() {
  if (prerolled_) {  // prerolled again: a seek has arrived
    if (seekTarget_) lastPosition_ = *std::exchange(seekTarget_, std::nullopt);
    if (const auto next = std::exchange(queuedSeek_, std::nullopt)) {
      seekTo(next->position, next->rate);
      return;
    }
    if (wantPlaying_ && !buffering_) setState(GST_STATE_PLAYING);
    return;
  }
  prerolled_ = true;
  progressAt_ = Clock::now();
  std::optional<Milliseconds> duration;
  gint64 nanoseconds = 0;
  if (gst_element_query_duration(pipeline_.get(), GST_FORMAT_TIME, &nanoseconds) && nanoseconds > 0)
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
    // While a seek is on its way, playing resumes once it has arrived.
    if (prerolled_ && wantPlaying_ && !seekTarget_) setState(GST_STATE_PLAYING);
    if (listener_ != nullptr) listener_->engineBuffering(false);
  }
}

void GstMediaEngine::onAnswered() {
  // A second answer without a seek in between is souphttpsrc asking again for the rest: the server
  // closed the transfer early or stopped sending for the whole timeout. Either is final.
  if (++answers_ > 1)
    onFailed("the transfer from the server broke off before the end of the audio file (" + uri_ + ")");
}

void GstMediaEngine::onRedirected(const std::string& target) {
  if (prerolled_) {
    onFailed("the server redirected the stream in its middle, to " + target + " (" + uri_ + ")");
    return;
  }
  if (++redirects_ > kMaxRedirects) {
    onFailed("the server redirected more than " + std::to_string(kMaxRedirects) + " times (" + uri_ + ")");
    return;
  }
  std::optional<platform::Uri> next;
  try {
    next.emplace(target);
  } catch (const platform::UriFormatError&) {
    onFailed("the server redirected to a malformed address: " + target + " (" + uri_ + ")");
    return;
  }
  const bool wanted = wantPlaying_;
  teardown();
  wantPlaying_ = wanted;
  load(*next);
}

void GstMediaEngine::onUnanswered() {
  if (probe_) return;  // one failure per source
  probe_.emplace(host_, port_, [engine = weak_from_this(), generation = generation_, uri = uri_](std::string why) {
    if (why.empty()) why = "the server accepted the connection but sent no answer";
    post(engine, generation, Report{Report::Kind::Failed, 0, why + " (" + uri + ")"});
  });
}

void GstMediaEngine::onFailed(const std::string& reason) {
  teardown();  // later reports of this source are dropped: one failure per source
  logFailure(reason);
  if (listener_ != nullptr) listener_->engineFailed(reason);
}

void GstMediaEngine::setState(GstState state) {
  if (pipeline_ != nullptr && gst_element_set_state(pipeline_.get(), state) == GST_STATE_CHANGE_FAILURE)
    platform::printDiagnostic(std::string("media engine: the pipeline refused the state ") +
                              gst_element_state_get_name(state));
}

bool GstMediaEngine::seekTo(Milliseconds position, double rate) {
  position = std::max(position, Milliseconds{0});
  // Made paused, from a pause that has taken effect, and played on by onPrerolled once it has
  // arrived. Sought while playing, the pipeline would go back to playing by itself, on a thread of
  // its own; a pause for buffering that meets it there keeps the running time of before the seek,
  // and the sink then hurries through that much of the sound to catch up: heard as a skip, shown
  // as a position ahead of the time played. A pause that waits for the sink to take a block of
  // sound is reported like a seek's arrival; the seek follows it then.
  const bool pausing = !seekTarget_ && pipeline_ != nullptr &&
                       gst_element_set_state(pipeline_.get(), GST_STATE_PAUSED) == GST_STATE_CHANGE_ASYNC;
  if (seekTarget_ || pausing) {
    queuedSeek_ = Seek{position, rate};
    seekTarget_ = position;
    appliedRate_ = rate;
    ended_ = false;
    rewindPending_ = false;
    return true;
  }
  answers_ = 0;  // the seek may ask the server anew
  const gint64 start = static_cast<gint64>(position.count()) * GST_MSECOND;
  const bool done = gst_element_seek(pipeline_.get(), rate, GST_FORMAT_TIME,
                                     static_cast<GstSeekFlags>(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_ACCURATE),
                                     GST_SEEK_TYPE_SET, start, GST_SEEK_TYPE_NONE, GST_CLOCK_TIME_NONE);
  if (done) {
    appliedRate_ = rate;
    ended_ = false;
    rewindPending_ = false;
    seekTarget_ = position;
  } else {
    char line[96];
    std::snprintf(line, sizeof line, "media engine: the stream refused a seek to %lld ms at rate %.2f",
                  static_cast<long long>(position.count()), rate);
    platform::printDiagnostic(line);
    if (wantPlaying_ && !buffering_) setState(GST_STATE_PLAYING);  // on from where it was
  }
  return done;
}

void GstMediaEngine::startPlaying() {
  if (ended_ || rewindPending_)
    seekTo(Milliseconds{0}, rate_);
  else if (rate_ != appliedRate_)
    seekTo(position(), rate_);
  if (!buffering_ && !seekTarget_) setState(GST_STATE_PLAYING);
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
  rewindPending_ = true;
  // A seek asked for before the stop is void: playing resumes from the beginning.
  queuedSeek_.reset();
}

void GstMediaEngine::setVolume(double volume) {
  volume_ = std::clamp(volume, 0.0, 1.0);
  if (pipeline_ != nullptr) g_object_set(pipeline_.get(), "volume", volume_, nullptr);
}

void GstMediaEngine::seek(Milliseconds position) {
  if (pipeline_ != nullptr && prerolled_) seekTo(position, appliedRate_);
}

Milliseconds GstMediaEngine::position() const {
  // Stopped: at the beginning, though a seek made before the stop may still be on its way.
  if (rewindPending_) return Milliseconds{0};
  if (seekTarget_) return *seekTarget_;
  if (pipeline_ == nullptr) return Milliseconds{0};
  gint64 nanoseconds = 0;
  if (gst_element_query_position(pipeline_.get(), GST_FORMAT_TIME, &nanoseconds) && nanoseconds >= 0)
    lastPosition_ = Milliseconds{nanoseconds / GST_MSECOND};
  return lastPosition_;
}

}  // namespace

void initGstreamer() {
  static std::once_flag once;
  std::call_once(once, [] { gst_init(nullptr, nullptr); });
}

std::shared_ptr<platform::MediaEngine> makeGstMediaEngine(const GstEngineOptions& options) {
  auto engine = std::make_shared<GstMediaEngine>(options);
  engine->prepareSoon();
  return engine;
}

}  // namespace sonavel::desktop
