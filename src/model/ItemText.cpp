/*
 * Reads an unset text as one shared empty string, so Text needs no allocation.
 */
#include "ItemText.h"

#include <ostream>

namespace model {

const std::string& ItemText::Text() const {
  static const std::string None;
  return text_ ? *text_ : None;
}

std::ostream& operator<<(std::ostream& out, const ItemText& text) { return out << text.Text(); }

}  // namespace model
