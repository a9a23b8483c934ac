/*
 * Checks a name against one rule after another and returns a sentence for the first it breaks.
 * Length comes first, then the characters, the number of marks and the two ends, so the tests of
 * the ends know the name is not empty.
 */
#include "NameRules.h"

#include <algorithm>

namespace model {
namespace {

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsMark(char c) { return c == '-' || c == '_'; }

std::string Quoted(std::string_view name) { return "The name '" + std::string(name) + "'"; }

}  // namespace

std::optional<std::string> NameProblem(std::string_view name, bool anyScript) {
  // The cast matters where char is signed: a byte from 0x80 up would be negative and pass as
  // ASCII.
  const bool ascii = std::all_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  // A pure ASCII name goes on to the full rules even with anyScript.
  if (anyScript && !ascii) {
    if (name.size() > 48) return Quoted(name) + " takes " + std::to_string(name.size()) + " bytes; a name takes at most 48.";
    return std::nullopt;
  }
  if (name.size() < 2 || name.size() > 15)
    return Quoted(name) + " has " + std::to_string(name.size()) + (name.size() == 1 ? " character" : " characters") +
           "; a name has 2 to 15.";
  const auto bad = std::find_if(name.begin(), name.end(), [](char c) { return !IsLetter(c) && !IsMark(c); });
  if (bad != name.end())
    return Quoted(name) + " holds '" + std::string(1, *bad) + "'; a name holds letters and at most one '-' or '_'.";
  const auto marks = std::count_if(name.begin(), name.end(), IsMark);
  if (marks > 1) return Quoted(name) + " holds " + std::to_string(marks) + " of '-' and '_'; one at most.";
  if (IsMark(name.front())) return Quoted(name) + " begins with '" + std::string(1, name.front()) + "'.";
  if (IsMark(name.back())) return Quoted(name) + " ends with '" + std::string(1, name.back()) + "'.";
  return std::nullopt;
}

}  // namespace model
