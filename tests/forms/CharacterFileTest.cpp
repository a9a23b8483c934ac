// A character window's life: loading a save file into the controls, saving
// it back safely with every failure message, and closing.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSet>
#include <QTest>

#include <unistd.h>

#include "FailingDisk.h"
#include "FileSizeLimit.h"
#include "MainWindowFixture.h"
#include "forms/itemedit.h"
#include "model/Identity.h"

using fixture::Optional;
using fixture::SaveFile;

namespace {

const QString SaveError = "Error saving the character";

class CharacterFileTest : public MainWindowTest {};

// The widgets of `window` (its frame too) painted while this lives, by name,
// less `spared` and those beneath it (a control paints over its parent).
class PaintsOf final : public QObject {
 public:
  // The filter sits on the application, so it sees the events of the frame and of each control
  // without being installed on them one by one. Qt drops it when this object is destroyed.
  PaintsOf(QWidget* window, QWidget* spared) : window_(window), spared_(spared) { qApp->installEventFilter(this); }
  // Holds names, so that a failing comparison prints which controls were painted.
  QSet<QString> Painted;

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    // The application's filter also sees events of objects that are no widgets; for those the cast
    // gives null.
    auto* widget = qobject_cast<QWidget*>(object);
    if (event->type() == QEvent::Paint && widget && (widget == window_ || window_->isAncestorOf(widget)) &&
        !(spared_ && (widget == spared_ || widget->isAncestorOf(spared_))))
      Painted.insert(widget->objectName());
    // The event goes on to its widget: the painting is recorded, not stopped.
    return false;
  }

 private:
  // Neither widget is owned; both must live at least as long as this object.
  QWidget* window_;
  // May be null, which spares nothing.
  QWidget* spared_;
};

}  // namespace

TEST_F(CharacterFileTest, LoadFillsEveryControl) {
  // Nearly every field gets a number of its own, so a control wired to the wrong field shows it.
  // Some try the reading as well: 0xFFFFFFF6 is -10 as a signed value, a stamina of 0xFFFF is -1
  // in 16 bits, and 0x1234 is 4660.
  const SaveFile file = SaveFile()
                            .Name("Akara")
                            .Byte(fixture::DifficultyProgress, 0x04)  // Nightmare
                            .Word(fixture::ClassId, 3)
                            .Word(36, 42)
                            .Dword(fixture::Strength, 25)
                            .Dword(fixture::Energy, 15)
                            .Dword(fixture::Dexterity, 20)
                            .Dword(fixture::Vitality, 0xFFFFFFF6)  // -10
                            .With(Optional::StatPoints, 5)
                            .With(Optional::SkillPoints, 2)
                            .Vitals(fixture::Life, 0x1234)
                            .Vitals(fixture::MaxLife, 0x0100)
                            .Vitals(fixture::Mana, 77)
                            .Vitals(fixture::MaxMana, 88)
                            .Vitals(fixture::Stamina, 0xFFFF, 2)
                            .Vitals(fixture::MaxStamina, 300, 2)
                            .Vitals(fixture::Level, 12)
                            .With(Optional::Experience, 123456)
                            .With(Optional::GoldOnPerson, 999)
                            .With(Optional::GoldInStash, 1000)
                            .Items(3);
  TMDIChild* window = Open(file);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->CharNameEdit->Text(), "Akara");
  EXPECT_EQ(window->DifficultyComboBox->ItemIndex(), 1);
  EXPECT_EQ(window->ActDifficultyComboBox->ItemIndex(), 1);
  EXPECT_EQ(window->ClassComboBox->ItemIndex(), 3);
  EXPECT_EQ(window->ActComboBox->ItemIndex(), 0);
  EXPECT_EQ(window->CharSelectLevelEdit->Text(), "42");
  const std::pair<ui::Edit*, QString> shown[] = {
      {window->StrengthEdit, "25"},   {window->EnergyEdit, "15"},     {window->DexterityEdit, "20"},
      {window->VitalityEdit, "-10"},  {window->StatPointsEdit, "5"},  {window->SkillPointsEdit, "2"},
      {window->LevelEdit, "12"},      {window->ExperienceEdit, "123456"},
      {window->GoldPersonEdit, "999"}, {window->GoldStashEdit, "1000"}, {window->StaminaEdit, "-1"},
      {window->MaxStaminaEdit, "300"}, {window->LifeEdit, "4660"},  {window->MaxLifeEdit, "256"},
      {window->ManaEdit, "77"},        {window->MaxManaEdit, "88"},
  };
  // The control's name goes with a failure, since the loop gives them all the same line.
  for (const auto& [edit, text] : shown) EXPECT_EQ(edit->Text(), text) << edit->objectName().toStdString();
  EXPECT_EQ(window->ItemCountCaption->Caption(), "Number of items: 3");
  EXPECT_EQ(window->Record().Items().size(), 3u);
  // Loading writes nothing.
  EXPECT_EQ(Image(*window), file.Build());
  EXPECT_TRUE(Messages().empty());
}

// A file without a single byte is no error: the record reads as zeros, and the lists show their
// first entries.
TEST_F(CharacterFileTest, EmptyFileLoadsAsZeros) {
  TMDIChild* window = Open(WriteFile("empty.d2s", {}));
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(Messages().empty());
  for (ui::Edit* edit : {window->CharSelectLevelEdit, window->StrengthEdit, window->EnergyEdit, window->DexterityEdit,
                         window->VitalityEdit, window->StatPointsEdit, window->SkillPointsEdit, window->LifeEdit,
                         window->MaxLifeEdit, window->ManaEdit, window->MaxManaEdit, window->StaminaEdit,
                         window->MaxStaminaEdit, window->LevelEdit, window->ExperienceEdit, window->GoldPersonEdit,
                         window->GoldStashEdit})
    EXPECT_EQ(edit->Text(), "0") << edit->objectName().toStdString();
  EXPECT_EQ(window->CharNameEdit->Text(), "");
  EXPECT_EQ(window->ItemCountCaption->Caption(), "Number of items: 0");
  EXPECT_EQ(window->DifficultyComboBox->ItemText(window->DifficultyComboBox->ItemIndex()), "Normal");
  EXPECT_EQ(window->ClassComboBox->ItemText(window->ClassComboBox->ItemIndex()), "Amazon");
  EXPECT_TRUE(window->Record().Items().empty());
}

TEST_F(CharacterFileTest, DifficultyByteSelectsBothDifficultyLists) {
  // Bits 2 and 3 decide: bit 3 gives Hell whether or not bit 2 is set, bit 2 alone Nightmare,
  // neither Normal. So 0xF5, with bit 2 set and bit 3 clear, is Nightmare, and 0x03 is Normal.
  const struct {
    std::uint8_t Progress;
    int Shown;
  } cases[] = {{0x00, 0}, {0x03, 0}, {0x04, 1}, {0xF5, 1}, {0x08, 2}, {0x0C, 2}, {0xFF, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Progress);
    TMDIChild* window = Open(SaveFile().Byte(fixture::DifficultyProgress, c.Progress));
    EXPECT_EQ(window->DifficultyComboBox->ItemIndex(), c.Shown);
    EXPECT_EQ(window->ActDifficultyComboBox->ItemIndex(), c.Shown);
    // The list shows three states only, so the byte must be kept as read; one written back from
    // the list would lose the other bits.
    EXPECT_EQ(window->Record().Header[fixture::DifficultyProgress], c.Progress);
  }
}

TEST_F(CharacterFileTest, LargestExperienceShowsAllTenDigits) {
  // This is 2^32 - 1, which would read as -1 if the value passed through a signed 32-bit number.
  TMDIChild* window = Open(SaveFile().With(Optional::Experience, 4294967295u));
  EXPECT_EQ(window->ExperienceEdit->Text(), "4294967295");
}

TEST_F(CharacterFileTest, FifteenCharacterNameLoadsWhole) {
  TMDIChild* window = Open(SaveFile().Name("ABCDEFGHIJKLMNO"));
  EXPECT_EQ(window->CharNameEdit->Text(), "ABCDEFGHIJKLMNO");
  // The name starts at offset 8, so fifteen characters fill 8 to 22 and the closing zero is at 23.
  EXPECT_EQ(window->Record().Header[23], 0);
}

TEST_F(CharacterFileTest, UnreadablePathShowsFailedToOpenAndNoWindow) {
  // A folder with the name of a save, for the case below that must be told apart from a missing
  // file.
  QDir(PathOf("")).mkdir("folder.d2s");
  // The process's own memory opens, but its first page cannot be read.
  const struct {
    QString Path;
    QString Reason;
  } cases[] = {
      {PathOf("missing.d2s"), "it is missing"},
      {PathOf("no such folder/hero.d2s"), "it is missing"},
      {PathOf("folder.d2s"), "it is a folder"},
      {"/proc/self/mem", "reading it failed (Input/output error)"},
  };
  for (const auto& [path, reason] : cases) {
    SCOPED_TRACE(path.toStdString());
    // Each round expects exactly one message, so those of the round before have to go.
    Prompts().Messages.clear();
    Open(path);
    ASSERT_EQ(Messages().size(), 1u);
    ExpectMessage(Messages()[0], "Failed to open file " + path + ": " + reason + ".", "Error");
    // The failed load must not leave an empty window behind, nor a Save command that would have
    // nothing to write.
    EXPECT_EQ(ChildCount(), 0);
    EXPECT_FALSE(main_->FileSaveItem->Enabled());
  }
}

// Includes three bytes after the items that belong to no field; they must come back as well.
TEST_F(CharacterFileTest, SavingWritesBackEveryByteRead) {
  const fixture::Bytes original =
      SaveFile().With(Optional::Experience, 77).With(Optional::GoldInStash, 5).Items(2).Trailing({1, 2, 3}).Build();
  TMDIChild* window = Open(WriteFile("hero.d2s", original));
  SaveAs(PathOf("copy.d2s"));
  EXPECT_EQ(ReadFile(PathOf("copy.d2s")), original);
  EXPECT_TRUE(Messages().empty());
  // Save As moves the window to the new path, which later saves then use.
  EXPECT_EQ(window->FileName, PathOf("copy.d2s"));
  EXPECT_EQ(window->Caption(), PathOf("copy.d2s"));
}

TEST_F(CharacterFileTest, SaveAsOfAnUntouchedNewWindowWritesZerosAndEmptiesTheName) {
  TMDIChild* window = New();
  SaveAs(PathOf("new.d2s"));
  EXPECT_TRUE(Messages().empty());
  // The new record is all zeros and is written as it stands, 645 bytes long.
  EXPECT_EQ(ReadFile(PathOf("new.d2s")), fixture::Bytes(645, 0));
  // The field is filled again from the record that was saved, whose name is empty.
  EXPECT_EQ(window->CharNameEdit->Text(), "");
  EXPECT_EQ(window->FileName, PathOf("new.d2s"));
  EXPECT_EQ(window->Caption(), PathOf("new.d2s"));

  // File > Save now goes to that path.
  uitest::TypeInto(window->CharNameEdit, "Gheed");
  Save();
  // Read as a little-endian number, the first letter is the lowest byte: G is 0x47.
  EXPECT_EQ(fixture::LoadLE(ReadFile(PathOf("new.d2s")), 8, 4), 0x65656847u);  // "Ghee"
}

TEST_F(CharacterFileTest, SaveCommitsTheEditBeingTyped) {
  TMDIChild* window = Open(SaveFile());
  uitest::TypeInto(window->LevelEdit, "33");
  Save();
  EXPECT_EQ(fixture::LoadLE(ReadFile(PathOf("hero.d2s")), fixture::HeaderSize + fixture::Level, 4), 33u);
  EXPECT_EQ(window->LevelEdit->Text(), "33");
  // The save commits the text by taking the focus from the edit, so afterwards no control has it.
  EXPECT_EQ(window->ActiveControl(), nullptr);
}

// A save draws again only what changes on the screen: a window whose record
// it writes as it was keeps every control as drawn, but for the edit the
// focus leaves.
TEST_F(CharacterFileTest, ASaveRepaintsOnlyWhatItChanges) {
  TMDIChild* window = Open(SaveFile());
  // A first save outside the watched part, so that the rounds below write a record which no longer
  // changes.
  uitest::TypeInto(window->LevelEdit, "1");
  Save();
  QTest::qWait(20);
  const struct {
    const char* Name;
    ui::Edit* Focused;
  } rounds[] = {{"the focus in an edit", window->StrengthEdit}, {"no focus in the form", nullptr}};
  // The first round spares the edit that loses its focus, as that one has to be drawn anew. Its
  // save leaves no control with the focus, which is the state the second round needs.
  for (const auto& round : rounds) {
    SCOPED_TRACE(round.Name);
    if (round.Focused) round.Focused->setFocus();
    // Lets the painting caused by the new focus finish before the watch begins.
    QTest::qWait(20);
    const PaintsOf paints(window->SubWindow(), round.Focused);
    Save();
    // Qt paints later, from the event loop; without this wait the set would be empty whatever the
    // save had done.
    QTest::qWait(20);
    EXPECT_EQ(paints.Painted, QSet<QString>{});
    EXPECT_FALSE(window->Modified());
  }
}

// The typed text fails its conversion: the report, and nothing is saved, not
// even the changes committed before; the text stays to be put right.
TEST_F(CharacterFileTest, ASaveStopsWhenTheTypedTextFails) {
  // The level on disk is 9 and the strength is committed as 40 before the failing text, so a file
  // written halfway would differ from this one.
  const fixture::Bytes original = SaveFile().Vitals(fixture::Level, 9).Build();
  const QString path = WriteFile("hero.d2s", original);
  TMDIChild* window = Open(path);
  uitest::CommitText(window->StrengthEdit, "40");
  uitest::TypeInto(window->LevelEdit, "nine");
  Save();
  ASSERT_EQ(Messages().size(), 1u);
  ExpectConversionReport(Messages()[0], "'nine' is not a valid integer value.");
  EXPECT_EQ(ReadFile(path), original);
  EXPECT_EQ(window->LevelEdit->Text(), "nine");
  // The focus stays in the failing edit, so the user can correct the text at once.
  EXPECT_TRUE(window->LevelEdit->hasFocus());
  EXPECT_TRUE(window->Modified());
}

TEST_F(CharacterFileTest, UnwritablePathsLeaveTheOldFileAndTheWindowAlone) {
  const fixture::Bytes original = SaveFile().Build();
  const QString path = WriteFile("hero.d2s", original);
  TMDIChild* window = Open(path);
  // Changes one byte that the last check can look for: it must reach the old file, and only by the
  // final save.
  window->Record().Header[200] ^= 0xFF;

  QDir(PathOf("")).mkdir("folder.d2s");
  QStringList targets{PathOf("no such folder/hero.d2s"), PathOf("folder.d2s")};
  // Permissions bind everyone but the superuser.
  const QString lockedFile = WriteFile("locked.d2s", {1, 2, 3});
  // The superuser may write in spite of these permissions, so for him the two cases would not
  // fail.
  if (geteuid() != 0) {
    QDir(PathOf("")).mkdir("locked");
    QFile::setPermissions(PathOf("locked"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // The file is locked but its folder is not. Replacing the file by a rename would succeed
    // there, so the refusal has to come from the file's own permissions.
    QFile::setPermissions(lockedFile, QFileDevice::ReadOwner);
    targets << PathOf("locked/hero.d2s") << lockedFile;
  }

  for (const QString& target : targets) {
    SCOPED_TRACE(target.toStdString());
    Prompts().Messages.clear();
    SaveAs(target);
    ASSERT_EQ(Messages().size(), 1u);
    ExpectMessage(Messages()[0], "Could not write to the specified path", SaveError);
    EXPECT_EQ(window->FileName, path);
    EXPECT_EQ(window->Caption(), path);
  }
  // The read-only file still has its three bytes.
  EXPECT_EQ(ReadFile(lockedFile), (fixture::Bytes{1, 2, 3}));
  // None of the attempts left a further file beside the two that were there.
  EXPECT_EQ(QDir(PathOf("")).entryList(QDir::Files), (QStringList{"hero.d2s", "locked.d2s"}));
  // Gives the folder its write permission back. For the superuser it was never made, and the call
  // merely returns false.
  QFile::setPermissions(PathOf("locked"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

  // File > Save still writes to the old path.
  Save();
  // The failed attempts changed neither the path nor the record, so the byte changed at the start
  // arrives here.
  EXPECT_EQ(ReadFile(path).at(200), static_cast<std::uint8_t>(original[200] ^ 0xFF));
}

TEST_F(CharacterFileTest, DiskFullWhileWritingTheHeader) {
  TMDIChild* window = New();
  {
    // The limit ends inside the header, so the first write fails. The block ends the limit before
    // the checks run.
    FileSizeLimit limit(300);
    SaveAs(PathOf("full.d2s"));
  }
  ASSERT_EQ(Messages().size(), 1u);
  ExpectMessage(Messages()[0], "Failed to write character header: File too large. The file on disk was not changed.",
                SaveError);
  EXPECT_EQ(QDir(PathOf("")).entryList(QDir::Files), QStringList());  // nothing half-written left
  EXPECT_EQ(window->FileName, "");
  // The window keeps the caption of a new one, as the failed save gave it no path.
  EXPECT_EQ(window->Caption(), "JohnDoe");
  EXPECT_EQ(window->CharNameEdit->Text(), "");
}

TEST_F(CharacterFileTest, DiskFullAfterTheHeader) {
  TMDIChild* window = New();
  {
    // Lets the whole header through and stops ten bytes into what follows, which gives the other
    // message.
    FileSizeLimit limit(fixture::HeaderSize + 10);
    SaveAs(PathOf("full.d2s"));
  }
  ASSERT_EQ(Messages().size(), 1u);
  ExpectMessage(Messages()[0], "Error writing to file: File too large. The file on disk was not changed.", SaveError);
  EXPECT_EQ(QDir(PathOf("")).entryList(QDir::Files), QStringList());
  EXPECT_EQ(window->FileName, "");
  // The header went out, so the name field shows the name as saved.
  EXPECT_EQ(window->CharNameEdit->Text(), "");
}

// The backup is the old file under a second name, so a full disk stops only
// the new file; where the file system has no hard links, the backup is a copy,
// and a disk too full for it stops the save before anything is replaced.
TEST_F(CharacterFileTest, DiskFullKeepsTheOldFile) {
  const fixture::Bytes original = SaveFile().Items(2).Build();
  // With LinkError 0 the backup is made as a hard link. EXDEV is the error for a link between two
  // file systems and makes the save fall back to a copy.
  const struct {
    const char* Name;
    int LinkError;
    const char* Message;
  } cases[] = {
      {"linked.d2s", 0, "Error writing to file: File too large. The file on disk was not changed."},
      {"copied.d2s", EXDEV, "Could not keep a backup of %1: File too large. Nothing was saved. The file on disk was "
                            "not changed."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const QString path = WriteFile(c.Name, original);
    TMDIChild* window = Open(path);
    window->Record().Items().pop_back();  // the new file fits, a copy of the old one would not
    {
      // The error is set first, because the move hands the disk over to DiskInUse.
      auto disk = std::make_unique<fixture::FailingDisk>();
      disk->LinkError = c.LinkError;
      fixture::DiskInUse inUse(std::move(disk));
      // The new file is one item record shorter than the old. With a link, the limit lies ten
      // bytes below the new file, so writing that fails. With a copy, it lies ten bytes below the
      // old file, so the backup already fails.
      FileSizeLimit limit(original.size() - (c.LinkError ? 10 : fixture::ItemRecordSize + 10));
      Save();
    }
    ASSERT_EQ(Messages().size(), 1u);
    // Only the second message has a %1 for the path; arg leaves the first as it is.
    ExpectMessage(Messages()[0], QString(c.Message).arg(path), SaveError);
    EXPECT_EQ(window->FileName, path);
    EXPECT_EQ(ReadFile(path), original);
    // Looks for hidden files by their leading dot, which a plain listing would pass over.
    EXPECT_EQ(QDir(PathOf("")).entryList({".*"}, QDir::Files | QDir::Hidden), QStringList()) << "no temporary left";
    EXPECT_TRUE(QDir(PathOf("backups")).isEmpty()) << "no backup of a save that did not take place";
    Prompts().Messages.clear();
  }
}

// The disk takes the bytes but does not confirm them: that is no success.
TEST_F(CharacterFileTest, ASyncFailureIsReportedAndKeepsTheOldFile) {
  const fixture::Bytes original = SaveFile().Build();
  const QString path = WriteFile("hero.d2s", original);
  TMDIChild* window = Open(path);
  uitest::TypeInto(window->CharNameEdit, "Synced");
  {
    auto disk = std::make_unique<fixture::FailingDisk>();
    // Counts from 1, so already the first sync fails.
    disk->FailSyncFrom = 1;  // the new file is not confirmed
    fixture::DiskInUse inUse(std::move(disk));
    Save();
  }
  ASSERT_EQ(Messages().size(), 1u);
  ExpectMessage(Messages()[0], "Error writing to file: Input/output error. The file on disk was not changed.",
                SaveError);
  EXPECT_EQ(ReadFile(path), original);
  // Hidden files are listed too, so a temporary left beside the save would show.
  EXPECT_EQ(QDir(PathOf("")).entryList(QDir::Files | QDir::Hidden), QStringList{"hero.d2s"});
}

// Renaming the new file onto the link's own path would replace the link by a plain file and leave
// the target old, so both are checked.
TEST_F(CharacterFileTest, SaveThroughASymbolicLinkReplacesItsTarget) {
  const QString target = WriteFile("hero.d2s", SaveFile().Build());
  QFile::link(target, PathOf("link.d2s"));
  TMDIChild* window = Open(PathOf("link.d2s"));
  uitest::TypeInto(window->CharNameEdit, "Linked");
  Save();
  EXPECT_TRUE(QFileInfo(PathOf("link.d2s")).isSymLink());
  EXPECT_EQ(ReadFile(target), SaveFile().Name("Linked").Build());
}

TEST_F(CharacterFileTest, ClosingReleasesTheItemsAndClosesTheItemEditorFirst) {
  TMDIChild* window = Open(SaveFile().Items(2));
  uitest::Click(window->ItemEditButton);
  ASSERT_NE(window->ItemEditWindow, nullptr);
  // A QPointer turns null when its object is deleted, which shows that the editor is really gone
  // and not just hidden.
  QPointer<TItemWindow> editor = window->ItemEditWindow;
  ASSERT_EQ(ChildCount(), 2);

  // The editor is in front after opening, and File > Close acts on the window in front; without
  // this it would close the editor alone.
  main_->MdiFrame->BringToFront(window);
  uitest::Trigger(main_->FileCloseItem->Action());
  EXPECT_TRUE(editor.isNull());
  EXPECT_EQ(ChildCount(), 0);
  EXPECT_FALSE(main_->FileCloseItem->Enabled());
}

// While the item editor is active, the File commands reach its character window.
TEST_F(CharacterFileTest, FileCommandsFromTheItemEditor) {
  TMDIChild* window = Open(SaveFile().Name("Warriv"));
  uitest::Click(window->ItemEditButton);
  ASSERT_NE(window->ItemEditWindow, nullptr);
  ASSERT_EQ(main_->MdiFrame->ActiveChild(), window->ItemEditWindow);

  // Makes the record differ from the file, so the comparison after the save proves that something
  // was written.
  window->Record().Header[300] ^= 0xFF;
  Save();
  EXPECT_EQ(ReadFile(PathOf("hero.d2s")), Image(*window));

  SaveAs(PathOf("other.d2s"));
  EXPECT_EQ(window->Caption(), PathOf("other.d2s"));
  EXPECT_EQ(ReadFile(PathOf("other.d2s")), Image(*window));

  // Unlike the saves, Close is for the editor itself while that is active: the character window
  // stays as the one child left.
  uitest::Trigger(main_->FileCloseItem->Action());
  EXPECT_EQ(window->ItemEditWindow, nullptr);
  EXPECT_EQ(ChildCount(), 1);
  EXPECT_TRUE(Messages().empty());
}
