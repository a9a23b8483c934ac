#pragma once
// The command line: verdanex [FILE…], --new-instance, --help and --version. It is read before
// any window exists, so that --help and --version answer without a display.
#include <QStringList>
#include <optional>

struct StartRequest {
  // Set when the program has answered (help, version, a usage error) and ends.
  std::optional<int> ExitCode;
  // The saves to open, as absolute paths, in the order given.
  QStringList Files;
  // --new-instance: run apart from a Verdanex already running on the display.
  bool NewInstance = false;
};

StartRequest ReadCommandLine(int& argc, char** argv);
