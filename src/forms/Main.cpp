/*
 * Builds the main window with its menu, tool buttons, status bar and frame for document windows,
 * and passes each command on to the active document. The constructor creates the controls;
 * FormCreate then connects the events, so it must run afterwards. Menu items and tool buttons
 * share the same click handlers, which look up the active character, stash or edit at the moment
 * of the click. Changes in the active child or its history come back through UpdateMenuItems,
 * which also refreshes the undo commands and the title.
 */
#include "Main.h"

#include <QImage>
#include <QPixmap>

#include "ChildWin.h"
#include "LaterItemEdit.h"
#include "StashWin.h"
#include "itemedit.h"
#include "ui/Application.h"
#include "ui/FileDrops.h"
#include "ui/HandlersDone.h"
#include "ui/Hint.h"

namespace {

// The main window's own caption; the active document's name goes before it.
const QString ProgramCaption = QStringLiteral("Verdanex");

// Must stay above the dialog options that copy it: constants in one source file are initialised
// from top to bottom, and an option set placed earlier would get an unset filter.
const QString SaveFileFilter = "Diablo II save files (*.d2s)|*.d2s|All files (*.*)|*.*";

// Several files may be chosen at once, which is why FileOpenItemClick hands on the whole list of
// names.
const ui::FileDialogOptions OpenDialogOptions{.Title = "Select character save file to open",
                                              .Filter = SaveFileFilter,
                                              .DefaultExt = "d2s",
                                              .FileMustExist = true,
                                              .PathMustExist = true,
                                              .ReadOnlyBoxChecked = true,
                                              .MultipleFiles = true};

const ui::FileDialogOptions SaveDialogOptions{
    .Title = "Save character as...", .Filter = SaveFileFilter, .DefaultExt = "d2s", .OverwritePrompt = true};

const ui::FileDialogOptions StashSaveDialogOptions{.Title = "Save shared stash as",
                                                   .Filter = "Shared stashes (*.d2i)|*.d2i|All files (*.*)|*.*",
                                                   .DefaultExt = "d2i",
                                                   .OverwritePrompt = true};

// The disabled look of a tool picture: its dark pixels in grey, each with a
// white shadow one pixel down and right, as if pressed into the panel.
QPixmap Greyed(const QPixmap& normal) {
  // A fixed format with an alpha channel lets the test below tell transparent pixels from dark
  // ones, whatever format the picture was loaded in.
  const QImage image = normal.toImage().convertToFormat(QImage::Format_ARGB32);
  QImage greyed(image.size(), QImage::Format_ARGB32);
  greyed.fill(Qt::transparent);
  // Dark means not fully transparent and with a grey value below 192. Plain silver (192, 192, 192)
  // gives exactly 192 and so stays out of the greyed picture.
  const auto dark = [&](int x, int y) { return qAlpha(image.pixel(x, y)) > 0 && qGray(image.pixel(x, y)) < 192; };
  // The white shadow must come first. With dark pixels at (3, 3) and (4, 4), the shadow of the
  // first falls on (4, 4) and the grey layer then covers it; in the other order the shadow would
  // erase part of the picture.
  const struct {
    int Shift;
    QRgb Colour;
  } layers[] = {{1, qRgb(255, 255, 255)}, {0, qRgb(128, 128, 128)}};
  // The loop limits include the shift, so no pixel is written outside the image; dark pixels in
  // the last row or column simply cast no shadow.
  for (const auto& layer : layers)
    for (int y = 0; y + layer.Shift < image.height(); ++y)
      for (int x = 0; x + layer.Shift < image.width(); ++x)
        if (dark(x, y)) greyed.setPixel(x + layer.Shift, y + layer.Shift, layer.Colour);
  return QPixmap::fromImage(greyed);
}

// The picture is read from the program's resources, so these must be initialised before the first
// call. The greyed version is derived from the normal one, so a button needs only one image.
ui::ToolButton* NewToolButton(ui::Panel* panel, const char* name, int left, const char* picture, const QString& hint) {
  const QPixmap normal(QString(":/images/%1.xpm").arg(picture));
  auto* button = new ui::ToolButton(panel, {name, {left, 2, 25, 25}}, normal, Greyed(normal));
  ui::SetHint(button, hint, true);
  return button;
}

// Every command of the menu is built the same way: name, caption, hint, handler.
ui::MenuItem* NewCommand(ui::MenuItem* menu, const char* name, const QString& caption, const QString& hint,
                         TMainForm* form, void (TMainForm::*click)()) {
  ui::MenuItem* item = menu->AddItem(name, caption, hint);
  // The form and the method pointer are captured by value, since both are parameters that are gone
  // when the click comes.
  item->OnClick = [form, click] { (form->*click)(); };
  return item;
}

}  // namespace

// Only creates the controls and sets up file drops; the handlers that react to child windows,
// hints and closing are connected in FormCreate.
TMainForm::TMainForm()
    : OpenDialog(ui::DialogKind::Open, OpenDialogOptions, "CharacterOpen"),
      SaveDialog1(ui::DialogKind::Save, SaveDialogOptions, "CharacterSave"),
      StashSaveDialog(ui::DialogKind::Save, StashSaveDialogOptions, "StashSave") {
  // Has to come before CreateSpeedPanel, which loads the pictures. Resources in a static library
  // are not registered by themselves, because the linker may drop the object file that holds them.
  Q_INIT_RESOURCE(ToolButtons);  // the pictures live in this static library
  SetCaption(ProgramCaption);
  SetDesignSize(516, 478);
  SetSystemSize();

  // The menu comes first because CreateFrame hands Window1 to the frame as its window menu.
  CreateMenu();
  SetStandardShortcuts();
  CreateSpeedPanel();
  CreateStatusBar();
  CreateFrame();
  // Dropped files take the same way as files chosen in the dialog. The test ignores case, so
  // HERO.D2S is accepted too.
  ui::AcceptFileDrops(
      this, [](const QString& path) { return path.endsWith(".d2s", Qt::CaseInsensitive); },
      [this](const QStringList& paths) { OpenFiles(paths); });
}

TMainForm::~TMainForm() {
  SaveWindowGeometry();
  // The frame outlives this body and reports its children going away; no
  // handler may run on a main window that is being destroyed.
  MdiFrame->OnActiveChildChange = nullptr;
  // The hint handler captures this window, and the application object can still call it after the
  // window is gone.
  ui::Application().OnHint = nullptr;
}

void TMainForm::CreateMenu() {
  MainMenu1 = new ui::MainMenu(this);

  File1 = MainMenu1->AddMenu("File1", "&File", "File related commands");
  FileNewItem = NewCommand(File1, "FileNewItem", "&New", "Create a new file", this, &TMainForm::FileNewItemClick);
  FileOpenItem = NewCommand(File1, "FileOpenItem", "&Open", "Open an existing file", this, &TMainForm::FileOpenItemClick);
  // Starts without entries; UpdateRecentFilesMenu fills it in FormCreate and again each time the
  // File menu opens.
  FileRecentMenu = File1->AddSubMenu("FileRecentMenu", "Recent &Files", "Open a save used lately");
  FileCloseItem = NewCommand(File1, "FileCloseItem", "&Close", "Close current file", this, &TMainForm::FileCloseItemClick);
  FileSaveItem = NewCommand(File1, "FileSaveItem", "&Save", "Save current file", this, &TMainForm::FileSaveItemClick);
  FileSaveAsItem = NewCommand(File1, "FileSaveAsItem", "Save &As...", "Save current file as...", this,
                              &TMainForm::FileSaveAsItemClick);
  FileReloadItem = NewCommand(File1, "FileReloadItem", "&Reload", "Read the current file again from disk", this,
                              &TMainForm::FileReloadItemClick);
  FileBackupsItem = NewCommand(File1, "FileBackupsItem", "&Backups…", "Load a backup of the current file", this,
                               &TMainForm::FileBackupsItemClick);
  N1 = File1->AddSeparator("N1");
  FileExitItem = NewCommand(File1, "FileExitItem", "E&xit", "Exit the application", this, &TMainForm::FileExitItemClick);

  Edit1 = MainMenu1->AddMenu("Edit1", "&Edit");
  UndoItem = NewCommand(Edit1, "UndoItem", "&Undo", "Undo the last change", this, &TMainForm::UndoItemClick);
  RedoItem = NewCommand(Edit1, "RedoItem", "&Redo", "Redo the change undone last", this, &TMainForm::RedoItemClick);
  N2 = Edit1->AddSeparator("N2");
  CutItem = NewCommand(Edit1, "CutItem", "Cu&t", "Cut to clipboard", this, &TMainForm::CutItemClick);
  CopyItem = NewCommand(Edit1, "CopyItem", "&Copy", "Copy to clipboard", this, &TMainForm::CopyItemClick);
  PasteItem = NewCommand(Edit1, "PasteItem", "&Paste", "Paste from clipboard", this, &TMainForm::PasteItemClick);
  N3 = Edit1->AddSeparator("N3");
  CheckCharacterItem = NewCommand(Edit1, "CheckCharacterItem", "Chec&k Character…",
                                  "Check the character against what the game expects", this,
                                  &TMainForm::CheckCharacterItemClick);

  Window1 = MainMenu1->AddMenu("Window1", "&Window", "Window related commands such as Tile and Cascade");
  WindowCascadeItem = NewCommand(Window1, "WindowCascadeItem", "&Cascade", "Arrange windows to overlap", this,
                                 &TMainForm::WindowCascadeItemClick);
  WindowTileItem = NewCommand(Window1, "WindowTileItem", "&Tile", "Arrange windows without overlap", this,
                              &TMainForm::WindowTileItemClick);
  WindowArrangeItem = NewCommand(Window1, "WindowArrangeItem", "&Arrange Icons",
                                 "Arrange window icons at bottom of main window", this, &TMainForm::WindowArrangeItemClick);
  WindowMinimizeItem = NewCommand(Window1, "WindowMinimizeItem", "&Minimize All", "Minimize all windows", this,
                                  &TMainForm::WindowMinimizeItemClick);

  Help1 = MainMenu1->AddMenu("Help1", "&Help", "Help topics");
  HelpAboutItem = NewCommand(Help1, "HelpAboutItem", "&About", {}, this, &TMainForm::HelpAboutItemClick);
  HelpAboutQtItem = NewCommand(Help1, "HelpAboutQtItem", "About &Qt", "Show the version and license of Qt", this,
                               &TMainForm::HelpAboutQtItemClick);

  // No document is open yet, so the commands that need one start disabled. From then on
  // UpdateMenuItems and UpdateUndoItems decide; a new command that needs a document belongs in
  // their lists too.
  for (ui::MenuItem* item : {FileSaveItem, FileSaveAsItem, FileReloadItem, FileBackupsItem, UndoItem, RedoItem, CutItem,
                            CopyItem, PasteItem, CheckCharacterItem})
    item->SetEnabled(false);
}

// The button positions leave wider gaps between groups: 6 and 31 for the file buttons, 64 to 160
// for editing, 192 for exit.
void TMainForm::CreateSpeedPanel() {
  SpeedPanel = new ui::Panel(this, {"SpeedPanel", {0, 0, 516, 30}});
  ui::SetAlign(SpeedPanel, ui::Align::Top);
  OpenBtn = NewToolButton(SpeedPanel, "OpenBtn", 6, "open", "Open|");
  SaveBtn = NewToolButton(SpeedPanel, "SaveBtn", 31, "save", "Save|");
  CutBtn = NewToolButton(SpeedPanel, "CutBtn", 64, "cut", "Cut|");
  CopyBtn = NewToolButton(SpeedPanel, "CopyBtn", 88, "copy", "Copy|");
  PasteBtn = NewToolButton(SpeedPanel, "PasteBtn", 112, "paste", "Paste|");
  UndoBtn = NewToolButton(SpeedPanel, "UndoBtn", 136, "undo", "Undo|");
  RedoBtn = NewToolButton(SpeedPanel, "RedoBtn", 160, "redo", "Redo|");
  ExitBtn = NewToolButton(SpeedPanel, "ExitBtn", 192, "exit", "Exit|");

  // Each button has its own enabled state apart from the menu item with the same command, so both
  // must be switched wherever the state changes.
  for (ui::ToolButton* button : {SaveBtn, CutBtn, CopyBtn, PasteBtn, UndoBtn, RedoBtn}) button->setEnabled(false);
  OpenBtn->OnClick = [this] { FileOpenItemClick(); };
  SaveBtn->OnClick = [this] { FileSaveItemClick(); };
  CutBtn->OnClick = [this] { CutItemClick(); };
  CopyBtn->OnClick = [this] { CopyItemClick(); };
  PasteBtn->OnClick = [this] { PasteItemClick(); };
  UndoBtn->OnClick = [this] { UndoItemClick(); };
  RedoBtn->OnClick = [this] { RedoItemClick(); };
  ExitBtn->OnClick = [this] { FileExitItemClick(); };
}

void TMainForm::CreateStatusBar() {
  StatusBar = new ui::StatusBar(this, "StatusBar", 19);
  ui::SetAlign(StatusBar, ui::Align::Bottom);
}

void TMainForm::CreateFrame() {
  MdiFrame = new ui::MdiFrame(this);
  ui::SetAlign(MdiFrame, ui::Align::Client);
  MdiFrame->SetWindowMenu(Window1);
}

// Connects the events once every control exists, since the handlers use the menu, the status bar
// and the frame. The first calls of UpdateMenuItems and UpdateRecentFilesMenu bring the window
// into its state without documents.
void TMainForm::FormCreate() {
  OnCloseQuery = [this] { return FormCloseQuery(); };
  ui::Application().OnHint = [this] { ShowStatusHint(); };
  // Another active child can mean another history, file name and release, so commands, title and
  // status line are all refreshed. The destructor removes this handler again.
  MdiFrame->OnActiveChildChange = [this] {
    UpdateMenuItems();
    ShowStatusHint();
  };
  // Once the windows have brought their marks up to date after an action.
  connect(&ui::AfterHandlers(), &ui::HandlersDone::Done, this, &TMainForm::UpdateTitle, Qt::QueuedConnection);
  UpdateMenuItems();
  // Another copy of the program may have used a file since.
  File1->OnPopup = [this] { UpdateRecentFilesMenu(); };
  UpdateRecentFilesMenu();
}

// Without a hint to show, the line names the release of the active character.
void TMainForm::ShowStatusHint() {
  const QString hint = ui::Application().Hint();
  // A hint takes precedence, and the character is looked up only when there is none. With a stash
  // window active no character is found, and the line stays empty.
  const TMDIChild* character = hint.isEmpty() && MdiFrame->ChildCount() > 0 ? ActiveCharacterWindow() : nullptr;
  StatusBar->SetSimpleText(character ? character->ReleaseText() : hint);
}

// Everything that needs a document follows one fact: whether a child is open.
void TMainForm::UpdateMenuItems() {
  // Only the number of children counts here, not their kind. Handlers that need a character or a
  // stash check for it themselves and do nothing when the active window is of another kind.
  const bool hasChildren = MdiFrame->ChildCount() > 0;
  for (ui::MenuItem* item : {FileCloseItem, FileSaveItem, FileSaveAsItem, FileReloadItem, FileBackupsItem, CutItem,
                             CopyItem, PasteItem, CheckCharacterItem, WindowCascadeItem, WindowTileItem, WindowArrangeItem,
                             WindowMinimizeItem})
    item->SetEnabled(hasChildren);
  for (ui::ToolButton* button : {SaveBtn, CutBtn, CopyBtn, PasteBtn}) button->setEnabled(hasChildren);
  // Undo and redo depend on the history of the active window as well, so they are not in the lists
  // above.
  UpdateUndoItems();
  UpdateTitle();
}

// "hero.d2s[*] — Verdanex": the document the commands act on, with its mark.
void TMainForm::UpdateTitle() {
  const TMDIChild* character = MdiFrame->ChildCount() > 0 ? ActiveCharacterWindow() : nullptr;
  // Qt shows the [*] mark as an asterisk while the window is marked as modified and hides it
  // otherwise, so the caption needs no second form. Without an active character only the program's
  // name is left.
  SetCaption(character ? character->ShownFileName() + QStringLiteral("[*] — ") + ProgramCaption : ProgramCaption);
  // The main window repeats the modified state of the character's window; with no character it is
  // cleared, so a mark from an earlier document does not stay.
  setWindowModified(character && character->isWindowModified());
}

namespace {

// "&Undo Gold in stash": the command and the name of its step, shown as written.
void ShowCommand(ui::MenuItem* item, ui::ToolButton* button, const QString& command, const std::string& step,
                 bool enabled) {
  // An empty step name means there is nothing to undo or redo, and the command is then shown
  // alone.
  const QString name = QString::fromStdString(step);
  const QString text = name.isEmpty() ? command : command + " " + name;
  // A menu caption takes a single ampersand as an access key, so those in the step name are
  // doubled: "Gold & gems" becomes "&Undo Gold && gems". The button's hint uses the plain text.
  // The copy is needed because replace() changes the string it is called on.
  item->SetCaption("&" + (name.isEmpty() ? command : command + " " + QString(name).replace("&", "&&")));
  item->SetEnabled(enabled);
  ui::SetHint(button, text + "|", true);
  button->setEnabled(enabled);
}

}  // namespace

// Each has something to do only in a window with a step to take back or do again.
void TMainForm::UpdateUndoItems() {
  const TMDIChild* character = MdiFrame->ChildCount() > 0 ? ActiveCharacterWindow() : nullptr;
  const TStashForm* stash = MdiFrame->ChildCount() > 0 ? ActiveStashWindow() : nullptr;
  // The history may belong to a character or to a stash, and it is null when neither is active.
  // Both flags below test for null first.
  const model::RecordHistory* history = character ? &character->History : stash ? &stash->History : nullptr;
  const bool canUndo = history && history->CanUndo();
  const bool canRedo = history && history->CanRedo();
  // The name is asked for only when there is a step; otherwise an empty name resets the caption to
  // the bare command.
  ShowCommand(UndoItem, UndoBtn, "Undo", canUndo ? history->UndoName() : std::string(), canUndo);
  ShowCommand(RedoItem, RedoBtn, "Redo", canRedo ? history->RedoName() : std::string(), canRedo);
}

// An item editor counts as part of the character it belongs to, so saving, undo and the title work
// from there as in the character's own window. Without an active child both casts give null, and
// so does the method.
TMDIChild* TMainForm::ActiveCharacterWindow() const {
  ui::Form* active = MdiFrame->ActiveChild();
  if (auto* character = qobject_cast<TMDIChild*>(active)) return character;
  if (auto* editor = qobject_cast<TItemWindow*>(active)) return editor->CharacterWindow;
  return nullptr;
}

// Gives null when no child is active, when the focus is on another kind of control, or when the
// edit is disabled. Cut and paste then turn to the item editor.
ui::Edit* TMainForm::FocusedEdit() const {
  ui::Form* active = MdiFrame->ActiveChild();
  auto* edit = active ? qobject_cast<ui::Edit*>(active->ActiveControl()) : nullptr;
  return edit && edit->isEnabled() ? edit : nullptr;
}

// Every character window, new or opened, is created here so that it gets the same connections.
// OnSaveAs lets the window use the main window's dialog, and its answer tells the window whether
// the save took place.
TMDIChild* TMainForm::NewCharacterWindow(const QString& path) {
  auto* window = MdiFrame->CreateChild<TMDIChild>(path);
  window->OnSaveAs = [this](TMDIChild& character) { return SaveCharacterAs(character); };
  connect(window, &TMDIChild::HistoryChanged, this, &TMainForm::UpdateMenuItems);
  connect(window, &TMDIChild::Notice, this, [this](const QString& text) { StatusBar->SetSimpleText(text); });
  connect(window, &TMDIChild::Saved, this, [this, window] {
    // The file name is read when the signal arrives, not when it is connected, so after Save As
    // the new name is the one remembered.
    RememberFile(window->FileName);
    UpdateTitle();
  });
  return window;
}

// A window can already be closing when its constructor returns; the caller then gets null instead
// of a pointer to a window about to go away.
TMDIChild* TMainForm::CreateCharacterWindow(const QString& path) {
  TMDIChild* window = NewCharacterWindow(path);
  window->SetCaption(path);
  return window->IsClosing() ? nullptr : window;
}

// An empty path makes a character without a file, which is the case FileSaveItemClick checks for.
void TMainForm::FileNewItemClick() { NewCharacterWindow({}); }

void TMainForm::FileOpenItemClick() {
  if (OpenDialog.Execute()) OpenFiles(OpenDialog.FileNames());
}

void TMainForm::FileCloseItemClick() {
  if (ui::Form* active = MdiFrame->ActiveChild()) active->Close();
}

// A window that was never saved has no file to save to: Save asks where, as Save As does.
void TMainForm::FileSaveItemClick() {
  if (TStashForm* stash = ActiveStashWindow()) stash->Save();
  TMDIChild* character = ActiveCharacterWindow();
  if (!character) return;
  if (character->FileName.isEmpty()) {
    SaveCharacterAs(*character);
  } else {
    // The empty argument names no new file, as this window already has one.
    character->SaveCharacterData({});
  }
}

void TMainForm::FileSaveAsItemClick() {
  // The stash is tried first, and the character only when no stash is active, so at most one
  // dialog appears.
  if (TStashForm* stash = ActiveStashWindow()) {
    StashSaveDialog.SetFileName(stash->FileName);
    if (StashSaveDialog.Execute()) stash->Save(StashSaveDialog.FileName());
  } else if (TMDIChild* character = ActiveCharacterWindow()) {
    SaveCharacterAs(*character);
  }
}

// True only when the dialog was accepted and the save succeeded; cancelling skips the save and
// gives false.
bool TMainForm::SaveCharacterAs(TMDIChild& window) {
  SaveDialog1.SetFileName(window.FileName);  // its folder and name; a new character's last folder
  return SaveDialog1.Execute() && window.SaveCharacterData(SaveDialog1.FileName());
}

void TMainForm::FileReloadItemClick() {
  if (TMDIChild* character = ActiveCharacterWindow()) character->Reload();
}

void TMainForm::FileBackupsItemClick() {
  if (TMDIChild* character = ActiveCharacterWindow()) character->LoadBackup();
}

void TMainForm::FileExitItemClick() { Close(); }

// Asks every open document before the program closes and stops at the first refusal. Character
// windows go first, in the frame's order, while other children are skipped here; the stashes have
// the last word.
bool TMainForm::FormCloseQuery() {
  for (int i = 0; i < MdiFrame->ChildCount(); ++i) {
    auto* character = qobject_cast<TMDIChild*>(MdiFrame->Child(i));
    if (!character) continue;
    // Must come before the test of Modified: an entry still being typed is not part of the
    // character yet, and committing it may be what makes the character modified.
    if (!character->CommitTyping()) return false;  // the refused entry was reported; nothing closes
    if (!character->Modified()) continue;
    // Brings the window forward so that the user sees which character the question is about.
    MdiFrame->BringToFront(character);
    if (!character->FormCloseQuery()) return false;
  }
  return StashesMayClose();
}

void TMainForm::UndoItemClick() {
  // The character's history covers its item editors too, because ActiveCharacterWindow leads from
  // the editor to its character.
  if (TMDIChild* character = ActiveCharacterWindow()) character->Undo();
  if (TStashForm* stash = ActiveStashWindow()) stash->Undo();
}

void TMainForm::RedoItemClick() {
  if (TMDIChild* character = ActiveCharacterWindow()) character->Redo();
  if (TStashForm* stash = ActiveStashWindow()) stash->Redo();
}

// A cut or a paste changes the edit's text as typing does, and commits when
// typing would; outside an edit, a later release's item editor cuts and
// pastes its chosen item.
void TMainForm::CutItemClick() {
  // A focused edit takes precedence, so cutting text inside the item editor does not cut the
  // chosen item.
  if (ui::Edit* edit = FocusedEdit()) edit->cut();
  else if (auto* items = qobject_cast<TLaterItemEditForm*>(MdiFrame->ActiveChild())) items->CutChosenItem();
}

void TMainForm::CopyItemClick() {
  // Copying works on edits only; outside an edit the command does nothing, unlike cut and paste.
  if (ui::Edit* edit = FocusedEdit()) edit->copy();
}

void TMainForm::PasteItemClick() {
  // The same precedence as for cutting: text goes into the focused edit, and the cut item is
  // placed only when no enabled edit has the focus.
  if (ui::Edit* edit = FocusedEdit()) edit->Paste();
  else if (auto* items = qobject_cast<TLaterItemEditForm*>(MdiFrame->ActiveChild())) items->PasteCutItem();
}

void TMainForm::CheckCharacterItemClick() {
  if (TMDIChild* character = ActiveCharacterWindow()) character->CheckCharacter();
}

void TMainForm::WindowCascadeItemClick() { MdiFrame->Cascade(); }
void TMainForm::WindowTileItemClick() { MdiFrame->Tile(); }
void TMainForm::WindowArrangeItemClick() { MdiFrame->ArrangeIcons(); }
void TMainForm::WindowMinimizeItemClick() { MdiFrame->MinimizeAll(); }
