/*
 * Fills the tabs with one empty page per caption, so caption order gives the page index.
 */
#include "PageControl.h"

namespace ui {

PageControl::PageControl(QWidget* parent, const Place& place, const QStringList& captions) : QTabWidget(parent) {
  setFocusPolicy(Qt::TabFocus);
  for (const QString& caption : captions) addTab(new QWidget, caption);
  Position(this, parent, place);
}

}  // namespace ui
