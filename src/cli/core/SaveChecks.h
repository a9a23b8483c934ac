#pragma once
// What the game or the editor would stumble on in a first-release save. Each
// finding is a rule the editor applies or a fact of the file's layout.
#include <cstddef>
#include <string>
#include <vector>

#include "model/CharacterRecord.h"

namespace cli {

struct Finding {
  std::string Field;  // the JSON path, or the raw bytes it is about
  std::string Message;
};

// `fileSize` is the length of the file the record was read from.
std::vector<Finding> CheckRecord(const model::CharacterRecord& record, std::size_t fileSize);

}  // namespace cli
