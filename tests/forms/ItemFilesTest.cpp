// Saving the selected item to an item file, and loading an item file into the
// selected place.
#include <QDir>
#include <QFile>
#include <QMdiSubWindow>
#include <sys/stat.h>

#include "FileSizeLimit.h"
#include "ItemEditorFixture.h"
#include "OrderedPrompts.h"
#include "ui/Application.h"

using fixture::Item;
using fixture::Place;
using fixture::Raw;

namespace {

// The bits the encoder writes for a grid cell of the inventory, by hand.
Raw InInventoryCell(Raw raw, int column, int row) {
  // Clears the upper five bits, among them 0x28, the two bits that Item::At also clears for the
  // inventory.
  raw[25] &= 0x07;
  // Bit 0 is the top bit of MaxDurability and must survive; the column goes to bits 1 to 4 and the
  // row to bits 6 and 7. For column 2, row 1 that gives 4 + 64 = 0x44, or 0x45 when bit 0 was set,
  // as it is in Incoming().
  raw[15] = static_cast<std::uint8_t>((raw[15] & 0x01) | column << 1 | row << 6);
  raw[9] &= 0x3F;
  raw[26] &= 0xF8;
  // The low four bits hold the body slot, so a record that was worn loses its slot number here.
  // The high four bits, with the gem bits, stay.
  raw[6] &= 0xF0;
  return raw;
}

// Clears 0x60, the two bits Item::Gemmed sets. The record is taken by value, so the caller's copy
// keeps them.
Raw WithoutGems(Raw raw) {
  raw[6] &= 0x9F;
  return raw;
}

// A record from somewhere else: worn in slot 4, gemmed, with MaxDurability's top bit in byte 15.
Item Incoming() { return Item(90).At(Place::Equipped, 0, 4).Gemmed(true).MaxDurability(255).Quantity(77); }

}  // namespace

TEST_F(ItemEditorTest, SavingWritesTheSelectedRecordWithItsSizeAndDescription) {
  const Item item = Item(5).At(Place::Cube, 2, 3).Quantity(14);
  // The selected item is the second record, so saving the first one by mistake would fail the
  // comparison below.
  OpenEditorFor({Item(4).At(Place::Cube, 0, 0), item});
  ClickCell(editor_->CubeGrid, 2, 3);
  uitest::CommitText(editor_->ItemDescriptionEdit, "Rune blade");
  uitest::CommitText(editor_->RowsEdit, "2");
  uitest::TypeInto(editor_->ColumnsEdit, "3");  // Tab from the last control would choose an inventory cell
  // Moving the focus to another edit commits the 3 typed into ColumnsEdit; without this the
  // pending entry would not yet be stored when the image is taken.
  uitest::ClickInto(editor_->RowsEdit);
  const fixture::Bytes before = Image();

  // The path is queued before the click, because the click itself runs the dialog.
  Prompts().AnswerNextDialog(PathOf("blade.item"));
  uitest::Click(editor_->SaveButton);

  EXPECT_EQ(ReadFile(PathOf("blade.item")), fixture::ItemFile(item.Record(), 2, 3, "Rune blade"));
  EXPECT_TRUE(Messages().empty());
  // Saving an item to a file leaves the character's own data as it was.
  EXPECT_EQ(Image(), before);
  ASSERT_EQ(Prompts().Dialogs.size(), 1u);
  uitest::ExpectDialog(Prompts().Dialogs[0], ui::DialogKind::Save,
                       {.Title = "Save item as...",
                        .Filter = "Item files (*.item)|*.item|All files (*.*)|*.*",
                        .DefaultExt = "item",
                        .PathMustExist = true,
                        .OverwritePrompt = true});
}

TEST_F(ItemEditorTest, SavingAGemmedRecordGivesNoticeFirstAndKeepsItsGemBits) {
  const Item item = Item(5).At(Place::Stash, 3, 0).Gemmed(true);
  OpenEditorFor({item});
  ClickCell(editor_->StashGrid, 3, 0);
  auto ordered = std::make_unique<uitest::OrderedPrompts>(Prompts());
  // The plain pointer is taken before the move empties the unique_ptr. It stays usable while the
  // application owns the object.
  uitest::OrderedPrompts* log = ordered.get();
  // SetPrompts hands back the prompts it replaces. They are held here so that they outlive the
  // test's use of them and can be put back below.
  std::unique_ptr<ui::Prompts> scripted = ui::Application().SetPrompts(std::move(ordered));
  Prompts().AnswerNextDialog(PathOf("gemmed.item"));
  uitest::Click(editor_->SaveButton);
  // The log is copied before the prompts are exchanged again, since that exchange ends the
  // application's ownership of the object the log lives in.
  const std::vector<QString> shown = log->Log;
  ui::Application().SetPrompts(std::move(scripted));

  // Two separate lists of messages and dialogs could not show which came first; the single log
  // proves that the notice precedes the dialog.
  EXPECT_EQ(shown, (std::vector<QString>{"message: Selected item is gemmed, and the gems will NOT be saved with it",
                                         "save: Save item as..."}));
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].Caption, "Notice:");
  EXPECT_EQ(Messages()[0].Icon, ui::MessageIcon::None);
  // The file holds the record byte for byte, gem bits included, although the notice speaks of the
  // gems not being saved.
  EXPECT_EQ(ReadFile(PathOf("gemmed.item")), fixture::ItemFile(item.Record(), 0, 0, ""));
}

TEST_F(ItemEditorTest, ASaveThatCannotCreateItsFileSaysSoAndLeavesNothing) {
  OpenEditorFor({Item(5).At(Place::Inventory, 0, 0)});
  ClickCell(editor_->InventoryGrid, 0, 0);
  // The folders in this path do not exist, so the file cannot be created there.
  const QString path = PathOf("missing/dir/out.item");
  Prompts().AnswerNextDialog(path);
  uitest::Click(editor_->SaveButton);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].Text, "Failed to open file");
  EXPECT_EQ(Messages()[0].Caption, "Error");
  EXPECT_EQ(Messages()[0].Icon, ui::MessageIcon::None);
  EXPECT_FALSE(QFile::exists(path));
}

TEST_F(ItemEditorTest, ASaveCutShortByAFullDiskSaysSoAndKeepsTheOldFile) {
  const Item item = Item(5).At(Place::Inventory, 0, 0);
  OpenEditorFor({item});
  ClickCell(editor_->InventoryGrid, 0, 0);
  uitest::CommitText(editor_->ItemDescriptionEdit, "Rune blade");
  // Differs from the new item in record, sizes and description, so a partly overwritten file could
  // not pass for the old one.
  const fixture::Bytes old = fixture::ItemFile(Item(9).Record(), 1, 1, "Old");
  const QString path = WriteFile("blade.item", old);
  // The new file would take 27 bytes of record, 12 of sizes and length and 10 of description, 49
  // in all. A limit of 10 stops inside the record; 45 lies past byte 39 and so stops inside the
  // description.
  for (rlim_t room : {rlim_t{10}, rlim_t{45}}) {  // cut in the record, in the description
    SCOPED_TRACE(room);
    Prompts().Messages.clear();
    Prompts().AnswerNextDialog(path);
    {
      // The inner block confines the limit to the click, so the checks after it run without the
      // limit.
      FileSizeLimit limit(room);
      uitest::Click(editor_->SaveButton);
    }
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].Text, "Failed to write the item file: File too large. The file on disk was not changed.");
    EXPECT_EQ(Messages()[0].Caption, "Error");
    EXPECT_EQ(ReadFile(path), old);
    // The folder holds just the old item file and the character, so a failed save leaves no
    // partial or temporary file behind.
    EXPECT_EQ(QDir(PathOf("")).entryList(QDir::Files), (QStringList{"blade.item", "hero.d2s"}));
  }
}

// Covers the three ways to have no record: no selection, an empty cell and an empty body slot. The
// first has its own text and the other two share one. Each is refused before a dialog opens, while
// the cancelled dialog at the end gives no message at all.
TEST_F(ItemEditorTest, SavingWithoutARecordSaysSoAndWithTheDialogCancelledWritesNothing) {
  OpenEditorFor({Item(5).At(Place::Inventory, 0, 0)});
  uitest::Click(editor_->SaveButton);  // nothing selected yet
  ClickCell(editor_->InventoryGrid, 1, 0);
  uitest::Click(editor_->SaveButton);  // an empty cell
  uitest::Click(editor_->HeadShape);
  uitest::Click(editor_->SaveButton);  // an empty body slot
  EXPECT_TRUE(Prompts().Dialogs.empty());
  ASSERT_EQ(Messages().size(), 3u);
  EXPECT_EQ(Messages()[0].Text, "No place is chosen. Choose the item to save first; nothing was saved.");
  for (const ui::ShownMessage& shown : Messages()) EXPECT_EQ(shown.Caption, "No item to save");
  EXPECT_EQ(Messages()[1].Text, "There is no item in the chosen place; nothing was saved.");
  EXPECT_EQ(Messages()[2].Text, Messages()[1].Text);

  Prompts().Messages.clear();
  ClickCell(editor_->InventoryGrid, 0, 0);
  Prompts().AnswerNextDialog(std::nullopt);
  uitest::Click(editor_->SaveButton);
  EXPECT_EQ(Prompts().Dialogs.size(), 1u);
  EXPECT_TRUE(Messages().empty());
  // The character's file is the sole file in the folder, so cancelling created nothing.
  EXPECT_EQ(QDir(PathOf("")).entryList(QDir::Files), QStringList{"hero.d2s"});
}

// The incoming record was worn in slot 4 and gemmed. Loaded into cell (2, 1), it must take that
// cell's location bits, lose the gem bits and keep everything else, while the record already there
// stays unchanged.
TEST_F(ItemEditorTest, LoadingIntoAnEmptyCellAddsTheRecordPlacedThere) {
  const fixture::Bytes file = fixture::SaveWithItems({Item(1).At(Place::Inventory, 0, 0)});
  OpenCharacter(file);
  OpenEditor();
  ClickCell(editor_->InventoryGrid, 2, 1);
  LoadItem(fixture::ItemFile(Incoming().Record(), 1, 2, "Loaded"));

  const fixture::Bytes image = Image();
  EXPECT_EQ(fixture::ItemCountIn(image), 2);
  EXPECT_EQ(fixture::RecordIn(image, 0), fixture::RecordIn(file, 0));
  EXPECT_EQ(fixture::RecordIn(image, 1), InInventoryCell(WithoutGems(Incoming().Record()), 2, 1));
  // The top bit of this value shares byte 15 with the cell's column and row, so a careless write
  // of the location would turn 255 into 127.
  EXPECT_EQ(fixture::MaxDurabilityOf(fixture::RecordIn(image, 1)), 255);
  EXPECT_EQ(character_->Record().Items()[1]->Description, "Loaded");
  EXPECT_EQ(character_->Record().Items()[1]->Rows, 1);
  EXPECT_EQ(character_->Record().Items()[1]->Columns, 2);

  // The place shows the new record at once, as choosing it again would.
  EXPECT_EQ(CellColor(editor_->InventoryGrid, 2, 1), Yellow);
  EXPECT_EQ(editor_->QuantityEdit->Text(), "77");
  EXPECT_EQ(editor_->ItemDescriptionEdit->Text(), "Loaded");
  EXPECT_TRUE(editor_->SocketedCheckBox->isEnabled());
  ASSERT_EQ(Prompts().Dialogs.size(), 1u);
  uitest::ExpectDialog(Prompts().Dialogs[0], ui::DialogKind::Open,
                       {.Title = "Choose an item file to put in the selected slot",
                        .Filter = "item files (*.item)|*.item|All files (*.*)|*.*",
                        .DefaultExt = "item",
                        .FileMustExist = true,
                        .PathMustExist = true,
                        .ReadOnlyBoxChecked = true});
  EXPECT_TRUE(Messages().empty());
}

// The replaced record is removed and the new one appended, so records 1, 2, 3 become 1, 3, new.
// Indexes behind the replaced record move down by one.
TEST_F(ItemEditorTest, LoadingOverARecordReplacesItAndPutsTheNewOneLast) {
  const fixture::Bytes file = fixture::SaveWithItems(
      {Item(1).At(Place::Inventory, 0, 0), Item(2).At(Place::Inventory, 1, 0), Item(3).At(Place::Stash, 0, 0)});
  OpenCharacter(file);
  OpenEditor();
  ClickCell(editor_->InventoryGrid, 1, 0);
  LoadItem(fixture::ItemFile(Incoming().Record(), 0, 0, ""));

  const fixture::Bytes image = Image();
  EXPECT_EQ(fixture::ItemCountIn(image), 3);
  // One 27-byte record goes and one comes, so the size stays equal.
  ASSERT_EQ(image.size(), file.size());
  EXPECT_EQ(fixture::RecordIn(image, 0), fixture::RecordIn(file, 0));
  EXPECT_EQ(fixture::RecordIn(image, 1), fixture::RecordIn(file, 2));
  EXPECT_EQ(fixture::RecordIn(image, 2), InInventoryCell(WithoutGems(Incoming().Record()), 1, 0));

  // The edits now reach the new record.
  uitest::CommitText(editor_->QuantityEdit, "12");
  // Index 2, not 1: the selection has to follow the new record to the end of the list.
  EXPECT_EQ(fixture::QuantityOf(ItemRecord(2)), 12);
  EXPECT_EQ(CellColor(editor_->InventoryGrid, 1, 0), Yellow);
}

// Two records claim belt cell (3, 3), and the later one is what the cell refers to. Loading there
// must remove that record alone, not everything with the same location.
TEST_F(ItemEditorTest, LoadingOverTheLaterOfTwoRecordsInACellKeepsTheEarlierOne) {
  const fixture::Bytes file =
      fixture::SaveWithItems({Item(1).At(Place::Belt, 3, 3).Quantity(1), Item(2).At(Place::Belt, 3, 3).Quantity(2)});
  OpenCharacter(file);
  OpenEditor();
  ClickCell(editor_->BeltGrid, 3, 3);
  LoadItem(fixture::ItemFile(Incoming().Record(), 0, 0, ""));
  // The second load checks that the first one left its own record selected: it replaces that
  // record, so the count stays at two.
  LoadItem(fixture::ItemFile(Item(40).Quantity(40).Record(), 0, 0, ""), "second.item");

  ASSERT_EQ(character_->Record().Items().size(), 2u);
  EXPECT_EQ(ItemRecord(0), fixture::RecordIn(file, 0));
  EXPECT_EQ(fixture::QuantityOf(ItemRecord(1)), 40);
  EXPECT_EQ(editor_->QuantityEdit->Text(), "40");
  EXPECT_EQ(fixture::ItemCountIn(Image()), 2);
}

TEST_F(ItemEditorTest, LoadingIntoTheSecondRingSlotGivesSlotSeven) {
  OpenEditorFor({});
  uitest::Click(editor_->RingShape2);
  EXPECT_EQ(editor_->RingShape2->BrushColor(), Gray);
  LoadItem(fixture::ItemFile(Item(60).At(Place::Stash, 1, 1).Record(), 0, 0, ""));

  const Raw raw = ItemRecord(0);
  // The low four bits hold the body slot, and the second ring is slot 7.
  EXPECT_EQ(raw[6] & 0x0F, 7);
  // Bit 7 clear is how Item::At marks a worn item as well; bit 6 must be set.
  EXPECT_EQ(raw[9] & 0xC0, 0x40);
  // All five upper bits here and the three lower bits of byte 26 are set for a worn item. These
  // are the same bits InInventoryCell clears for an inventory cell.
  EXPECT_EQ(raw[25] & 0xF8, 0xF8);
  EXPECT_EQ(raw[26] & 0x07, 0x07);
  EXPECT_EQ(editor_->RingShape2->BrushColor(), Yellow);
  EXPECT_EQ(fixture::ItemCountIn(Image()), 1);
}

// With no place chosen there is no location to write, so the record keeps its own bytes. It joins
// the character, but the open editor does not show it: cell (5, 2) keeps the Silver of an empty
// place and the edits stay blank.
TEST_F(ItemEditorTest, LoadingBeforeAnySelectionAppendsTheRecordAsItWas) {
  OpenEditorFor({Item(1).At(Place::Inventory, 0, 0)});
  const Raw incoming = Item(70).At(Place::Inventory, 5, 2).Record();
  LoadItem(fixture::ItemFile(incoming, 0, 0, ""));

  EXPECT_EQ(fixture::ItemCountIn(Image()), 2);
  EXPECT_EQ(ItemRecord(1), incoming);
  EXPECT_EQ(CellColor(editor_->InventoryGrid, 5, 2), Silver);
  EXPECT_EQ(CellColor(editor_->InventoryGrid, 0, 0), Navy);
  EXPECT_EQ(editor_->QuantityEdit->Text(), "");
}

// The refusal comes from the record being replaced, not from the file, so it can be given before a
// file is asked for. The character's image stays identical.
TEST_F(ItemEditorTest, LoadingOntoAGemmedRecordIsRefusedBeforeAnyDialog) {
  const fixture::Bytes file = fixture::SaveWithItems({Item(1).At(Place::Equipped, 0, 4).Gemmed(true)});
  OpenCharacter(file);
  OpenEditor();
  uitest::Click(editor_->WeaponShape);
  uitest::Click(editor_->LoadButton);

  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].Text, "The selected item is gemmed.  Gemmed items cannot currently be moved/removed.");
  EXPECT_EQ(Messages()[0].Caption, "Sorry, can't do that yet");
  EXPECT_EQ(Messages()[0].Icon, ui::MessageIcon::None);
  EXPECT_TRUE(Prompts().Dialogs.empty());
  EXPECT_EQ(Image(), file);
}

TEST_F(ItemEditorTest, AnItemFileThatCannotBeOpenedChangesNothing) {
  const fixture::Bytes file = fixture::SaveWithItems({Item(1).At(Place::Inventory, 0, 0)});
  OpenCharacter(file);
  OpenEditor();
  ClickCell(editor_->InventoryGrid, 0, 0);
  Prompts().AnswerNextDialog(PathOf("no-such.item"));
  uitest::Click(editor_->LoadButton);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].Text, "Error opening file");
  EXPECT_EQ(Messages()[0].Caption, "Error opening file");

  // A cancelled dialog adds no second message and, like the failed open, leaves the cell selected.
  Prompts().AnswerNextDialog(std::nullopt);
  uitest::Click(editor_->LoadButton);
  EXPECT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Image(), file);
  EXPECT_EQ(CellColor(editor_->InventoryGrid, 0, 0), Yellow);
}

TEST_F(ItemEditorTest, ItemFilesThatAreNoFilesOrTooLargeAreNeverRead) {
  const fixture::Bytes file = fixture::SaveWithItems({Item(1).At(Place::Inventory, 0, 0)});
  OpenCharacter(file);
  OpenEditor();
  ClickCell(editor_->InventoryGrid, 0, 0);

  const QString fifo = PathOf("pipe.item");
  // Opening a pipe for reading normally waits for a writer, so a loader that simply opened the
  // path could hang here.
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  QFile huge(PathOf("huge.item"));
  // One byte more than the 1,048,576 allowed. Resizing gives the file its length without the test
  // writing that many bytes.
  ASSERT_TRUE(huge.open(QIODevice::WriteOnly) && huge.resize(1048577));
  struct Case {
    QString path;
    QString text;
    QString caption;
  };
  // The pipe and the two device-like paths are not regular files and get the general open error.
  // The oversized file is named together with its size and the limit.
  const Case cases[] = {
      {fifo, "Error opening file", "Error opening file"},
      {"/dev/zero", "Error opening file", "Error opening file"},
      {"/proc/self/mem", "Error opening file", "Error opening file"},
      {huge.fileName(),
       huge.fileName() + " is 1,048,577 bytes, too large to be an item file (at most 1,048,576 bytes). Nothing was loaded.",
       "File too large"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    Prompts().Messages.clear();
    Prompts().AnswerNextDialog(c.path);
    uitest::Click(editor_->LoadButton);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].Text, c.text);
    EXPECT_EQ(Messages()[0].Caption, c.caption);
  }
  EXPECT_EQ(Image(), file);
}

// An item file whose length fields disagree with its size loads nothing, and
// says what is wrong with it.
TEST_F(ItemEditorTest, AnItemFileThatIsNotWholeLoadsNothing) {
  const fixture::Bytes file = fixture::SaveWithItems({Item(1).At(Place::Inventory, 0, 0)});
  OpenCharacter(file);
  OpenEditor();
  ClickCell(editor_->InventoryGrid, 0, 0);
  // A whole file of 42 bytes: 27 of record, 12 for rows, columns and description length, and 3 of
  // description. The cut cases are made from it.
  const fixture::Bytes axe = fixture::ItemFile(Incoming().Record(), 2, 1, "Axe");
  // The first three cases end before the fixed 39 bytes are complete, 38 being one short. The
  // others have those bytes, but their length field disagrees with what follows. The length is
  // read as signed, so 0x80000000 is reported as -2147483648, while 0x7FFFFFFF is the largest
  // positive one.
  const struct {
    const char* Name;
    fixture::Bytes Bytes;
    QString What;
  } cases[] = {
      {"empty.item", {}, "it ends after 0 of the 39 bytes every item file has"},
      {"one.item", {0x10}, "it ends after 1 of the 39 bytes every item file has"},
      {"fixed.item", fixture::Bytes(axe.begin(), axe.begin() + 38), "it ends after 38 of the 39 bytes every item file has"},
      {"short.item", fixture::Bytes(axe.begin(), axe.end() - 1), "its description length says 3 bytes, but 2 follow"},
      {"long.item", fixture::ItemFile(Incoming().Record(), 2, 1, 2, {'A', 'x', 'e'}),
       "its description length says 2 bytes, but 3 follow"},
      {"negative.item", fixture::ItemFile(Incoming().Record(), 2, 1, 0x80000000u, {}),
       "its description length is -2147483648"},
      {"huge.item", fixture::ItemFile(Incoming().Record(), 2, 1, 0x7FFFFFFFu, {'A'}),
       "its description length says 2147483647 bytes, but 1 follow"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Prompts().Messages.clear();
    const QString path = WriteFile(c.Name, c.Bytes);
    Prompts().AnswerNextDialog(path);
    uitest::Click(editor_->LoadButton);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].Text, path + " is not a whole item file: " + c.What + ". Nothing was loaded.");
    EXPECT_EQ(Messages()[0].Caption, "Not a whole item file");
    // A refused file is left on disk exactly as it was.
    EXPECT_EQ(ReadFile(path), c.Bytes);
  }
  EXPECT_EQ(Image(), file);
  EXPECT_EQ(CellColor(editor_->InventoryGrid, 0, 0), Yellow);
}

TEST_F(ItemEditorTest, AnItemLoadedBeforeShowsInTheNextEditorAtItsPlace) {
  OpenEditorFor({});
  ClickCell(editor_->InventoryGrid, 2, 1);
  LoadItem(fixture::ItemFile(Incoming().Record(), 0, 0, ""));
  editor_->SubWindow()->close();  // the window's close box
  // Lets the pending events of the close run before the character is checked for having let go of
  // its editor.
  uitest::ProcessEvents();
  ASSERT_EQ(character_->ItemEditWindow, nullptr);
  // The one window left in the frame is the character's.
  ASSERT_EQ(main_->MdiFrame->ChildCount(), 1);

  OpenEditor();
  // The new editor finds the record by the location stored in it. The cell is Navy, not Yellow,
  // because nothing is selected in a fresh editor.
  EXPECT_EQ(CellColor(editor_->InventoryGrid, 2, 1), Navy);
  EXPECT_EQ(CellColor(editor_->InventoryGrid, 0, 0), Silver);
}

// Saving and loading items remember a folder each, apart from the characters'.
TEST_F(ItemEditorTest, ItemDialogsStartInTheFolderLastUsedForTheirKind) {
  // The folder must exist first, since a save into a missing one fails.
  ASSERT_TRUE(QDir(PathOf("")).mkpath("items"));
  OpenEditorFor({Item(4).At(Place::Cube, 0, 0)});
  ClickCell(editor_->CubeGrid, 0, 0);
  Prompts().AnswerNextDialog(PathOf("items/ring.item"));
  uitest::Click(editor_->SaveButton);
  // No answer is queued for this dialog or the next, so both are cancelled; they are opened to see
  // which folder each one is given.
  uitest::Click(editor_->SaveButton);  // cancelled
  uitest::Click(editor_->LoadButton);  // cancelled
  ASSERT_EQ(Prompts().Dialogs.size(), 3u);
  EXPECT_EQ(Prompts().Dialogs[1].Options.Folder, PathOf("items"));
  EXPECT_EQ(Prompts().Dialogs[2].Options.Folder, "") << "loading has a folder of its own";
}
