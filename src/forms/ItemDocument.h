#pragma once
// A file whose items a later release's item window shows and changes: a
// character's save, or a shared stash. The window reads the lists from the
// file's record, and hands each change back whole, as one undoable step;
// after an undo or a reload the document tells the window to read them again.
#include <QString>

#include "model/items/ItemLists.h"

namespace forms {

class ItemDocument {
 public:
  virtual ~ItemDocument() = default;
  // The file's name without its folder, for captions and questions.
  virtual QString ItemFileName() const = 0;
  // The item lists as the record holds them now.
  virtual model::items::ItemListsRead ReadItemLists() const = 0;
  // Writes `lists` into the record as one step, named `step` in Edit > Undo;
  // the modified mark follows.
  virtual void StoreItemLists(const model::items::ItemLists& lists, const QString& step) = 0;
};

}  // namespace forms
