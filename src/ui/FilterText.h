#pragma once
// File dialog filters: "description|pattern|description|pattern" as designed,
// Qt's name filters ("description (pattern)") as shown.
#include <QStringList>

namespace ui {

QStringList NameFilters(const QString& filter);

}  // namespace ui
