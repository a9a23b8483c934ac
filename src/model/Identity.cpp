/*
 * Edits a character's name, allowed difficulty and numeric fields in place, inside the bytes of
 * its CharacterRecord. Difficulty goes through a table of bit edits and the numbers through a
 * table of getter and setter pairs, so a new choice or field is a new row. Nothing is kept between
 * calls.
 */
#include "Identity.h"

#include <algorithm>
#include <array>

namespace model {
namespace {

// How each choice rewrites DifficultyProgress: (byte OR set) AND keep.
// Only bits 0, 2 and 3 ever change.
struct DifficultyEdit {
  std::uint8_t Set;
  std::uint8_t Keep;
};

// Indexed by choice. From byte 0x42, Hell gives (0x42 | 0x0D) & 0xFF = 0x4F, and Normal then gives
// 0x4F & 0xF2 = 0x42 again.
constexpr std::array<DifficultyEdit, 3> DifficultyEdits{{
    {0x00, 0xF2},  // Normal
    {0x05, 0xF7},  // Nightmare
    {0x0D, 0xFF},  // Hell
}};

constexpr int DifficultyShift = 2;
constexpr std::uint8_t DifficultyMask = 0x03;
constexpr int Hell = 2;

// Reading and writing of one numeric field, whatever its width and place.
struct StatAccess {
  std::int32_t (*Get)(const CharacterRecord&);
  void (*Set)(CharacterRecord&, std::int32_t);
};

// Declared for decltype alone and never called, so it needs no body; it yields the value type T of
// a field constant.
template <template <typename> class Place, typename T>
T ValueOf(Place<T>);

template <auto Field>
constexpr StatAccess AccessOf() {
  using T = decltype(ValueOf(Field));
  // Field is a template argument, so the lambdas capture nothing and convert to plain function
  // pointers.
  return {[](const CharacterRecord& record) -> std::int32_t { return record.Get(Field); },
          [](CharacterRecord& record, std::int32_t value) { record.Set(Field, static_cast<T>(value)); }};
}

// In the order of StatField.
constexpr std::array<StatAccess, 12> StatFields{{
    AccessOf<Header::CharSelectLevel>(),
    AccessOf<Vitals::Level>(),
    AccessOf<Header::Strength>(),
    AccessOf<Header::Energy>(),
    AccessOf<Header::Dexterity>(),
    AccessOf<Header::Vitality>(),
    AccessOf<Vitals::Life>(),
    AccessOf<Vitals::MaxLife>(),
    AccessOf<Vitals::Mana>(),
    AccessOf<Vitals::MaxMana>(),
    AccessOf<Vitals::Stamina>(),
    AccessOf<Vitals::MaxStamina>(),
}};

// Unchecked: `field` must be one of the twelve enumerators, and the table must keep their order.
const StatAccess& AccessFor(StatField field) { return StatFields[static_cast<std::size_t>(field)]; }

}  // namespace

void SetCharacterName(CharacterRecord& record, std::string_view name) {
  const std::size_t length = std::min(name.size(), MaxNameLength);
  const auto field = record.Header.begin() + Header::CharacterNameOffset;
  std::copy_n(name.begin(), length, field);
  // The length is at most 15, so the zero lands inside the 16-byte field.
  field[static_cast<std::ptrdiff_t>(length)] = 0;
}

std::string CharacterName(const CharacterRecord& record) {
  const auto field = record.Header.begin() + Header::CharacterNameOffset;
  const auto end = field + Header::CharacterNameSize;
  return std::string(field, std::find(field, end, std::uint8_t{0}));
}

void SetDifficultyAllowed(CharacterRecord& record, int choice) {
  if (choice < 0 || choice >= static_cast<int>(DifficultyEdits.size())) return;
  const DifficultyEdit edit = DifficultyEdits[static_cast<std::size_t>(choice)];
  const std::uint8_t byte = record.Get(Header::DifficultyProgress);
  record.Set(Header::DifficultyProgress, static_cast<std::uint8_t>((byte | edit.Set) & edit.Keep));
}

int DifficultyAllowed(const CharacterRecord& record) {
  const int bits = (record.Get(Header::DifficultyProgress) >> DifficultyShift) & DifficultyMask;
  // Hell is stored with both bits set, 3, and must come back as choice 2.
  return std::min(bits, Hell);
}

std::int32_t SetStat(CharacterRecord& record, StatField field, std::int32_t value) {
  AccessFor(field).Set(record, value);
  // Read back because the store may narrow: 70000 put in a 16-bit field returns 4464.
  return GetStat(record, field);
}

std::int32_t GetStat(const CharacterRecord& record, StatField field) { return AccessFor(field).Get(record); }

}  // namespace model
