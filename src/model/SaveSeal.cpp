/*
 * Rewrites a save's size and checksum in place through SealV96File and reports both fields as they
 * stood before and after.
 */
#include "SaveSeal.h"

#include <string>

#include "ByteOrder.h"
#include "NumberText.h"
#include "V96Record.h"

namespace model::v96 {
namespace {

constexpr std::size_t SealSize = Header::Checksum.Offset + sizeof(std::uint32_t);

}  // namespace

FixResult Fix(std::span<std::uint8_t> file) {
  // Tested before the first load, as the loads below reach up to the checksum's last byte.
  if (file.size() < SealSize)
    throw ConversionError("the file is " + std::to_string(file.size()) +
                          " bytes long, too short to hold its size and checksum");
  FixResult result{};
  // Read before sealing, which overwrites both fields.
  result.OldSize = LoadLE<std::uint32_t>(file, Header::FileSize.Offset);
  result.OldChecksum = LoadLE<std::uint32_t>(file, Header::Checksum.Offset);
  SealV96File(file);
  result.NewSize = LoadLE<std::uint32_t>(file, Header::FileSize.Offset);
  result.NewChecksum = LoadLE<std::uint32_t>(file, Header::Checksum.Offset);
  return result;
}

}  // namespace model::v96
