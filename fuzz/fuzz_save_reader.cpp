// Round trip of any input through the save reader and writer: the output is
// the input, padded with zeros to the length its presence bits require when
// it is shorter, and exactly the input otherwise. Read from chunks with its
// items left unread, it writes the same bytes and gives the same records.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "model/CharacterRecord.h"
#include "model/RecordImage.h"

namespace {

// The shortest file the header's presence bits describe: header, the announced
// optional fields, vitals, the two tags, the skill bytes and the item count.
std::size_t RequiredLength(const std::uint8_t* data, std::size_t size) {
  std::array<std::uint8_t, model::HeaderSize> header{};
  std::copy_n(data, std::min(size, header.size()), header.begin());
  constexpr std::uint32_t presence = (1u << model::StatFlagBit::StatPoints) | (1u << model::StatFlagBit::SkillPoints) |
                                     (1u << model::StatFlagBit::Experience) |
                                     (1u << model::StatFlagBit::GoldOnPerson) |
                                     (1u << model::StatFlagBit::GoldInStash);
  const std::uint32_t flags = model::LoadLE<std::uint32_t>(header, model::Header::StatFlags.Offset);
  return model::HeaderSize + 4 * static_cast<std::size_t>(std::popcount(flags & presence)) + model::VitalsSize + 2 +
         model::SkillCount + 2 + 2;
}

void Violation(const char* what, std::size_t size) {
  std::fprintf(stderr, "round trip broken (%s) for an input of %zu bytes\n", what, size);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  model::CharacterRecord record;
  model::MemorySource source({data, size});
  model::ReadCharacterRecord(source, record);

  model::MemorySink sink;
  if (model::WriteCharacterRecord(record, sink) != model::WriteResult::Ok) Violation("write failed", size);
  const auto& out = sink.Bytes();

  const std::size_t expectedSize = std::max(size, RequiredLength(data, size));
  if (out.size() != expectedSize) Violation("length", size);
  if (size != 0 && std::memcmp(out.data(), data, size) != 0) Violation("bytes", size);
  if (!std::all_of(out.begin() + static_cast<std::ptrdiff_t>(size), out.end(), [](std::uint8_t b) { return b == 0; }))
    Violation("padding", size);

  const model::ChunkedBytes chunks(std::span(data, size));
  model::CharacterRecord unread;
  model::ReadCharacterRecord(chunks, unread);
  if (model::EncodeCharacterRecord(unread) != out) Violation("read from chunks", size);
  if (model::WritesAs(unread, chunks) != (out.size() == size)) Violation("compared with its chunks", size);
  const auto sameRecord = [](const auto& a, const auto& b) { return a->Raw == b->Raw; };
  if (!std::equal(unread.Items().begin(), unread.Items().end(), record.Items().begin(), record.Items().end(), sameRecord))
    Violation("records read from chunks", size);
  return 0;
}
