// The main window as a desktop program: saves named on the command line or
// dropped on it, the recent files, the standard shortcuts, Help > About, and
// its place on the screen from the last run.
#include <QApplication>
#include <QFileInfo>

#include "AppInfo.h"
#include "ChildWin.h"
#include "StashWin.h"
#include "Main.h"
#include "RecentFiles.h"
#include "ui/Application.h"
#include "ui/EchoedMessages.h"
#include "ui/Settings.h"

namespace {

// SaveWindowGeometry writes under this key and showEvent reads it back, so the two have to keep
// using the same one.
const QString GeometryKey = QStringLiteral("MainWindow/Geometry");

// A caption shows an ampersand as the accelerator's mark unless it is doubled.
QString Escaped(QString text) { return text.replace(QLatin1Char('&'), QLatin1String("&&")); }

}  // namespace

// The table copies the menu item pointers as they stand at the call, so the items have to be
// created before this runs.
void TMainForm::SetStandardShortcuts() {
  const struct {
    ui::MenuItem* Item;
    QKeySequence::StandardKey Key;
    QKeySequence Fallback;  // the keys GNOME and KDE use, where the platform has none
  } shortcuts[] = {
      {FileNewItem, QKeySequence::New, {}},
      {FileOpenItem, QKeySequence::Open, {}},
      {FileCloseItem, QKeySequence::Close, {}},
      {FileSaveItem, QKeySequence::Save, {}},
      {FileSaveAsItem, QKeySequence::SaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
      {FileReloadItem, QKeySequence::Refresh, QKeySequence(Qt::Key_F5)},
      {FileExitItem, QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)},
      {UndoItem, QKeySequence::Undo, {}},
      {RedoItem, QKeySequence::Redo, {}},
      {CutItem, QKeySequence::Cut, {}},
      {CopyItem, QKeySequence::Copy, {}},
      {PasteItem, QKeySequence::Paste, {}},
      {CheckCharacterItem, QKeySequence::UnknownKey, QKeySequence(Qt::CTRL | Qt::Key_K)},
  };
  // The check command passes UnknownKey, which names no standard shortcut, so its Ctrl+K comes
  // from the fallback column.
  for (const auto& shortcut : shortcuts) shortcut.Item->SetShortcut(shortcut.Key, shortcut.Fallback);
}

void TMainForm::OpenFiles(const QStringList& paths) {
  for (const QString& path : paths) OpenCharacterFile(path);
}

void TMainForm::OpenCommandLineFiles(const QStringList& paths) {
  // Held by name so that it lives until OpenFiles returns; an unnamed temporary would be gone
  // before the first save opened.
  const ui::EchoedMessages toShell(stderr, QString::fromLatin1(app::Command));
  OpenFiles(paths);
}

void TMainForm::BringToFront() {
  // Raising changes only the stacking order and would leave a minimized window minimized, so it is
  // restored first.
  if (isMinimized()) showNormal();
  raise();
  activateWindow();
}

TMDIChild* TMainForm::WindowOfFile(const QString& path) const {
  const QFileInfo file(path);
  for (int i = 0; i < MdiFrame->ChildCount(); ++i) {
    auto* character = qobject_cast<TMDIChild*>(MdiFrame->Child(i));
    // QFileInfo compares the files rather than the spelling, so a relative and an absolute path to
    // one file match. A window already closing is passed over, so its file can be opened afresh.
    if (character && !character->IsClosing() && !character->FileName.isEmpty() && QFileInfo(character->FileName) == file)
      return character;
  }
  return nullptr;
}

// Two windows of one file would each save over the other's changes.
void TMainForm::OpenCharacterFile(const QString& path) {
  // The content decides, not the file name: a shared stash gets its own kind of window, and the
  // rest of the method deals with character windows.
  if (TStashForm::HoldsSharedStash(path)) {
    if (OpenStashFile(path)) RememberFile(path);
    return;
  }
  // A save that is already open still reaches RememberFile below and moves to the front of the
  // recent files; one that fails to open returns before that.
  if (TMDIChild* open = WindowOfFile(path)) {
    MdiFrame->BringToFront(open);
  } else if (!CreateCharacterWindow(path)) {
    return;
  }
  RememberFile(path);
}

void TMainForm::RememberFile(const QString& path) {
  // A file that was first already leaves the list as it was, so the menu is not rebuilt.
  if (forms::RememberRecentFile(path)) UpdateRecentFilesMenu();
}

void TMainForm::UpdateRecentFilesMenu() {
  FileRecentMenu->Clear();
  const QStringList paths = forms::RecentFiles();
  for (int index = 0; index < paths.size(); ++index) {
    const QString& path = paths[index];
    const QByteArray name = "RecentFile" + QByteArray::number(index + 1);
    // For the first entry, a file "A&B" gives "&1 A&&B": the digit is the accelerator and the
    // doubled ampersand shows as one. The path goes in last, so a "%1" inside it is not taken for
    // a placeholder.
    const QString caption = QStringLiteral("&%1 %2").arg(index + 1).arg(Escaped(path));
    ui::MenuItem* item = FileRecentMenu->AddItem(name.constData(), caption, path);
    item->OnClick = [this, path] { RecentFileClick(path); };
  }
  FileRecentMenu->AddSeparator("RecentFilesSeparator");
  ui::MenuItem* clear =
      FileRecentMenu->AddItem("ClearRecentFilesItem", "&Clear list", "Empty the list of recent files");
  clear->OnClick = [this] { ClearRecentFilesClick(); };
  // The separator and the clear command are added even to an empty list, so the whole submenu is
  // disabled instead.
  FileRecentMenu->SetEnabled(!paths.isEmpty());
}

void TMainForm::RecentFileClick(const QString& path) {
  if (QFileInfo::exists(path)) {
    OpenCharacterFile(path);
    return;
  }
  forms::ForgetRecentFile(path);
  UpdateRecentFilesMenu();
  ui::Application().CurrentPrompts().Message(
      QStringLiteral("%1 is no longer there.\nIt has been taken off the recent files.").arg(path), "Recent files",
      ui::MessageIcon::Warning);
}

void TMainForm::ClearRecentFilesClick() {
  forms::ClearRecentFiles();
  UpdateRecentFilesMenu();
}

void TMainForm::HelpAboutItemClick() {
  // qVersion() gives the version of the Qt library loaded at run time, which can differ from the
  // one compiled against.
  const QString text = QStringLiteral("%1 %2\n%3.\n\nLicense: %4 (%5).\nRunning on Qt %6.")
                           .arg(app::Name, app::Version, app::Description, app::License, app::LicenseName,
                                QString::fromLatin1(qVersion()));
  ui::Application().CurrentPrompts().Message(text, QStringLiteral("About %1").arg(app::Name), ui::MessageIcon::Information);
}

void TMainForm::HelpAboutQtItemClick() { QApplication::aboutQt(); }

void TMainForm::showEvent(QShowEvent* event) {
  ui::Form::showEvent(event);
  // The exchange sets the flag and returns its old value, so the first show goes on and later ones
  // stop here, leaving the window where the person has moved it.
  if (std::exchange(geometryRestored_, true)) return;
  // On a first run the setting is empty; restoreGeometry then returns false and the window keeps
  // its default place.
  restoreGeometry(ui::Setting(GeometryKey).toByteArray());
}

void TMainForm::SaveWindowGeometry() const { ui::SetSetting(GeometryKey, saveGeometry()); }
