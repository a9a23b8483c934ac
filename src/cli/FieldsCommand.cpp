// fields: the keys `set` takes for a first-release character, one a line, for
// the shell's completion. Hidden from the help, since people read them in dump.
#include <CLI/CLI.hpp>
#include <ostream>
#include <set>

#include "Command.h"
#include "core/RecordFields.h"
#include "model/Skills.h"

namespace cli {

Command AddFieldsCommand(CLI::App& app, const Console& console) {
  CLI::App* line = app.add_subcommand("fields", "Print the field keys set takes, one a line");
  line->group("");
  return {line, [&console] {
            // Every class's table, each key once: the skill keys differ by class.
            std::set<std::string> printed;
            for (int classId = 0; classId < model::ClassCount; ++classId)
              for (const RecordField& field : RecordFields(classId))
                if (printed.insert(field.Path).second) console.Out << field.Path << "\n";
            return Done;
          }};
}

}  // namespace cli
