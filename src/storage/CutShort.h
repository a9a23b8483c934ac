#pragma once
// A first-release save shorter than what its header announces: where it
// ends, in the person's words. Free of Qt, like the identity.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace storage {

// Nothing when the file holds its header and every field its flags announce;
// otherwise, for example, "it ends after 600 bytes, but its header and the
// fields it announces take 645".
std::optional<std::string> FirstReleaseCutShort(std::span<const std::uint8_t> bytes);

}  // namespace storage
