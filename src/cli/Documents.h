#pragma once
// A save from a JSON document file, and a save or a document told apart by
// their first character.
#include <string>

#include "Console.h"
#include "SaveImage.h"

namespace cli {

// Throws CommandFailure(FileProblem) naming the file and where it goes wrong.
SaveImage ReadDocument(const std::string& path, const Console& console);

// The bytes a document describes: a save's, or a shared stash's. Throws as ReadDocument.
std::vector<std::uint8_t> BuildDocumentFile(const std::string& path, const Console& console);

// A file whose first character past white space is "{" is a document.
SaveImage ReadSaveOrDocument(const std::string& path, const Console& console);

}  // namespace cli
