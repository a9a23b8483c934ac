// Cut, Copy and Paste act on the edit that has the focus, through the menu,
// the tool buttons and the keys alike; a paste commits as typing does.
#include <QApplication>
#include <QClipboard>
#include <functional>

#include "MainWindowFixture.h"

using fixture::SaveFile;

namespace {

class EditCommandsTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    window_ = Open(SaveFile().Name("Warriv"));
    ASSERT_NE(window_, nullptr);
    QApplication::clipboard()->clear();
  }
  static QString Clipboard() { return QApplication::clipboard()->text(); }
  static void SelectAll(ui::Edit* edit) {
    uitest::ClickInto(edit);
    edit->selectAll();
  }

  TMDIChild* window_ = nullptr;
};

struct Way {
  const char* Name;
  std::function<void(TMainForm*)> Cut, Copy, Paste;
};

const Way Ways[] = {
    {"menu", [](TMainForm* m) { uitest::ClickMenuItem(m->Edit1, m->CutItem); },
     [](TMainForm* m) { uitest::ClickMenuItem(m->Edit1, m->CopyItem); },
     [](TMainForm* m) { uitest::ClickMenuItem(m->Edit1, m->PasteItem); }},
    {"tool buttons", [](TMainForm* m) { uitest::Click(m->CutBtn); }, [](TMainForm* m) { uitest::Click(m->CopyBtn); },
     [](TMainForm* m) { uitest::Click(m->PasteBtn); }},
    {"keys", [](TMainForm*) { uitest::PressKey(Qt::Key_X, Qt::ControlModifier); },
     [](TMainForm*) { uitest::PressKey(Qt::Key_C, Qt::ControlModifier); },
     [](TMainForm*) { uitest::PressKey(Qt::Key_V, Qt::ControlModifier); }},
};

}  // namespace

TEST_F(EditCommandsTest, CutCopyAndPasteWorkOnTheFocusedEditEachWay) {
  for (const Way& way : Ways) {
    SCOPED_TRACE(way.Name);
    uitest::CommitText(window_->GoldStashEdit, "1234");
    const fixture::Bytes before = Image(*window_);

    // A copy changes nothing; the pasted number is committed when the edit is left.
    SelectAll(window_->GoldStashEdit);
    way.Copy(main_);
    EXPECT_EQ(Clipboard(), "1234");
    SelectAll(window_->GoldPersonEdit);
    way.Paste(main_);
    EXPECT_EQ(window_->GoldPersonEdit->Text(), "1234");
    EXPECT_EQ(Image(*window_), before) << "not committed before the edit is left";
    uitest::PressKey(Qt::Key_Tab);
    EXPECT_EQ(window_->Record().GoldOnPerson, 1234);
    EXPECT_EQ(main_->UndoItem->Caption(), "&Undo Gold on person");

    // The name commits at every change, a cut and a paste included.
    SelectAll(window_->CharNameEdit);
    way.Cut(main_);
    EXPECT_EQ(Clipboard(), "Warriv");
    EXPECT_EQ(window_->CharNameEdit->Text(), "");
    EXPECT_EQ(window_->Record().Header[fixture::NameOffset], 0);
    way.Paste(main_);
    EXPECT_EQ(window_->CharNameEdit->Text(), "Warriv");
    EXPECT_EQ(window_->Record().Header[fixture::NameOffset], 'W');

    uitest::CommitText(window_->GoldPersonEdit, "0");
    uitest::CommitText(window_->GoldStashEdit, "0");
    EXPECT_TRUE(Messages().empty());
  }
}

// The limit bounds a paste as it bounds typing, and a pasted text that is no
// number is reported when the edit is left, as a typed one is.
TEST_F(EditCommandsTest, APasteIsBoundAndCheckedAsTyping) {
  QApplication::clipboard()->setText("12345");
  SelectAll(window_->CharSelectLevelEdit);
  uitest::ClickMenuItem(main_->Edit1, main_->PasteItem);
  EXPECT_EQ(window_->CharSelectLevelEdit->Text(), "123");

  QApplication::clipboard()->setText("a lot");
  SelectAll(window_->GoldStashEdit);
  uitest::Click(main_->PasteBtn);
  uitest::PressKey(Qt::Key_Tab);
  ASSERT_EQ(Messages().size(), 1u);
  ExpectConversionReport(Messages()[0], "'a lot' is not a valid integer value.");
  EXPECT_EQ(window_->Record().GoldInStash, 0);
}

TEST_F(EditCommandsTest, WithNoEditFocusedTheyDoNothing) {
  QApplication::clipboard()->setText("99");
  uitest::Click(window_->WayPoint2CheckBox);
  const fixture::Bytes before = Image(*window_);
  const QString name = window_->CharNameEdit->Text();
  for (const Way& way : Ways) {
    SCOPED_TRACE(way.Name);
    way.Cut(main_);
    way.Copy(main_);
    way.Paste(main_);
    EXPECT_EQ(Clipboard(), "99");
    EXPECT_EQ(Image(*window_), before);
    EXPECT_EQ(window_->CharNameEdit->Text(), name);
  }
}
