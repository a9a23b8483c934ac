// set SAVE FIELD=VALUE... [-o OUT]: edits made as the windows make them.
#include <CLI/CLI.hpp>
#include <ostream>

#include "Command.h"
#include "SaveImage.h"
#include "core/Field.h"
#include "core/SaveDiff.h"
#include "core/SaveEdits.h"
#include "model/NumberText.h"

namespace cli {
namespace {

struct Arguments {
  std::string Save;
  std::vector<std::string> Edits;
  std::string Output;
};

// The edits in order; the first one refused stops them all, and nothing is written.
void ApplyEdits(model::CharacterRecord& record, const Arguments& arguments, const Console& console) {
  for (const std::string& edit : arguments.Edits) {
    try {
      const std::string message = ApplyEdit(record, edit);
      if (!message.empty()) console.Err << "verdanex-cli: " << edit << ": " << message << "\n";
    } catch (const EditRefused& refusal) {
      throw CommandFailure(UsageError, edit + ": " + refusal.what() + "; nothing was written");
    } catch (const model::ConversionError& refusal) {
      throw CommandFailure(UsageError, edit + ": " + refusal.what() + "; nothing was written");
    }
  }
}

ExitCode Run(const Arguments& arguments, const Console& console) {
  const SaveFile save = ReadSave(arguments.Save, console);
  SaveImage image = OpenImage(save, console);
  const SaveImage before = CopyImage(image);
  const std::vector<std::string> changes = std::visit(
      [&](auto& record, const auto& unedited) {
        ApplyEdits(record, arguments, console);
        return DiffRecords(unedited, record);
      },
      image, before);

  const std::string output = arguments.Output.empty() ? arguments.Save : arguments.Output;
  const std::vector<std::uint8_t> bytes = EncodeImage(image);
  if (arguments.Output.empty() && !IsStandardStream(output) && bytes == EncodeImage(before)) {
    console.Err << "verdanex-cli: nothing changed; " << output << " is as it was\n";
    return Done;
  }
  WriteOutput(output, bytes, Replacing::Save, console);
  // Told once they are on disk, where the save does not go.
  std::ostream& report = IsStandardStream(output) ? console.Err : console.Out;
  for (const std::string& change : changes) report << change << "\n";
  return Done;
}

}  // namespace

Command AddSetCommand(CLI::App& app, const Console& console) {
  auto arguments = std::make_shared<Arguments>();
  CLI::App* line = AddCommandLine(
      app, "set", "Edit fields of a save as the windows do",
      "Edit fields of a save as the windows do, through the same operations: the gold limit for the "
      "level, the presence of the optional fields (0 takes stat points and experience out), the act "
      "rules, the class with its skill names. Fields are named as in dump, for example gold.person=1000, "
      "quests.normal.act1.denOfEvil.completed=true, waypoints.hell.act2=all or items[0].quantity=5. "
      "Numbers are read as the windows read them ($10 is 16). Prints what changed.");
  AddSaveArgument(*line, arguments->Save);
  line->add_option("FIELD=VALUE", arguments->Edits, "the edits, made in this order")->required();
  line->add_option("-o,--output", arguments->Output,
                   "the save to write (default: SAVE itself, backed up first; - for standard output)");
  return {line, [arguments, &console] { return Run(*arguments, console); }};
}

}  // namespace cli
