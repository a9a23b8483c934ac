#pragma once
// A window test with a scratch folder of its own for the files it writes and
// reads back; the folder goes with the test.
#include <QString>
#include <QTemporaryDir>

#include "ByteHelpers.h"
#include "UiTest.h"

namespace uitest {

class ScratchFilesTest : public UiTest {
 protected:
  void SetUp() override;

  QString PathOf(const QString& name) const { return dir_.filePath(name); }
  // Writes the bytes to `name` in the scratch folder and returns its path.
  QString WriteFile(const QString& name, const fixture::Bytes& bytes) const;
  // The bytes of the file at `path`; none when it cannot be opened.
  static fixture::Bytes ReadFile(const QString& path);

 private:
  QTemporaryDir dir_;
};

}  // namespace uitest
