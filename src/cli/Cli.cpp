/*
 * Turns an argument list into one command's run and its exit code. RunCli builds the parser, lets
 * every command register its options and hand back a closure, parses, and then runs the closure
 * whose line was parsed. The order matters: the closures read strings that the parse fills in.
 * Failures end here as well, since parse errors, CommandFailure and other standard exceptions each
 * become a message and an exit code.
 */
#include "Cli.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <ostream>

#include "AppInfo.h"
#include "Command.h"

namespace cli {
namespace {

constexpr const char* Footer =
    "A path of - stands for standard input or output. Results go to standard output, messages to standard "
    "error.\nExit codes: 0 done, or no differences; 1 differences or findings; 2 usage error; 3 a file that "
    "cannot be read or written.";

std::string FailureMessage(const CLI::App* app, const CLI::Error& error) {
  // A word where a command must be is no command, rather than a command missing.
  const std::vector<std::string> left = app->remaining(true);
  // A RequiredError with words left over is reported by the first of them: `verdanex-cli shwo`
  // answers "shwo is not a command".
  const std::string what = dynamic_cast<const CLI::RequiredError*>(&error) && !left.empty()
                               ? left.front() + " is not a command"
                               : error.what();
  return "verdanex-cli: " + what + "\nRun with --help for more information.\n";
}

// "help COMMAND…" is "COMMAND… --help", as in git and cargo; "help" alone the tool's own help.
std::vector<std::string> WithHelpWord(const std::vector<std::string>& arguments) {
  // "help item list" becomes "item list --help", and "help" alone becomes "--help". Only the first
  // word counts, so a later argument named help is left alone.
  if (arguments.empty() || arguments.front() != "help") return arguments;
  std::vector<std::string> asked(arguments.begin() + 1, arguments.end());
  asked.push_back("--help");
  return asked;
}

}  // namespace

CLI::App* AddCommandLine(CLI::App& parent, const char* name, const char* summary, const char* details) {
  CLI::App* line = parent.add_subcommand(name, summary);
  // As the subcommand's footer, the details show in its own --help, while the parent's list shows
  // just the summary.
  line->footer(std::string(details) + "\n\n" + Footer);
  return line;
}

void AddSaveArgument(CLI::App& line, std::string& path) {
  line.add_option("SAVE", path, std::string("the save (*.d2s)") + StreamNote)->required();
}

int RunCli(const std::vector<std::string>& arguments, const Console& console) {
  CLI::App app(
      "Reads, writes, compares, edits and checks Diablo II character saves (*.d2s) from the shell: those of the "
      "first release with the editor's own rules, and those of 1.07, 1.08, 1.09, 1.10–1.14d and Resurrected "
      "(versions 87 to 99) with every byte of their items kept as it is; a newer version is refused by its "
      "number.",
      "verdanex-cli");
  app.footer(Footer);
  app.set_version_flag("--version", std::string("verdanex-cli ") + app::Version, "Print the version and exit");
  app.failure_message(FailureMessage);
  app.require_subcommand(1);
  std::vector<Command> commands = {
      AddShowCommand(app, console), AddDumpCommand(app, console), AddBuildCommand(app, console),
      AddDiffCommand(app, console), AddSetCommand(app, console),  AddCheckCommand(app, console),
      AddFixCommand(app, console), AddFieldsCommand(app, console),
  };
  // `item` has no closure of its own and is not in `commands`; its subcommands are, so the search
  // below finds the one that was parsed.
  CLI::App* item = app.add_subcommand("item", "List items and move them within and between saves, shared stashes and item files");
  item->require_subcommand(1);
  commands.push_back(AddItemExportCommand(*item, console));
  commands.push_back(AddItemImportCommand(*item, console));
  commands.push_back(AddItemListCommand(*item, console));
  commands.push_back(AddItemMoveCommand(*item, console));
  commands.push_back(AddItemDeleteCommand(*item, console));

  try {
    // CLI11 takes the arguments last first.
    const std::vector<std::string> asked = WithHelpWord(arguments);
    // For example, "item list a.d2s" is handed over as "a.d2s", "list", "item".
    std::vector<std::string> reversed(asked.rbegin(), asked.rend());
    app.parse(reversed);
  } catch (const CLI::ParseError& error) {
    // Help and version arrive as exceptions too, and exit() prints them and returns 0. CLI11's
    // other codes all become 2, as the footer promises.
    const int code = app.exit(error, console.Out, console.Err);
    return code == 0 ? Done : UsageError;
  }

  // Both levels require a subcommand, so after a successful parse one entry matches and `chosen`
  // can be dereferenced.
  const auto chosen = std::find_if(commands.begin(), commands.end(), [](const Command& c) { return c.Line->parsed(); });
  try {
    return chosen->Run();
  } catch (const CommandFailure& failure) {
    console.Err << "verdanex-cli: " << failure.what() << "\n";
    return failure.Code;
  } catch (const std::exception& failure) {
    // Memory running out, say: the files are as they were, since writing comes last.
    console.Err << "verdanex-cli: " << failure.what() << "\n";
    return FileProblem;
  }
}

}  // namespace cli
