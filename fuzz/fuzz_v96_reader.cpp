// Any input through the version-96 reader: one it accepts is written back as
// it was, byte for byte; sealed after an edit it is accepted again with a
// right size and checksum; and the checks run on every input without fault.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "model/CharacterChecks.h"
#include "model/V96Record.h"

namespace {

void Violation(const char* what, std::size_t size) {
  std::fprintf(stderr, "version-96 round trip broken (%s) for an input of %zu bytes\n", what, size);
  std::abort();
}

bool AboutTheSeal(const model::CheckFinding& finding) {
  return finding.Field == "fileSize" || finding.Field == "checksum";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> input(data, size);
  const std::vector<model::CheckFinding> findings = model::CheckSave(input);

  model::V96Read read = model::ReadV96Record({data, data + size});
  if (!read.Record) {
    if (read.Reason.empty()) Violation("refused without a reason", size);
    return 0;
  }
  const std::vector<std::uint8_t> out = model::EncodeV96Record(*read.Record);
  if (out.size() != size || !std::equal(out.begin(), out.end(), data)) Violation("bytes", size);

  // An edit of a stat re-encodes the stream; the sealed file must read again.
  // A header alone holds no stats, so there the edit is of a header byte.
  model::V96Record& record = *read.Record;
  if (record.HeaderOnly)
    record.Set(model::v96::Header::Status, static_cast<std::uint8_t>(record.Get(model::v96::Header::Status) ^ 1));
  else
    record.Stats[0] = (record.Stats[0] + 1) & 1023;
  const std::vector<std::uint8_t> sealed = model::EncodeEditedV96Record(record);
  const model::V96Read again = model::ReadV96Record(sealed);
  if (!again.Record) Violation("sealed file refused", size);
  if (again.Record->Stats != record.Stats || again.Record->Tail != record.Tail ||
      again.Record->Get(model::v96::Header::Status) != record.Get(model::v96::Header::Status))
    Violation("edit lost", size);
  const auto after = model::CheckSave(sealed);
  if (std::any_of(after.begin(), after.end(), AboutTheSeal)) Violation("seal", size);
  return 0;
}
