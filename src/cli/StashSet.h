#pragma once
// set on a Resurrected shared stash: each tab's gold, "tabs[N].gold=VALUE"
// with N from 0 as the stash's document numbers its tabs.
#include <string>
#include <vector>

#include "Files.h"

namespace cli {

// Throws CommandFailure naming the edit at fault; nothing is written then.
ExitCode SetStash(const SaveFile& save, const std::vector<std::string>& edits, const std::string& output,
                  const Console& console);

}  // namespace cli
