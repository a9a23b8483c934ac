#include "Files.h"

#include <QFileInfo>
#include <QString>
#include <istream>
#include <ostream>

#include "model/ByteStream.h"
#include "model/ItemFile.h"
#include "storage/FileReading.h"
#include "storage/ItemFiles.h"
#include "storage/SafeSave.h"
#include "storage/SaveFiles.h"

namespace cli {
namespace {

QString PathText(const std::string& path) {
  return QString::fromLocal8Bit(path.data(), static_cast<qsizetype>(path.size()));
}

// `reason` says what is wrong with the path (storage's ReadResult::Reason).
[[noreturn]] void ReadFailed(const std::string& path, storage::ReadStatus status, std::size_t limit,
                             const QString& reason = {}) {
  const std::string shown = ShownPath(path);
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
  while (console.In.read(buffer, sizeof buffer) || console.In.gcount() > 0) {
    bytes.insert(bytes.end(), buffer, buffer + console.In.gcount());
    if (bytes.size() > limit) ReadFailed("-", storage::ReadStatus::TooLarge, limit);
  }
  if (console.In.bad()) ReadFailed("-", storage::ReadStatus::ReadError, limit);
  return bytes;
}

std::vector<std::uint8_t> ReadBytes(const std::string& path, std::size_t limit, const Console& console) {
  if (IsStandardStream(path)) return ReadStandardInput(limit, console);
  storage::ReadResult read = storage::ReadWholeFile(PathText(path), limit);
  if (read.Status != storage::ReadStatus::Ok) ReadFailed(path, read.Status, limit, read.Reason);
  return std::move(read.Bytes);
}

std::string OutcomeText(const std::string& path, const storage::SaveOutcome& outcome) {
  const std::string reason = outcome.Reason.toStdString();
  if (outcome.Status == storage::SaveStatus::BackupFailed)
    return "could not keep a backup of " + path + " (" + reason + "); nothing was written";
  if (outcome.Status == storage::SaveStatus::FolderSyncFailed)
    return path + " was written, but the disk did not confirm its folder (" + reason + ")";
  return "could not write " + path + " (" + reason + "); the file there is as it was";
}

}  // namespace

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

std::vector<std::uint8_t> ReadDocumentText(const std::string& path, const Console& console) {
  return ReadBytes(path, MaxDocumentSize, console);
}

std::unique_ptr<model::DiabloItem> ReadItem(const std::string& path, const Console& console) {
  if (IsStandardStream(path)) {
    const std::vector<std::uint8_t> bytes = ReadStandardInput(storage::MaxItemFileSize, console);
    model::MemorySource source(bytes);
    return model::ReadItemFile(source);
  }
  storage::ItemFileRead read = storage::ReadItemFileAt(PathText(path));
  if (read.Status != storage::ReadStatus::Ok) ReadFailed(path, read.Status, storage::MaxItemFileSize, read.Reason);
  return std::move(read.Item);
}

void WriteOutput(const std::string& path, std::span<const std::uint8_t> bytes, Replacing replacing,
                 const Console& console) {
  if (IsStandardStream(path)) {
    console.Out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    console.Out.flush();
    if (!console.Out) throw CommandFailure(FileProblem, "writing to standard output failed");
    return;
  }
  const QString target = PathText(path);
  storage::SaveOptions options;
  options.KeepBackup = replacing == Replacing::Save && QFileInfo::exists(target);
  const storage::SaveOutcome outcome = storage::SaveBytes(target, bytes, options);
  if (outcome.Status != storage::SaveStatus::Done) throw CommandFailure(FileProblem, OutcomeText(path, outcome));
}

std::ostream& WriteEditedSave(const std::string& save, const std::string& output, std::span<const std::uint8_t> bytes,
                              bool unchanged, const std::string& unchangedBecause, const Console& console) {
  const std::string target = output.empty() ? save : output;
  if (unchanged && output.empty() && !IsStandardStream(target))
    console.Err << "verdanex-cli: " << unchangedBecause << "; " << target << " is as it was\n";
  else
    WriteOutput(target, bytes, Replacing::Save, console);
  return IsStandardStream(target) ? console.Err : console.Out;
}

}  // namespace cli
