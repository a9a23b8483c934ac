// Any input as a Resurrected shared stash (when it opens as one) or as the
// item lists of a save of file version 97, 98 or 99: no crash or hang, a
// refusal names the item and its byte, and what is accepted keeps the
// round-trip and edit laws.
#include "ItemFuzzing.h"
#include "model/items/SharedStash.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  namespace items = model::items;
  const std::span<const std::uint8_t> input(data, size);
  if (items::LooksLikeSharedStash(input)) {
    items::ItemListsRead read = items::ReadSharedStash(input);
    if (!read.Lists) {
      fuzzing::CheckRefusal(read, size, "stash");
      return 0;
    }
    fuzzing::CheckLaws(*read.Lists, input, [](const std::vector<std::uint8_t>& bytes) { return items::ReadSharedStash(bytes); },
                       "stash");
    return 0;
  }
  const items::ItemFormat& format = *items::ItemFormatFor(97 + (data[0] >> 2) % 3);
  const items::CharacterContext context = fuzzing::ContextFrom(data[0]);
  const std::span<const std::uint8_t> run = input.subspan(1);
  items::ItemListsRead read = items::ReadCharacterItems(run, format, context);
  if (!read.Lists) {
    fuzzing::CheckRefusal(read, size, "resurrected items");
    return 0;
  }
  fuzzing::CheckLaws(
      *read.Lists, run, [&](const std::vector<std::uint8_t>& bytes) { return items::ReadCharacterItems(bytes, format, context); },
      "resurrected items");
  return 0;
}
