// The main window's shared stashes: each opens in a window of its own, and
// the File and Edit commands and closing reach it as they reach a character.
#include <QFileInfo>

#include "Main.h"
#include "StashWin.h"
#include "ui/MdiFrame.h"

TStashForm* TMainForm::ActiveStashWindow() const { return qobject_cast<TStashForm*>(MdiFrame->ActiveChild()); }

bool TMainForm::OpenStashFile(const QString& path) {
  const QFileInfo file(path);
  for (int i = 0; i < MdiFrame->ChildCount(); ++i) {
    auto* stash = qobject_cast<TStashForm*>(MdiFrame->Child(i));
    if (stash && !stash->IsClosing() && QFileInfo(stash->FileName) == file) {
      MdiFrame->BringToFront(stash);
      return true;
    }
  }
  auto* stash = MdiFrame->CreateChild<TStashForm>(path);
  if (stash->IsClosing()) return false;
  connect(stash, &TStashForm::HistoryChanged, this, &TMainForm::UpdateMenuItems);
  return true;
}

bool TMainForm::StashesMayClose() {
  for (int i = 0; i < MdiFrame->ChildCount(); ++i) {
    auto* stash = qobject_cast<TStashForm*>(MdiFrame->Child(i));
    if (!stash) continue;
    if (!stash->CommitActiveControl()) return false;  // the refused entry was reported; nothing closes
    if (!stash->Modified()) continue;
    MdiFrame->BringToFront(stash);
    if (!stash->FormCloseQuery()) return false;
  }
  return true;
}
