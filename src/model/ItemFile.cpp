#include "ItemFile.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "ByteOrder.h"

namespace model {
namespace {

// The fixed part of an item file: Raw, Rows, Columns and the description length.
constexpr std::size_t RowsOffset = ItemRecordSize;
constexpr std::size_t ColumnsOffset = RowsOffset + 4;
constexpr std::size_t LengthOffset = ColumnsOffset + 4;
constexpr std::size_t FixedSize = LengthOffset + 4;

// The description is read in runs of this size, so a length the file cannot
// back never turns into an allocation of that length.
constexpr std::size_t DescriptionRun = 64 * 1024;

// Up to `length` bytes, ending early at the end of the source or at a zero byte.
std::string ReadDescription(ByteSource& source, std::size_t length) {
  std::string text;
  std::vector<std::uint8_t> run(std::min(length, DescriptionRun));
  while (text.size() < length) {
    const std::size_t wanted = std::min(length - text.size(), run.size());
    const std::size_t delivered = source.Read(std::span(run).first(wanted));
    const auto end = run.begin() + static_cast<std::ptrdiff_t>(delivered);
    const auto zero = std::find(run.begin(), end, std::uint8_t{0});
    text.append(run.begin(), zero);
    if (zero != end || delivered < wanted) break;
  }
  return text;
}

}  // namespace

std::string NotWholeItemFile(std::span<const std::uint8_t> file) {
  if (file.size() < FixedSize)
    return "it ends after " + std::to_string(file.size()) + " of the " + std::to_string(FixedSize) +
           " bytes every item file has";
  const std::int64_t length = LoadLE<std::int32_t>(file, LengthOffset);
  const std::size_t follow = file.size() - FixedSize;
  if (length < 0) return "its description length is " + std::to_string(length);
  if (static_cast<std::uint64_t>(length) != follow)
    return "its description length says " + std::to_string(length) + " bytes, but " + std::to_string(follow) +
           " follow";
  return {};
}

bool WriteItemFile(const DiabloItem& item, ByteSink& sink) {
  std::vector<std::uint8_t> file(FixedSize + item.Description.size());
  std::copy(item.Raw.begin(), item.Raw.end(), file.begin());
  StoreLE<std::int32_t>(file, RowsOffset, item.Rows);
  StoreLE<std::int32_t>(file, ColumnsOffset, item.Columns);
  StoreLE<std::uint32_t>(file, LengthOffset, static_cast<std::uint32_t>(item.Description.size()));
  if (!item.Description.empty()) std::memcpy(file.data() + FixedSize, item.Description.data(), item.Description.size());
  return sink.Write(file);
}

std::unique_ptr<DiabloItem> ReadItemFile(ByteSource& source) {
  std::array<std::uint8_t, FixedSize> fixed{};
  source.Read(fixed);

  auto item = std::make_unique<DiabloItem>();
  std::copy_n(fixed.begin(), ItemRecordSize, item->Raw.begin());
  item->ClearGemmed();
  item->Rows = LoadLE<std::int32_t>(fixed, RowsOffset);
  item->Columns = LoadLE<std::int32_t>(fixed, ColumnsOffset);
  const std::int32_t length = LoadLE<std::int32_t>(fixed, LengthOffset);
  if (length > 0) item->Description = ReadDescription(source, static_cast<std::size_t>(length));
  return item;
}

}  // namespace model
