#pragma once
// Where a command reads and writes: standard input for a path of "-",
// results to Out, messages to Err. Tests give string streams.
#include <iosfwd>
#include <stdexcept>
#include <string>

namespace cli {

enum ExitCode : int {
  Done = 0,         // done, or no differences
  Found = 1,        // differences or findings
  UsageError = 2,   // the command line asks for something that cannot be done
  FileProblem = 3,  // a file that cannot be read or written
};

struct Console {
  std::istream& In;
  std::ostream& Out;
  std::ostream& Err;
};

// Ends a command with its exit code; the message says what happened and what was kept safe.
class CommandFailure : public std::runtime_error {
 public:
  CommandFailure(ExitCode code, const std::string& message) : std::runtime_error(message), Code(code) {}
  ExitCode Code;
};

// A path of "-" stands for standard input or output.
inline bool IsStandardStream(const std::string& path) { return path == "-"; }
inline std::string ShownPath(const std::string& path) { return IsStandardStream(path) ? "standard input" : path; }

}  // namespace cli
