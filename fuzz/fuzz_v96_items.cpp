// Any run of bytes as the item lists of a version-96 save: no crash or hang,
// a refusal names the item and its byte, and an accepted run keeps the
// round-trip and edit laws.
#include "ItemFuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  namespace items = model::items;
  const items::ItemFormat& format = *items::ItemFormatFor(96);
  const items::CharacterContext context = fuzzing::ContextFrom(data[0]);
  const std::span<const std::uint8_t> run(data + 1, size - 1);
  items::ItemListsRead read = items::ReadCharacterItems(run, format, context);
  if (!read.Lists) {
    fuzzing::CheckRefusal(read, size, "v96 items");
    return 0;
  }
  fuzzing::CheckLaws(
      *read.Lists, run, [&](const std::vector<std::uint8_t>& bytes) { return items::ReadCharacterItems(bytes, format, context); },
      "v96 items");
  return 0;
}
