// MPRIS2 player on the session bus: https://specifications.freedesktop.org/mpris-spec/latest/
// The exported object and its bus connection live on a thread of their own ("sonavel-mpris"); the UI
// thread hands each model change over as a copy, and the bus thread compares it with what the bus
// was last shown, so that PropertiesChanged names exactly what changed. Position is asked of the
// UI thread, where the player lives, each time a client reads it.
#include "sonavel/desktop/mpris_service.hpp"

#include "handover.hpp"
#include "sonavel/platform/async.hpp"
#include "sonavel/platform/diagnostics.hpp"

#include <unistd.h>

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QVariantMap>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <exception>
#include <future>
#include <mutex>
#include <optional>
#include <utility>

namespace sonavel::desktop {

namespace p = sonavel::platform;

namespace mpris_detail {

const QString kObjectPath = QStringLiteral("/org/mpris/MediaPlayer2");
const QString kPlayerInterface = QStringLiteral("org.mpris.MediaPlayer2.Player");
const QString kPropertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
const QString kServiceName = QStringLiteral("org.mpris.MediaPlayer2.sonavel");

// How long a Position read waits for the UI thread. One that does not answer in time (busy, or
// itself waiting for the bus thread while the service stops) gets the last position read instead.
constexpr std::chrono::milliseconds kPositionWait{250};

// Where playback stands, asked of the UI thread; none when it did not answer in time.
using PositionReader = std::function<std::optional<p::Milliseconds>()>;

// What the bus shows of the model, copied on the UI thread.
struct PlayerState {
  QString status = QStringLiteral("Stopped");
  bool canPlay = false;
  bool canPause = false;
  bool canNext = false;
  bool canPrevious = false;
  QString title;
  QString artist;
  // The chapter's length in microseconds, as MPRIS counts time; -1 while unknown.
  qlonglong length = -1;
  double rate = 1.0;
  // 0.0 to 1.0.
  double volume = 1.0;
};

// MPRIS knows three states; a chapter being opened or buffered counts as paused, a closed one as
// stopped.
QString statusName(p::MediaPlaybackStatus status) {
  switch (status) {
    case p::MediaPlaybackStatus::Playing: return QStringLiteral("Playing");
    case p::MediaPlaybackStatus::Paused:
    case p::MediaPlaybackStatus::Changing: return QStringLiteral("Paused");
    case p::MediaPlaybackStatus::Closed:
    case p::MediaPlaybackStatus::Stopped: break;
  }
  return QStringLiteral("Stopped");
}

PlayerState snapshot(const p::SystemMediaTransportControls& controls) {
  PlayerState state;
  state.status = statusName(controls.PlaybackStatus());
  state.canPlay = controls.IsPlayEnabled();
  state.canPause = controls.IsPauseEnabled();
  state.canNext = controls.IsNextEnabled();
  state.canPrevious = controls.IsPreviousEnabled();
  // const access to the display updater: the model only offers it non-const, and reading the shown
  // properties changes nothing.
  auto& updater = const_cast<p::SystemMediaTransportControls&>(controls).DisplayUpdater();
  state.title = QString::fromStdString(updater.shown().Title);
  state.artist = QString::fromStdString(updater.shown().Artist);
  if (const auto& length = controls.EndTime()) state.length = std::chrono::microseconds(*length).count();
  state.rate = controls.PlaybackRate();
  state.volume = controls.Volume();
  return state;
}

// The exported object; lives on the bus thread together with its adaptors.
class MprisObject final : public QObject {
  Q_OBJECT

 public:
  MprisObject(p::SystemMediaTransportControls& controls, std::function<void()> raise, PositionReader readPosition,
              double slowest, double fastest)
      : minimumRate(slowest),
        maximumRate(fastest),
        controls_(controls),
        raise_(std::move(raise)),
        readPosition_(std::move(readPosition)) {}

  // Joins the bus at `address` and takes the player's name. Runs on the bus thread. On failure
  // `error` says why.
  bool join(const QString& address, QString& busName, QString& error);
  // Gives the name back and closes the connection. Runs on the bus thread.
  void leave();

  // Shows `next` on the bus, with one PropertiesChanged for whatever differs from before.
  void apply(const PlayerState& next);
  // Queues `next` to be applied on the bus thread, in order; called on the UI thread. The states
  // cross in a queue under a std::mutex, not inside the queued call.
  void post(PlayerState next);
  // A press from the bus; dropped when the button is disabled, as MPRIS asks.
  void press(p::SystemMediaTransportControlsButton button);
  void raiseWindow() const {
    if (raise_) raise_();
  }

  const PlayerState& state() const noexcept { return state_; }
  QVariantMap metadata() const;
  // The rates the program offers (MprisOptions).
  const double minimumRate;
  const double maximumRate;
  // In microseconds.
  qlonglong position();

 private:
  void applyPosted();

  std::mutex postedMutex_;
  std::deque<PlayerState> posted_;  // guarded by postedMutex_
  p::SystemMediaTransportControls& controls_;
  std::function<void()> raise_;
  PositionReader readPosition_;
  p::Milliseconds lastPosition_{0};
  QDBusConnection connection_{QString()};
  QString connectionName_;
  QString busName_;
  PlayerState state_;
  // Numbers the chapters shown, for track ids that differ from one chapter to the next.
  quint64 track_ = 0;
};

class RootAdaptor final : public QDBusAbstractAdaptor {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2")
  Q_PROPERTY(bool CanQuit READ canQuit)
  Q_PROPERTY(bool CanRaise READ canRaise)
  Q_PROPERTY(bool HasTrackList READ hasTrackList)
  Q_PROPERTY(QString Identity READ identity)
  Q_PROPERTY(QString DesktopEntry READ desktopEntry)
  Q_PROPERTY(QStringList SupportedUriSchemes READ supportedUriSchemes)
  Q_PROPERTY(QStringList SupportedMimeTypes READ supportedMimeTypes)

 public:
  explicit RootAdaptor(MprisObject* owner) : QDBusAbstractAdaptor(owner), owner_(owner) {}

  bool canQuit() const { return false; }
  bool canRaise() const { return true; }
  bool hasTrackList() const { return false; }
  QString identity() const { return QStringLiteral("Sonavel"); }
  QString desktopEntry() const { return QStringLiteral("sonavel"); }
  QStringList supportedUriSchemes() const { return {}; }
  QStringList supportedMimeTypes() const { return {}; }

 public Q_SLOTS:
  void Raise() { owner_->raiseWindow(); }
  // The program is closed from its own window only.
  void Quit() {}

 private:
  MprisObject* owner_;
};

class PlayerAdaptor final : public QDBusAbstractAdaptor {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2.Player")
  Q_PROPERTY(QString PlaybackStatus READ playbackStatus)
  Q_PROPERTY(double Rate READ rate)
  Q_PROPERTY(double MinimumRate READ minimumRate)
  Q_PROPERTY(double MaximumRate READ maximumRate)
  Q_PROPERTY(QVariantMap Metadata READ metadata)
  Q_PROPERTY(double Volume READ volume)
  Q_PROPERTY(qlonglong Position READ position)
  Q_PROPERTY(bool CanGoNext READ canGoNext)
  Q_PROPERTY(bool CanGoPrevious READ canGoPrevious)
  Q_PROPERTY(bool CanPlay READ canPlay)
  Q_PROPERTY(bool CanPause READ canPause)
  Q_PROPERTY(bool CanSeek READ canSeek)
  Q_PROPERTY(bool CanControl READ canControl)

 public:
  explicit PlayerAdaptor(MprisObject* owner) : QDBusAbstractAdaptor(owner), owner_(owner) {}

  QString playbackStatus() const { return owner_->state().status; }
  double rate() const { return owner_->state().rate; }
  double minimumRate() const { return owner_->minimumRate; }
  double maximumRate() const { return owner_->maximumRate; }
  QVariantMap metadata() const { return owner_->metadata(); }
  // The bus reads the volume set in the program's window; it cannot set it.
  double volume() const { return owner_->state().volume; }
  qlonglong position() const { return owner_->position(); }
  bool canGoNext() const { return owner_->state().canNext; }
  bool canGoPrevious() const { return owner_->state().canPrevious; }
  bool canPlay() const { return owner_->state().canPlay; }
  bool canPause() const { return owner_->state().canPause; }
  bool canSeek() const { return false; }
  bool canControl() const { return true; }

 Q_SIGNALS:
  // Part of the interface; never sent, since the bus cannot seek (CanSeek is false).
  void Seeked(qlonglong position);

 public Q_SLOTS:
  void Play() { owner_->press(p::SystemMediaTransportControlsButton::Play); }
  void Pause() { owner_->press(p::SystemMediaTransportControlsButton::Pause); }
  void PlayPause() {
    const bool playing = owner_->state().status == QStringLiteral("Playing");
    owner_->press(playing ? p::SystemMediaTransportControlsButton::Pause : p::SystemMediaTransportControlsButton::Play);
  }
  void Next() { owner_->press(p::SystemMediaTransportControlsButton::Next); }
  void Previous() { owner_->press(p::SystemMediaTransportControlsButton::Previous); }
  // Stopping, seeking and opening addresses are not offered to the desktop.
  void Stop() {}
  void Seek(qlonglong offset) { (void)offset; }
  void SetPosition(const QDBusObjectPath& trackId, qlonglong position) {
    (void)trackId;
    (void)position;
  }
  void OpenUri(const QString& uri) { (void)uri; }

 private:
  MprisObject* owner_;
};

bool MprisObject::join(const QString& address, QString& busName, QString& error) {
  static std::atomic<unsigned> serial{0};
  connectionName_ = QStringLiteral("sonavel-mpris-%1").arg(++serial);
  connection_ = QDBusConnection::connectToBus(address, connectionName_);
  if (!connection_.isConnected()) {
    error = connection_.lastError().message();
    if (error.isEmpty()) error = QStringLiteral("cannot connect");
    QDBusConnection::disconnectFromBus(connectionName_);
    return false;
  }
  new RootAdaptor(this);
  new PlayerAdaptor(this);
  if (!connection_.registerObject(kObjectPath, this, QDBusConnection::ExportAdaptors)) {
    error = QStringLiteral("cannot export %1").arg(kObjectPath);
    QDBusConnection::disconnectFromBus(connectionName_);
    return false;
  }
  // A second running copy takes a name of its own, as MPRIS suggests.
  QString name = kServiceName;
  if (!connection_.registerService(name)) {
    name = kServiceName + QStringLiteral(".instance%1").arg(static_cast<qint64>(::getpid()));
    if (!connection_.registerService(name)) {
      error = connection_.lastError().message();
      if (error.isEmpty()) error = QStringLiteral("cannot take the name %1").arg(name);
      connection_.unregisterObject(kObjectPath);
      QDBusConnection::disconnectFromBus(connectionName_);
      return false;
    }
  }
  busName = busName_ = name;
  return true;
}

void MprisObject::leave() {
  // Released before the connection closes, so that a successor can take the name at once.
  if (!busName_.isEmpty()) connection_.unregisterService(busName_);
  connection_.unregisterObject(kObjectPath);
  QDBusConnection::disconnectFromBus(connectionName_);
  connection_ = QDBusConnection(QString());
}

QVariantMap MprisObject::metadata() const {
  QVariantMap map;
  if (state_.title.isEmpty() && state_.artist.isEmpty()) return map;
  // Track ids stay outside /org/mpris, which MPRIS reserves for itself.
  map.insert(QStringLiteral("mpris:trackid"),
             QVariant::fromValue(QDBusObjectPath(QStringLiteral("/sonavel/chapter/%1").arg(track_))));
  map.insert(QStringLiteral("xesam:title"), state_.title);
  map.insert(QStringLiteral("xesam:artist"), state_.artist.isEmpty() ? QStringList() : QStringList{state_.artist});
  if (state_.length >= 0) map.insert(QStringLiteral("mpris:length"), state_.length);
  return map;
}

void MprisObject::post(PlayerState next) {
  {
    std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(next));
  }
  handover::invoke(
      this, [this] { applyPosted(); }, Qt::QueuedConnection);
}

void MprisObject::applyPosted() {
  PlayerState next;
  {
    std::lock_guard lock(postedMutex_);
    if (posted_.empty()) return;
    next = std::move(posted_.front());
    posted_.pop_front();
  }
  apply(next);
}

qlonglong MprisObject::position() {
  if (readPosition_) {
    if (const auto read = readPosition_()) lastPosition_ = *read;
  }
  return std::chrono::microseconds(lastPosition_).count();
}

void MprisObject::apply(const PlayerState& next) {
  QVariantMap changed;
  const auto compare = [&changed](auto& shown, const auto& wanted, const char* property) {
    if (shown == wanted) return;
    shown = wanted;
    changed.insert(QString::fromLatin1(property), QVariant::fromValue(wanted));
  };
  compare(state_.status, next.status, "PlaybackStatus");
  compare(state_.canPlay, next.canPlay, "CanPlay");
  compare(state_.canPause, next.canPause, "CanPause");
  compare(state_.canNext, next.canNext, "CanGoNext");
  compare(state_.canPrevious, next.canPrevious, "CanGoPrevious");
  compare(state_.rate, next.rate, "Rate");
  compare(state_.volume, next.volume, "Volume");
  // A new title or artist is a new chapter; a length that becomes known keeps the chapter's id.
  const bool newChapter = state_.title != next.title || state_.artist != next.artist;
  if (newChapter || state_.length != next.length) {
    state_.title = next.title;
    state_.artist = next.artist;
    state_.length = next.length;
    if (newChapter) ++track_;
    changed.insert(QStringLiteral("Metadata"), metadata());
  }
  if (changed.isEmpty()) return;
  QDBusMessage signal =
      QDBusMessage::createSignal(kObjectPath, kPropertiesInterface, QStringLiteral("PropertiesChanged"));
  signal << kPlayerInterface << changed << QStringList();
  connection_.send(signal);
}

void MprisObject::press(p::SystemMediaTransportControlsButton button) {
  bool enabled = false;
  switch (button) {
    case p::SystemMediaTransportControlsButton::Play: enabled = state_.canPlay; break;
    case p::SystemMediaTransportControlsButton::Pause: enabled = state_.canPause; break;
    case p::SystemMediaTransportControlsButton::Next: enabled = state_.canNext; break;
    case p::SystemMediaTransportControlsButton::Previous: enabled = state_.canPrevious; break;
    default: break;
  }
  if (!enabled) return;
  // An exception must not unwind through the Qt event loop of the bus thread.
  try {
    controls_.PressButton(button);
  } catch (...) {
    p::printDiagnostic("a media-control press failed: " + p::describeException(std::current_exception()));
  }
}

}  // namespace mpris_detail

struct MprisService::Impl {
  explicit Impl(p::SystemMediaTransportControls& model) : controls(model) {}

  p::SystemMediaTransportControls& controls;
  // Lives on the UI thread: Raise hands the callback over to it.
  std::unique_ptr<QObject> uiContext = std::make_unique<QObject>();
  QThread thread;
  mpris_detail::MprisObject* object = nullptr;  // lives on `thread`
  bool connected = false;
  std::string busName;

  void stop() {
    if (thread.isRunning()) {
      // The object goes on its own thread (deferred deletes run as the thread ends), so that its
      // adaptors see it go there.
      handover::invoke(
          object,
          [target = object, joined = connected] {
            if (joined) target->leave();
            target->deleteLater();
          },
          Qt::BlockingQueuedConnection);
      thread.quit();
      thread.wait();
    } else {
      delete object;
    }
    object = nullptr;
    connected = false;
  }
};

std::shared_ptr<MprisService> MprisService::start(p::SystemMediaTransportControls& controls, MprisOptions options) {
  auto impl = std::make_unique<Impl>(controls);
  std::function<void()> raise;
  if (options.raise) {
    raise = [context = impl->uiContext.get(), callback = std::move(options.raise)] {
      handover::invoke(context, callback, Qt::QueuedConnection);
    };
  }
  // Runs the model's position reader on the UI thread and waits a little for its answer.
  mpris_detail::PositionReader readPosition = [context = impl->uiContext.get(),
                                               &controls]() -> std::optional<p::Milliseconds> {
    auto answer = std::make_shared<std::promise<p::Milliseconds>>();
    std::future<p::Milliseconds> answered = answer->get_future();
    handover::invoke(
        context,
        [answer, &controls] {
          try {
            answer->set_value(controls.Position());
          } catch (...) {
            answer->set_exception(std::current_exception());
          }
        },
        Qt::QueuedConnection);
    if (answered.wait_for(mpris_detail::kPositionWait) != std::future_status::ready) return std::nullopt;
    try {
      return answered.get();
    } catch (...) {
      return std::nullopt;
    }
  };
  impl->object = new mpris_detail::MprisObject(controls, std::move(raise), std::move(readPosition), options.minimumRate,
                                               options.maximumRate);
  const SessionBusAddress& bus = options.bus;
  if (bus.address.empty()) {
    impl->stop();
    p::printDiagnostic("the media controls are not available: " + bus.missing);
    return std::shared_ptr<MprisService>(new MprisService(std::move(impl)));
  }
  impl->thread.setObjectName(QStringLiteral("sonavel-mpris"));
  impl->object->moveToThread(&impl->thread);
  impl->thread.start();

  const QString address = QString::fromStdString(bus.address);
  QString name;
  QString error;
  bool joined = false;
  handover::invoke(
      impl->object, [&] { joined = impl->object->join(address, name, error); }, Qt::BlockingQueuedConnection);
  if (joined) {
    impl->connected = true;
    impl->busName = name.toStdString();
  } else {
    impl->stop();
    p::printDiagnostic("the media controls are not available: the session bus cannot be joined: " +
                       error.simplified().toStdString());
  }
  return std::shared_ptr<MprisService>(new MprisService(std::move(impl)));
}

MprisService::MprisService(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

MprisService::~MprisService() { impl_->stop(); }

void MprisService::controlsChanged(const p::SystemMediaTransportControls& controls) {
  if (!impl_->connected) return;
  impl_->object->post(mpris_detail::snapshot(controls));
}

bool MprisService::connected() const noexcept { return impl_->connected; }

const std::string& MprisService::busName() const noexcept { return impl_->busName; }

}  // namespace sonavel::desktop

#include "mpris_service.moc"
