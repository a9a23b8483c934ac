/*
 * Works down from the longest fixed part, taking off each optional field that StatFlags leaves
 * out.
 */
#include "SaveLength.h"

#include <array>

#include "CharacterRecord.h"

namespace model {

std::size_t FixedPartSize(std::uint32_t statFlags) {
  constexpr std::array<int, 5> presenceBits{StatFlagBit::StatPoints, StatFlagBit::SkillPoints, StatFlagBit::Experience,
                                            StatFlagBit::GoldOnPerson, StatFlagBit::GoldInStash};
  std::size_t size = HeaderSize + MaxBodySize;
  // With all five bits clear 20 bytes come off.
  for (const int bit : presenceBits)
    if ((statFlags >> bit & 1u) == 0) size -= 4;
  return size;
}

}  // namespace model
