// Main menu and menu items: clicks by mouse and by code, enabling, separators,
// captions set later and standard shortcuts.
#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QTest>

#include "UiTest.h"
#include "ui/Form.h"
#include "ui/Menu.h"

namespace {

// Builds a File menu of two items around a separator and exercises it by mouse, by code and by
// shortcut. Handlers add a word to one log, so comparing the whole log shows which ran, how often
// and in what order. The menu is built by member initialisers, which run in order of declaration:
// the main menu must stand before File1, and File1 before its items.
struct MenuForm : ui::Form {
  ui::MainMenu* MainMenu1 = new ui::MainMenu(this);
  ui::MenuItem* File1 = MainMenu1->AddMenu("File1", "&File", "File related commands");
  ui::MenuItem* FileSaveItem = File1->AddItem("FileSaveItem", "&Save", "Save current file");
  ui::MenuItem* N1 = File1->AddSeparator("N1");
  ui::MenuItem* FileExitItem = File1->AddItem("FileExitItem", "E&xit", "Exit the application");
  std::vector<std::string> Clicks;
  MenuForm() {
    resize(200, 100);
    FileSaveItem->OnClick = [this] { Clicks.push_back("save"); };
    FileExitItem->OnClick = [this] { Clicks.push_back("exit"); };
  }
};

class MenuTest : public uitest::UiTest {
 protected:
  MenuForm* form = ui::CreateForm<MenuForm>();
};

TEST_F(MenuTest, ItemsKeepTheirCaptionsHintsAndOrderWithTheSeparator) {
  EXPECT_EQ(form->File1->Caption(), "&File");
  EXPECT_EQ(form->FileSaveItem->Hint(), "Save current file");
  EXPECT_EQ(form->FileExitItem->objectName(), "FileExitItem");
  const QList<QAction*> actions = form->File1->SubMenu()->actions();
  ASSERT_EQ(actions.size(), 3);
  EXPECT_EQ(actions[0], form->FileSaveItem->Action());
  EXPECT_TRUE(actions[1]->isSeparator());
  EXPECT_EQ(actions[2], form->FileExitItem->Action());
}

TEST_F(MenuTest, ClickingAnItemWithTheMouseOrFromCodeRunsItsHandler) {
  // The mouse goes through the opened File menu while Click() goes straight to the item; the log
  // shows that both end in the item's handler.
  uitest::ClickMenuItem(form->File1, form->FileExitItem);
  form->FileSaveItem->Click();
  EXPECT_EQ(form->Clicks, (std::vector<std::string>{"exit", "save"}));
  EXPECT_FALSE(form->File1->SubMenu()->isVisible()) << "a click closes the menu";
}

TEST_F(MenuTest, ADisabledItemDoesNothing) {
  form->FileSaveItem->SetEnabled(false);
  EXPECT_FALSE(form->FileSaveItem->Enabled());
  // Disabling has to stop both routes, the mouse and the call from code. Enabling the item again
  // then shows that its handler was kept.
  uitest::ClickMenuItem(form->File1, form->FileSaveItem);
  form->FileSaveItem->Click();
  EXPECT_TRUE(form->Clicks.empty());
  form->FileSaveItem->SetEnabled(true);
  form->FileSaveItem->Click();
  EXPECT_EQ(form->Clicks, std::vector<std::string>{"save"});
}

TEST_F(MenuTest, AStandardShortcutRunsTheItemAndACaptionCanChange) {
  form->FileSaveItem->SetShortcut(QKeySequence::Save);
  // A standard key can have several bindings and they differ by platform, so the whole list is
  // compared with Qt's own.
  EXPECT_EQ(form->FileSaveItem->Action()->shortcuts(), QKeySequence::keyBindings(QKeySequence::Save));
  // Qt delivers a window's shortcuts only while that window is active.
  uitest::Activate(form);
  QTest::keyClick(form, Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(form->Clicks, std::vector<std::string>{"save"});

  form->FileSaveItem->SetCaption("&Save hero");
  EXPECT_EQ(form->FileSaveItem->Caption(), "&Save hero");
  uitest::ClickMenuItem(form->File1, form->FileSaveItem);
  // The second "save" comes from the renamed item: a new caption leaves the handler in place.
  EXPECT_EQ(form->Clicks, (std::vector<std::string>{"save", "save"}));
}

// One the platform has keeps its own keys.
TEST_F(MenuTest, AStandardKeyThePlatformLacksTakesTheFallback) {
  const QKeySequence fallback(Qt::CTRL | Qt::SHIFT | Qt::Key_F12);
  // UnknownKey has no bindings, so the fallback is used whatever platform the test runs on.
  form->FileExitItem->SetShortcut(QKeySequence::UnknownKey, fallback);
  EXPECT_EQ(form->FileExitItem->Shortcuts(), QList<QKeySequence>{fallback});
  // Open does have bindings, so the fallback is left out altogether, not added as a further key.
  form->FileExitItem->SetShortcut(QKeySequence::Open, fallback);
  EXPECT_EQ(form->FileExitItem->Shortcuts(), QKeySequence::keyBindings(QKeySequence::Open));
  // With neither bindings nor a fallback the item ends up without a shortcut; the keys set just
  // before do not linger.
  form->FileExitItem->SetShortcut(QKeySequence::UnknownKey);
  EXPECT_TRUE(form->FileExitItem->Shortcuts().isEmpty());
}

// A menu inside a drop-down, filled and emptied again, as a list of recent
// files is; an item may empty its own menu when clicked.
TEST_F(MenuTest, ASubMenuIsFilledAndClearedFromItsOwnItems) {
  ui::MenuItem* recent = form->File1->AddSubMenu("Recent", "&Recent", "Files used lately");
  int popups = 0;
  form->File1->OnPopup = [&] { ++popups; };
  const auto fill = [&] {
    for (const char* name : {"One", "Two"}) {
      ui::MenuItem* item = recent->AddItem(name, name);
      // name is copied because the loop variable is gone when the click comes. The handler clears
      // the menu that holds the clicked item, so that item must not be destroyed before its own
      // click has returned.
      item->OnClick = [&, name] {
        form->Clicks.push_back(name);
        recent->Clear();
      };
    }
    recent->AddSeparator("Line");
  };
  fill();
  EXPECT_EQ(form->File1->SubMenu()->actions().last(), recent->Action());
  // Two items and the separator.
  EXPECT_EQ(recent->SubMenu()->actions().size(), 3);

  QPointer<ui::MenuItem> two = recent->findChild<ui::MenuItem*>("Two");
  two->Click();
  EXPECT_EQ(form->Clicks, std::vector<std::string>{"Two"});
  EXPECT_TRUE(recent->SubMenu()->actions().isEmpty()) << "the entries leave at once";
  // The item has already left its parent though it still exists, so a refill with the same names
  // cannot find the old one.
  EXPECT_EQ(recent->findChild<ui::MenuItem*>("Two"), nullptr);
  uitest::ProcessEvents();
  EXPECT_TRUE(two.isNull()) << "and the items go once the click is over";

  fill();
  EXPECT_EQ(recent->SubMenu()->actions().size(), 3);
  uitest::OpenMenu(form->File1);
  // Only opening the menu counts as a popup; filling the submenu and clicking its item from code
  // did not.
  EXPECT_EQ(popups, 1);
}

}  // namespace
