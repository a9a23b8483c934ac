#pragma once
// One program per user and display. The first start listens on a local socket
// named after both; a later start hands its files to it and ends, and the
// running one opens them and comes to the front.
#include <QLocalServer>
#include <QString>
#include <QStringList>
#include <functional>

namespace ui {

class SingleInstance final : public QObject {
  Q_OBJECT
 public:
  // "verdanex-<user id>-<display>"; VERDANEX_INSTANCE_KEY, when set, in its place.
  static QString KeyForThisDisplay();

  explicit SingleInstance(QString key);

  // True when a running instance took `files` (none: it only comes to the front).
  bool HandOver(const QStringList& files);
  // Becomes the instance others hand their files to. False when the socket
  // cannot be made; the program then runs on its own.
  bool Listen();

  // The files another start handed over; they arrive in the order given.
  std::function<void(const QStringList& files)> OnFiles;

 private:
  void TakeConnection();
  QString key_;
  QLocalServer server_;
};

}  // namespace ui
