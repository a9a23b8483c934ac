#include "RecordImage.h"

#include <algorithm>

namespace model {

RecordImage ImageOf(const CharacterRecord& record) {
  RecordImage image{EncodeCharacterRecord(record), {}};
  image.ItemValues.reserve(record.Items.size());
  for (const auto& item : record.Items) image.ItemValues.push_back({item->Rows, item->Columns, item->Description});
  return image;
}

void ReadImage(const RecordImage& image, CharacterRecord& record) {
  MemorySource source(image.Bytes);
  ReadCharacterRecord(source, record);
  const std::size_t count = std::min(record.Items.size(), image.ItemValues.size());
  for (std::size_t i = 0; i < count; ++i) {
    const ItemFileValues& values = image.ItemValues[i];
    record.Items[i]->Rows = values.Rows;
    record.Items[i]->Columns = values.Columns;
    record.Items[i]->Description = values.Description;
  }
}

}  // namespace model
