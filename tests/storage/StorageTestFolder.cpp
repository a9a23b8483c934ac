/*
 * Puts files into a test's scratch folder and reads back what a save left there.
 */
#include "StorageTestFolder.h"

#include <QDir>
#include <QFile>

namespace storagetest {

QString StorageTest::WriteFile(const QString& name, const fixture::Bytes& bytes) const {
  QFile file(PathOf(name));
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
  // The QFile closes on return, so the bytes are written out before the caller uses the path.
  return file.fileName();
}

fixture::Bytes StorageTest::ReadFile(const QString& path) {
  QFile file(path);
  // A file that cannot be opened reads as empty.
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  return fixture::Bytes(bytes.begin(), bytes.end());
}

QStringList StorageTest::Names() const {
  return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

}  // namespace storagetest
