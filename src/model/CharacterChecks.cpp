/*
 * Checks the bytes of a save against a table of rules and returns what breaks them as findings.
 * CheckSave works out the version, picks the layout and release group, tries to read the file into
 * the image of its family and puts a view over it. All of that goes into one Subject, which every
 * rule reads and none changes. The table's column for the group decides whether a rule runs and
 * how severe its findings are, and the order of the table is the order of the findings. A view may
 * be absent, so rules that need one test for it first.
 */
#include "CharacterChecks.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <utility>

#include "ByteOrder.h"
#include "ByteStream.h"
#include "Character.h"
#include "CharacterRecord.h"
#include "FirstReleaseCharacter.h"
#include "GameNames.h"
#include "LaterLayout.h"
#include "MaskCharacter.h"
#include "NameRules.h"
#include "Releases.h"
#include "V96Character.h"
#include "V96Parts.h"

namespace model {
namespace {

using S = CharacterStat;
// One-letter ratings keep the columns of the Rules table readable.
constexpr Rating N = Rating::None, F = Rating::Fault, W = Rating::Warning;

// What a rule looks at: the bytes, the layout row, and the character where the file could be read.
struct Subject {
  // Borrowed from the caller of CheckSave, as are the layout and view pointers from their owners;
  // a Subject lives only for one call.
  std::span<const std::uint8_t> File;
  const LaterLayout* Layout = nullptr;  // none for the first release
  const Character* View = nullptr;      // none where the reader refused
  // Filled separately from View, so the stream can be checked even where the record reader refused
  // the file.
  std::optional<v96::StatScan> Stream;  // the stat stream of 96 to 99, as far as it reads
  ReleaseGroup Group = ReleaseGroup::First;
};

using Findings = std::vector<CheckFinding>;
using Run = void (*)(const Subject&, Severity, Findings&);

struct Rule {
  // The part handed out by CheckRules: the rule's title and its rating for each release group.
  CheckRule Row;
  Run Check;
};

// Puts commas between groups of three digits for the messages. A comma goes in front of a digit
// when the digits left, itself included, are a multiple of three: in 1234567 that happens before
// the 2 and before the 5.
std::string Grouped(std::uint64_t value) {
  const std::string digits = std::to_string(value);
  std::string text;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) text.push_back(',');
    text.push_back(digits[i]);
  }
  return text;
}

std::string Hex32(std::uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08x", value);
  return text;
}

// Two upper-case digits a byte with spaces between, such as "02 01". An empty span gives an empty
// string.
std::string HexBytes(std::span<const std::uint8_t> bytes) {
  std::string text;
  for (std::uint8_t byte : bytes) {
    // Room for two digits and the closing zero; a byte never needs more.
    char pair[4];
    std::snprintf(pair, sizeof pair, "%02X", byte);
    if (!text.empty()) text += ' ';
    text += pair;
  }
  return text;
}

// Findings about bytes without a field of their own are filed under their offset, for example
// raw.header+41.
std::string RawHeader(std::size_t offset) { return "raw.header+" + std::to_string(offset); }

// The index is not checked; callers pass 0 to 2.
const char* DifficultyName(int d) {
  static constexpr const char* Names[] = {"Normal", "Nightmare", "Hell"};
  return Names[d];
}

// Needs a view, so each rule tests s.View before calling it.
std::int64_t Level(const Subject& s) { return s.View->Stat(S::Level); }

// The sections the header opens, where the save has them (a character never played has none).
bool HasSections(const Subject& s) { return s.Layout && s.File.size() >= s.Layout->StatsOffset; }

// Signature, version, size and checksum take four bytes each. A file of at least this length can
// have the two fields below loaded.
constexpr std::size_t SealSize = 16;

void CheckSeal(const Subject& s, Severity rating, Findings& out) {
  if (s.File.size() < SealSize) {
    out.push_back({rating, "fileSize", "The file is " + std::to_string(s.File.size()) +
                                           " bytes long, too short to hold its size and checksum."});
    // Leaving here keeps the loads at bytes 8 and 12 inside the file.
    return;
  }
  const auto size = LoadLE<std::uint32_t>(s.File, 8);
  if (size != s.File.size())
    out.push_back({rating, "fileSize", "The file size field says " + std::to_string(size) + " bytes; the file has " +
                                           std::to_string(s.File.size()) + "."});
  const auto stored = LoadLE<std::uint32_t>(s.File, 12);
  // The size and the checksum are compared independently, so one file can yield both findings.
  const std::uint32_t computed = V96Checksum(s.File);
  if (stored != computed)
    out.push_back({rating, "checksum",
                   "The checksum field holds " + Hex32(stored) + "; the bytes give " + Hex32(computed) + "."});
}

// Bytes expected at a fixed place in the file.
struct SectionHead {
  std::size_t Offset;
  std::vector<std::uint8_t> Head;
};

// Compares the opening bytes of the quest, waypoint and NPC sections with fixed values. Each
// mismatch gives its own finding, with the bytes found and the bytes expected.
void CheckSections(const Subject& s, Severity rating, Findings& out) {
  if (!HasSections(s)) return;
  const LaterLayout& layout = *s.Layout;
  // The layout gives the places of the quest words and waypoint blocks, not of their heads, so the
  // heads are found by stepping back over their 10 and 8 bytes. The NPC offset already points at
  // its head.
  const SectionHead heads[] = {
      {layout.QuestWordsOffset - 10, {'W', 'o', 'o', '!', 6, 0, 0, 0, 0x2A, 0x01}},
      {layout.WaypointBlocksOffset - 8, {'W', 'S', 1, 0, 0, 0, 80, 0}},
      {layout.NpcOffset, {0x01, 0x77, 52, 0}},
  };
  for (const SectionHead& head : heads) {
    // HasSections has only shown that the file reaches StatsOffset, so a head added to the list
    // must end before that offset.
    const auto found = s.File.subspan(head.Offset, head.Head.size());
    if (!std::equal(head.Head.begin(), head.Head.end(), found.begin()))
      out.push_back({rating, RawHeader(head.Offset), "The section at byte " + std::to_string(head.Offset) +
                                                         " opens with " + HexBytes(found) + " instead of " +
                                                         HexBytes(head.Head) + "."});
  }
}

void CheckWaypointMarks(const Subject& s, Severity rating, Findings& out) {
  if (!HasSections(s)) return;
  for (int d = 0; d < 3; ++d) {
    // The blocks of the three difficulties follow one another at a fixed stride, and each has its
    // own two-byte mark.
    const std::size_t at = s.Layout->WaypointBlocksOffset + WaypointBlockStride * static_cast<std::size_t>(d);
    if (s.File[at] == 0x02 && s.File[at + 1] == 0x01) continue;
    out.push_back({rating, RawHeader(at), std::string("The ") + DifficultyName(d) + " waypoint block opens with " +
                                              HexBytes(s.File.subspan(at, 2)) + "; the game writes 02 01."});
  }
}

void CheckLevel(const Subject& s, Severity rating, Findings& out) {
  if (!s.View) return;
  const std::int64_t level = Level(s);
  // Applies to a character never played as well, as there is no test of HasProgress here.
  if (level < 1 || level > 99)
    out.push_back({rating, "level", "The level is " + std::to_string(level) + "; it must be from 1 to 99."});
}

// Compares two stored copies of the level. The finding also carries the level itself as a number,
// next to the text.
void CheckSelectLevel(const Subject& s, Severity rating, Findings& out) {
  if (!s.View || !s.View->HasProgress()) return;
  const std::int64_t shown = s.View->SelectLevel();
  if (shown != Level(s))
    out.push_back({rating, "charSelectLevel", "The select-screen level is " + std::to_string(shown) +
                                                  "; the level is " + std::to_string(Level(s)) + ".",
                   Level(s)});
}

// Places the experience within the span of the stored level and reports at most one finding: below
// the start, above the overall maximum, or already at the next level. At level 2 the span is 500
// to 1499, so 1500 is reported as having reached level 3. At level 99 the start and the maximum
// are the same number, so only 3,520,485,254 passes.
void CheckExperience(const Subject& s, Severity rating, Findings& out) {
  if (!s.View || !s.View->HasProgress()) return;
  const std::int64_t level = Level(s);
  // CheckLevel reports such a level. The table has no entry for it, and the 0 returned instead
  // would make the comparisons below meaningless.
  if (level < 1 || level > 99) return;
  const auto experience = static_cast<std::uint64_t>(s.View->Stat(S::Experience));
  const std::uint32_t begins = ExperienceOfLevel(static_cast<std::uint32_t>(level));
  const std::uint32_t most = ExperienceOfLevel(99);
  if (experience < begins)
    out.push_back({rating, "experience", "Experience " + Grouped(experience) + " is below " + Grouped(begins) +
                                             ", where level " + std::to_string(level) + " begins.",
                   begins});
  else if (experience > most)
    out.push_back({rating, "experience", "Experience " + Grouped(experience) + " is above " + Grouped(most) +
                                             ", the most a character holds."});
  else if (level < 99 && experience >= ExperienceOfLevel(static_cast<std::uint32_t>(level + 1)))
    out.push_back({rating, "experience", "Experience " + Grouped(experience) + " has reached level " +
                                             std::to_string(level + 1) + " (" +
                                             Grouped(ExperienceOfLevel(static_cast<std::uint32_t>(level + 1))) +
                                             "); the level is " + std::to_string(level) + "."});
}

void CheckName(const Subject& s, Severity rating, Findings& out) {
  // A subject without a layout is a first-release save, whose name offset comes from its own
  // header constants.
  const std::size_t offset = s.Layout ? s.Layout->NameOffset : Header::CharacterNameOffset;
  if (s.File.size() < offset + NameFieldSize) return;
  const auto field = s.File.subspan(offset, NameFieldSize);
  if (std::find(field.begin(), field.end(), 0) == field.end()) {
    out.push_back({rating, "name", "The name field holds no zero byte."});
    // Without a zero the name has no end, so its characters are not judged.
    return;
  }
  // Derived from where the layout keeps the name: false for the first release and for names at
  // byte 20 or 8, true for the other layouts. NameProblem takes it as its second argument.
  const bool anyScript = s.Layout && s.Layout->NameOffset != 20 && s.Layout->NameOffset != 8;
  const std::string name(field.begin(), std::find(field.begin(), field.end(), 0));
  if (const auto problem = NameProblem(name, anyScript)) out.push_back({rating, "name", *problem});
}

// The rule of 1.10 and later; a warning says where the limit is not known.
const char* Unsure(const Subject& s) {
  // Adds a caveat to the gold message for the Early and V109 groups, and an empty string for the
  // others.
  return s.Group == ReleaseGroup::Early || s.Group == ReleaseGroup::V109
             ? ", the limit of 1.10 and later; the limit of this release is not known"
             : "";
}

// The limit is 10,000 for each level, so level 30 may carry 300,000 and one more coin is reported.
// The finding hands over the limit as a number too.
void CheckGoldOnPerson(const Subject& s, Severity rating, Findings& out) {
  if (!s.View || !s.View->HasProgress()) return;
  const auto gold = static_cast<std::uint64_t>(s.View->Stat(S::GoldOnPerson));
  // Raising a negative level to 0 keeps the unsigned cast from turning it into an enormous limit.
  const auto level = static_cast<std::uint64_t>(std::max<std::int64_t>(Level(s), 0));
  if (gold <= 10000 * level) return;
  out.push_back({rating, "gold.person", "Gold on the person is " + Grouped(gold) + "; a level-" +
                                            std::to_string(level) + " character carries at most " +
                                            Grouped(10000 * level) + " (10,000 per level)" + Unsure(s) + ".",
                 static_cast<std::int64_t>(10000 * level)});
}

// Before 1.13c the stash held less at low levels (one write-up gives this table).
std::uint64_t EarlyStashLimit(std::uint64_t level) {
  // The bands are tested from the bottom up, so each line only needs its upper end.
  if (level < 10) return 50000;
  if (level < 20) return 100000;
  if (level < 30) return 150000;
  if (level == 30) return 200000;
  // From level 31 on the division drops the half: level 31 gives 50000 * 16 = 800,000 and level 99
  // gives 50000 * 50 = 2,500,000, the flat limit of the later releases.
  return 50000 * (level / 2 + 1);
}

// Uses the table by level for the Early and V109 groups and 2,500,000 for the rest. Only the
// table's limit depends on the level, so only that message names one.
void CheckGoldInStash(const Subject& s, Severity rating, Findings& out) {
  if (!s.View || !s.View->HasProgress()) return;
  const auto gold = static_cast<std::uint64_t>(s.View->Stat(S::GoldInStash));
  const bool early = s.Group == ReleaseGroup::Early || s.Group == ReleaseGroup::V109;
  // Levels below 1 count as 1, which also keeps a negative number from wrapping in the cast.
  const auto level = static_cast<std::uint64_t>(std::max<std::int64_t>(Level(s), 1));
  const std::uint64_t limit = early ? EarlyStashLimit(level) : 2500000;
  if (gold <= limit) return;
  out.push_back({rating, "gold.stash",
                 "Gold in the stash is " + Grouped(gold) + "; the stash holds at most " + Grouped(limit) +
                     (early ? " at level " + std::to_string(level) + ", the limit one write-up gives for the "
                                                                      "releases before 1.13c"
                            : std::string()) +
                     ".",
                 static_cast<std::int64_t>(limit)});
}

// Looks at how the stat stream is written, not at the values: a stat stored more than once, and
// set bits after the end id. It works from Stream alone and so needs no view. Saves of other
// families have no stream and pass through.
void CheckStream(const Subject& s, Severity rating, Findings& out) {
  if (!s.Stream) return;
  std::array<int, v96::StatCount> seen{};
  // Counting by id first gives one finding per repeated stat, however many copies there are, in
  // the order of the stat table.
  for (const v96::StatEntry& entry : s.Stream->Entries) ++seen[entry.Id];
  for (std::size_t id = 0; id < v96::StatCount; ++id)
    if (seen[id] > 1)
      out.push_back({rating, std::string(v96::StatTable[id].Name),
                     "The stats hold this stat " + std::to_string(seen[id]) + " times; the last one counts."});
  if (!s.Stream->PaddingIsZero)
    out.push_back({rating, "raw.stats", "The bits after the stats' end id are not all zero."});
}

// Uses the layout without testing it, which holds because the first release, the one family
// without a layout, is rated None for this rule. It reads the raw bytes and not the view, so a
// class can be reported in a file the reader refused.
void CheckClass(const Subject& s, Severity rating, Findings& out) {
  const LaterLayout& layout = *s.Layout;
  // The end of the furthest byte read below. The 43 covers bytes 41 and 42, which are read only
  // for one-byte classes but are required here for every layout.
  const std::size_t needed = std::max({layout.ClassOffset + layout.ClassSize, layout.StatusOffset + 1, std::size_t{43}});
  if (s.File.size() < needed) return;
  if (layout.ClassSize == 1) {
    // The two bytes hold fixed values in the layouts with a one-byte class; the layouts with a
    // two-byte class are not held to them.
    for (const auto& [offset, value] : {std::pair<std::size_t, int>{41, 16}, {42, 30}})
      if (s.File[offset] != value)
        out.push_back({rating, RawHeader(offset), "Byte " + std::to_string(offset) + " holds " +
                                                      std::to_string(s.File[offset]) + "; it is always " +
                                                      std::to_string(value) + "."});
  }
  // The stored class is one byte or a little-endian pair, depending on the layout.
  const int classId = layout.ClassSize == 1 ? s.File[layout.ClassOffset] : LoadLE<std::uint16_t>(s.File, layout.ClassOffset);
  if (classId >= game::ClassCount) {
    out.push_back({rating, "class", "The class " + std::to_string(classId) + " is none of the 7 classes."});
    // Stops before the number is used as an index into the class names.
    return;
  }
  // The expansion bit of 1.07 and 1.08 is not known, so their classes are not tied to it.
  const bool expansion = (s.File[layout.StatusOffset] >> 5 & 1u) != 0;
  // Classes 5 and 6 need the expansion, which is bit 5 of the status byte.
  if (layout.ClassSize == 1 && (classId == 5 || classId == 6) && !expansion)
    out.push_back({rating, "class", "The class is " + std::string(game::ClassNames[static_cast<std::size_t>(classId)]) +
                                        ", but the expansion status bit is clear."});
}

// Sum of the four attributes at level 1, by class index. CheckTotals adds the later gains to it.
constexpr std::array<int, game::ClassCount> StartingAttributes{80, 80, 80, 85, 85, 80, 85};

// Difficulties whose quest word has bit 0 (the reward taken).
int TakenIn(const Character& view, int quest) {
  // Gives 0 to 3, as a reward can be taken once in each difficulty.
  int count = 0;
  for (int d = 0; d < 3; ++d)
    if (view.QuestFlags(d, quest) & QuestFlag::Done) ++count;
  return count;
}

// Turns the number of a quest word into the quest index that QuestFlags expects. It gives -1 for a
// word no quest has, and TakenIn does not test for that, so ask only for words that are in the
// table.
int QuestOfWord(int word) {
  for (std::size_t q = 0; q < game::QuestCount; ++q)
    if (game::Quests[q].Word == word) return static_cast<int>(q);
  return -1;
}

// Rebuilds from class, level and quest rewards how many attribute and skill points play would have
// given, and compares that with what is spent and unspent together. A total that is too low is
// reported as well as one too high. The two sums are independent and may both give a finding.
void CheckTotals(const Subject& s, Severity rating, Findings& out) {
  if (!s.View || !s.View->HasProgress()) return;
  const Character& view = *s.View;
  const int classId = view.ClassIndex();
  const std::int64_t level = Level(s);
  // Keeps the class inside the two tables indexed by it, and leaves a level out of range to
  // CheckLevel.
  if (classId < 0 || classId >= game::ClassCount || level < 1 || level > 99) return;
  const std::string className(game::ClassNames[static_cast<std::size_t>(classId)]);

  const int tomes = TakenIn(view, QuestOfWord(17));
  const std::int64_t attributes = view.Stat(S::Strength) + view.Stat(S::Dexterity) + view.Stat(S::Vitality) +
                                  view.Stat(S::Energy) + view.Stat(S::StatPoints);
  const std::int64_t start = StartingAttributes[static_cast<std::size_t>(classId)];
  // Level 1 brings no points, hence level - 1. A class 0 character of level 10 with the tome used
  // in one difficulty gets 80 + 45 + 5 = 130.
  const std::int64_t play = start + 5 * (level - 1) + 5 * tomes;
  if (attributes != play)
    out.push_back({rating, "statPoints", "The attributes and unspent points add up to " + std::to_string(attributes) +
                                             "; a level-" + std::to_string(level) + " " + className + " gets " +
                                             std::to_string(play) + " in play (" + std::to_string(start) +
                                             ", 5 per level, 5 per Lam Esen's Tome)."});

  // Starts from the unspent points and adds the points in all 30 skills, so it makes no difference
  // where a point was spent.
  std::int64_t skills = view.Stat(S::SkillPoints);
  for (int skill = 0; skill < 30; ++skill) skills += view.SkillLevel(skill);
  // One point per level after the first, one for each difficulty in which word 1 or word 9 is
  // done, and two for word 25. Level 10 with all three done in Normal only gives 9 + 1 + 1 + 2 =
  // 13.
  const std::int64_t skillPlay =
      (level - 1) + TakenIn(view, QuestOfWord(1)) + TakenIn(view, QuestOfWord(9)) + 2 * TakenIn(view, QuestOfWord(25));
  if (skills != skillPlay)
    out.push_back({rating, "skillPoints", "The skills and unspent skill points add up to " + std::to_string(skills) +
                                              "; a level-" + std::to_string(level) + " character gets " +
                                              std::to_string(skillPlay) + " in play."});
}

void CheckSkillCaps(const Subject& s, Severity rating, Findings& out) {
  if (!s.View || !s.View->HasProgress()) return;
  // The list is empty for a class out of range, so the names cannot be relied on below.
  const auto names = s.View->Release().SkillNames(s.View->ClassIndex());
  for (int skill = 0; skill < 30; ++skill) {
    const int points = s.View->SkillLevel(skill);
    // Exactly 20 points pass; each skill above that gets its own finding.
    if (points <= 20) continue;
    // Falls back to the skill's number, so the check still reports a skill when the class is
    // unknown.
    const std::string name = names.empty() ? "Skill " + std::to_string(skill) : std::string(names[static_cast<std::size_t>(skill)]);
    out.push_back({rating, "skills." + std::to_string(skill),
                   name + " holds " + std::to_string(points) + " points; play puts at most 20 in a skill."});
  }
}

// In the order of the table of checks: 71; 87, 89; 92; 96; 97-99.
const std::array<Rule, 13> Rules{{
    {{"size field and checksum", {N, N, F, F, F}}, CheckSeal},
    {{"section heads", {N, F, F, F, F}}, CheckSections},
    {{"class, bytes 41 and 42", {N, F, F, F, F}}, CheckClass},
    {{"stored widths", {N, N, N, F, F}}, CheckStream},
    {{"level 1-99", {F, F, F, F, F}}, CheckLevel},
    {{"select-screen level equals the level", {N, W, F, F, F}}, CheckSelectLevel},
    {{"name", {F, F, F, F, F}}, CheckName},
    {{"waypoint marks 02 01", {N, W, W, W, W}}, CheckWaypointMarks},
    {{"experience within the level's range", {W, W, W, W, W}}, CheckExperience},
    {{"gold on the person", {N, W, W, F, W}}, CheckGoldOnPerson},
    {{"gold in the stash", {N, W, W, F, W}}, CheckGoldInStash},
    {{"attribute and skill-point totals", {N, W, W, W, W}}, CheckTotals},
    {{"at most 20 points in a skill", {N, W, W, W, W}}, CheckSkillCaps},
}};

// Experience at which each level begins, with level 1 at index 0. The last entry is above the
// signed 32-bit range, so the element type must stay unsigned.
constexpr std::array<std::uint32_t, 99> LevelExperience{
    0,         500,       1500,      3750,      7875,      14175,     22680,     32886,     44396,     57715,
    72144,     90180,     112725,    140906,    176132,    220165,    275207,    344008,    430010,    537513,
    671891,    839864,    1049830,   1312287,   1640359,   2050449,   2563061,   3203826,   3902260,   4663553,
    5493363,   6397855,   7383752,   8458379,   9629723,   10906488,  12298162,  13815086,  15468534,  17270791,
    19235252,  21376515,  23710491,  26254525,  29027522,  32050088,  35344686,  38935798,  42850109,  47116709,
    51767302,  56836449,  62361819,  68384473,  74949165,  82104680,  89904191,  98405658,  107672256, 117772849,
    128782495, 140783010, 153863570, 168121381, 183662396, 200602101, 219066380, 239192444, 261129853, 285041630,
    311105466, 339515048, 370481492, 404234916, 441026148, 481128591, 524840254, 572485967, 624419793, 681027665,
    742730244, 809986056, 883294891, 963201521, 1050299747, 1145236814, 1248718217, 1361512946, 1484459201,
    1618470619, 1764543065, 1923762030, 2097310703, 2286478756, 2492671933, 2717422497, 2962400612, 3229426756,
    3520485254,
};

}  // namespace

// Offers the titles and ratings without the internal function pointers. The rows are copied from
// Rules on the first call and kept in a static array, so the returned span stays valid after the
// call and a new rule shows up here by itself.
std::span<const CheckRule> CheckRules() {
  static const std::array<CheckRule, Rules.size()> rows = [] {
    std::array<CheckRule, Rules.size()> made;
    for (std::size_t i = 0; i < Rules.size(); ++i) made[i] = Rules[i].Row;
    return made;
  }();
  return rows;
}

// Returns 0 for a level outside 1 to 99, which is also the answer for level 1, so callers check
// the range themselves.
std::uint32_t ExperienceOfLevel(std::uint32_t level) {
  return level >= 1 && level <= LevelExperience.size() ? LevelExperience[level - 1] : 0;
}

// Any version not listed falls into First, unknown ones included. CheckSave therefore does not
// rely on the group to recognise a version and looks at the layout as well.
ReleaseGroup GroupOf(std::uint32_t version) {
  switch (version) {
    case 87: case 89: return ReleaseGroup::Early;
    case 92: return ReleaseGroup::V109;
    case 96: return ReleaseGroup::V110;
    case 97: case 98: case 99: return ReleaseGroup::Resurrected;
    default: return ReleaseGroup::First;
  }
}

// Runs the whole check on a save held in memory and returns the findings in table order. An empty
// result also comes back for a version that has no layout and is not the first release.
std::vector<CheckFinding> CheckSave(std::span<const std::uint8_t> file) {
  Findings out;
  // The length is tested first, so neither the signature nor the version is loaded from a shorter
  // file. Without the signature the bytes are taken as a first-release save.
  const bool signed_ = file.size() >= 8 && LoadLE<std::uint32_t>(file, 0) == v96::Header::SignatureValue;
  const std::uint32_t version = signed_ ? LoadLE<std::uint32_t>(file, 4) : FirstReleaseVersion;
  Subject subject;
  subject.File = file;
  subject.Group = GroupOf(version);
  subject.Layout = FindLaterLayout(version);
  if (!subject.Layout && version != FirstReleaseVersion) return out;  // not read: the identity says so

  // The image of the save's family, and its view, where the reader takes the file.
  CharacterRecord first;
  // The images are declared before the view because it looks into one of them: locals are
  // destroyed in reverse order, so the view goes first.
  std::optional<MaskRecord> mask;
  std::optional<V96Record> stream;
  std::unique_ptr<Character> view;
  std::optional<CheckFinding> refused;
  const std::vector<std::uint8_t> bytes(file.begin(), file.end());
  if (!subject.Layout) {
    MemorySource source(file);
    ReadCharacterRecord(source, first);
    view = std::make_unique<FirstReleaseCharacter>(first);
  } else if (subject.Layout->Stats == StatForm::Mask) {
    MaskRead read = ReadMaskRecord(bytes);
    if (read.Record) {
      // Moved out of the read result, which ends with this block, so that the view made next
      // refers to an image that lasts as long as the rules run.
      mask = std::move(read.Record);
      view = std::make_unique<MaskCharacter>(*mask);
    } else {
      refused = CheckFinding{Severity::Fault, "raw.stats", read.Reason};
    }
  } else {
    const v96::PartsFound parts = v96::FindParts(file);
    // Kept before the full read is tried: if that read refuses the file, CheckStream still has the
    // stats that were found.
    if (parts.Found) subject.Stream = parts.Found->Stats;
    V96Read read = ReadV96Record(bytes);
    if (read.Record) {
      stream = std::move(read.Record);
      view = std::make_unique<V96Character>(*stream);
    } else {
      // The field comes from the search for the parts and the reason from the reader, so the
      // finding names both the place and the cause.
      refused = CheckFinding{Severity::Fault, parts.Field, read.Reason};
    }
  }
  // Stays null when the reader refused. The rules on bytes still run then, and those on values
  // return at once.
  subject.View = view.get();

  for (const Rule& rule : Rules) {
    // What the reader refused comes after the structure it was found in, before the values.
    if (refused && rule.Check == CheckLevel) out.push_back(*std::exchange(refused, std::nullopt));
    // The group's enum value is used as the column number, so the order of ReleaseGroup and of the
    // ratings in each row must agree.
    const Rating rating = rule.Row.By[static_cast<std::size_t>(subject.Group)];
    // The skip also protects rules that assume something about the release, such as CheckClass,
    // which needs a layout.
    if (rating == Rating::None) continue;
    rule.Check(subject, rating == Rating::Fault ? Severity::Fault : Severity::Warning, out);
  }
  return out;
}

}  // namespace model
