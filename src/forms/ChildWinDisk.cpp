// The character window's unsaved changes and its file on disk: the question
// before closing, reading the file again, loading a backup, and saving over a
// file that changed on disk since the window read or wrote it.
#include <QFileInfo>
#include <QLocale>

#include "ChangedOnDisk.h"
#include "ChildWin.h"
#include "OpenChecks.h"
#include "storage/Backups.h"
#include "storage/FileReading.h"
#include "storage/SaveIdentity.h"
#include "ui/Application.h"

namespace {

ui::Prompts& Prompts() { return ui::Application().CurrentPrompts(); }

// Whether the changes made here may go, before something replaces them.
bool MayDiscardChanges(const TMDIChild& window, const QString& replacedBy) {
  if (!window.Modified()) return true;
  return Prompts().Ask({.Text = "Discard the changes to " + window.ShownFileName() + " and " + replacedBy + "?",
                        .Caption = "Unsaved changes",
                        .Buttons = {ui::Answer::Discard, ui::Answer::Cancel},
                        .Default = ui::Answer::Cancel}) == ui::Answer::Discard;
}

QString TimeText(const storage::Backup& backup) {
  return backup.Time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString SizeText(qint64 size) { return QLocale(QLocale::English).toString(size) + " bytes"; }

}  // namespace

QString TMDIChild::ShownFileName() const { return FileName.isEmpty() ? Caption() : QFileInfo(FileName).fileName(); }

bool TMDIChild::FormCloseQuery() {
  // What is being typed counts as a change, and is not lost by closing.
  if (!CommitTyping()) return false;
  if (!Modified()) return true;
  switch (Prompts().Ask({.Text = "Save changes to " + ShownFileName() + "?",
                         .Caption = "Unsaved changes",
                         .Buttons = {ui::Answer::Save, ui::Answer::Discard, ui::Answer::Cancel},
                         .Default = ui::Answer::Cancel})) {
    case ui::Answer::Save:
      // A new window has no file yet: the save goes where Save As puts it.
      if (FileName.isEmpty() && OnSaveAs) return OnSaveAs(*this);
      return SaveCharacterData({});
    case ui::Answer::Discard:
      return true;
    default:
      return false;
  }
}

void TMDIChild::Reload() {
  if (FileName.isEmpty()) {
    Prompts().Message(Caption() + " has not been saved yet, so there is no file to read again.", "Reload",
                      ui::MessageIcon::Warning);
    return;
  }
  if (!MayDiscardChanges(*this, "read it again from disk")) return;
  ReloadDiscarding();
}

void TMDIChild::LoadBackup() {
  const QString caption = "Backups of " + ShownFileName();
  const std::vector<storage::Backup> backups = FileName.isEmpty() ? std::vector<storage::Backup>()
                                                                   : storage::ListBackups(FileName);
  if (backups.empty()) {
    Prompts().Message("There are no backups of " + ShownFileName() +
                          " yet. Each save keeps the file it replaces in a \"backups\" folder beside it.",
                      caption, ui::MessageIcon::Information);
    return;
  }
  ui::ListChoice choice{.Caption = caption,
                        .Text = "Each backup is the file as it was before a save replaced it. The one you load "
                                "comes in as unsaved changes; save to put it back in place of the file.",
                        .Columns = {"Time", "Size"},
                        .ChooseButton = "&Load"};
  for (const storage::Backup& backup : backups) choice.Rows.push_back({TimeText(backup), SizeText(backup.Size)});
  const std::optional<int> chosen = Prompts().Choose(choice);
  if (!chosen) return;
  if (!MayDiscardChanges(*this, "load the backup of " + choice.Rows[static_cast<std::size_t>(*chosen)][0])) return;
  // The backup goes through the checks of File > Open; the file on disk is
  // still what changes are counted from.
  if (std::optional<std::vector<std::uint8_t>> bytes =
          forms::ReadSaveToEdit(backups[static_cast<std::size_t>(*chosen)].Path))
    LoadImage(*bytes);
}

bool TMDIChild::MayReplaceFile(const forms::FileLook& look) {
  if (!look.Changed()) return true;
  switch (Prompts().Ask({.Text = ShownFileName() + " changed on disk since this window read or saved it, perhaps "
                                                   "by the game. Save over it? The file on disk is kept as a backup "
                                                   "first. Reload reads it instead, discarding your changes.",
                         .Caption = "File changed on disk",
                         .Buttons = {ui::Answer::Save, ui::Answer::Reload, ui::Answer::Cancel},
                         .Default = ui::Answer::Cancel})) {
    case ui::Answer::Save:
      return true;
    case ui::Answer::Reload:
      ReloadDiscarding();
      return false;
    default:
      return false;
  }
}
