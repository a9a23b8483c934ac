// Whether a character window has unsaved changes: derived from the record's
// bytes against those last read or written, shown as Qt's modified mark in the
// title and in the Window menu.
#include <QMdiSubWindow>
#include <QMenu>

#include "MainWindowFixture.h"

using fixture::SaveFile;

namespace {

class UnsavedChangesTest : public MainWindowTest {
 protected:
  // The Window menu's entry for `window`, as a person opening the menu sees it.
  QString WindowMenuEntry(const TMDIChild* window) {
    QMenu* menu = main_->Window1->SubMenu();
    emit menu->aboutToShow();
    for (QAction* action : menu->actions())
      if (action->text().contains(window->Caption())) return action->text();
    return {};
  }

  static void ExpectMarked(const TMDIChild* window, bool modified) {
    EXPECT_EQ(window->Modified(), modified);
    EXPECT_EQ(window->isWindowModified(), modified);
    EXPECT_EQ(window->SubWindow()->isWindowModified(), modified);
  }
};

}  // namespace

TEST_F(UnsavedChangesTest, AnEditMarksTheWindowAndTypingTheOldValueBackClearsIt) {
  const QString path = WriteFile("hero.d2s", SaveFile().Dword(fixture::Strength, 25).Build());
  TMDIChild* window = Open(path);
  ASSERT_NE(window, nullptr);
  ExpectMarked(window, false);
  EXPECT_EQ(window->Caption(), path);
  EXPECT_EQ(window->SubWindow()->windowTitle(), path + "[*]");
  EXPECT_EQ(WindowMenuEntry(window), "&1 " + path);

  uitest::CommitText(window->StrengthEdit, "30");
  ExpectMarked(window, true);
  EXPECT_EQ(window->Caption(), path);
  EXPECT_EQ(WindowMenuEntry(window), "&1 " + path + "*");

  uitest::CommitText(window->StrengthEdit, "25");
  ExpectMarked(window, false);
  EXPECT_EQ(WindowMenuEntry(window), "&1 " + path);
}

TEST_F(UnsavedChangesTest, EachKeyOfTheNameCountsAtOnceAndASaveClearsTheMark) {
  const QString path = WriteFile("hero.d2s", SaveFile().Name("Akara").Build());
  TMDIChild* window = Open(path);
  uitest::TypeInto(window->CharNameEdit, "Kashya");
  ExpectMarked(window, true);

  Save();
  ExpectMarked(window, false);
  EXPECT_EQ(window->DiskBytes, ReadFile(path));
  EXPECT_TRUE(Messages().empty());
}

TEST_F(UnsavedChangesTest, ANewWindowStartsUnmarkedAndAFailedSaveKeepsTheMark) {
  TMDIChild* window = New();
  ExpectMarked(window, false);
  uitest::CommitText(window->LevelEdit, "5");
  ExpectMarked(window, true);

  SaveAs(PathOf("missing-folder/new.d2s"));
  ASSERT_EQ(Messages().size(), 1u);
  ExpectMarked(window, true);

  SaveAs(PathOf("new.d2s"));
  ExpectMarked(window, false);
  EXPECT_EQ(window->DiskBytes, ReadFile(PathOf("new.d2s")));
}

// The mark belongs to the window; another window has its own.
TEST_F(UnsavedChangesTest, TwoWindowsAreMarkedApart) {
  TMDIChild* first = Open(WriteFile("a.d2s", SaveFile().Build()));
  TMDIChild* second = Open(WriteFile("b.d2s", SaveFile().Build()));
  uitest::CommitText(second->GoldPersonEdit, "100");
  ExpectMarked(first, false);
  ExpectMarked(second, true);
}

TEST_F(UnsavedChangesTest, ReturnCommitsTheTypedValueAndKeepsTheFocus) {
  TMDIChild* window = Open(WriteFile("hero.d2s", SaveFile().Build()));
  uitest::TypeInto(window->StrengthEdit, "77");
  ExpectMarked(window, false);  // typed, not yet committed
  uitest::PressKey(Qt::Key_Return);
  EXPECT_EQ(window->Record().Get(model::Header::Strength), 77);
  ExpectMarked(window, true);
  EXPECT_TRUE(window->StrengthEdit->hasFocus());

  // A rejected text is reported on Return, as on leaving the edit.
  uitest::TypeInto(window->StrengthEdit, "x");
  uitest::PressKey(Qt::Key_Return);
  ASSERT_EQ(Messages().size(), 1u);
  ExpectConversionReport(Messages()[0], "'x' is not a valid integer value.");
  EXPECT_EQ(window->Record().Get(model::Header::Strength), 77);
}

TEST_F(UnsavedChangesTest, TheFirstEditAfterASaveMarksTheWindow) {
  // A save through the menu and one called from code (no person's action
  // around it): either way the next edit is seen, and undo goes back to the save.
  const struct {
    const char* Name;
    bool ThroughMenu;
  } cases[] = {{"File > Save", true}, {"a save called from code", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const QString path = WriteFile("hero.d2s", SaveFile().Dword(fixture::Strength, 25).Build());
    TMDIChild* window = Open(path);
    uitest::CommitText(window->StrengthEdit, "30");
    if (c.ThroughMenu) Save();
    else ASSERT_TRUE(window->SaveCharacterData({}));
    ExpectMarked(window, false);
    uitest::CommitText(window->StrengthEdit, "31");
    ExpectMarked(window, true);
    uitest::Trigger(main_->UndoItem->Action());
    EXPECT_EQ(window->StrengthEdit->Text(), "30");
    ExpectMarked(window, false);
    window->Close();
  }
}
