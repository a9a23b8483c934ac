/*
 * Reads and writes every file the commands touch, with "-" for the standard streams, and turns
 * each storage failure into a CommandFailure with exit code 3. An edit in place starts with
 * ReadSaveToEdit, which locks the save before reading it, and ends in WriteEditedSave, which
 * replaces the file only if it still holds the bytes that were read. The SaveFile carries the lock
 * between the two. Other output goes through WriteOutput, which takes a lock of its own when it
 * replaces a save.
 */
#include "Files.h"

#include <QFileInfo>
#include <QString>
#include <istream>
#include <ostream>
#include <sys/stat.h>

#include "model/ByteStream.h"
#include "model/ItemFile.h"
#include "storage/FileReading.h"
#include "storage/ItemFiles.h"
#include "storage/SafeSave.h"
#include "storage/SaveFiles.h"

namespace cli {
namespace {

// Command line paths arrive as bytes in the locale's encoding, not necessarily UTF-8.
QString PathText(const std::string& path) {
  return QString::fromLocal8Bit(path.data(), static_cast<qsizetype>(path.size()));
}

// `reason` says what is wrong with the path (storage's ReadResult::Reason).
[[noreturn]] void ReadFailed(const std::string& path, storage::ReadStatus status, std::size_t limit,
                             const QString& reason = {}) {
  const std::string shown = ShownPath(path);
  // CannotOpen leaves the switch for the throw at the end. Ok is listed to cover the enumeration;
  // callers come here only after a failure.
  switch (status) {
    case storage::ReadStatus::TooLarge:
      throw CommandFailure(FileProblem,
                           shown + " is larger than " + std::to_string(limit) + " bytes, too large to be read");
    case storage::ReadStatus::ReadError:
      throw CommandFailure(FileProblem, "cannot read " + shown + ": " +
                                            (reason.isEmpty() ? std::string("reading it failed") : reason.toStdString()));
    case storage::ReadStatus::CannotOpen:
    case storage::ReadStatus::Ok:
      break;
  }
  throw CommandFailure(FileProblem, "cannot open " + shown + ": " + reason.toStdString());
}

// At most `limit` bytes; one more makes the input too large.
std::vector<std::uint8_t> ReadStandardInput(std::size_t limit, const Console& console) {
  std::vector<std::uint8_t> bytes;
  char buffer[65536];
  // read() fails on a short last block although gcount() still counts its bytes, so both are
  // tested. With 70,000 bytes the first pass takes 65,536, the second fails but takes 4,464, and
  // the third gets 0 and ends the loop.
  while (console.In.read(buffer, sizeof buffer) || console.In.gcount() > 0) {
    bytes.insert(bytes.end(), buffer, buffer + console.In.gcount());
    // Tested after each block, so endless input is stopped with at most one buffer more than the
    // limit in memory.
    if (bytes.size() > limit) ReadFailed("-", storage::ReadStatus::TooLarge, limit);
  }
  // The end of the input sets the eof and fail bits as a matter of course; only the bad bit means
  // that reading broke off.
  if (console.In.bad()) ReadFailed("-", storage::ReadStatus::ReadError, limit);
  return bytes;
}

std::vector<std::uint8_t> ReadBytes(const std::string& path, std::size_t limit, const Console& console) {
  if (IsStandardStream(path)) return ReadStandardInput(limit, console);
  storage::ReadResult read = storage::ReadWholeFile(PathText(path), limit);
  if (read.Status != storage::ReadStatus::Ok) ReadFailed(path, read.Status, limit, read.Reason);
  return std::move(read.Bytes);
}

// The messages differ in what is on disk afterwards. After FolderSyncFailed the new bytes are
// there, although the command still fails; the others say that the old file stands.
std::string OutcomeText(const std::string& path, const storage::SaveOutcome& outcome) {
  const std::string reason = outcome.Reason.toStdString();
  if (outcome.Status == storage::SaveStatus::ChangedMeanwhile)
    return path + " changed on disk while it was being edited, perhaps by the game; nothing was written";
  if (outcome.Status == storage::SaveStatus::BackupFailed)
    return "could not keep a backup of " + path + " (" + reason + "); nothing was written";
  if (outcome.Status == storage::SaveStatus::FolderSyncFailed)
    return path + " was written, but the disk did not confirm its folder (" + reason + ")";
  return "could not write " + path + " (" + reason + "); the file there is as it was";
}

// Our other writers of `path` wait for this one, and it for them.
std::shared_ptr<const storage::SaveLock> Lock(const std::string& path, const Console& console) {
  auto lock = std::make_shared<const storage::SaveLock>(PathText(path), storage::LockWait, [&] {
    console.Err << "verdanex-cli: waiting for another program to finish writing " << path << "\n";
  });
  // Only Busy ends the command. The count is divided by 1000 to give the wait in seconds.
  if (lock->Result() == storage::SaveLock::State::Busy)
    throw CommandFailure(FileProblem, path + " is still being written by another program after " +
                                          std::to_string(storage::LockWait.count() / 1000) +
                                          " seconds; nothing was written");
  return lock;
}

void Write(const std::string& path, std::span<const std::uint8_t> bytes, const storage::SaveOptions& options) {
  const storage::SaveOutcome outcome = storage::SaveBytes(PathText(path), bytes, options);
  if (outcome.Status != storage::SaveStatus::Done) throw CommandFailure(FileProblem, OutcomeText(path, outcome));
}

// By the file itself, so that a link to the save counts as the save: a lock
// taken again on it through another name would wait for our own.
bool SameFile(const std::string& a, const std::string& b) {
  struct stat first {}, second {};
  // Equal names count as the same file even when nothing exists there yet. Otherwise both must
  // exist: stat follows links, and device and inode together identify the file behind them.
  return a == b || (::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 &&
                    first.st_dev == second.st_dev && first.st_ino == second.st_ino);
}

}  // namespace

// Reads without a lock, which is enough for commands that only look. Both branches keep to the
// same size limit and fill in the identity.
SaveFile ReadSave(const std::string& path, const Console& console) {
  if (IsStandardStream(path)) {
    std::vector<std::uint8_t> bytes = ReadStandardInput(storage::MaxSaveFileSize, console);
    const storage::SaveIdentity identity = storage::IdentifySave(bytes);
    return {path, identity, std::move(bytes)};
  }
  storage::SaveFileRead read = storage::ReadSaveFile(PathText(path));
  if (read.Status != storage::ReadStatus::Ok) ReadFailed(path, read.Status, storage::MaxSaveFileSize, read.Reason);
  return {path, read.Identity, std::move(read.Bytes)};
}

SaveFile ReadSaveToEdit(const std::string& path, const Console& console) {
  if (IsStandardStream(path)) return ReadSave(path, console);
  // The lock comes before the read, so none of our other writers can replace the save between
  // reading and writing. Moved into the SaveFile, it is held as long as the caller keeps that.
  std::shared_ptr<const storage::SaveLock> lock = Lock(path, console);
  SaveFile save = ReadSave(path, console);
  save.Lock = std::move(lock);
  return save;
}

std::vector<std::uint8_t> ReadDocumentText(const std::string& path, const Console& console) {
  return ReadBytes(path, MaxDocumentSize, console);
}

std::unique_ptr<model::DiabloItem> ReadItem(const std::string& path, const Console& console) {
  // Both sources give the same result type, so the checks below serve files and standard input
  // alike.
  storage::ItemFileRead read = IsStandardStream(path)
                                   ? storage::ItemOfBytes(ReadStandardInput(storage::MaxItemFileSize, console))
                                   : storage::ReadItemFileAt(PathText(path));
  // The status is tested before the item, so that an unreadable file is reported as such and not
  // as an incomplete item.
  if (read.Status != storage::ReadStatus::Ok) ReadFailed(path, read.Status, storage::MaxItemFileSize, read.Reason);
  if (!read.Item)
    throw CommandFailure(FileProblem, ShownPath(path) + " is not a whole item file: " + read.NotWhole +
                                          "; nothing was written");
  return std::move(read.Item);
}

std::vector<std::uint8_t> ReadItemRecords(const std::string& path, const Console& console) {
  return ReadBytes(path, storage::MaxItemFileSize, console);
}

void WriteOutput(const std::string& path, std::span<const std::uint8_t> bytes, Replacing replacing,
                 const Console& console) {
  if (IsStandardStream(path)) {
    console.Out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Buffered output may fail only when it is flushed, on a full disk for instance, so the flush
    // precedes the test.
    console.Out.flush();
    if (!console.Out) throw CommandFailure(FileProblem, "writing to standard output failed");
    return;
  }
  if (replacing == Replacing::OtherFile) return Write(path, bytes, {});
  // A save this replaces is what the lock found there, and must still be that.
  const std::shared_ptr<const storage::SaveLock> lock = Lock(path, console);
  // Read under the lock, to know what is being replaced.
  storage::ReadResult before = storage::ReadWholeFile(PathText(path), storage::MaxSaveFileSize);
  // A file that is too large or fails while being read still exists, so it is backed up too. Only
  // CannotOpen is taken to mean that there is nothing to keep.
  storage::SaveOptions options{.KeepBackup = before.Status != storage::ReadStatus::CannotOpen};
  // After Ok the file must still hold these bytes when it is replaced; after CannotOpen there must
  // still be none. For the other two results the content is not known, so no condition is set.
  if (before.Status == storage::ReadStatus::Ok || before.Status == storage::ReadStatus::CannotOpen)
    options.Unchanged = storage::OnDisk{before.Status == storage::ReadStatus::Ok, before.Bytes};
  Write(path, bytes, options);
}

// Writes the result of an edit and returns the stream for the command's own messages. For an edit
// in place, `save` should come from ReadSaveToEdit, because no lock is taken here.
std::ostream& WriteEditedSave(const SaveFile& save, const std::string& output, std::span<const std::uint8_t> bytes,
                              bool unchanged, const std::string& unchangedBecause, const Console& console) {
  // Without an output the save goes back where it came from: a file is replaced, and standard
  // input is answered on standard output.
  const std::string target = output.empty() ? save.Path : output;
  const bool inPlace = !IsStandardStream(target) && !IsStandardStream(save.Path) && SameFile(target, save.Path);
  // Only an edit in place may skip the write. With another target, even an unchanged save is
  // written, since the caller asked for that file.
  if (unchanged && inPlace)
    console.Err << "verdanex-cli: " << unchangedBecause << "; " << target << " is as it was\n";
  else if (inPlace)
    Write(target, bytes, {.KeepBackup = true, .Unchanged = storage::OnDisk{true, save.Bytes}});
  else
    WriteOutput(target, bytes, Replacing::Save, console);
  // When the save itself goes to standard output, messages must go elsewhere or they would end up
  // among its bytes.
  return IsStandardStream(target) ? console.Err : console.Out;
}

}  // namespace cli
