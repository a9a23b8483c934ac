#pragma once
// The controls hold 8-bit text; these carry it to and from the model.
#include <QLocale>
#include <QString>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/NumberText.h"
#include "ui/Edit.h"

namespace forms {

inline QString Latin1Text(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string Latin1Of(const ui::Edit& edit) { return edit.Text().toLatin1().toStdString(); }

// Both throw model::ConversionError, quoting the text as it stands in the edit.
inline std::int32_t IntegerIn(const ui::Edit& edit) { return model::ParseIntegerText(Latin1Of(edit)); }

// With the decimal separator of the user's regional settings.
inline double RealIn(const ui::Edit& edit) {
  return model::ParseRealText(Latin1Of(edit), QLocale().decimalPoint().at(0).toLatin1());
}

}  // namespace forms
