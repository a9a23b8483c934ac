/*
 * Carries a character's number between its stored form and the text of an edit. CommitStat runs
 * the whole trip: Typed reads the text, Storable fits the result to the field, SetStat stores it,
 * and ShowStat rewrites the edit from what the character then holds. InFractions decides in both
 * directions whether 256 stored units make one shown point.
 */
#include "StatText.h"

#include <QLocale>
#include <cmath>
#include <limits>

namespace forms {
namespace {

constexpr double Fraction = 256.0;
constexpr int Decimals = 3;

bool InFractions(const model::Character& character, model::CharacterStat stat) {
  return character.Release().VitalsIn256ths && stat >= model::CharacterStat::Life &&
         stat <= model::CharacterStat::MaxStamina;
}

// Text to a whole number as the first-release editor converted it: the
// decimals cut off, and anything beyond 64 bits (or not a number) as 0.
std::int64_t Whole(double value) {
  const double whole = std::trunc(value);
  constexpr double bound = 9223372036854775808.0;  // 2^63
  // The upper bound is exclusive because 2^63 is one more than the type holds; a NaN fails both
  // comparisons.
  return whole >= -bound && whole < bound ? static_cast<std::int64_t>(whole) : 0;
}

std::int64_t Typed(const ui::Edit& edit, const model::Character& character, model::CharacterStat stat) {
  if (InFractions(character, stat)) return Whole(std::round(RealIn(edit) * Fraction));
  if (stat == model::CharacterStat::Experience) return Whole(RealIn(edit));
  return IntegerIn(edit);
}

}  // namespace

QString StatText(const model::Character& character, model::CharacterStat stat) {
  const std::int64_t value = character.Stat(stat);
  if (!InFractions(character, stat) || value % 256 == 0)
    return QString::number(InFractions(character, stat) ? value / 256 : value);
  // A stored 384 shows as 1.5. The fraction is never 0 here, and the smallest, 1/256, gives 0.004,
  // so the trimming stops before the point.
  QString text = QString::number(static_cast<double>(value) / Fraction, 'f', Decimals);
  while (text.endsWith('0')) text.chop(1);
  return text.replace('.', QLocale().decimalPoint());
}

void ShowStat(ui::Edit& edit, const model::Character& character, model::CharacterStat stat) {
  edit.SetText(StatText(character, stat));
}

std::int64_t Storable(const model::ReleaseTables& release, model::ValueRange range, std::int64_t typed) {
  if (!release.WindowStoresLowBits || range.Contains(typed)) return typed;
  const std::int64_t span = range.Max - range.Min + 1;
  // The second remainder lifts a negative one into range: for 0 to 255, 300 becomes 44 and -1
  // becomes 255.
  return range.Min + ((typed - range.Min) % span + span) % span;
}

void CommitStat(ui::Edit& edit, model::Character& character, model::CharacterStat stat) {
  const model::ValueRange stored = character.Release().Stored[static_cast<std::size_t>(stat)];
  character.SetStat(stat, Storable(character.Release(), stored, Typed(edit, character, stat)));
  ShowStat(edit, character, stat);
}

}  // namespace forms
