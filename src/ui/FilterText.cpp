#include "FilterText.h"

namespace ui {

// Several masks of one entry are separated by ';' in the design ("*.d2s;*.bak")
// and by spaces in Qt. A description that already ends with its masks in
// parentheses, as "All files (*.*)", is shown as it is.
QStringList NameFilters(const QString& filter) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QString& description = parts[i];
    const QString masks = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts).join(QLatin1Char(' '));
    const QString named = QStringLiteral("(%1)").arg(masks);
    filters << (description.endsWith(named) ? description : QStringLiteral("%1 %2").arg(description, named));
  }
  return filters;
}

}  // namespace ui
