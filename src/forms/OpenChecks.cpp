/*
 * Reads a save or an item file from disk and decides whether a window may have it, explaining a
 * refusal in a message box. Both readers first sort out the read status, then look at the content.
 * A save whose kind is unknown, or a first-release one that is cut short, is put to the person as
 * a question, while one that storage refuses is turned away outright. Callers get an empty result
 * for a refusal and for a "No" alike, and need not report either again.
 */
#include "OpenChecks.h"

#include <QFileInfo>
#include <QLocale>

#include "storage/CutShort.h"
#include "storage/ItemFiles.h"
#include "storage/SaveFiles.h"
#include "storage/SaveImage.h"
#include "ui/Application.h"

namespace forms {
namespace {

// A refusal added since the first release has the warning icon; that
// release's own boxes have none.
void Tell(const QString& text, const QString& caption, ui::MessageIcon icon = ui::MessageIcon::Warning) {
  ui::Application().CurrentPrompts().Message(text, caption, icon);
}

// The locale is fixed to English, so 1234567 reads "1,234,567 bytes" whatever the system's own
// settings are.
QString Bytes(qint64 count) { return QLocale(QLocale::English).toString(count) + " bytes"; }

// The size is asked of the file system here, apart from the read that gave up on the file.
void TellTooLarge(const QString& path, const char* kind, std::size_t limit, const char* outcome) {
  Tell(QString("%1 is %2, too large to be %3 (at most %4). %5")
           .arg(path, Bytes(QFileInfo(path).size()), kind, Bytes(static_cast<qint64>(limit)), outcome),
       "File too large");
}

// "No" is the default, and an answer other than "Yes" counts as a refusal.
bool MayOpen(const QString& text, const QString& caption) {
  const ui::Question question{text + " Open it anyway?", caption, {ui::Answer::Yes, ui::Answer::No}, ui::Answer::No};
  return ui::Application().CurrentPrompts().Ask(question) == ui::Answer::Yes;
}

// A file of under eight bytes says nothing of itself and opens as before.
constexpr std::size_t SmallestTold = 8;

}  // namespace

std::optional<std::vector<std::uint8_t>> ReadSaveToEdit(const QString& path) {
  storage::SaveFileRead save = storage::ReadSaveFile(path);
  switch (save.Status) {
    case storage::ReadStatus::Ok:
      break;
    case storage::ReadStatus::TooLarge:
      TellTooLarge(path, "a character save", storage::MaxSaveFileSize, "It was not opened.");
      return std::nullopt;
    case storage::ReadStatus::CannotOpen:
    case storage::ReadStatus::ReadError:
      // The first words as they always were, then which file and why.
      Tell(QString("Failed to open file %1: %2.").arg(path, save.Reason), "Error", ui::MessageIcon::None);
      return std::nullopt;
  }

  // The status above says only that the bytes were read; from here their identity decides.
  switch (save.Identity.Kind) {
    case storage::SaveKind::FirstRelease:
      // The tests run left to right, so the question is asked only for a file found cut short and
      // of at least eight bytes. With seven bytes it opens without a word; with eight the person
      // is asked.
      if (const std::optional<std::string> cut = storage::FirstReleaseCutShort(save.Bytes);
          cut && save.Bytes.size() >= SmallestTold &&
          !MayOpen(path + " is cut short: " + QString::fromStdString(*cut) + ".", "File cut short"))
        return std::nullopt;
      break;
    case storage::SaveKind::LaterRelease:
    case storage::SaveKind::NotRead:
      // Storage says which releases it reads, and why it refuses a save.
      if (const storage::ImageOpened opened = storage::OpenSaveImage(save.Identity, save.Bytes); !opened.Image) {
        Tell(QString("%1 was not opened. %2").arg(path, QString::fromStdString(opened.Refusal)), "Save not read");
        return std::nullopt;
      }
      break;
    case storage::SaveKind::Unknown:
      if (!MayOpen(path + " does not look like a first-release character save.", "Unknown file")) return std::nullopt;
      break;
  }
  // A member of a local is not moved from by itself on return, so without the move the whole save
  // would be copied.
  return std::move(save.Bytes);
}

std::unique_ptr<model::DiabloItem> ReadItemToLoad(const QString& path) {
  storage::ItemFileRead read = storage::ReadItemFileAt(path);
  switch (read.Status) {
    case storage::ReadStatus::Ok:
      // An Ok status means the file was read, not that it held a whole record, so the item is
      // tested separately.
      if (read.Item) return std::move(read.Item);
      Tell(QString("%1 is not a whole item file: %2. Nothing was loaded.")
               .arg(path, QString::fromStdString(read.NotWhole)),
           "Not a whole item file");
      return nullptr;
    case storage::ReadStatus::TooLarge:
      TellTooLarge(path, "an item file", storage::MaxItemFileSize, "Nothing was loaded.");
      return nullptr;
    case storage::ReadStatus::CannotOpen:
    case storage::ReadStatus::ReadError:
      break;
  }
  // Both failures to read end here with one message, which gives neither the path nor the reason.
  Tell("Error opening file", "Error opening file", ui::MessageIcon::None);
  return nullptr;
}

}  // namespace forms
