/*
 * Writes chosen bytes of an image as JSON runs of hex and lays such runs back into an image. Runs
 * asks a predicate about each offset, and LayRuns checks each run's keys, offset and length before
 * copying it. Both directions count offsets from the start of the span they are given.
 */
#include "RawRuns.h"

#include <algorithm>

#include "DocumentError.h"
#include "DocumentReader.h"
#include "Hex.h"

namespace cli {

// If offsets 2, 3, 4 and 9 are listed, the result is two runs, at 2 with three bytes and at 9 with
// one.
Json Runs(std::span<const std::uint8_t> bytes, const std::function<bool(std::size_t)>& listed) {
  Json runs = Json::array();
  std::size_t offset = 0;
  while (offset < bytes.size()) {
    if (!listed(offset)) {
      ++offset;
      continue;
    }
    std::size_t end = offset;
    while (end < bytes.size() && listed(end)) ++end;
    runs.push_back(Json{{"offset", offset}, {"hex", ToHex(bytes.subspan(offset, end - offset))}});
    offset = end;
  }
  return runs;
}

std::vector<std::uint8_t> HexAt(const Json& value, const std::string& path) {
  const auto bytes = FromHex(StringAt(value, path));
  if (!bytes) throw DocumentError::Value(path, "expected hex digits, two per byte");
  return *bytes;
}

// Bytes outside the runs keep their value, and where runs overlap the later one wins. Runs before
// a faulty one have already been copied when the error is thrown.
void LayRuns(const Json& runs, const std::string& path, std::span<std::uint8_t> into, const std::string& section) {
  if (!runs.is_array()) throw DocumentError::Value(path, "expected a list of {offset, hex}");
  static const std::vector<std::string> keys = {"offset", "hex"};
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const std::string runPath = IndexPath(path, i);
    RequireKeys(runs[i], runPath, keys);
    // The offset is held below the size here, so the subtraction in the length test cannot wrap
    // around.
    const auto offset = static_cast<std::size_t>(
        IntegerAt(runs[i]["offset"], JoinPath(runPath, "offset"), 0, static_cast<std::int64_t>(into.size()) - 1));
    const std::vector<std::uint8_t> bytes = HexAt(runs[i]["hex"], JoinPath(runPath, "hex"));
    if (bytes.size() > into.size() - offset)
      throw DocumentError::Value(JoinPath(runPath, "hex"),
                                 "runs past the " + std::to_string(into.size()) + " bytes of the " + section);
    std::copy(bytes.begin(), bytes.end(), into.begin() + static_cast<std::ptrdiff_t>(offset));
  }
}

}  // namespace cli
