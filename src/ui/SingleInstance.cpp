#include "SingleInstance.h"

#include <QDataStream>
#include <QLocalSocket>
#include <QRegularExpression>
#include <unistd.h>

namespace ui {
namespace {

constexpr int kWaitMs = 3000;
// The running instance says it took the files; without that the handover failed.
constexpr char kTaken = 'k';

QString DisplayName() {
  for (const char* variable : {"WAYLAND_DISPLAY", "DISPLAY"}) {
    const QString display = qEnvironmentVariable(variable);
    if (!display.isEmpty()) return display;
  }
  return QStringLiteral("none");
}

}  // namespace

QString SingleInstance::KeyForThisDisplay() {
  const QString chosen = qEnvironmentVariable("VERDANEX_INSTANCE_KEY");
  if (!chosen.isEmpty()) return chosen;
  // A socket's name is a file name: no slashes or colons in it.
  QString display = DisplayName();
  display.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]")), QStringLiteral("_"));
  return QStringLiteral("verdanex-%1-%2").arg(::getuid()).arg(display);
}

SingleInstance::SingleInstance(QString key) : key_(std::move(key)) {
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::TakeConnection);
}

bool SingleInstance::HandOver(const QStringList& files) {
  QLocalSocket socket;
  socket.connectToServer(key_);
  if (!socket.waitForConnected(kWaitMs)) return false;
  QByteArray message;
  QDataStream out(&message, QIODevice::WriteOnly);
  out << files;
  socket.write(message);
  if (!socket.waitForBytesWritten(kWaitMs)) return false;
  // The answer comes once the files are taken, not once they are open.
  while (socket.bytesAvailable() == 0)
    if (!socket.waitForReadyRead(kWaitMs)) return false;
  return socket.read(1) == QByteArray(1, kTaken);
}

bool SingleInstance::Listen() {
  if (server_.listen(key_)) return true;
  // A socket left by an instance that was killed: nobody answered on it.
  if (server_.serverError() != QAbstractSocket::AddressInUseError) return false;
  QLocalServer::removeServer(key_);
  return server_.listen(key_);
}

void SingleInstance::TakeConnection() {
  while (QLocalSocket* socket = server_.nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
      QDataStream in(socket);
      in.startTransaction();
      QStringList files;
      in >> files;
      if (!in.commitTransaction()) return;  // the rest is still on its way
      socket->write(QByteArray(1, kTaken));
      socket->flush();
      socket->disconnectFromServer();
      if (OnFiles) OnFiles(files);
    });
  }
}

}  // namespace ui
