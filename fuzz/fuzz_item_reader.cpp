// Any input read as an item file, written back and read again gives the same
// record: the reader settles every input into a form the writer reproduces.
#include <cstdio>
#include <cstdlib>

#include "model/ItemFile.h"

namespace {

void Violation(const char* what, std::size_t size) {
  std::fprintf(stderr, "item file round trip broken (%s) for an input of %zu bytes\n", what, size);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  model::MemorySource source({data, size});
  const auto first = model::ReadItemFile(source);
  if (first->Gemmed()) Violation("gemmed bits kept", size);

  model::MemorySink sink;
  if (!model::WriteItemFile(*first, sink)) Violation("write failed", size);
  model::MemorySource again(sink.Bytes());
  const auto second = model::ReadItemFile(again);

  if (second->Raw != first->Raw) Violation("raw bytes", size);
  if (second->Rows != first->Rows || second->Columns != first->Columns) Violation("size", size);
  if (second->Description.Text() != first->Description.Text()) Violation("description", size);
  return 0;
}
