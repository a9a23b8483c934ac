#pragma once
// An item file assembled byte by byte: the 27-byte record, Rows, Columns, the
// description's length and its text, the numbers little-endian.
#include <cstdint>
#include <string>

#include "ByteHelpers.h"
#include "ItemRecordBuilder.h"

namespace fixture {

// `length` as stored, whatever the text that follows.
Bytes ItemFile(const Raw& raw, std::int32_t rows, std::int32_t columns, std::uint32_t length, const Bytes& text);
// The stored length is that of `description`.
Bytes ItemFile(const Raw& raw, std::int32_t rows, std::int32_t columns, const std::string& description);

}  // namespace fixture
