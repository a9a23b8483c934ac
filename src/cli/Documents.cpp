/*
 * Turns JSON text into save images or bytes, and tells documents from saves. Text is parsed, its
 * "version" picks the builder for that release's record, and a DocumentError thrown on the way
 * becomes a CommandFailure that names the file and the place. The original text therefore has to
 * stay alive until the error has been placed.
 */
#include "Documents.h"

#include <algorithm>

#include "core/DocumentError.h"
#include "core/JsonText.h"
#include "core/SaveDocument.h"
#include "core/LaterDocument.h"
#include "core/StashDocument.h"
#include "model/LaterLayout.h"

namespace cli {
namespace {

// A view, not a copy: the vector must outlive every use of the result.
std::string_view TextOf(const std::vector<std::uint8_t>& bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// The document's "version" names the save it describes.
SaveImage BuildImage(const Json& document) {
  // contains() comes first because looking up a missing key in a const JSON object is undefined.
  const Json* version = document.is_object() && document.contains("version") ? &document["version"] : nullptr;
  // A version that is missing, negative, fractional or a string also goes to the first-release
  // builder. Just an unsigned number other than FirstReleaseVersion is looked up among the later
  // layouts.
  if (!version || !version->is_number_unsigned() || *version == FirstReleaseVersion) return BuildRecord(document);
  const model::LaterLayout* layout = model::FindLaterLayout(version->get<std::uint32_t>());
  if (!layout) throw DocumentError::Value("version", "expected one of the " + ReadVersionsText());
  if (layout->Stats == model::StatForm::Mask) return BuildMask(document);
  return BuildV96(document);
}

// The file, then the line and column, then what is wrong.
CommandFailure DocumentFailure(const std::string& path, const DocumentError& error, std::string_view text) {
  return CommandFailure(FileProblem, ShownPath(path) + ": " + PlacedMessage(error, text));
}

SaveImage Build(const std::string& path, std::string_view text) {
  try {
    return BuildImage(ParseJsonText(text));
  } catch (const DocumentError& error) {
    throw DocumentFailure(path, error, text);
  }
}

// White space is what JSON allows before a value. A line break and then "{" is a document; an
// empty or blank file is not, and is treated as a save.
bool LooksLikeDocument(const std::vector<std::uint8_t>& bytes) {
  const auto first = std::find_if(bytes.begin(), bytes.end(),
                                  [](std::uint8_t b) { return b != ' ' && b != '\t' && b != '\n' && b != '\r'; });
  return first != bytes.end() && *first == '{';
}

}  // namespace

SaveImage ReadDocument(const std::string& path, const Console& console) {
  return Build(path, TextOf(ReadDocumentText(path, console)));
}

std::vector<std::uint8_t> BuildDocumentFile(const std::string& path, const Console& console) {
  const std::vector<std::uint8_t> text = ReadDocumentText(path, console);
  try {
    const Json document = ParseJsonText(TextOf(text));
    // A stash has no SaveImage, so it is built straight into bytes here, ahead of the version
    // lookup that a character document needs.
    if (document.is_object() && document.contains("kind") && document["kind"] == StashKind) return BuildStash(document);
    return EncodeImage(BuildImage(document));
  } catch (const DocumentError& error) {
    throw DocumentFailure(path, error, TextOf(text));
  }
}

SaveImage ReadSaveOrDocument(const std::string& path, const Console& console) {
  // Read as a document may be, which is larger than any save.
  std::vector<std::uint8_t> bytes = ReadDocumentText(path, console);
  if (LooksLikeDocument(bytes)) return Build(path, TextOf(bytes));
  // The read above allowed a document's size, so the smaller limit for saves has to be applied
  // here.
  if (bytes.size() > storage::MaxSaveFileSize)
    throw CommandFailure(FileProblem, ShownPath(path) + " is larger than " + std::to_string(storage::MaxSaveFileSize) +
                                          " bytes, too large to be a save");
  // The identity is taken before the bytes are moved into the SaveFile on the next line.
  const storage::SaveIdentity identity = storage::IdentifySave(bytes);
  return OpenImage({path, identity, std::move(bytes)}, console);
}

}  // namespace cli
