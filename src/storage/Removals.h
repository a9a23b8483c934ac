#pragma once
// Files removed off the path of the action that asked for it: a save's old
// backups go once the save is done, on a thread of their own, so that the
// person waits for the new bytes and their backup only. A listing of backups
// first waits for the removals asked before it, and the program waits for
// them all before it ends.
#include <string>
#include <vector>

namespace storage {

// Removes each file at these (encoded) paths soon, in order; a file already gone is no fault.
void RemoveLater(std::vector<std::string> paths);

// Returns once every removal asked for so far is done.
void FinishRemovals();

}  // namespace storage
