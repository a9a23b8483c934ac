#pragma once
// How long a first-release save must be to hold what it announces: the
// header, the optional fields its StatFlags announce, the vitals, the tags,
// the skills and the item count. A shorter file is cut short; it still reads,
// with zeros in place of what is missing.
#include <cstddef>
#include <cstdint>

namespace model {

std::size_t FixedPartSize(std::uint32_t statFlags);

}  // namespace model
