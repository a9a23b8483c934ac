#pragma once
// The item editor of a later release (1.10 to 1.14d, Resurrected): where a
// character's items lie, each covering its cells, the facts of the chosen one,
// and the changes: move by drag and drop or by Cut and Paste, delete, item
// files in and out, durability and quantity. Every change is one step of its
// document (ItemDocument.h), saved with the character.
#include <QPoint>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "ItemDocument.h"
#include "ItemWindow.h"
#include "model/items/ItemLists.h"
#include "ui/Button.h"
#include "ui/DrawGrid.h"
#include "ui/Edit.h"
#include "ui/FileDialog.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/ListBox.h"
#include "ui/PageControl.h"
#include "ui/Shape.h"
#include "ui/ShapeGroup.h"

class QMimeData;

class TLaterItemEditForm : public TItemWindow {
  Q_OBJECT
 public:
  // The lists are read in FormCreate, and the places made for them; a
  // document whose lists cannot be read is told so, and the window closes
  // before it shows.
  // The document of a character window, which the window owns, or one that outlives it.
  TLaterItemEditForm(TMDIChild* characterWindow, std::unique_ptr<forms::ItemDocument> document);
  explicit TLaterItemEditForm(forms::ItemDocument* document);
  ~TLaterItemEditForm() override;

  forms::ItemDocument* Document;

  // A place of the window: a list of the document and a place in it.
  struct Choice {
    int List = 0;
    model::items::Place At;
    bool operator==(const Choice&) const = default;
  };

  // A grid of one area of one list, and a body slot of one list.
  struct PlaceGrid {
    ui::DrawGrid* Grid;
    int List;
    model::items::Area Where;
  };
  struct PlaceShape {
    ui::Shape* Shape;
    int List;
    int Slot;
  };

  // A character's places.
  ui::Label* InventoryLabel = nullptr;
  ui::DrawGrid* InventoryGrid = nullptr;
  ui::Label* StashLabel = nullptr;
  ui::DrawGrid* StashGrid = nullptr;
  ui::Label* CubeLabel = nullptr;
  ui::DrawGrid* CubeGrid = nullptr;
  ui::Label* BeltLabel = nullptr;
  ui::DrawGrid* BeltGrid = nullptr;
  ui::ShapeGroup* EquippedGroupBox = nullptr;
  ui::ShapeGroup* MercenaryGroupBox = nullptr;
  // A shared stash has its tabs instead: each a grid and its gold.
  ui::PageControl* StashTabs = nullptr;
  std::vector<ui::DrawGrid*> TabGrids;
  std::vector<ui::Edit*> GoldEdits;

  ui::Label* NameLabel;
  ui::Label* NameText;
  ui::Label* QualityLabel;
  ui::Label* QualityText;
  ui::Label* ItemLevelLabel;
  ui::Label* ItemLevelText;
  ui::Label* FlagsLabel;
  ui::Label* FlagsText;
  ui::Label* SocketsLabel;
  ui::Label* SocketsText;
  ui::Label* DefenceLabel;
  ui::Label* DefenceText;
  ui::Label* DurabilityLabel;
  ui::Edit* DurabilityEdit;
  ui::Label* MaxDurabilityText;
  ui::Label* QuantityLabel;
  ui::Edit* QuantityEdit;
  ui::Label* PropertiesLabel;
  ui::ListBox* PropertiesList;
  ui::Button* LoadButton;
  ui::Button* SaveButton;
  ui::Button* DeleteButton;

  ui::FileDialog OpenDialog1;
  ui::FileDialog SaveDialog1;

  const std::vector<PlaceGrid>& Grids() const { return grids_; }
  const std::vector<PlaceShape>& Shapes() const { return shapes_; }
  const model::items::ItemLists& Lists() const { return *lists_; }
  std::optional<Choice> Chosen() const { return chosen_; }
  // The item at the chosen place, or nothing.
  model::items::Item* ChosenItem() const;
  // The item held by Cut in this window, waiting for Paste here or in another item window.
  model::items::Item* CutItem() const;
  // The drag of the item at `from`, as a press on it starts one.
  QMimeData* DragDataOf(const Choice& from) const;

  // Handlers, named after control and event.
  void GridSelectCell(const PlaceGrid& grid, int col, int row);
  void ShapeMouseDown(const PlaceShape& shape);
  void GoldEditExit(int tab);
  void DurabilityEditExit();
  void QuantityEditExit();
  void LoadButtonClick();
  void SaveButtonClick();
  void DeleteButtonClick();
  // Edit > Cut and Edit > Paste (Ctrl+X, Ctrl+V) while no edit has the focus:
  // the chosen item waits to be put onto the place chosen next.
  void CutChosenItem();
  void PasteCutItem();

  // The document's records were replaced (an undo, a reload): the lists are
  // read again, and the chosen place shows what lies there now.
  void ItemsReplaced() override;
  // The caption names the document's file, as the first release's does.
  virtual void ShowCaption();

 protected:
  void FormCreate() override;

 private:
  // The layout (LaterItemEditLayout.cpp): the places for these lists, then the rest.
  void CreatePlaces();
  void CreateCharacterPlaces();
  void CreateStashPlaces();
  void CreateDetails(int left);
  void SetTabOrder();
  void WireEvents();
  static ui::FileDialog DesignedOpenDialog(const QString& extension);
  static ui::FileDialog DesignedSaveDialog(const QString& extension);

  // Cells and places.
  static model::items::Place PlaceOfCell(model::items::Area where, int col, int row);
  QColor FillOf(const Choice& place) const;
  QString HintOf(const Choice& place) const;
  void Choose(const Choice& place);
  void ShowChosen();
  void ShowDetails(const model::items::Item* item);

  // Changes (LaterItemEditChanges.cpp): each is one step of the document.
  void Commit(const QString& step);
  void MoveTo(model::items::Item& item, const Choice& to);
  // From another open item window (a character's, a stash's): one step in each.
  void MoveFrom(TLaterItemEditForm& from, model::items::Item& item, const Choice& to);
  // The open window that `serial` names, or nothing.
  static TLaterItemEditForm* WindowOf(int serial);
  // The item at a place of this window's lists.
  model::items::Item* ItemAtPlace(const Choice& place) const;
  bool TakesDrop(const Choice& to, const QMimeData& data) const;
  void Drop(const Choice& to, const QMimeData& data);
  void StartDrag(const Choice& from);
  void CommitNumber(ui::Edit* edit, int (*set)(model::items::ItemLists&, model::items::Item&, int),
                    const QString& step);

  std::unique_ptr<forms::ItemDocument> ownedDocument_;
  std::optional<model::items::ItemLists> lists_;
  std::vector<PlaceGrid> grids_;
  std::vector<PlaceShape> shapes_;
  std::optional<Choice> chosen_;
  int serial_;  // names this window in the drags and the cut it starts
};
