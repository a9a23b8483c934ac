// Window > Cascade and Window > Tile over real character and item editor
// windows: a cascade gives each window its designed size back, and a window
// tiled smaller than its design scrolls to every control.
#include <QMdiSubWindow>

#include "MainWindowFixture.h"
#include "forms/itemedit.h"

namespace {

const QSize CharacterDesign(678, 410);
const QSize EditorDesign(594, 434);

// The part of `control` in sight: cut by each parent up to the frame's viewport.
QRect PartInSight(const QWidget* control, const QWidget* viewport) {
  QRect part = control->rect();
  for (const QWidget* widget = control; widget != viewport; widget = widget->parentWidget()) {
    part = part.translated(widget->pos()).intersected(widget->parentWidget()->rect());
  }
  return part;
}

}  // namespace

TEST_F(MainWindowTest, CascadeGivesEveryWindowItsDesignedSizeAfterOpeningOrTiling) {
  Open(fixture::SaveFile());
  TMDIChild* owner = Open(fixture::SaveFile());
  uitest::Click(owner->ItemEditButton);
  ASSERT_NE(owner->ItemEditWindow, nullptr);
  std::vector<std::pair<QMdiSubWindow*, QSize>> designs;
  for (int i = 0; i < ChildCount(); ++i) {
    ui::Form* child = main_->MdiFrame->Child(i);
    designs.emplace_back(child->SubWindow(), qobject_cast<TMDIChild*>(child) ? CharacterDesign : EditorDesign);
  }

  for (bool tiledFirst : {false, true}) {
    SCOPED_TRACE(tiledFirst ? "after Tile" : "as opened");
    if (tiledFirst) uitest::ClickMenuItem(main_->Window1, main_->WindowTileItem);
    uitest::ClickMenuItem(main_->Window1, main_->WindowCascadeItem);
    for (auto [window, design] : designs) EXPECT_EQ(window->size(), design) << window->windowTitle().toStdString();
    EXPECT_EQ(main_->MdiFrame->ActiveChild(), owner->ItemEditWindow) << "the active window stays active";
  }

  QMdiSubWindow* editor = owner->ItemEditWindow->SubWindow();
  const QRect cascaded = editor->geometry();
  uitest::ClickTitleBarButton(editor, QStyle::SC_TitleBarMaxButton);
  ASSERT_TRUE(editor->isMaximized());
  uitest::ClickTitleBarButton(editor, QStyle::SC_TitleBarNormalButton);
  EXPECT_EQ(editor->geometry(), cascaded);
}

TEST_F(MainWindowTest, AWindowTiledSmallerThanItsDesignScrollsToTheControlReachedByTab) {
  TMDIChild* last = nullptr;
  for (int i = 0; i < 5; ++i) last = Open(fixture::SaveFile());
  uitest::ClickMenuItem(main_->Window1, main_->WindowTileItem);
  ASSERT_LT(last->SubWindow()->height(), CharacterDesign.height());
  const QWidget* viewport = main_->MdiFrame->viewport();
  ASSERT_NE(PartInSight(last->ItemEditButton, viewport).size(), last->ItemEditButton->size())
      << "the button starts out of sight";

  // LevelEdit, at the top, comes just before "Edit Items", at the bottom.
  uitest::ClickInto(last->LevelEdit);
  uitest::PressKey(Qt::Key_Tab);
  ASSERT_TRUE(last->ItemEditButton->hasFocus());
  EXPECT_EQ(PartInSight(last->ItemEditButton, viewport).size(), last->ItemEditButton->size());
  uitest::PressKey(Qt::Key_Space);
  EXPECT_NE(last->ItemEditWindow, nullptr) << "the button works where it scrolled to";
}
