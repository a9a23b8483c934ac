#include "ItemFormat.h"

namespace model::items {

const ItemFormat* ItemFormatFor(std::uint32_t fileVersion) {
  // 97 keeps the name width open: no real save of it holds a personalised item.
  static const ItemFormat Formats[] = {
      {96, true, 10, CodeCoding::Letters, 7, true, true, true, false, &StatWidths::Classic(), 6, 8, 4},
      {97, false, 3, CodeCoding::Huffman, 0, false, false, false, true, &StatWidths::Classic(), 10, 10, 10},
      {98, false, 3, CodeCoding::Huffman, 8, false, false, false, true, &StatWidths::Classic(), 10, 10, 10},
      {99, false, 3, CodeCoding::Huffman, 8, false, false, false, true, &StatWidths::Resurrected(), 10, 10, 10},
  };
  for (const ItemFormat& format : Formats)
    if (format.FileVersion == fileVersion) return &format;
  return nullptr;
}

}  // namespace model::items
