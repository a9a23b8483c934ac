/*
 * Compares the file's size with the length its own header calls for.
 */
#include "CutShort.h"

#include "model/CharacterRecord.h"
#include "model/SaveLength.h"

namespace storage {

std::optional<std::string> FirstReleaseCutShort(std::span<const std::uint8_t> bytes) {
  const std::string ends = "it ends after " + std::to_string(bytes.size()) + " bytes";
  // The header must be whole before StatFlags is read from it.
  if (bytes.size() < model::HeaderSize) return ends + ", inside its " + std::to_string(model::HeaderSize) + "-byte header";
  const std::size_t needed = model::FixedPartSize(model::LoadLE<std::uint32_t>(bytes, model::Header::StatFlags.Offset));
  // Extra bytes are no shortfall: with 645 needed, 700 passes and 600 is reported.
  if (bytes.size() >= needed) return std::nullopt;
  return ends + ", but its header and the fields it announces take " + std::to_string(needed);
}

}  // namespace storage
