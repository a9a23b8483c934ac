/*
 * Turns a save's bytes into the record type its identity calls for, and such a record back into
 * bytes. OpenImage decides what may be opened at all: it refuses or warns by the kind of save and
 * by whether the command reads or edits, so a command holding an image is past those checks. An
 * edit then goes through EncodeEditedImage, and ImageOfBytes reads the result back for comparison.
 * Each function handles the version-96 and mask records by name and leaves the first-release
 * record as the remaining case.
 */
#include "SaveImage.h"

#include <ostream>

#include "model/ByteStream.h"
#include "storage/CutShort.h"

namespace cli {
namespace {

// A cut-short save is read with zeros for what is missing; written back, it
// would become a save made of those zeros.
void RefuseOrTellCutShort(const SaveFile& save, const Console& console, Use use) {
  // Nothing returned means the save is whole, and both uses go on silently. For reading, the
  // warning goes to console.Err, so the command's own output stays free of it.
  const std::optional<std::string> cut = storage::FirstReleaseCutShort(save.Bytes);
  if (!cut) return;
  const std::string text = ShownPath(save.Path) + " is cut short: " + *cut;
  if (use == Use::Edit) throw CommandFailure(FileProblem, text + ", so it is not edited. Nothing was written");
  console.Err << "verdanex-cli: " << text << "; the missing bytes read as zero\n";
}

}  // namespace

model::CharacterRecord ReadRecord(const std::vector<std::uint8_t>& bytes) {
  model::CharacterRecord record;
  model::MemorySource source(bytes);
  model::ReadCharacterRecord(source, record);
  return record;
}

SaveImage OpenImage(const SaveFile& save, const Console& console, Use use) {
  // Comes before the warning below: an edit stops here, so only a read goes on to be told that the
  // file is taken for a first-release save.
  if (save.Identity.Kind == storage::SaveKind::Unknown && use == Use::Edit)
    throw CommandFailure(FileProblem, ShownPath(save.Path) +
                                          " does not look like a first-release character save, so it is not edited. "
                                          "Nothing was written");
  if (save.Identity.Kind == storage::SaveKind::Unknown)
    console.Err << "verdanex-cli: " << ShownPath(save.Path)
                << " does not look like a character save: its first four bytes are not a save's signature, 55 AA 55 "
                   "AA; reading it as a first-release save\n";
  if (save.Identity.Kind == storage::SaveKind::FirstRelease) RefuseOrTellCutShort(save, console, use);
  storage::ImageOpened opened = storage::OpenSaveImage(save.Identity, save.Bytes);
  if (opened.Image) return std::move(*opened.Image);
  const std::uint32_t version = save.Identity.Version;
  // Reached only when no image came back. A known later release is explained by the reader's own
  // Refusal; otherwise the version itself is the trouble, and the message lists the ones that can
  // be read.
  if (save.Identity.Kind == storage::SaveKind::LaterRelease)
    throw CommandFailure(FileProblem, ShownPath(save.Path) + " is a save of " + model::VersionText(version) +
                                          " that cannot be read: " + opened.Refusal);
  throw CommandFailure(FileProblem, ShownPath(save.Path) + " has a save's signature, but " +
                                        model::VersionText(version) + " is not one this tool reads: " +
                                        ReadVersionsText() + ". Nothing was read");
}

std::string ReadVersionsText() {
  std::string text;
  for (const model::ReleaseName& release : model::ReleaseNames()) {
    if (!release.Read) continue;
    // The comma depends on the text so far, not on the position in the table, so skipping an
    // unread first release leaves no stray comma in front.
    text += (text.empty() ? "" : ", ") + std::to_string(release.Version) + " (" + std::string(release.Name) + ")";
  }
  return "versions " + text;
}

std::vector<std::uint8_t> EncodeImage(const SaveImage& image) { return storage::EncodeSaveImage(image); }

std::vector<std::uint8_t> EncodeEditedImage(const SaveImage& image) {
  if (const auto* v96 = std::get_if<model::V96Record>(&image)) return model::EncodeEditedV96Record(*v96);
  if (const auto* mask = std::get_if<model::MaskRecord>(&image)) return model::EncodeEditedMaskRecord(*mask);
  return EncodeImage(image);
}

SaveImage CopyImage(const SaveImage& image) {
  if (const auto* v96 = std::get_if<model::V96Record>(&image)) return *v96;
  if (const auto* mask = std::get_if<model::MaskRecord>(&image)) return *mask;
  // A first-release record is copied by encoding it and reading the bytes again, so the copy holds
  // items of its own and an edit to one does not show in the other.
  return ReadRecord(EncodeImage(image));
}

SaveImage ImageOfBytes(const SaveImage& like, const std::vector<std::uint8_t>& bytes) {
  // Only the type of `like` matters, never its contents. The result is dereferenced without a
  // test, so the bytes must be ones an image of that same type encoded.
  if (std::holds_alternative<model::V96Record>(like)) return std::move(*model::ReadV96Record(bytes).Record);
  if (std::holds_alternative<model::MaskRecord>(like)) return std::move(*model::ReadMaskRecord(bytes).Record);
  return ReadRecord(bytes);
}

namespace {
// The message promises that nothing was written, so a command has to call this before it writes
// anything.
[[noreturn]] void RefuseItems(std::uint32_t version, const std::string& path) {
  throw CommandFailure(FileProblem, ShownPath(path) + " is a save of " + model::VersionText(version) +
                                        ", whose items this tool does not understand: it keeps them as they are, "
                                        "but cannot take one out or put one in. Nothing was written");
}
}  // namespace

void RefuseItemsOf(const model::MaskRecord& record, const std::string& path) { RefuseItems(record.Version(), path); }

}  // namespace cli
