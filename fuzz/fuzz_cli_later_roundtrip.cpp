// The law of verdanex-cli for the saves of every later release (1.07 to
// Resurrected): on any input a reader accepts, building the JSON document
// that `dump` makes gives the input back byte for byte, its size and
// checksum included whether right or not.
#include <cstdio>
#include <cstdlib>

#include "core/JsonText.h"
#include "core/LaterDocument.h"
#include "model/MaskRecord.h"
#include "model/V96Record.h"

namespace {

void Differs(const char* family, std::size_t size) {
  std::fprintf(stderr, "build(dump(x)) differs from x for a %s input of %zu bytes\n", family, size);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::uint8_t> input(data, data + size);
  // Through the text, as the tool writes and reads it.
  if (const model::MaskRead mask = model::ReadMaskRecord(input); mask.Record) {
    const std::string text = cli::DumpRecord(*mask.Record).dump(1);
    if (model::EncodeMaskRecord(cli::BuildMask(cli::ParseJsonText(text))) != input) Differs("mask-family", size);
  }
  if (const model::V96Read stream = model::ReadV96Record(input); stream.Record) {
    const std::string text = cli::DumpRecord(*stream.Record).dump(1);
    if (model::EncodeV96Record(cli::BuildV96(cli::ParseJsonText(text))) != input) Differs("version-96 layout", size);
  }
  return 0;
}
