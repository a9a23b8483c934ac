#pragma once
// What the windows open, checked before a byte of it is trusted. Each refusal
// is explained to the person; nothing is returned then.
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "model/DiabloItem.h"

namespace forms {

// The bytes of the save at `path` when they are a save of a release storage
// reads, or the person chose to open them anyway.
std::optional<std::vector<std::uint8_t>> ReadSaveToEdit(const QString& path);

// The record in the item file at `path`.
std::unique_ptr<model::DiabloItem> ReadItemToLoad(const QString& path);

}  // namespace forms
