/*
 * Checks the skill and class names and the two setters that store a class and a skill level in a
 * record. Names are looked up by index, and an index outside the table gives an empty text. The
 * setter tests compare the whole array with an expected copy, so that a write to a neighbouring
 * byte is noticed, and an index out of range must change nothing.
 */
#include <gtest/gtest.h>

#include <set>

#include "SaveFileBuilder.h"
#include "RecordIo.h"
#include "model/Skills.h"

namespace {

using fixture::ByteList;
using fixture::Slice;

// Compared letter for letter, so "Telekenesis" or "Corpe Explosion" must stay spelled in the table
// just as they are here.
TEST(SkillName, SpellingsOfSelectedEntries) {
  struct Case {
    int Class;
    int Skill;
    std::string_view Name;
  };
  const Case cases[] = {
      {0, 0, "Magic Arrow"},      {0, 29, "Lightning Fury"},  {1, 0, "Fire Bolt"},        {1, 7, "Telekenesis"},
      {1, 21, "Thunder Strom"},   {1, 29, "Cold Mastery"},    {2, 8, "Corpe Explosion"},  {2, 14, "Raise Skeletal Mage"},
      {2, 29, "Revive"},          {3, 15, "Vengence"},        {3, 25, "Fist of Heavens"}, {3, 28, "Redemtion"},
      {4, 8, "Pole Arm Mastery"}, {4, 24, "Grim Wand"},       {4, 29, "Battle Command"},  {0, 11, "Slow Missiles"},
  };
  for (const Case& c : cases) EXPECT_EQ(model::SkillName(c.Class, c.Skill), c.Name) << c.Class << "/" << c.Skill;
}

TEST(SkillName, EveryClassHasThirtyDistinctNames) {
  for (int c = 0; c < model::ClassCount; ++c) {
    // A set keeps each name once, so a name that occurs twice within a class leaves fewer than 30.
    std::set<std::string_view> names;
    for (int s = 0; s < 30; ++s) {
      EXPECT_FALSE(model::SkillName(c, s).empty());
      names.insert(model::SkillName(c, s));
    }
    EXPECT_EQ(names.size(), 30u) << "class " << c;
  }
}

TEST(SkillName, OutsideTheTableIsEmpty) {
  EXPECT_TRUE(model::SkillName(5, 0).empty());
  EXPECT_TRUE(model::SkillName(-1, 0).empty());
  EXPECT_TRUE(model::SkillName(0, 30).empty());
  EXPECT_TRUE(model::SkillName(0, -1).empty());
}

TEST(ClassName, InComboBoxOrder) {
  const std::string_view names[] = {"Amazon", "Sorceress", "Necro", "Paladin", "Barbarian"};
  for (int c = 0; c < 5; ++c) EXPECT_EQ(model::ClassName(c), names[c]);
  EXPECT_TRUE(model::ClassName(5).empty());
}

TEST(SetClass, WritesTheIndexAsSixteenBitsAndNothingElse) {
  model::CharacterRecord record = fixture::Read(fixture::SaveFile::Patterned().Build());
  const auto header = record.Header;
  const auto skills = record.SkillLevels;
  model::SetClass(record, 3);
  auto expected = header;
  // The class is stored low byte first: index 3 becomes 03 00. Byte 35 is checked too, as a setter
  // writing one byte would leave the old pattern there.
  expected[34] = 3;
  expected[35] = 0;
  EXPECT_EQ(record.Header, expected);
  EXPECT_EQ(record.SkillLevels, skills);
}

TEST(SetClass, IndexOutsideTheClassesLeavesTheFieldAlone) {
  model::CharacterRecord record;
  // The field holds 0x0109, which is no class index, so any write by SetClass would show.
  record.Header[34] = 9;
  record.Header[35] = 1;
  model::SetClass(record, -1);
  model::SetClass(record, 5);
  EXPECT_EQ(Slice(record.Header, 34, 2), ByteList({9, 1}));
}

TEST(SkillLevel, StoresTheLowEightBitsOfItsOwnByte) {
  struct Case {
    int Skill;
    std::int32_t Value;
    int Shown;
  };
  // The value is cut to eight bits, not limited to a range: 256 becomes 0, -1 becomes 255 and -9
  // becomes 247. The setter returns what was stored.
  const Case cases[] = {{0, 99, 99}, {0, -1, 255}, {29, 256, 0}, {7, 0x1FF, 255}, {15, -9, 247}};
  for (const Case& c : cases) {
    model::CharacterRecord record;
    record.SkillLevels.fill(0x33);
    EXPECT_EQ(model::SetSkillLevel(record, c.Skill, c.Value), c.Shown);
    EXPECT_EQ(model::GetSkillLevel(record, c.Skill), c.Shown);
    auto expected = std::array<std::uint8_t, 30>{};
    expected.fill(0x33);
    expected[static_cast<std::size_t>(c.Skill)] = static_cast<std::uint8_t>(c.Shown);
    EXPECT_EQ(record.SkillLevels, expected) << "skill " << c.Skill;
  }
}

TEST(SkillLevel, IndexOutsideTheThirtyBytesChangesNothing) {
  model::CharacterRecord record;
  record.SkillLevels.fill(0x33);
  const auto before = record.SkillLevels;
  // The 0 returned here does not mean that a 0 was stored; the bytes keep 0x33.
  EXPECT_EQ(model::SetSkillLevel(record, 30, 5), 0);
  EXPECT_EQ(model::SetSkillLevel(record, -1, 5), 0);
  EXPECT_EQ(record.SkillLevels, before);
}

}  // namespace
