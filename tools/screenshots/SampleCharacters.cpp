/*
 * Builds three sample saves in two stages. Character first fills in the fields every sample
 * shares, clearing all waypoints and quests, and returns the SaveFile builder by value. Each
 * public function then writes its own waypoints, quests, optional values or items over that and
 * calls Build for the bytes. The order matters: Character's zeros would wipe out flags written
 * before them.
 */
#include "SampleCharacters.h"

#include <cstdint>
#include <string_view>
#include <vector>

#include "SaveFileBuilder.h"

namespace samples {
namespace {

using fixture::Optional;
using fixture::SaveFile;

// Difficulties and acts count from 0, so Nightmare is the second difficulty and ActIV the last of
// four acts. They serve both as array indexes and as arguments to the builder's offset functions.
constexpr int Nightmare = 1, Hell = 2;
constexpr int ActI = 0, ActIV = 3;
constexpr int DifficultyCount = 3, ActCount = 4;

// Not named by the builder: the 16-bit level shown on the character select screen.
constexpr std::size_t CharSelectLevel = 36;
// DifficultyProgress with the given difficulty allowed.
constexpr std::uint8_t ProgressFor[] = {0x00, 0x05, 0x0D};
constexpr std::uint16_t AmazonClass = 0, PaladinClass = 3, BarbarianClass = 4;

// Quest flags: started, the first completion flag, the second, the reward pending.
constexpr std::uint16_t Started = 1u << 2, Complete1 = 1u << 0, Complete2 = 1u << 12, Reward = 1u << 1;

// Filled by position from a braced list, so the order of the members is part of every call, with
// Energy before Dexterity. {24, 60, 20, 75, 45, 212, 230, ...} means level 24, strength 60, energy
// 20, dexterity 75, vitality 45 and life 212 of 230.
struct Numbers {
  int Level;
  std::uint32_t Strength, Energy, Dexterity, Vitality;
  std::uint32_t Life, MaxLife, Mana, MaxMana;
  std::uint16_t Stamina, MaxStamina;
};

// A character of sensible numbers: no patterned byte shows in the window.
SaveFile Character(std::string_view name, std::uint16_t classId, int difficulty, const Numbers& n) {
  // `difficulty` indexes ProgressFor, so it must be 0, 1 or 2. The level is stored twice, for the
  // select screen and among the vitals, both from n.Level so that they agree.
  SaveFile file;
  file.Name(name)
      .Byte(fixture::DifficultyProgress, ProgressFor[difficulty])
      .Word(fixture::ClassId, classId)
      .Word(CharSelectLevel, static_cast<std::uint16_t>(n.Level))
      .Dword(fixture::Strength, n.Strength)
      .Dword(fixture::Energy, n.Energy)
      .Dword(fixture::Dexterity, n.Dexterity)
      .Dword(fixture::Vitality, n.Vitality)
      .Vitals(fixture::Level, static_cast<std::uint32_t>(n.Level))
      .Vitals(fixture::Life, n.Life)
      .Vitals(fixture::MaxLife, n.MaxLife)
      .Vitals(fixture::Mana, n.Mana)
      .Vitals(fixture::MaxMana, n.MaxMana)
      .Vitals(fixture::Stamina, n.Stamina, 2)
      .Vitals(fixture::MaxStamina, n.MaxStamina, 2);
  // Every act open up to the allowed difficulty, no waypoint and no quest yet.
  for (int d = 0; d < DifficultyCount; ++d) {
    for (int a = 0; a < ActCount; ++a) {
      // With Nightmare (1), difficulties 0 and 1 get 0x01 in all four acts and Hell gets 0x00.
      file.Byte(fixture::ActAccess(d, a), d <= difficulty ? 0x01 : 0x00);
      // Act IV has three quests and the other acts six, which makes 21 words cleared per
      // difficulty.
      for (int q = 0; q < (a == ActIV ? 3 : 6); ++q) file.Word(fixture::QuestPair(d, a, q), 0);
    }
    file.Dword(fixture::WaypointWord(d), 0);
  }
  // Every fourth skill gets 1 to 3 points and the rest none: skill 0 gets 1, skill 4 gets 2, skill
  // 8 gets 3, skill 12 gets 1 again.
  for (std::size_t skill = 0; skill < fixture::SkillCount; ++skill)
    file.Skill(skill, static_cast<std::uint8_t>(skill % 4 == 0 ? 1 + skill % 3 : 0));
  return file;
}

}  // namespace

fixture::Bytes NightmareAmazon() {
  SaveFile file = Character("Aerwyn", AmazonClass, Nightmare, {24, 60, 20, 75, 45, 212, 230, 85, 90, 118, 120});
  // Act I: Rogue Encampment, Cold Plains, Stony Field, Dark Wood, Black Marsh;
  // act IV: Pandemonium Fortress and City of the Damned.
  file.Dword(fixture::WaypointWord(Nightmare), 0x1Fu | (1u << 27) | (1u << 28))
      .Word(fixture::QuestPair(Nightmare, ActI, 0), Started | Complete1 | Complete2)
      .Word(fixture::QuestPair(Nightmare, ActI, 1), Started | Complete1 | Reward)
      .Word(fixture::QuestPair(Nightmare, ActIV, 0), Started | Complete1 | Complete2)
      .With(Optional::StatPoints, 5)
      .With(Optional::SkillPoints, 2)
      .With(Optional::Experience, 1450000)
      .With(Optional::GoldOnPerson, 12000)
      .With(Optional::GoldInStash, 80000);
  return file.Items(4).Build();
}

fixture::Bytes HellBarbarian() {
  SaveFile file = Character("Torvald", BarbarianClass, Hell, {31, 95, 20, 25, 30, 180, 200, 40, 45, 118, 120});
  // 0x1FF sets the nine lowest waypoint bits, in Hell only; the lower difficulties have open acts
  // but keep the zero waypoints from Character.
  file.Dword(fixture::WaypointWord(Hell), 0x1FFu)
      .With(Optional::StatPoints, 5)
      .With(Optional::SkillPoints, 2)
      .With(Optional::Experience, 0xFFFFFFFFu)
      .With(Optional::GoldOnPerson, 500);
  return file.Items(2).Build();
}

fixture::Bytes ItemCarrier() {
  using fixture::Item;
  using fixture::Place;
  // Body slots, passed as the last argument of At for Place::Equipped, with 0 before them.
  constexpr int Head = 1, Amulet = 2, Chest = 3, Weapon = 4, Ring = 6, Belt = 8, Feet = 9;
  // The chest item alone sets durability, 55 of 60; shoot.cpp clicks ChestShape before taking the
  // item editor's picture.
  const std::vector<Item> items = {
      Item(1).At(Place::Inventory, 0, 0),
      Item(2).At(Place::Inventory, 3, 1),
      Item(3).At(Place::Inventory, 9, 3),
      Item(4).At(Place::Stash, 5, 0),
      Item(5).At(Place::Stash, 1, 2),
      Item(6).At(Place::Cube, 2, 3),
      Item(7).At(Place::Belt, 0, 0),
      Item(8).At(Place::Belt, 3, 2),
      Item(9).At(Place::Equipped, 0, Head),
      Item(10).At(Place::Equipped, 0, Amulet),
      Item(11).At(Place::Equipped, 0, Chest).Durability(55).MaxDurability(60).Quantity(0).Identified(true),
      Item(12).At(Place::Equipped, 0, Weapon),
      Item(13).At(Place::Equipped, 0, Ring),
      Item(14).At(Place::Equipped, 0, Belt),
      Item(15).At(Place::Equipped, 0, Feet),
  };
  return Character("Wanderer", PaladinClass, Nightmare, {24, 85, 35, 45, 120, 452, 480, 97, 110, 244, 260})
      .Items(items)
      .Build();
}

}  // namespace samples
