#pragma once
// A Resurrected shared stash in a window of its own: its tabs, each a grid
// and its gold, and the details of the chosen item, as in the item editor.
// The window is the stash's document too: its file, its bytes, its undo
// history, its backups and its modified mark, apart from every character's.
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "ItemDocument.h"
#include "LaterItemEdit.h"
#include "model/RecordHistory.h"

namespace forms {
class FileLook;
}

class TStashForm : public TLaterItemEditForm, public forms::ItemDocument {
  Q_OBJECT
 public:
  // FormCreate reads the file; one that cannot be read is reported and the window closes.
  explicit TStashForm(const QString& fileName);

  // Whether `path` holds a shared stash (by its first bytes), not a character save.
  static bool HoldsSharedStash(const QString& path);

  QString ItemFileName() const override;
  model::items::ItemListsRead ReadItemLists() const override;
  void StoreItemLists(const model::items::ItemLists& lists, const QString& step) override;

  // Writes the stash to `path` (its own file when empty), the file replaced
  // kept as a backup first, under the lock every writer of ours takes; a file
  // changed on disk since it was read is asked about first. Shows a failure
  // and returns false after it.
  bool Save(const QString& path = {});
  bool Modified() const { return Bytes != DiskBytes; }
  void Undo();
  void Redo();
  void ShowCaption() override;
  bool FormCloseQuery();

  QString FileName;
  std::vector<std::uint8_t> Bytes;      // the stash as it stands
  std::vector<std::uint8_t> DiskBytes;  // as last read or written
  model::RecordHistory History;

 signals:
  void HistoryChanged();

 protected:
  void FormCreate() override;

 private:
  void Restore(const model::RecordImage& image);
  bool MayReplaceFile(const forms::FileLook& look) const;
};
