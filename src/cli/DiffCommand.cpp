// diff A B: the fields and raw bytes in which two saves or dumps differ.
#include <CLI/CLI.hpp>
#include <ostream>

#include "Command.h"
#include "Documents.h"
#include "core/SaveDiff.h"
#include "core/LaterDiff.h"

namespace cli {

// Registers `diff` and returns its closure. Each side may be a save or a document, because
// ReadSaveOrDocument turns both into the same kind of image.
Command AddDiffCommand(CLI::App& app, const Console& console) {
  struct Arguments {
    std::string Before;
    std::string After;
  };
  auto arguments = std::make_shared<Arguments>();
  CLI::App* line = AddCommandLine(
      app, "diff", "List the fields in which two saves or dumps differ",
      "List the fields in which two saves differ, one line each: the JSON path with the old and the new "
      "value; differing raw bytes by their offset. Either may be a save or its JSON document. Exits with "
      "1 when they differ.");
  line->add_option("A", arguments->Before, std::string("the first save or document") + StreamNote)->required();
  line->add_option("B", arguments->After, std::string("the second save or document") + StreamNote)->required();
  return {line, [arguments, &console] {
            // Standard input can be read just once, so the second side would find it used up. The
            // parser cannot see this clash, hence a usage error from the running command.
            if (IsStandardStream(arguments->Before) && IsStandardStream(arguments->After))
              throw CommandFailure(UsageError, "only one of A and B can be standard input");
            const SaveImage before = ReadSaveOrDocument(arguments->Before, console);
            const SaveImage after = ReadSaveOrDocument(arguments->After, console);
            // The visit picks the DiffRecords overload by the types of both sides, so a new
            // alternative in SaveImage needs an overload for every pairing, mixed ones included.
            const std::vector<std::string> lines =
                std::visit([](const auto& a, const auto& b) { return DiffRecords(a, b); }, before, after);
            for (const std::string& difference : lines) console.Out << difference << "\n";
            return lines.empty() ? Done : Found;
          }};
}

}  // namespace cli
