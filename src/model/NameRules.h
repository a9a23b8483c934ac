#pragma once
// The names the game makes: 2 to 15 letters, at most one '-' or '_', neither
// first nor last. `set` refuses a name that breaks them, and check reports it.
#include <optional>
#include <string>
#include <string_view>

namespace model {

// The rule `name` breaks, as a sentence naming it; none for a good name.
// A name of other than ASCII letters is judged only by its length when
// `anyScript` (Resurrected's later saves allow other scripts).
std::optional<std::string> NameProblem(std::string_view name, bool anyScript = false);

}  // namespace model
