/*
 * Gives window tests raw byte files in a temporary folder; the base fixture is set up first, and a
 * missing folder fails the test before its body runs.
 */
#include "ScratchFiles.h"

#include <QFile>

namespace uitest {

void ScratchFilesTest::SetUp() {
  UiTest::SetUp();
  ASSERT_TRUE(dir_.isValid());
}

QString ScratchFilesTest::WriteFile(const QString& name, const fixture::Bytes& bytes) const {
  QFile out(PathOf(name));
  EXPECT_TRUE(out.open(QIODevice::WriteOnly)) << out.fileName().toStdString();
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
  // The file is closed as `out` goes out of scope.
  return out.fileName();
}

fixture::Bytes ScratchFilesTest::ReadFile(const QString& path) {
  QFile in(path);
  EXPECT_TRUE(in.open(QIODevice::ReadOnly)) << path.toStdString();
  const QByteArray bytes = in.readAll();
  return fixture::Bytes(bytes.begin(), bytes.end());
}

}  // namespace uitest
