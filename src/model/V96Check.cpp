/*
 * Checks the raw bytes of a save and gathers what is wrong as a list of findings, going from the
 * seal to the header, then to the parts and the stats inside them. Each step appends to one shared
 * list, so an early finding does not hide later ones. Only two things end the run early: a file
 * too short for its checksum, and parts that cannot be found. Fix stands apart from the checks and
 * changes the bytes it is given.
 */
#include "V96Check.h"

#include <algorithm>
#include <cstdio>

#include "NumberText.h"
#include "V96Edits.h"
#include "V96Parts.h"

namespace model::v96 {
namespace {

// The end of the checksum field: a file of at least this length can have both seal fields loaded.
constexpr std::size_t SealSize = Header::Checksum.Offset + sizeof(std::uint32_t);

std::string RawHeader(std::size_t offset) { return "raw.header+" + std::to_string(offset); }

// "0x" and eight digits take 10 characters and the closing zero, which fits in 16.
std::string Hex32(std::uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08x", value);
  return text;
}

// Two digits a byte with a space between: the bytes 10 and 255 give "0A FF".
std::string HexBytes(std::span<const std::uint8_t> bytes) {
  std::string text;
  for (std::uint8_t byte : bytes) {
    char pair[4];
    std::snprintf(pair, sizeof pair, "%02X", byte);
    if (!text.empty()) text += ' ';
    text += pair;
  }
  return text;
}

// Needs at least SealSize bytes. The two fields are compared independently, so one file can give
// both findings.
void CheckSeal(std::span<const std::uint8_t> file, std::vector<Finding>& findings) {
  const auto size = LoadLE<std::uint32_t>(file, Header::FileSize.Offset);
  if (size != file.size())
    findings.push_back({"fileSize", "The file size field says " + std::to_string(size) + " bytes; the file has " +
                                        std::to_string(file.size()) + "."});
  const auto stored = LoadLE<std::uint32_t>(file, Header::Checksum.Offset);
  const std::uint32_t computed = V96Checksum(file);
  if (stored != computed)
    findings.push_back({"checksum", "The checksum field holds " + Hex32(stored) + "; the bytes give " +
                                        Hex32(computed) + "."});
}

// Needs the whole header, as it indexes fixed places in it without testing the length.
void CheckHeader(std::span<const std::uint8_t> header, std::vector<Finding>& findings) {
  for (const FixedByte& fixed : {Header::AlwaysSixteen, Header::AlwaysThirty}) {
    const std::uint8_t value = header[fixed.At.Offset];
    if (value != fixed.Value)
      findings.push_back({RawHeader(fixed.At.Offset),
                          "Byte " + std::to_string(fixed.At.Offset) + " holds " + std::to_string(value) +
                              "; it is always " + std::to_string(fixed.Value) + "."});
  }

  const int classIndex = header[Header::Class.Offset];
  const bool expansion = (header[Header::Status.Offset] >> StatusBit::Expansion & 1u) != 0;
  // The range comes first, so that a number outside the class list gives one finding and is never
  // looked up by name.
  if (classIndex >= ClassCount)
    findings.push_back({"class", "The class " + std::to_string(classIndex) + " is none of the 7 classes."});
  else if (NeedsExpansion(classIndex) && !expansion)
    findings.push_back({"class", "The class is " + std::string(ClassName(classIndex)) +
                                     ", but the expansion status bit is clear."});

  for (const Section& section : Sections) {
    // Only the first HeadSize bytes of Head count, so the same number is taken from the header.
    const auto expected = std::span(section.Head).first(section.HeadSize);
    const auto found = header.subspan(section.Offset, section.HeadSize);
    if (!std::equal(expected.begin(), expected.end(), found.begin()))
      findings.push_back({RawHeader(section.Offset), "The section at byte " + std::to_string(section.Offset) +
                                                         " opens with " + HexBytes(found) + " instead of " +
                                                         HexBytes(expected) + "."});
  }
}

void CheckStats(std::span<const std::uint8_t> file, const StatScan& scan, std::vector<Finding>& findings) {
  // Counts by stat id, so a stat held three times gives one finding that says 3, not two findings.
  std::array<int, StatCount> seen{};
  for (const StatEntry& entry : scan.Entries) ++seen[entry.Id];
  for (std::size_t id = 0; id < StatCount; ++id)
    if (seen[id] > 1)
      findings.push_back({std::string(StatTable[id].Name),
                          "The stats hold this stat " + std::to_string(seen[id]) + " times; the last one counts."});
  if (!scan.PaddingIsZero)
    findings.push_back({"raw.stats", "The bits after the stats' end id are not all zero."});

  // The value that counts after duplicates are resolved; 0 is reported as no level at all.
  const std::uint32_t level = ValuesOf(scan)[static_cast<std::size_t>(Stat::Level)];
  if (level == 0)
    findings.push_back({"level", "The stats hold no level; it must be from 1 to 99."});
  else if (level > MaxLevel)
    findings.push_back({"level", "The level stat is " + std::to_string(level) + "; it must be from 1 to 99."});
  const std::uint8_t shown = file[Header::SelectLevel.Offset];
  // Compared even when the level itself was refused above: a level of 0 with a select-screen byte
  // of 12 gives two findings.
  if (shown != level)
    findings.push_back({"charSelectLevel", "The select-screen level is " + std::to_string(shown) +
                                           "; the level stat is " + std::to_string(level) + "."});
}

}  // namespace

std::vector<Finding> Check(std::span<const std::uint8_t> file) {
  std::vector<Finding> findings;
  if (file.size() < SealSize) {
    findings.push_back({"fileSize", "The file is " + std::to_string(file.size()) +
                                        " bytes long, too short to hold its size and checksum."});
    return findings;
  }
  CheckSeal(file, findings);
  // A file with a seal but less than a full header skips these checks and goes on to FindParts.
  if (file.size() >= HeaderSize) CheckHeader(file.first(HeaderSize), findings);

  const PartsFound parts = FindParts(file);
  if (!parts.Found) {
    // Without the parts there are no stats to look at, so the reason is added to the seal and
    // header findings and the list ends here.
    findings.push_back({parts.Field, parts.Reason});
    return findings;
  }
  CheckStats(file, parts.Found->Stats, findings);
  if (const auto warning = GoldOnPersonWarning(ValuesOf(parts.Found->Stats)))
    findings.push_back({"gold.person", *warning});
  return findings;
}

FixResult Fix(std::span<std::uint8_t> file) {
  if (file.size() < SealSize)
    throw ConversionError("the file is " + std::to_string(file.size()) +
                          " bytes long, too short to hold its size and checksum");
  FixResult result{};
  // The old values must be loaded before SealV96File writes over them.
  result.OldSize = LoadLE<std::uint32_t>(file, Header::FileSize.Offset);
  result.OldChecksum = LoadLE<std::uint32_t>(file, Header::Checksum.Offset);
  SealV96File(file);
  result.NewSize = LoadLE<std::uint32_t>(file, Header::FileSize.Offset);
  result.NewChecksum = LoadLE<std::uint32_t>(file, Header::Checksum.Offset);
  return result;
}

}  // namespace model::v96
