#pragma once
// One subcommand of verdanex-cli: its part of the command line, and what it
// does once the line has been parsed. Each command's file adds one.
#include <functional>
#include <string>

#include "Console.h"

namespace CLI {
class App;
}

namespace cli {

struct Command {
  CLI::App* Line;
  std::function<ExitCode()> Run;
};

Command AddShowCommand(CLI::App& app, const Console& console);
Command AddDumpCommand(CLI::App& app, const Console& console);
Command AddBuildCommand(CLI::App& app, const Console& console);
Command AddDiffCommand(CLI::App& app, const Console& console);
Command AddSetCommand(CLI::App& app, const Console& console);
Command AddCheckCommand(CLI::App& app, const Console& console);
Command AddFixCommand(CLI::App& app, const Console& console);
Command AddItemExportCommand(CLI::App& item, const Console& console);
Command AddItemImportCommand(CLI::App& item, const Console& console);
Command AddItemListCommand(CLI::App& item, const Console& console);
Command AddItemMoveCommand(CLI::App& item, const Console& console);
Command AddItemDeleteCommand(CLI::App& item, const Console& console);
// Hidden: the field keys, for the shell's completion.
Command AddFieldsCommand(CLI::App& app, const Console& console);

// A subcommand listed with its summary; its own --help adds the details.
CLI::App* AddCommandLine(CLI::App& parent, const char* name, const char* summary, const char* details);

// The SAVE positional most commands take.
void AddSaveArgument(CLI::App& line, std::string& path);

// The text of the standard streams' path, for help texts.
inline constexpr const char* StreamNote = ", or - for standard input";

}  // namespace cli
