#pragma once
// Reading a whole file whose size is bounded. A FIFO, a device or a socket is
// refused before a byte is read, so nothing waits on a writer or reads forever.
#include <QString>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace storage {

enum class ReadStatus {
  Ok,
  CannotOpen,  // missing, unreadable, or not a regular file
  TooLarge,    // larger than the limit; read no further than that
  ReadError,   // opened, but a read failed
};

struct ReadResult {
  ReadStatus Status = ReadStatus::CannotOpen;
  std::vector<std::uint8_t> Bytes;  // the whole file when Ok, else empty
  // What is wrong with the path when it could not be opened or read, said of
  // the file: "it is missing", "it is unreadable (Permission denied)", "it is
  // a folder", "it is not a regular file", "reading it failed (...)".
  QString Reason = {};
};

ReadResult ReadWholeFile(const QString& path, std::size_t limit);

}  // namespace storage
