#pragma once
// The main window: the frame every character and item editor window lives in,
// its menu, tool buttons and status line, and the File commands that it hands
// to the active character window.
#include <QString>
#include <QStringList>

#include "ui/Button.h"
#include "ui/Edit.h"
#include "ui/FileDialog.h"
#include "ui/Form.h"
#include "ui/MdiFrame.h"
#include "ui/Menu.h"
#include "ui/Panel.h"
#include "ui/StatusBar.h"

class TMDIChild;
class TStashForm;

class TMainForm : public ui::Form {
  Q_OBJECT
 public:
  TMainForm();
  ~TMainForm() override;  // FormDestroy

  ui::Panel* SpeedPanel;
  ui::ToolButton* OpenBtn;
  ui::ToolButton* SaveBtn;
  ui::ToolButton* CutBtn;
  ui::ToolButton* CopyBtn;
  ui::ToolButton* PasteBtn;
  ui::ToolButton* UndoBtn;
  ui::ToolButton* RedoBtn;
  ui::ToolButton* ExitBtn;
  ui::StatusBar* StatusBar;
  ui::MdiFrame* MdiFrame;

  ui::MainMenu* MainMenu1;
  ui::MenuItem* File1;
  ui::MenuItem* FileNewItem;
  ui::MenuItem* FileOpenItem;
  ui::MenuItem* FileRecentMenu;  // the saves used last, numbered, and "Clear list"
  ui::MenuItem* FileCloseItem;
  ui::MenuItem* FileSaveItem;
  ui::MenuItem* FileSaveAsItem;
  ui::MenuItem* FileReloadItem;
  ui::MenuItem* FileBackupsItem;
  ui::MenuItem* N1;
  ui::MenuItem* FileExitItem;
  ui::MenuItem* Edit1;
  ui::MenuItem* UndoItem;
  ui::MenuItem* RedoItem;
  ui::MenuItem* N2;
  ui::MenuItem* CutItem;
  ui::MenuItem* CopyItem;
  ui::MenuItem* PasteItem;
  ui::MenuItem* N3;
  ui::MenuItem* CheckCharacterItem;
  ui::MenuItem* Window1;
  ui::MenuItem* WindowCascadeItem;
  ui::MenuItem* WindowTileItem;
  ui::MenuItem* WindowArrangeItem;
  ui::MenuItem* WindowMinimizeItem;
  ui::MenuItem* Help1;
  ui::MenuItem* HelpAboutItem;
  ui::MenuItem* HelpAboutQtItem;

  ui::FileDialog OpenDialog;
  ui::FileDialog SaveDialog1;
  ui::FileDialog StashSaveDialog;

  void ShowStatusHint();
  void UpdateMenuItems();
  void UpdateTitle();
  // A character window for the file at `path`, captioned with the path;
  // nothing when the file could not be opened and the window went away.
  TMDIChild* CreateCharacterWindow(const QString& path);
  // Opens each save as File > Open does (a drop, another start of the
  // program); one that fails does not stop the others. A save already open
  // is not opened twice: its window comes to the front.
  void OpenFiles(const QStringList& paths);
  // The same for the saves named on the command line: what is said about
  // each goes to standard error too.
  void OpenCommandLineFiles(const QStringList& paths);
  // Shows the window in front of the others, as when another start of the
  // program hands it files.
  void BringToFront();
  // The character window of the file at `path`, or nothing.
  TMDIChild* WindowOfFile(const QString& path) const;
  // Save As for the window: the dialog, then the save. True when it was saved.
  bool SaveCharacterAs(TMDIChild& window);
  // Asks about each character window with unsaved changes, one at a time,
  // bringing it to the front; false as soon as one may not close.
  bool FormCloseQuery();

  void FileNewItemClick();
  void FileOpenItemClick();
  void FileCloseItemClick();
  void FileSaveItemClick();
  void FileSaveAsItemClick();
  void FileReloadItemClick();
  void FileBackupsItemClick();
  void FileExitItemClick();
  void UndoItemClick();
  void RedoItemClick();
  void CutItemClick();
  void CopyItemClick();
  void PasteItemClick();
  void CheckCharacterItemClick();
  void WindowCascadeItemClick();
  void WindowTileItemClick();
  void WindowArrangeItemClick();
  void WindowMinimizeItemClick();
  void RecentFileClick(const QString& path);
  void ClearRecentFilesClick();
  void HelpAboutItemClick();
  void HelpAboutQtItemClick();

 protected:
  void FormCreate() override;
  // The first show puts the window where it was last time.
  void showEvent(QShowEvent* event) override;

 private:
  void CreateMenu();
  void CreateSpeedPanel();
  void CreateStatusBar();
  void CreateFrame();
  // Undo and Redo name the step they would take back or do again.
  void UpdateUndoItems();
  // Every character window is made here, so that its history reaches the menu.
  TMDIChild* NewCharacterWindow(const QString& path);
  void SetStandardShortcuts();
  void UpdateRecentFilesMenu();
  // File > Open's way in: a save that opens joins the recent files.
  void OpenCharacterFile(const QString& path);
  // A save opened or saved: first among the recent files.
  void RememberFile(const QString& path);
  void SaveWindowGeometry() const;

  bool geometryRestored_ = false;

  // The character window the File commands act on: the active child, or the
  // one whose item editor is the active child.
  TMDIChild* ActiveCharacterWindow() const;
  // The edit that has the focus in the active child window, or nothing.
  ui::Edit* FocusedEdit() const;

  // Shared stashes, each in a window of its own (MainStash.cpp).
  TStashForm* ActiveStashWindow() const;
  // Opens the stash at `path`, or brings its window to the front; false when it did not open.
  bool OpenStashFile(const QString& path);
  // Asks about each stash window with unsaved changes, as FormCloseQuery does about characters.
  bool StashesMayClose();
};
