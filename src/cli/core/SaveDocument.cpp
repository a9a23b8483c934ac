/*
 * Converts a first-release record to a JSON document and back, with the class's field table
 * driving both directions. Building goes from the coarse to the fine: the raw sections make the
 * record, the fields are written over it, and the items are added last. Any value that does not
 * fit ends the build with an exception, so no half-built record is returned.
 */
#include "SaveDocument.h"

#include "DocumentError.h"
#include "DocumentReader.h"
#include "ItemFields.h"
#include "RawSections.h"
#include "RecordFields.h"

namespace cli {
namespace {

constexpr std::size_t MaxItemRecords = 65535;

}  // namespace

Json DumpRecord(const model::CharacterRecord& record) {
  Json document = Json::object();
  document["format"] = DocumentFormat;
  document["version"] = FirstReleaseVersion;
  for (const RecordField& field : RecordFields(record.Get(model::Header::ClassId)))
    PutAt(document, field.Path, field.Read(record));
  // The reference points into the document, so the list is filled before "raw" is inserted; a Json
  // type that stores its members in a vector could move them then.
  Json& items = document["items"] = Json::array();
  for (const auto& item : record.Items()) items.push_back(DumpItem(*item));
  document["raw"] = DumpRaw(record);
  return document;
}

void RequireFormatAndVersion(DocumentReader& reader, std::uint32_t version) {
  // Checked before the version and the other keys, so a document of another layout is refused for
  // its format and not for some key it lacks.
  if (IntegerAt(reader.At("format"), "format", INT32_MIN, INT32_MAX) != DocumentFormat)
    throw DocumentError::Value("format", "this tool reads format " + std::to_string(DocumentFormat));
  if (IntegerAt(reader.At("version"), "version", 0, UINT32_MAX) != version)
    throw DocumentError::Value("version", "expected " + std::to_string(version));
}

model::CharacterRecord BuildRecord(const Json& document) {
  DocumentReader reader(document);
  RequireFormatAndVersion(reader, FirstReleaseVersion);

  // Has to come before the fields: applied afterwards, the raw bytes would undo the values edited
  // by hand.
  model::CharacterRecord record = BuildRaw(reader);
  // The class names the skills, so it picks the table of fields.
  const Json classValue = ClassField().Check(reader.At("class"), "class");
  for (const RecordField& field : RecordFields(ClassIdOf(classValue)))
    ApplyField(field, record, reader.At(field.Path), field.Path);

  const Json& items = reader.At("items");
  if (!items.is_array()) throw DocumentError::Value("items", "expected a list of items");
  // More would make a file larger than any save, which no reader takes.
  if (items.size() > MaxItemRecords)
    throw DocumentError::Value("items", std::to_string(items.size()) + " records, more than the " +
                                            std::to_string(MaxItemRecords) + " a save can hold");
  record.Items().reserve(items.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    auto item = std::make_unique<model::DiabloItem>();
    BuildItem(items[i], IndexPath("items", i), *item);
    record.Items().push_back(std::move(item));
  }
  // Stays after the last At call, because the reader is given no list of keys and can tell the
  // unknown ones only by what was asked for.
  reader.RejectUnknownKeys();
  return record;
}

}  // namespace cli
