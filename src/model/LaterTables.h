#pragma once
// The release tables of the later releases, one per file version read.
#include <cstdint>

#include "Character.h"

namespace model {

// The tables of a version FindLaterLayout knows; nullptr for any other.
const ReleaseTables* LaterReleaseTables(std::uint32_t version);

}  // namespace model
