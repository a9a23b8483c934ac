#pragma once
// A patterned save of a chosen size for the benchmarks, and its reading as
// opening a file does; free of Qt.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/CharacterRecord.h"

namespace bench {

// `items` patterned item records after a body with all five optional fields
// present, or none of them.
inline std::vector<std::uint8_t> SampleSave(std::size_t items, bool optionalFields) {
  const std::size_t optional = optionalFields ? 5 * 4 : 0;
  const std::size_t countAt = model::HeaderSize + optional + model::VitalsSize + 34;
  std::vector<std::uint8_t> file(countAt + 2 + items * model::ItemRecordSize);
  for (std::size_t i = 0; i < file.size(); ++i) file[i] = static_cast<std::uint8_t>(i * 7 + 3);
  model::StoreLE<std::uint32_t>(file, model::Header::StatFlags.Offset, optionalFields ? 0x00E03000u : 0);
  model::StoreLE<std::uint16_t>(file, countAt, static_cast<std::uint16_t>(items));
  return file;
}

inline model::CharacterRecord ReadSave(const std::vector<std::uint8_t>& file) {
  model::CharacterRecord record;
  model::MemorySource source(file);
  model::ReadCharacterRecord(source, record);
  return record;
}

}  // namespace bench
