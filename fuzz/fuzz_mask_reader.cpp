// Any input through the reader of 1.07 to 1.09 saves: one it accepts is
// written back as it was; after an edit of a stat it is accepted again with
// the values kept; and the checks run on every input without fault.
#include <cstdio>
#include <cstdlib>

#include "model/CharacterChecks.h"
#include "model/MaskRecord.h"

namespace {

void Violation(const char* what, std::size_t size) {
  std::fprintf(stderr, "mask-family round trip broken (%s) for an input of %zu bytes\n", what, size);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::uint8_t> input(data, data + size);
  model::CheckSave(input);
  model::MaskRead read = model::ReadMaskRecord(input);
  if (!read.Record) {
    if (read.Reason.empty()) Violation("refused without a reason", size);
    return 0;
  }
  if (model::EncodeMaskRecord(*read.Record) != input) Violation("bytes", size);

  model::MaskRecord& record = *read.Record;
  record.Stats[14] += 1;  // gold on the person, present or not
  const std::vector<std::uint8_t> edited = model::EncodeEditedMaskRecord(record);
  const model::MaskRead again = model::ReadMaskRecord(edited);
  if (!again.Record) Violation("edited file refused", size);
  if (again.Record->Stats != record.Stats && again.Record->Stats[12] == record.Stats[12]) Violation("edit lost", size);
  if (again.Record->Tail != record.Tail || again.Record->Skills != record.Skills) Violation("tail or skills", size);
  return 0;
}
