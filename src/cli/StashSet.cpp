/*
 * Sets the gold of shared stash tabs from edits of the form tabs[N].gold=VALUE. The stash is
 * decoded once, the edits are made in memory in their order, and the file is written only after
 * the last one has passed, so a refusal leaves it as it was.
 */
#include "StashSet.h"

#include <charconv>
#include <cstdint>
#include <ostream>

#include "ListedFiles.h"
#include "model/items/SharedStash.h"

namespace cli {
namespace {

namespace items = model::items;

// The tab "tabs[N].gold" names, or nothing.
std::optional<std::size_t> TabOf(std::string_view field) {
  constexpr std::string_view Head = "tabs[", Tail = "].gold";
  if (!field.starts_with(Head) || !field.ends_with(Tail)) return std::nullopt;
  // Head and Tail cannot overlap, so the length never goes below zero. "tabs[12].gold" has 13
  // characters; less 5 and 6, that leaves the 2 of "12".
  const std::string_view number = field.substr(Head.size(), field.size() - Head.size() - Tail.size());
  std::size_t tab = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), tab);
  // from_chars stops at the first character that is no digit, so the end is compared too: "1x" is
  // refused, not read as 1.
  if (number.empty() || error != std::errc() || end != number.data() + number.size()) return std::nullopt;
  return tab;
}

std::uint32_t Gold(std::string_view text, const std::string& edit) {
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Parsed in 64 bits so that 4294967296 is seen as too large instead of wrapping to 0; a number
  // beyond 64 bits sets the error.
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value > UINT32_MAX)
    throw CommandFailure(FileProblem, edit + ": a tab's gold must be from 0 to 4294967295; nothing was written");
  return static_cast<std::uint32_t>(value);
}

}  // namespace

ExitCode SetStash(const SaveFile& save, const std::vector<std::string>& edits, const std::string& output,
                  const Console& console) {
  items::ItemLists stash = ReadStash(save);
  const std::vector<std::uint8_t> before = items::EncodeItemLists(stash);
  std::vector<std::string> changes;
  for (const std::string& edit : edits) {
    const std::size_t equals = edit.find('=');
    const std::string field = edit.substr(0, equals);
    const std::optional<std::size_t> tab = TabOf(field);
    // Tested before the tab is indexed and before equals + 1 is used: without an "=" the field is
    // the whole edit and there is no value to take.
    if (equals == std::string::npos || !tab || *tab >= stash.Lists.size())
      throw CommandFailure(UsageError, edit + ": a shared stash has the fields tabs[0].gold to tabs[" +
                                           std::to_string(stash.Lists.size() - 1) + "].gold; nothing was written");
    items::ItemList& list = stash.Lists[*tab];
    const std::uint32_t old = items::StashGold(list);
    const std::uint32_t now = items::SetStashGold(list, Gold(std::string_view(edit).substr(equals + 1), edit));
    if (old != now) changes.push_back(field + ": " + std::to_string(old) + " -> " + std::to_string(now));
  }
  // Compared with the stash encoded before the edits, not with the file's bytes, so only an edit
  // counts as a change.
  const std::vector<std::uint8_t> bytes = items::EncodeItemLists(stash);
  std::ostream& report = WriteEditedSave(save, output, bytes, bytes == before, "nothing changed", console);
  for (const std::string& change : changes) report << change << "\n";
  return Done;
}

}  // namespace cli
