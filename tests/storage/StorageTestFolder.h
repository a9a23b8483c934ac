#pragma once
// A scratch folder for the storage tests.
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "ByteHelpers.h"

namespace storagetest {

class StorageTest : public ::testing::Test {
 protected:
  QString PathOf(const QString& name) const { return dir_.filePath(name); }
  QString WriteFile(const QString& name, const fixture::Bytes& bytes) const;
  static fixture::Bytes ReadFile(const QString& path);
  // The names in the scratch folder, hidden ones too, "backups" included.
  QStringList Names() const;

 private:
  QTemporaryDir dir_;
};

}  // namespace storagetest
