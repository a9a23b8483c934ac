#pragma once
// The controls hold 8-bit text; these carry it to and from the model.
#include <QString>
#include <cstdint>
#include <string_view>

#include "model/NumberText.h"
#include "ui/Edit.h"

namespace forms {

inline QString Latin1Text(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// Throws model::ConversionError, quoting the text as it stands in the edit.
inline std::int32_t IntegerIn(const ui::Edit& edit) {
  return model::ParseIntegerText(edit.Text().toLatin1().toStdString());
}

}  // namespace forms
