// The character window and its file changed on disk by another program (the
// game saving every few minutes): a window with no changes reads it again at
// once, as one undoable step; one with changes shows a bar along its bottom
// and asks nothing, so that typing goes on.
#include "ChildWin.h"
#include "OpenChecks.h"
#include "CharacterImage.h"
#include "itemedit.h"
#include "storage/CutShort.h"
#include "storage/SaveFiles.h"
#include "storage/SaveImage.h"
#include "ui/Controls.h"
#include "ui/Hint.h"

namespace {

constexpr int DesignWidth = 678;
constexpr int DesignHeight = 410;
constexpr int BarHeight = 32;

// A file that File > Open would ask about or refuse waits for the person.
bool OpensWithoutAWord(const storage::SaveFileRead& read) {
  switch (read.Identity.Kind) {
    case storage::SaveKind::FirstRelease:
      return !storage::FirstReleaseCutShort(read.Bytes);
    case storage::SaveKind::LaterRelease:
    case storage::SaveKind::NotRead:
      return storage::OpenSaveImage(read.Identity, read.Bytes).Image.has_value();
    case storage::SaveKind::Unknown:
      break;
  }
  return false;
}

}  // namespace

void TMDIChild::CreateDiskChangeBar() {
  // clang-format off
  DiskChangeBar    = new ui::Panel(this, {"DiskChangeBar", {0, DesignHeight, DesignWidth, BarHeight}}, ui::Bevel::Raised);
  DiskChangeLabel  = new ui::Label(DiskChangeBar, {"DiskChangeLabel", {8, 9, 460, 14}}, {});
  DiskReloadButton = new ui::Button(DiskChangeBar, {"DiskReloadButton", {476, 4, 90, 24}}, "&Reload");
  DiskKeepButton   = new ui::Button(DiskChangeBar, {"DiskKeepButton", {572, 4, 90, 24}}, "&Keep Mine");
  // clang-format on
  ui::SetHint(DiskReloadButton, "Reload|Read the file from disk, discarding your changes", true);
  ui::SetHint(DiskKeepButton, "Keep Mine|Go on with your changes; saving asks before it replaces the file", true);
  ui::SetAlign(DiskChangeBar, ui::Align::Bottom);
  DiskChangeBar->hide();
  DiskReloadButton->OnClick = [this] { DiskReloadButtonClick(); };
  DiskKeepButton->OnClick = [this] { DiskKeepButtonClick(); };
  connect(&DiskWatch, &storage::FileWatch::MayHaveChanged, this, &TMDIChild::FileChangedOnDisk);
}

void TMDIChild::WatchFile() { DiskWatch.Watch(FileName); }

// The window grows by the bar, so that it covers no control.
void TMDIChild::ShowDiskChangeBar(bool shown) {
  if (shown == DiskChangeBar->isVisible()) return;
  DiskChangeLabel->SetCaption(ShownFileName() + " changed on disk.");
  DiskChangeBar->setVisible(shown);
  SetDesignSize(DesignWidth, DesignHeight + (shown ? BarHeight : 0));
}

void TMDIChild::FileChangedOnDisk() {
  if (FileName.isEmpty() || IsClosing()) return;
  storage::SaveFileRead read = storage::ReadSaveFile(FileName);
  // Gone, or caught between a write and its rename: the next change tells more.
  if (read.Status != storage::ReadStatus::Ok) return;
  // Our own save, or the file put back as it was.
  if (DiskBytes == std::span<const std::uint8_t>(read.Bytes)) {
    ShowDiskChangeBar(false);
    return;
  }
  // What is being typed counts as a change here.
  if (Modified() || HoldsPendingEntry() || (ItemEditWindow && ItemEditWindow->HoldsPendingEntry()) ||
      !OpensWithoutAWord(read)) {
    ShowDiskChangeBar(true);
    return;
  }
  TakeFileBytes(read.Bytes);
  emit Notice(ShownFileName() + " changed on disk and was read again; Undo takes the reload back.");
}

void TMDIChild::TakeFileBytes(std::span<const std::uint8_t> bytes) {
  DiskBytes = model::ChunkedBytes(bytes, &History.Current().Bytes);
  LoadImage(DiskBytes);
  SetModifiedMark(ShowsRefusedEntry());
  ShowDiskChangeBar(false);
  if (History.Commit(forms::StepOf(Image, &DiskBytes), "Reload")) emit HistoryChanged();
}

bool TMDIChild::ReloadDiscarding() {
  std::optional<std::vector<std::uint8_t>> bytes = forms::ReadSaveToEdit(FileName);
  if (!bytes) return false;
  TakeFileBytes(*bytes);
  return true;
}

void TMDIChild::DiskReloadButtonClick() { ReloadDiscarding(); }

// The changes stay; the save asks before it replaces the file.
void TMDIChild::DiskKeepButtonClick() { ShowDiskChangeBar(false); }
