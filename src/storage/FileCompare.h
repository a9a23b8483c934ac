#pragma once
// Whether a file still holds bytes kept in memory, read run by run and
// compared with the runs they are held in, so that neither side is copied whole.
#include <QString>

#include "ByteRuns.h"

namespace storage {

enum class FileCompared {
  Same,       // the file holds exactly the bytes known
  Differs,    // other bytes, another size, or a read that failed
  Missing,    // no file at the path
  CannotRead, // something there that cannot be opened, or no regular file
};

// Non-blocking, so that a FIFO put in the file's place answers at once.
FileCompared CompareWithFile(const QString& path, const ByteRuns& known);

}  // namespace storage
