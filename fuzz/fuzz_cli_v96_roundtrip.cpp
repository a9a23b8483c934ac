// The law of verdanex-cli for version-96 saves: on any input the reader
// accepts, building the JSON document that `dump` makes gives the input back
// byte for byte, its size and checksum included whether right or not.
#include <cstdio>
#include <cstdlib>

#include "core/JsonText.h"
#include "core/LaterDocument.h"
#include "model/V96Record.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const model::V96Read read = model::ReadV96Record({data, data + size});
  if (!read.Record) return 0;

  // Through the text, as the tool writes and reads it.
  const std::string text = cli::DumpRecord(*read.Record).dump(1);
  const std::vector<std::uint8_t> built = model::EncodeV96Record(cli::BuildV96(cli::ParseJsonText(text)));
  if (built != std::vector<std::uint8_t>(data, data + size)) {
    std::fprintf(stderr, "build(dump(x)) differs from x for a version-96 input of %zu bytes\n", size);
    std::abort();
  }
  return 0;
}
