#pragma once
// The item file (*.item): one record with its size and description.
// Layout: Raw (27), Rows (int32), Columns (int32), N (int32), N description bytes.
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "ByteStream.h"
#include "DiabloItem.h"

namespace model {

// False when any write failed; the record is not changed.
bool WriteItemFile(const DiabloItem& item, ByteSink& sink);

// What keeps `file` from being a whole item file ("it ends after 5 of the 39
// bytes every item file has"); empty when it is one: its fixed part complete
// and its description length the number of bytes that follow.
std::string NotWholeItemFile(std::span<const std::uint8_t> file);

// A new record from the file, its Gemmed bits cleared. Never fails: missing
// bytes read as zero, and a length the file cannot back gives a description
// of only the bytes actually present.
std::unique_ptr<DiabloItem> ReadItemFile(ByteSource& source);

}  // namespace model
