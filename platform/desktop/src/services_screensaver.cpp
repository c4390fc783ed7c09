// Screen-saver inhibition on the session bus:
// https://specifications.freedesktop.org/idle-inhibit-spec/latest/
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QString>
#include <atomic>
#include <optional>
#include <utility>

#include "sonavel/desktop/services_desktop.hpp"

namespace sonavel::desktop {

namespace {

const QString kService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kPath = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString kInterface = QStringLiteral("org.freedesktop.ScreenSaver");

}  // namespace

struct ScreenSaverDisplayRequest::Impl {
  explicit Impl(ScreenSaverOptions chosen) : options(std::move(chosen)) {
    static std::atomic<unsigned> serial{0};
    connectionName = QStringLiteral("sonavel-screensaver-%1").arg(++serial);
  }

  // Connects on first use, so that a program that never asks pays nothing. Without a session bus
  // the connection stays unconnected (the media controls already said so once).
  QDBusConnection& bus() {
    if (!connection) {
      const QString address = QString::fromStdString(options.bus.address);
      connection = address.isEmpty() ? QDBusConnection(connectionName)  // never connected
                                     : QDBusConnection::connectToBus(address, connectionName);
    }
    return *connection;
  }

  QDBusMessage call(const QString& method, const QVariantList& arguments) {
    QDBusMessage message = QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
    message.setArguments(arguments);
    return bus().call(message, QDBus::Block, options.timeoutMs);
  }

  ScreenSaverOptions options;
  QString connectionName;
  std::optional<QDBusConnection> connection;
  int active = 0;
  std::optional<quint32> cookie;
};

ScreenSaverDisplayRequest::ScreenSaverDisplayRequest(ScreenSaverOptions options)
    : impl_(std::make_unique<Impl>(std::move(options))) {}

ScreenSaverDisplayRequest::~ScreenSaverDisplayRequest() {
  if (impl_->cookie) (void)impl_->call(QStringLiteral("UnInhibit"), {*impl_->cookie});
  if (impl_->connection) QDBusConnection::disconnectFromBus(impl_->connectionName);
}

bool ScreenSaverDisplayRequest::requestActive() {
  if (impl_->active > 0) {
    ++impl_->active;
    return true;
  }
  if (!impl_->bus().isConnected()) return false;
  const QDBusReply<quint32> reply =
      impl_->call(QStringLiteral("Inhibit"), {QStringLiteral("sonavel"), QStringLiteral("Playing Bible chapters")});
  if (!reply.isValid()) return false;
  impl_->cookie = reply.value();
  impl_->active = 1;
  return true;
}

void ScreenSaverDisplayRequest::requestRelease() {
  if (impl_->active == 0) return;
  if (--impl_->active > 0) return;
  if (impl_->cookie) (void)impl_->call(QStringLiteral("UnInhibit"), {*impl_->cookie});
  impl_->cookie.reset();
}

}  // namespace sonavel::desktop
