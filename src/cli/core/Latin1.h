#pragma once
// Names in a save are 8-bit characters; JSON and the command line are UTF-8.
// The 8-bit characters are taken as Latin-1, as the windows show them.
#include <optional>
#include <string>
#include <string_view>

namespace cli {

std::string Utf8FromLatin1(std::string_view text);
// Nothing when the text is not UTF-8 or holds a character beyond U+00FF.
std::optional<std::string> Latin1FromUtf8(std::string_view text);

}  // namespace cli
