/*
 * Stores a control's hint unsplit in a dynamic property; the halves are cut at its first bar.
 */
#include "Hint.h"

#include <QWidget>

namespace ui {

namespace {
constexpr char kHintProperty[] = "uiHint";
}

QString ShortHint(const QString& hint) {
  const qsizetype bar = hint.indexOf(QLatin1Char('|'));
  return bar < 0 ? hint : hint.left(bar);
}

QString LongHint(const QString& hint) {
  const qsizetype bar = hint.indexOf(QLatin1Char('|'));
  // Later bars stay in the long part: "A|B|C" gives "B|C".
  return bar < 0 ? hint : hint.mid(bar + 1);
}

void SetHint(QWidget* control, const QString& hint, bool showHint) {
  control->setProperty(kHintProperty, hint);
  control->setToolTip(showHint ? ShortHint(hint) : QString());
}

QString HintOf(const QWidget* control) { return control->property(kHintProperty).toString(); }

}  // namespace ui
