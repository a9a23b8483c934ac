/*
 * Looks up class and skill names in fixed tables, and reads or writes the class and single skill
 * levels of a record. The class index picks the row in both tables; the skill index picks the name
 * in that row and also the byte in SkillLevels. Each index is tested by IsClass or IsSkill before
 * it is used, so one out of range gives an empty name, a level of 0 or no change, and no
 * exception.
 */
#include "Skills.h"

namespace model {
namespace {

// In the same order as the rows of SkillNames, since one class index serves both; reordering one
// table alone would pair classes with the wrong skills.
constexpr std::string_view ClassNames[ClassCount] = {"Amazon", "Sorceress", "Necro", "Paladin", "Barbarian"};

// Byte i of SkillLevels is skill i of the class's row.
constexpr std::string_view SkillNames[ClassCount][SkillCount] = {
    {"Magic Arrow", "Fire Arrow", "Inner Sight", "Critical Sight", "Jab", "Cold Arrow", "Multiple Shot", "Dodge",
     "Power Strike", "Poison Javelin", "Exploding Arrow", "Slow Missiles", "Avoid", "Impale", "Lightning Bolt",
     "Ice Arrow", "Guided Arrow", "Penetrate", "Charged Strike", "Plague Javelin", "Strafe", "Immolation Arrow",
     "Decoy", "Evade", "Fend", "Freezing Arrow", "Valkyrie", "Pierce", "Lightning Strike", "Lightning Fury"},
    {"Fire Bolt", "Warmth", "Charged Bolt", "Ice Bolt", "Frozen Armor", "Inferno", "Static Field", "Telekenesis",
     "Frost Nova", "Ice Blast", "Blaze", "Fire Ball", "Nova", "Lightning", "Shiver Armor", "Fire Wall",
     "Enchantment", "Chain Lightning", "Teleport", "Glacial Spike", "Meteor", "Thunder Strom", "Energy Shield",
     "Blizzard", "Chilling Armor", "Fire Mastery", "Hydra", "Lightning Mastery", "Frozen Orb", "Cold Mastery"},
    {"Amplify Damage", "Teeth", "Bone Armor", "Skeleton Mastery", "Raise Skeleton", "Dim Vision", "Weaken",
     "Poison Dagger", "Corpe Explosion", "Clay Golem", "Iron Maiden", "Terror", "Bone Wall", "Golem Mastery",
     "Raise Skeletal Mage", "Confuse", "Life Trap", "Poison Explosion", "Bone Spear", "Blood Golem", "Attract",
     "Decrepify", "Bone Prison", "Summon Resist", "Iron Golem", "Lower Resist", "Poison Nova", "Bone Spirit",
     "Fire Golem", "Revive"},
    {"Sacrifice", "Smite", "Might", "Prayer", "Resist Fire", "Holy Bolt", "Holy Fire", "Thorns", "Defiance",
     "Resist Cold", "Zeal", "Charge", "Blessed Aim", "Cleansing", "Resist Lightning", "Vengence", "Blessed Hammer",
     "Concentration", "Holy Freeze", "Vigor", "Conversion", "Holy Shield", "Holy Shock", "Sanctuary", "Meditation",
     "Fist of Heavens", "Fanaticism", "Conviction", "Redemtion", "Salvation"},
    {"Bash", "Sword Mastery", "Axe Mastery", "Mace Mastery", "Howl", "Find Potion", "Leap", "Double Swing",
     "Pole Arm Mastery", "Throwing Mastery", "Spear Mastery", "Taunt", "Shout", "Stun", "Double Throw",
     "Increased Stamina", "Find Item", "Leap Attack", "Concentrate", "Iron Skin", "Battle Cry", "Frenzy",
     "Increased Speed", "Battle Orders", "Grim Wand", "Whirlwind", "Berserk", "Natural Resistance", "War Cry",
     "Battle Command"},
};

bool IsClass(int classIndex) { return classIndex >= 0 && classIndex < ClassCount; }
bool IsSkill(int skill) { return skill >= 0 && skill < static_cast<int>(SkillCount); }

}  // namespace

std::string_view ClassName(int classIndex) { return IsClass(classIndex) ? ClassNames[classIndex] : std::string_view{}; }

// An index outside the class list is never stored: a file holding one keeps its value.
void SetClass(CharacterRecord& record, int classIndex) {
  // Tested before the narrowing, which would turn -1 into 65535.
  if (IsClass(classIndex)) record.Set(Header::ClassId, static_cast<std::uint16_t>(classIndex));
}

// Class 1 with skill 5 gives "Inferno", while class 5 or skill 30 gives an empty view.
std::string_view SkillName(int classIndex, int skill) {
  return IsClass(classIndex) && IsSkill(skill) ? SkillNames[classIndex][skill] : std::string_view{};
}

int GetSkillLevel(const CharacterRecord& record, int skill) {
  return IsSkill(skill) ? record.SkillLevels[static_cast<std::size_t>(skill)] : 0;
}

int SetSkillLevel(CharacterRecord& record, int skill, std::int32_t value) {
  // The cast keeps the value modulo 256, so 300 is stored as 44 and -1 as 255.
  if (IsSkill(skill)) record.SkillLevels[static_cast<std::size_t>(skill)] = static_cast<std::uint8_t>(value);
  // Read back so that the caller sees what was stored; an index out of range gives 0, with nothing
  // written.
  return GetSkillLevel(record, skill);
}

}  // namespace model
