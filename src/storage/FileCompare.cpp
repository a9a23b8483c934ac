#include "FileCompare.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace storage {
namespace {

// A read's runs are at most this long, however large the file.
constexpr std::size_t LongestRun = 1 << 18;

// Closes the descriptor on every way out.
struct OpenedFile {
  int Fd;
  ~OpenedFile() { ::close(Fd); }
};

// Walks the known runs alongside what is read from the file.
class RunCursor {
 public:
  explicit RunCursor(const ByteRuns& known) : runs_(known.Runs()) {}
  // False at the first byte that differs.
  bool Matches(std::span<const std::uint8_t> read) {
    while (!read.empty()) {
      const std::span<const std::uint8_t> run = runs_[run_].subspan(offset_);
      const std::size_t taken = std::min(run.size(), read.size());
      if (std::memcmp(run.data(), read.data(), taken) != 0) return false;
      read = read.subspan(taken);
      offset_ += taken;
      if (offset_ == runs_[run_].size()) ++run_, offset_ = 0;
    }
    return true;
  }

 private:
  const std::vector<std::span<const std::uint8_t>>& runs_;
  std::size_t run_ = 0, offset_ = 0;
};

}  // namespace

FileCompared CompareWithFile(const QString& path, const ByteRuns& known) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return errno == ENOENT || errno == ENOTDIR ? FileCompared::Missing : FileCompared::CannotRead;
  const OpenedFile file{fd};
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) return FileCompared::CannotRead;
  if (static_cast<std::uint64_t>(status.st_size) != known.size()) return FileCompared::Differs;
  // One byte more than is known, so that a file grown since the fstat shows.
  std::vector<std::uint8_t> run(std::min(known.size() + 1, LongestRun));
  RunCursor cursor(known);
  std::size_t done = 0;
  for (;;) {
    const std::size_t asked = std::min(run.size(), known.size() + 1 - done);
    const ssize_t got = ::read(fd, run.data(), asked);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return FileCompared::Differs;
    const auto count = static_cast<std::size_t>(got);
    if (done + count > known.size() || !cursor.Matches(std::span(run.data(), count))) return FileCompared::Differs;
    done += count;
    // A short read of a regular file is its end: no further read to find it.
    if (count == 0 || (count < asked && done == known.size()))
      return done == known.size() ? FileCompared::Same : FileCompared::Differs;
  }
}

}  // namespace storage
