// fix SAVE [-o OUT]: the file size and checksum of a save of 1.09 on made right.
#include <CLI/CLI.hpp>
#include <ostream>

#include "Command.h"
#include "Files.h"
#include "core/Hex.h"
#include "model/NumberText.h"
#include "model/LaterLayout.h"
#include "model/SaveSeal.h"
#include "model/V96Record.h"
#include "storage/SaveImage.h"

namespace cli {
namespace {

// Recomputes the size and checksum of one save and writes the result through the same path as
// other edits. Run locks and reads the save, refuses a kind without these fields and then one that
// cannot be read whole, repairs a copy, and reports only after the write. The option bindings and
// the returned action share one Arguments object, which therefore outlives AddFixCommand.
struct Arguments {
  std::string Save;
  std::string Output;
};

ExitCode Run(const Arguments& arguments, const Console& console) {
  const SaveFile save = ReadSaveToEdit(arguments.Save, console);
  // Null stands both for a save of another kind and for a version with no known layout, so the one
  // test below refuses either.
  const model::LaterLayout* layout = save.Identity.Kind == storage::SaveKind::LaterRelease
                                          ? model::FindLaterLayout(save.Identity.Version)
                                          : nullptr;
  if (!layout || !layout->Sealed)
    throw CommandFailure(UsageError, ShownPath(arguments.Save) +
                                         " is not a save with a size and checksum (1.09 on, versions 92 to 99); fix "
                                         "mends only those");
  // A size and checksum made right would make a save that cannot be read look whole.
  if (const storage::ImageOpened opened = storage::OpenSaveImage(save.Identity, save.Bytes); !opened.Image) {
    // Full stops at the end come off because the message adds its own: "bad list." becomes "bad
    // list". For a reason made only of full stops, npos + 1 wraps to 0 and the text is empty.
    const std::string& reason = opened.Refusal;
    throw CommandFailure(FileProblem, ShownPath(arguments.Save) + " cannot be read whole, so it is not fixed: " +
                                          reason.substr(0, reason.find_last_not_of('.') + 1) + ". Nothing was written");
  }
  // Fix changes the bytes it is given, while save.Bytes must stay as they were read for the write
  // below.
  std::vector<std::uint8_t> fixedBytes = save.Bytes;
  model::v96::FixResult fixed{};
  try {
    fixed = model::v96::Fix(fixedBytes);
  } catch (const model::ConversionError& error) {
    throw CommandFailure(FileProblem, ShownPath(arguments.Save) + ": " + error.what());
  }
  const bool unchanged = fixed.OldSize == fixed.NewSize && fixed.OldChecksum == fixed.NewChecksum;
  // Told once they are on disk, as set tells its changes.
  WriteEditedSave(save, arguments.Output, fixedBytes, unchanged, "the size and checksum are right", console)
      << "fileSize: " << fixed.OldSize << " -> " << fixed.NewSize << "\n"
      << "checksum: " << Hex32(fixed.OldChecksum) << " -> " << Hex32(fixed.NewChecksum) << "\n";
  return Done;
}

}  // namespace

Command AddFixCommand(CLI::App& app, const Console& console) {
  auto arguments = std::make_shared<Arguments>();
  CLI::App* line = AddCommandLine(
      app, "fix", "Rewrite the size and checksum of a save of 1.09 or later",
      "Rewrite the file size and the checksum of a save of 1.09, 1.10–1.14d or Resurrected (versions 92 to 99) "
      "from its bytes, and nothing else: for a save that was changed with a hex editor. Saves of the first "
      "release, 1.07 and 1.08 have neither. Prints the old and the new values.");
  AddSaveArgument(*line, arguments->Save);
  line->add_option("-o,--output", arguments->Output,
                   "the save to write (default: SAVE itself, backed up first; - for standard output)");
  // The console is captured by reference, so it must outlive the returned command.
  return {line, [arguments, &console] { return Run(*arguments, console); }};
}

}  // namespace cli
