// The item editor as a person sees it: the application's font, every caption
// whole inside its control, no control over another.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QStyleOptionButton>

#include "ItemEditorFixture.h"

namespace {

// Room the style gives a button's or a check box's caption.
int CaptionRoom(QAbstractButton* button) {
  QStyleOptionButton option;
  option.initFrom(button);
  option.text = button->text();
  const bool box = qobject_cast<QCheckBox*>(button) != nullptr;
  return button->style()
      ->subElementRect(box ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents, &option, button)
      .width();
}

int CaptionWidth(const QWidget* control) {
  if (auto* button = qobject_cast<const QAbstractButton*>(control))
    return button->fontMetrics().horizontalAdvance(button->text());
  if (auto* label = qobject_cast<const QLabel*>(control)) return label->fontMetrics().horizontalAdvance(label->text());
  return 0;
}

int Room(QWidget* control) {
  if (auto* button = qobject_cast<QAbstractButton*>(control)) return CaptionRoom(button);
  return control->contentsRect().width();
}

}  // namespace

TEST_F(ItemEditorTest, TakesTheApplicationFontAndSetsNoneOfItsOwn) {
  OpenEditorFor({});
  EXPECT_FALSE(editor_->testAttribute(Qt::WA_SetFont));
  EXPECT_EQ(editor_->Label9->font(), QApplication::font());
}

// The window's own controls; the shapes in the group box stand as designed,
// the head's circle reaching into the amulet's corner.
TEST_F(ItemEditorTest, EveryCaptionFitsAndNoControlOverlapsAnother) {
  OpenEditorFor({});
  const QList<QWidget*> controls = editor_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  for (QWidget* control : controls) {
    const std::string name = control->objectName().toStdString();
    EXPECT_LE(CaptionWidth(control), Room(control)) << name;
    EXPECT_TRUE(editor_->rect().contains(control->geometry())) << name << " lies inside the window";
    for (QWidget* other : controls) {
      if (other->objectName() < control->objectName()) {
        EXPECT_FALSE(control->geometry().intersects(other->geometry()))
            << name << " / " << other->objectName().toStdString();
      }
    }
  }
}
