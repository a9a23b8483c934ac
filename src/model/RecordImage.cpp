#include "RecordImage.h"

namespace model {

RecordImage ImageOf(const CharacterRecord& record) {
  RecordImage image{EncodeCharacterRecord(record), {}};
  for (std::size_t i = 0; i < record.Items.size(); ++i) {
    const DiabloItem& item = *record.Items[i];
    if (item.Rows != 0 || item.Columns != 0 || !item.Description.empty())
      image.ItemValues.push_back({i, item.Rows, item.Columns, item.Description});
  }
  return image;
}

void ReadImage(const RecordImage& image, CharacterRecord& record) {
  MemorySource source(image.Bytes);
  ReadCharacterRecord(source, record);
  for (const ItemFileValues& values : image.ItemValues) {
    if (values.Index >= record.Items.size()) break;
    DiabloItem& item = *record.Items[values.Index];
    item.Rows = values.Rows;
    item.Columns = values.Columns;
    item.Description = values.Description;
  }
}

}  // namespace model
