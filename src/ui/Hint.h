#pragma once
// Hints are "short|long": the tooltip shows the short part, the application's
// hint (the status line) the long part. A text with no bar is both.
#include <QString>

class QWidget;

namespace ui {

QString ShortHint(const QString& hint);
QString LongHint(const QString& hint);

// Gives a control its hint; `showHint` decides whether the short part pops up
// as a tooltip. The long part reaches the application's hint either way.
void SetHint(QWidget* control, const QString& hint, bool showHint);
QString HintOf(const QWidget* control);

}  // namespace ui
