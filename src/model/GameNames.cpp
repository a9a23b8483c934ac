/*
 * Holds the names of classes, skills, quests and waypoints as constant tables that are read by
 * position. Nothing here is computed: the place of an entry is its number, so reordering or
 * inserting one renames whatever is looked up after it. The class order ties two tables together,
 * since each row of skills belongs to the class at the same index.
 */
#include "GameNames.h"

namespace model::game {

// Seven classes, numbered from 0: Amazon is 0 and Assassin is 6. A change of order here must be
// made to the rows of SkillNames as well, or classes will show each other's skills.
const std::array<std::string_view, ClassCount> ClassNames{"Amazon",    "Sorceress", "Necromancer", "Paladin",
                                                          "Barbarian", "Druid",     "Assassin"};

// The first index is the class and the second the skill within it, both from 0: SkillNames[1][6]
// is Static Field, the seventh skill of the Sorceress. A row with too many names does not compile,
// but one with too few does, leaving empty names at its end, so count a row after editing it. The
// doubled braces are for std::array, which wraps a plain array.
const std::array<std::array<std::string_view, SkillsPerClass>, ClassCount> SkillNames{{
    {"Magic Arrow", "Fire Arrow", "Inner Sight", "Critical Strike", "Jab", "Cold Arrow", "Multiple Shot", "Dodge",
     "Power Strike", "Poison Javelin", "Exploding Arrow", "Slow Missiles", "Avoid", "Impale", "Lightning Bolt",
     "Ice Arrow", "Guided Arrow", "Penetrate", "Charged Strike", "Plague Javelin", "Strafe", "Immolation Arrow",
     "Decoy", "Evade", "Fend", "Freezing Arrow", "Valkyrie", "Pierce", "Lightning Strike", "Lightning Fury"},
    {"Fire Bolt", "Warmth", "Charged Bolt", "Ice Bolt", "Frozen Armor", "Inferno", "Static Field", "Telekinesis",
     "Frost Nova", "Ice Blast", "Blaze", "Fire Ball", "Nova", "Lightning", "Shiver Armor", "Fire Wall", "Enchant",
     "Chain Lightning", "Teleport", "Glacial Spike", "Meteor", "Thunder Storm", "Energy Shield", "Blizzard",
     "Chilling Armor", "Fire Mastery", "Hydra", "Lightning Mastery", "Frozen Orb", "Cold Mastery"},
    {"Amplify Damage", "Teeth", "Bone Armor", "Skeleton Mastery", "Raise Skeleton", "Dim Vision", "Weaken",
     "Poison Dagger", "Corpse Explosion", "Clay Golem", "Iron Maiden", "Terror", "Bone Wall", "Golem Mastery",
     "Raise Skeletal Mage", "Confuse", "Life Tap", "Poison Explosion", "Bone Spear", "Blood Golem", "Attract",
     "Decrepify", "Bone Prison", "Summon Resist", "Iron Golem", "Lower Resist", "Poison Nova", "Bone Spirit",
     "Fire Golem", "Revive"},
    {"Sacrifice", "Smite", "Might", "Prayer", "Resist Fire", "Holy Bolt", "Holy Fire", "Thorns", "Defiance",
     "Resist Cold", "Zeal", "Charge", "Blessed Aim", "Cleansing", "Resist Lightning", "Vengeance", "Blessed Hammer",
     "Concentration", "Holy Freeze", "Vigor", "Conversion", "Holy Shield", "Holy Shock", "Sanctuary", "Meditation",
     "Fist of the Heavens", "Fanaticism", "Conviction", "Redemption", "Salvation"},
    {"Bash", "Sword Mastery", "Axe Mastery", "Mace Mastery", "Howl", "Find Potion", "Leap", "Double Swing",
     "Pole Arm Mastery", "Throwing Mastery", "Spear Mastery", "Taunt", "Shout", "Stun", "Double Throw",
     "Increased Stamina", "Find Item", "Leap Attack", "Concentrate", "Iron Skin", "Battle Cry", "Frenzy",
     "Increased Speed", "Battle Orders", "Grim Ward", "Whirlwind", "Berserk", "Natural Resistance", "War Cry",
     "Battle Command"},
    {"Raven", "Poison Creeper", "Werewolf", "Lycanthropy", "Firestorm", "Oak Sage", "Summon Spirit Wolf", "Werebear",
     "Molten Boulder", "Arctic Blast", "Carrion Vine", "Feral Rage", "Maul", "Fissure", "Cyclone Armor",
     "Heart of Wolverine", "Summon Dire Wolf", "Rabies", "Fire Claws", "Twister", "Solar Creeper", "Hunger",
     "Shock Wave", "Volcano", "Tornado", "Spirit of Barbs", "Summon Grizzly", "Fury", "Armageddon", "Hurricane"},
    {"Fire Blast", "Claw Mastery", "Psychic Hammer", "Tiger Strike", "Dragon Talon", "Shock Web", "Blade Sentinel",
     "Burst of Speed", "Fists of Fire", "Dragon Claw", "Charged Bolt Sentry", "Wake of Fire", "Weapon Block",
     "Cloak of Shadows", "Cobra Strike", "Blade Fury", "Fade", "Shadow Warrior", "Claws of Thunder", "Dragon Tail",
     "Lightning Sentry", "Wake of Inferno", "Mind Blast", "Blades of Ice", "Dragon Flight", "Death Sentry",
     "Blade Shield", "Venom", "Shadow Master", "Phoenix Strike"},
}};

// Each row starts with its act, counted from 0, and rows of one act stand together: six for each
// act except act 3, which has three. The second number is not the row's position, and it neither
// rises steadily nor runs without gaps: the first act goes 1, 2, 4, 5, 3, 6, and Khalim's Will is
// row 14 with the number 18. Sorting by it would therefore change which quest a row index means.
const std::array<Quest, QuestCount> Quests{{
    {0, 1, "Den of Evil"},
    {0, 2, "Sisters' Burial Grounds"},
    {0, 4, "The Search for Cain"},
    {0, 5, "The Forgotten Tower"},
    {0, 3, "Tools of the Trade"},
    {0, 6, "Sisters to the Slaughter"},
    {1, 9, "Radament's Lair"},
    {1, 10, "The Horadric Staff"},
    {1, 11, "Tainted Sun"},
    {1, 12, "Arcane Sanctuary"},
    {1, 13, "The Summoner"},
    {1, 14, "The Seven Tombs"},
    {2, 20, "The Golden Bird"},
    {2, 19, "Blade of the Old Religion"},
    {2, 18, "Khalim's Will"},
    {2, 17, "Lam Esen's Tome"},
    {2, 21, "The Blackened Temple"},
    {2, 22, "The Guardian"},
    {3, 25, "The Fallen Angel"},
    {3, 27, "Hell's Forge"},
    {3, 26, "Terror's End"},
    {4, 35, "Siege on Harrogath"},
    {4, 36, "Rescue on Mount Arreat"},
    {4, 37, "Prison of Ice"},
    {4, 38, "Betrayal of Harrogath"},
    {4, 39, "Rite of Passage"},
    {4, 40, "Eve of Destruction"},
}};

// Rows carry no act, so only the position tells it: the acts take 9, 9, 9, 3 and 9 entries, 39 in
// all. They start at 0, 9, 18, 27 and 30, which makes Pandemonium Fortress 27 and Harrogath 30.
// Each act opens with its town, and a name added in the middle would push all later acts off their
// starts.
const std::array<std::string_view, WaypointCount> WaypointNames{
    "Rogue Encampment", "Cold Plains", "Stony Field", "Dark Wood", "Black Marsh", "Outer Cloister",
    "Jail level 1", "Inner Cloister", "Catacombs level 2",
    "Lut Gholein", "Sewers level 2", "Dry Hills", "Halls of the Dead level 2", "Far Oasis", "Lost City",
    "Palace Cellar level 1", "Arcane Sanctuary", "Canyon of the Magi",
    "Kurast Docks", "Spider Forest", "Great Marsh", "Flayer Jungle", "Lower Kurast", "Kurast Bazaar",
    "Upper Kurast", "Travincal", "Durance of Hate level 2",
    "Pandemonium Fortress", "City of the Damned", "River of Flame",
    "Harrogath", "Frigid Highlands", "Arreat Plateau", "Crystalline Passage", "Glacial Trail", "Halls of Pain",
    "Frozen Tundra", "The Ancients' Way", "Worldstone Keep level 2",
};

}  // namespace model::game
