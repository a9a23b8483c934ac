#pragma once
// Reading and writing through storage: whole-file reads with their checks and
// limits, and the safe save (a new file synced and renamed over the old one,
// with a backup when it replaces a save). "-" is standard input or output.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Console.h"
#include "model/DiabloItem.h"
#include "storage/SaveIdentity.h"
#include "storage/SaveLock.h"

namespace cli {

// A JSON document of the largest save is about 15 MB.
inline constexpr std::size_t MaxDocumentSize = 64u << 20;

struct SaveFile {
  std::string Path;
  storage::SaveIdentity Identity;
  std::vector<std::uint8_t> Bytes;
  // Held from the read of a save to be edited until it is written back.
  std::shared_ptr<const storage::SaveLock> Lock = nullptr;
};

// Each throws CommandFailure(FileProblem) saying why the file cannot be read.
SaveFile ReadSave(const std::string& path, const Console& console);
// A save to be changed and written back: locked against our other writers
// first (waiting for one a few seconds, and saying so), then read.
SaveFile ReadSaveToEdit(const std::string& path, const Console& console);
std::vector<std::uint8_t> ReadDocumentText(const std::string& path, const Console& console);
std::unique_ptr<model::DiabloItem> ReadItem(const std::string& path, const Console& console);
// The bytes of a later release's item file, at most an item file's largest size.
std::vector<std::uint8_t> ReadItemRecords(const std::string& path, const Console& console);

enum class Replacing { Save, OtherFile };

// Writes all of `bytes` or nothing; a save that is replaced is locked while
// it is written, and backed up first. Throws CommandFailure(FileProblem) when
// the file could not be written.
void WriteOutput(const std::string& path, std::span<const std::uint8_t> bytes, Replacing replacing,
                 const Console& console);

// Writes an edited save to `output`, or back to `save` when no output was
// given; an edit in place that changed nothing leaves the file (and its
// backups) alone, saying `unchangedBecause`. Written back in place, the save
// must still hold what was read, or nothing is written. Returns the stream the
// edit's report belongs on: standard error when the save went to standard output.
std::ostream& WriteEditedSave(const SaveFile& save, const std::string& output, std::span<const std::uint8_t> bytes,
                              bool unchanged, const std::string& unchangedBecause, const Console& console);

}  // namespace cli
