/*
 * Joins the record, three numbers and the text; the text starts at byte 39, after 27 + 12.
 */
#include "ItemFileBuilder.h"

namespace fixture {

Bytes ItemFile(const Raw& raw, std::int32_t rows, std::int32_t columns, std::uint32_t length, const Bytes& text) {
  Bytes file(raw.begin(), raw.end());
  // A negative number keeps its bit pattern: -1 is stored as FF FF FF FF.
  PutLE(file, static_cast<std::uint32_t>(rows), 4);
  PutLE(file, static_cast<std::uint32_t>(columns), 4);
  PutLE(file, length, 4);
  file.insert(file.end(), text.begin(), text.end());
  return file;
}

Bytes ItemFile(const Raw& raw, std::int32_t rows, std::int32_t columns, const std::string& description) {
  // Counts bytes, not characters.
  return ItemFile(raw, rows, columns, static_cast<std::uint32_t>(description.size()),
                  Bytes(description.begin(), description.end()));
}

}  // namespace fixture
