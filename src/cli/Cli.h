#pragma once
// verdanex-cli as a function of its arguments and streams, so tests run it as
// a shell would without a process of its own.
#include <string>
#include <vector>

#include "Console.h"

namespace cli {

// `arguments` without the program name. Returns the exit code.
int RunCli(const std::vector<std::string>& arguments, const Console& console);

}  // namespace cli
