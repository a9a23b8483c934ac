// The law of verdanex-cli on any input the reader accepts: building the JSON
// document that `dump` makes gives back the bytes a save of the record writes,
// which are the input zero-padded as the reader pads it.
#include <cstdio>
#include <cstdlib>

#include "core/JsonText.h"
#include "core/SaveDocument.h"
#include "model/CharacterRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  model::CharacterRecord record;
  model::MemorySource source({data, size});
  model::ReadCharacterRecord(source, record);

  // Through the text, as the tool writes and reads it.
  const std::string text = cli::DumpRecord(record).dump(1);
  const model::CharacterRecord built = cli::BuildRecord(cli::ParseJsonText(text));
  if (model::EncodeCharacterRecord(built) != model::EncodeCharacterRecord(record)) {
    std::fprintf(stderr, "build(dump(x)) differs from x for an input of %zu bytes\n", size);
    std::abort();
  }
  return 0;
}
