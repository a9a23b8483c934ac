#pragma once
// How the item records of one file version are laid out, as data: the walk
// over a record is one, and these rows say where the versions differ.
#include <cstdint>

#include "ItemStats.h"

namespace model::items {

enum class CodeCoding : unsigned char {
  Letters,  // four 8-bit characters
  Huffman,  // four strings of the Resurrected code table
};

struct ItemFormat {
  std::uint32_t FileVersion;
  bool RecordTag;        // every record opens with "JM"
  int ItemVersionBits;   // the item-version field after the flags
  CodeCoding Code;
  int NameCharBits;      // a personalised name's characters; 0: not known, the record cannot be read
  bool EarsKnown;        // an ear's layout is known in this version
  bool CorpsesKnown;     // a corpse's header is known in this version
  bool BytesAfterLists;  // bytes after the last list are carried; otherwise the walk must end the file
  // Records of kinds no real file of this version has shown read, but the
  // file's items are then not edited.
  bool UnseenKindsBlockEdits;
  const StatWidths* Stats;
  // The personal stash's grid, columns by rows; a classic character's may be shorter.
  int StashColumns;
  int StashRows;
  int ClassicStashRows;
};

// Null for a file version whose items are not understood.
const ItemFormat* ItemFormatFor(std::uint32_t fileVersion);

}  // namespace model::items
