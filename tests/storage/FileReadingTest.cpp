// Whole-file reads: only regular files are read, never past the limit, and a
// failed read is a failure.
#include <QDir>
#include <QFile>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "ItemFileBuilder.h"
#include "StorageTestFolder.h"
#include "storage/FileReading.h"
#include "storage/ItemFiles.h"
#include "storage/SaveIdentity.h"

using storage::ReadStatus;
using storagetest::StorageTest;

namespace {

// Adds to the scratch folder what an ordinary write can't make there: a socket and files of any
// size. It holds one descriptor, so a test binds one socket at most.
class FileReadingTest : public StorageTest {
 protected:
  // A socket bound to a name in the scratch folder; closed with the test.
  QString BindSocket(const QString& name) {
    socket_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(PathOf(name));
    // The path has to leave room for a closing zero, which the zeroed address already holds. A
    // path that doesn't fit gives an empty name.
    if (path.size() >= static_cast<int>(sizeof address.sun_path)) return {};
    std::copy(path.begin(), path.end(), address.sun_path);
    // It is bind that makes the name appear in the folder. EXPECT is used since the ASSERT macros
    // return without a value and so can't stand in a function that returns one.
    EXPECT_EQ(::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    return PathOf(name);
  }
  void TearDown() override {
    // The descriptor stays at -1 in tests that bind no socket, and then there is nothing to close.
    if (socket_ >= 0) ::close(socket_);
  }

  // A file of `size` bytes that takes no room on disk.
  QString Sparse(const QString& name, qint64 size) {
    QFile file(PathOf(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    // Growing the file sets its length without writing data, which lets a test ask for a terabyte.
    EXPECT_TRUE(file.resize(size));
    return file.fileName();
  }

 private:
  int socket_ = -1;
};

// Opening a FIFO for reading normally waits for a writer, so a reader that did just that would
// hang here and not merely fail.
TEST_F(FileReadingTest, EachKindOfFileGetsItsStatus) {
  const QString fifo = PathOf("pipe.d2s");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  QDir().mkdir(PathOf("folder.d2s"));
  struct Case {
    const char* what;
    QString path;
    std::size_t limit;
    ReadStatus expected;
  };
  // The limit is inclusive: with a limit of 10, ten bytes are read and eleven are too many. The
  // sparse file is 2^40 bytes, far more than could be read into memory. /proc/self/mem opens, but
  // its first bytes belong to no mapped memory, so the failure comes from the read and not from
  // the open.
  const Case cases[] = {
      {"a regular file", WriteFile("hero.d2s", {1, 2, 3}), 10, ReadStatus::Ok},
      {"an empty file", WriteFile("empty.d2s", {}), 10, ReadStatus::Ok},
      {"a file of the limit", WriteFile("ten.d2s", fixture::Bytes(10, 7)), 10, ReadStatus::Ok},
      {"a file one past the limit", WriteFile("eleven.d2s", fixture::Bytes(11, 7)), 10, ReadStatus::TooLarge},
      {"a huge sparse file", Sparse("huge.d2s", qint64{1} << 40), storage::MaxSaveFileSize, ReadStatus::TooLarge},
      {"a missing file", PathOf("missing.d2s"), 10, ReadStatus::CannotOpen},
      {"a folder", PathOf("folder.d2s"), 10, ReadStatus::CannotOpen},
      {"a FIFO with no writer", fifo, 10, ReadStatus::CannotOpen},
      {"a device that never ends", "/dev/zero", 10, ReadStatus::CannotOpen},
      {"a socket", BindSocket("socket.d2s"), 10, ReadStatus::CannotOpen},
      {"a file that opens but cannot be read", "/proc/self/mem", 10, ReadStatus::ReadError},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const storage::ReadResult read = storage::ReadWholeFile(c.path, c.limit);
    EXPECT_EQ(read.Status, c.expected);
    // No partial content may come with a failure. An empty file has no bytes either but is Ok, so
    // a caller must go by the status.
    if (c.expected != ReadStatus::Ok) {
      EXPECT_TRUE(read.Bytes.empty());
    }
  }
  EXPECT_EQ(storage::ReadWholeFile(PathOf("hero.d2s"), 10).Bytes, (fixture::Bytes{1, 2, 3}));
}

TEST_F(FileReadingTest, TheLargestSaveIsReadAndOneByteMoreIsNot) {
  // The sum comes to 1,770,136 bytes. It is spelled out here so that a change to the constant has
  // to be made in both places.
  EXPECT_EQ(storage::MaxSaveFileSize, 581u + 84u + 65535u * 27u + 26u);
  const fixture::Bytes largest(storage::MaxSaveFileSize, 0x11);
  // The filler is no save at all: this read looks at size and kind, not at content.
  EXPECT_EQ(storage::ReadWholeFile(WriteFile("largest.d2s", largest), storage::MaxSaveFileSize).Bytes, largest);
  fixture::Bytes larger = largest;
  larger.push_back(0);
  EXPECT_EQ(storage::ReadWholeFile(WriteFile("larger.d2s", larger), storage::MaxSaveFileSize).Status,
            ReadStatus::TooLarge);
}

TEST_F(FileReadingTest, ItemFilesHaveTheSameChecksAndTheirOwnLimit) {
  const QString fifo = PathOf("pipe.item");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  fixture::Raw raw;
  raw.fill(0x40);
  const storage::ItemFileRead read = storage::ReadItemFileAt(WriteFile("axe.item", fixture::ItemFile(raw, 2, 1, "Axe")));
  // ASSERT stops the test here, because the lines below follow the pointer to the item.
  ASSERT_EQ(read.Status, ReadStatus::Ok);
  EXPECT_EQ(read.Item->Description, "Axe");
  EXPECT_EQ(read.Item->Rows, 2);

  EXPECT_EQ(storage::ReadItemFileAt(fifo).Status, ReadStatus::CannotOpen);
  // These two files stand on either side of the limit: one byte past it is refused, the limit
  // itself is read.
  EXPECT_EQ(storage::ReadItemFileAt(Sparse("big.item", storage::MaxItemFileSize + 1)).Status, ReadStatus::TooLarge);
  EXPECT_EQ(storage::ReadItemFileAt(Sparse("full.item", storage::MaxItemFileSize)).Status, ReadStatus::Ok);
  // A failed read leaves no item, so the pointer must not be followed before the status is
  // checked.
  EXPECT_EQ(storage::ReadItemFileAt("/proc/self/mem").Item, nullptr);
}

}  // namespace
