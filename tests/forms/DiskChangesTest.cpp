// A character window and its file on disk: the backups a save keeps and
// loading one back, a file changed on disk since the window read it, reading
// the file again, and a save the disk does not confirm.
#include <QDir>
#include <QFile>
#include <QTest>

#include "FailingDisk.h"
#include "MainWindowFixture.h"
#include "forms/itemedit.h"
#include "storage/Backups.h"
#include "storage/Removals.h"

using fixture::SaveFile;

namespace {

const QString ChangedOnDiskText =
    "hero.d2s changed on disk since this window read or saved it, perhaps by the game. Save over it? The file on disk "
    "is kept as a backup first. Reload reads it instead, discarding your changes.";

class DiskChangesTest : public MainWindowTest {
 protected:
  // The backups folder once the old backups a save let go are gone.
  QStringList BackupNames() const {
    storage::FinishRemovals();
    return QDir(PathOf("backups")).entryList(QDir::Files, QDir::Name);
  }

  void Backups() { uitest::ClickMenuItem(main_->File1, main_->FileBackupsItem); }
  void Reload() { uitest::ClickMenuItem(main_->File1, main_->FileReloadItem); }

  // A save with strength `strength`, otherwise as SaveFile() builds it.
  static fixture::Bytes WithStrength(std::uint32_t strength) {
    return SaveFile().Dword(fixture::Strength, strength).Build();
  }

  static void ExpectDiscardQuestion(const ui::Question& question, const QString& text) {
    EXPECT_EQ(question.Text, text);
    EXPECT_EQ(question.Caption, "Unsaved changes");
    EXPECT_EQ(question.Buttons, (std::vector{ui::Answer::Discard, ui::Answer::Cancel}));
    EXPECT_EQ(question.Default, ui::Answer::Cancel);
  }
};

}  // namespace

// Each save keeps what it replaces; the newest 20 stay. Loading one brings it
// in as unsaved changes, and saving then puts it back byte for byte.
TEST_F(DiskChangesTest, SavesKeepTwentyBackupsAndOneIsRestoredByteForByte) {
  const QString path = WriteFile("hero.d2s", WithStrength(0));
  TMDIChild* window = Open(path);
  for (int strength = 1; strength <= 25; ++strength) {
    uitest::CommitText(window->StrengthEdit, QString::number(strength));
    Save();
  }
  ASSERT_TRUE(Messages().empty());
  const QStringList names = BackupNames();
  ASSERT_EQ(names.size(), 20);
  for (const QString& name : names) EXPECT_TRUE(name.startsWith("hero.d2s.") && name.endsWith(".bak")) << name.toStdString();

  // Newest first: the file as it was before the last save (strength 24), down
  // to the one before the sixth (strength 5); the five oldest are gone.
  Backups();
  ASSERT_EQ(Prompts().Choices.size(), 1u);
  const ui::ListChoice& shown = Prompts().Choices[0];
  EXPECT_EQ(shown.Caption, "Backups of hero.d2s");
  EXPECT_EQ(shown.Columns, (QStringList{"Time", "Size"}));
  EXPECT_EQ(shown.ChooseButton, "&Load");
  ASSERT_EQ(shown.Rows.size(), 20u);
  const std::vector<storage::Backup> backups = storage::ListBackups(path);
  EXPECT_EQ(shown.Rows[0], (QStringList{backups[0].Time.toString("yyyy-MM-dd HH:mm:ss"), "645 bytes"}));
  EXPECT_EQ(ReadFile(backups[0].Path), WithStrength(24));
  EXPECT_EQ(ReadFile(backups[19].Path), WithStrength(5));
  EXPECT_FALSE(window->Modified()) << "cancelling the list changes nothing";

  Prompts().AnswerNextChoice(12);  // the file before the 13th save from the end: strength 12
  Backups();
  EXPECT_EQ(window->StrengthEdit->Text(), "12");
  EXPECT_EQ(Image(*window), WithStrength(12));
  EXPECT_TRUE(window->Modified());
  EXPECT_EQ(ReadFile(path), WithStrength(25)) << "loading a backup writes nothing";

  Save();
  EXPECT_EQ(ReadFile(path), WithStrength(12));
  EXPECT_FALSE(window->Modified());
  EXPECT_EQ(ReadFile(storage::ListBackups(path)[0].Path), WithStrength(25));
  EXPECT_TRUE(Messages().empty());
}

TEST_F(DiskChangesTest, LoadingABackupOverChangesAsksFirst) {
  const QString path = WriteFile("hero.d2s", WithStrength(1));
  TMDIChild* window = Open(path);
  uitest::CommitText(window->StrengthEdit, "2");
  Save();
  uitest::CommitText(window->StrengthEdit, "3");
  const QString time = storage::ListBackups(path)[0].Time.toString("yyyy-MM-dd HH:mm:ss");

  Prompts().AnswerNextChoice(0);
  Prompts().AnswerNextQuestion(ui::Answer::Cancel);
  Backups();
  ASSERT_EQ(Prompts().Questions.size(), 1u);
  ExpectDiscardQuestion(Prompts().Questions[0], "Discard the changes to hero.d2s and load the backup of " + time + "?");
  EXPECT_EQ(window->StrengthEdit->Text(), "3");

  Prompts().AnswerNextChoice(0);
  Prompts().AnswerNextQuestion(ui::Answer::Discard);
  Backups();
  EXPECT_EQ(window->StrengthEdit->Text(), "1");
  EXPECT_EQ(Image(*window), WithStrength(1));
}

// The backup is read with the checks of File > Open; one it refuses changes nothing.
TEST_F(DiskChangesTest, ABackupIsCheckedAsAnOpenedFileIs) {
  const QString path = WriteFile("hero.d2s", WithStrength(1));
  TMDIChild* window = Open(path);
  QDir(PathOf("")).mkdir("backups");
  const QString later = WriteFile("backups/hero.d2s.20261221-120000.bak",
                                  SaveFile().Dword(fixture::VersionOffset, 96).Build());
  Prompts().AnswerNextChoice(0);
  Backups();
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].Caption, "Save not read");
  EXPECT_EQ(Messages()[0].Text, later + " was not opened. No stats tag \"gf\" at byte 765.");
  EXPECT_EQ(Image(*window), WithStrength(1));
  EXPECT_FALSE(window->Modified());
}

TEST_F(DiskChangesTest, WithoutBackupsTheListIsNotShown) {
  const struct {
    const char* What;
    std::function<TMDIChild*()> Window;
    QString Name;
  } cases[] = {
      {"a file never saved here", [this] { return Open(WriteFile("hero.d2s", SaveFile().Build())); }, "hero.d2s"},
      {"a new window", [this] { return New(); }, "JohnDoe"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    Prompts().Messages.clear();
    c.Window();
    Backups();
    EXPECT_TRUE(Prompts().Choices.empty());
    ASSERT_EQ(Messages().size(), 1u);
    ExpectMessage(Messages()[0],
                  "There are no backups of " + c.Name +
                      " yet. Each save keeps the file it replaces in a \"backups\" folder beside it.",
                  "Backups of " + c.Name, ui::MessageIcon::Information);
  }
}

// Records replaced under an open item editor: it shows the backup's items.
TEST_F(DiskChangesTest, TheItemEditorFollowsALoadedBackup) {
  const fixture::Bytes before = fixture::SaveWithItems({fixture::Item(1).At(fixture::Place::Inventory, 0, 0)});
  const QString path = WriteFile("hero.d2s", before);
  TMDIChild* window = Open(path);
  uitest::Click(window->ItemEditButton);
  auto* editor = qobject_cast<TItemEditForm*>(window->ItemEditWindow);
  ASSERT_NE(editor, nullptr);
  uitest::Activate(editor);
  QTest::mouseClick(editor->InventoryGrid, Qt::LeftButton, Qt::NoModifier, editor->InventoryGrid->CellRect(0, 0).center());
  uitest::ProcessEvents();
  const bool identified = editor->IdentifiedCheckBox->Checked();
  uitest::Click(editor->IdentifiedCheckBox);
  Save();

  Prompts().AnswerNextChoice(0);
  Backups();
  EXPECT_EQ(Image(*window), before);
  EXPECT_EQ(editor->Places.SelectedItem, window->Record().Items().at(0).get());
  EXPECT_EQ(editor->IdentifiedCheckBox->Checked(), identified);
  EXPECT_TRUE(window->Modified());
}

// The game saves the character while the window's save is being written:
// the check just before the rename sees it, and the game's file stays, also
// after the person said to save over an earlier change.
TEST_F(DiskChangesTest, AFileTheGameWritesDuringTheSaveIsNotReplaced) {
  for (const bool askedFirst : {false, true}) {
    SCOPED_TRACE(askedFirst);
    Prompts().Messages.clear();
    const QString path = WriteFile("hero.d2s", WithStrength(1));
    TMDIChild* window = Open(path);
    uitest::CommitText(window->StrengthEdit, "2");
    if (askedFirst) {
      WriteFile("hero.d2s", WithStrength(40));
      Prompts().AnswerNextQuestion(ui::Answer::Save);
    }
    {
      fixture::DiskInUse meanwhile(std::make_unique<fixture::DiskDoing>([&] { WriteFile("hero.d2s", WithStrength(50)); }));
      Save();
    }
    ASSERT_EQ(Messages().size(), 1u);
    ExpectMessage(Messages()[0],
                  path + " changed on disk while it was being saved, perhaps by the game. Nothing was saved. The file "
                         "on disk was not changed.",
                  "Error saving the character");
    EXPECT_EQ(ReadFile(path), WithStrength(50));
    EXPECT_TRUE(window->Modified());
    EXPECT_TRUE(BackupNames().isEmpty());
    window->Close();
  }
}

// The game saved the character meanwhile: the save asks, and Cancel keeps the
// game's file. Content counts, not the time: the same bytes written again are no change.
TEST_F(DiskChangesTest, ASaveOverAFileChangedOnDiskAsksFirst) {
  const QString path = WriteFile("hero.d2s", WithStrength(1));
  TMDIChild* window = Open(path);
  uitest::CommitText(window->StrengthEdit, "2");
  WriteFile("hero.d2s", WithStrength(1));  // rewritten, unchanged
  Save();
  EXPECT_TRUE(Prompts().Questions.empty());
  EXPECT_EQ(ReadFile(path), WithStrength(2));

  uitest::CommitText(window->StrengthEdit, "3");
  WriteFile("hero.d2s", WithStrength(50));  // the game's save
  Save();
  ASSERT_EQ(Prompts().Questions.size(), 1u);
  const ui::Question& asked = Prompts().Questions[0];
  EXPECT_EQ(asked.Text, ChangedOnDiskText);
  EXPECT_EQ(asked.Caption, "File changed on disk");
  EXPECT_EQ(asked.Buttons, (std::vector{ui::Answer::Save, ui::Answer::Reload, ui::Answer::Cancel}));
  EXPECT_EQ(asked.Default, ui::Answer::Cancel);
  EXPECT_EQ(ReadFile(path), WithStrength(50));
  EXPECT_TRUE(window->Modified());

  Prompts().AnswerNextQuestion(ui::Answer::Save);
  Save();
  EXPECT_EQ(ReadFile(path), WithStrength(3));
  EXPECT_EQ(ReadFile(storage::ListBackups(path)[0].Path), WithStrength(50)) << "the game's file is kept";
  EXPECT_FALSE(window->Modified());
  Save();
  EXPECT_EQ(Prompts().Questions.size(), 2u) << "what this window wrote is no change on disk";
  EXPECT_TRUE(Messages().empty());

  // Reload reads the game's file instead, saves nothing, and can be undone.
  uitest::CommitText(window->StrengthEdit, "4");
  WriteFile("hero.d2s", WithStrength(60));
  Prompts().AnswerNextQuestion(ui::Answer::Reload);
  Save();
  EXPECT_EQ(Prompts().Questions.size(), 3u);
  EXPECT_EQ(ReadFile(path), WithStrength(60));
  EXPECT_EQ(window->StrengthEdit->Text(), "60");
  EXPECT_FALSE(window->Modified());
  EXPECT_EQ(window->History.UndoName(), "Reload");
  uitest::Trigger(main_->UndoItem->Action());
  EXPECT_EQ(window->StrengthEdit->Text(), "4");
  EXPECT_TRUE(window->Modified());
}

// Two windows of one file (the second saved as the first one's file): the
// second to save finds the first one's save.
TEST_F(DiskChangesTest, AnotherWindowsSaveIsAChangeOnDiskButSaveAsElsewhereIsNot) {
  const QString path = WriteFile("hero.d2s", WithStrength(1));
  TMDIChild* first = Open(path);
  TMDIChild* second = Open(WriteFile("other.d2s", WithStrength(1)));
  SaveAs(path);
  uitest::CommitText(second->StrengthEdit, "3");
  main_->MdiFrame->BringToFront(first);
  uitest::CommitText(first->StrengthEdit, "2");
  Save();
  main_->MdiFrame->BringToFront(second);
  Save();
  ASSERT_EQ(Prompts().Questions.size(), 1u);
  EXPECT_EQ(Prompts().Questions[0].Caption, "File changed on disk");
  EXPECT_EQ(ReadFile(path), WithStrength(2));

  // Another file is no file this window read: the save dialog asked about replacing it.
  WriteFile("copy.d2s", WithStrength(9));
  SaveAs(PathOf("copy.d2s"));
  EXPECT_EQ(Prompts().Questions.size(), 1u);
  EXPECT_EQ(ReadFile(PathOf("copy.d2s")), WithStrength(3));
}

TEST_F(DiskChangesTest, ReloadReadsTheFileAgainAfterAskingAboutChanges) {
  const QString path = WriteFile("hero.d2s", WithStrength(1));
  TMDIChild* window = Open(path);
  WriteFile("hero.d2s", WithStrength(50));
  Reload();
  EXPECT_TRUE(Prompts().Questions.empty());
  EXPECT_EQ(window->StrengthEdit->Text(), "50");
  EXPECT_FALSE(window->Modified());
  EXPECT_EQ(window->DiskBytes, WithStrength(50));

  uitest::CommitText(window->StrengthEdit, "7");
  WriteFile("hero.d2s", WithStrength(60));
  Reload();
  ASSERT_EQ(Prompts().Questions.size(), 1u);
  ExpectDiscardQuestion(Prompts().Questions[0], "Discard the changes to hero.d2s and read it again from disk?");
  EXPECT_EQ(window->StrengthEdit->Text(), "7");

  Prompts().AnswerNextQuestion(ui::Answer::Discard);
  Reload();
  EXPECT_EQ(window->StrengthEdit->Text(), "60");
  EXPECT_FALSE(window->Modified());

  // A file gone stays open with what it showed.
  QFile::remove(path);
  Reload();
  ASSERT_EQ(Messages().size(), 1u);
  ExpectMessage(Messages()[0], "Failed to open file " + path + ": it is missing.", "Error");
  EXPECT_EQ(ChildCount(), 1);
  EXPECT_EQ(window->StrengthEdit->Text(), "60");

  Prompts().Messages.clear();
  New();
  Reload();
  ASSERT_EQ(Messages().size(), 1u);
  ExpectMessage(Messages()[0], "JohnDoe has not been saved yet, so there is no file to read again.", "Reload",
                ui::MessageIcon::Warning);
}

// The disk does not confirm the new file: the report, and the window still
// holds its changes, so closing still asks.
TEST_F(DiskChangesTest, ASyncFailureLeavesTheChangesUnsaved) {
  const fixture::Bytes original = WithStrength(1);
  const QString path = WriteFile("hero.d2s", original);
  TMDIChild* window = Open(path);
  uitest::CommitText(window->StrengthEdit, "2");
  {
    auto disk = std::make_unique<fixture::FailingDisk>();
    disk->FailSyncFrom = 1;
    fixture::DiskInUse inUse(std::move(disk));
    Save();
  }
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].Caption, "Error saving the character");
  EXPECT_EQ(ReadFile(path), original);
  EXPECT_TRUE(window->Modified());
  EXPECT_EQ(window->DiskBytes, original);

  uitest::Trigger(main_->FileCloseItem->Action());
  ASSERT_EQ(Prompts().Questions.size(), 1u);
  EXPECT_EQ(Prompts().Questions[0].Text, "Save changes to hero.d2s?");
  EXPECT_EQ(ChildCount(), 1);
}
