/*
 * Turns an item's decoded facts and its place into the short English texts of labels, tooltips and
 * questions. Each function builds a new string from its arguments and keeps no state, so the
 * caller asks again after a change. Names go through Text, which reads them as UTF-8.
 */
#include "ItemFactsText.h"

namespace forms {

using model::items::Area;
using model::items::ItemFacts;
using model::items::PropertyList;

namespace {

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The prefix of a property line. Set bonuses count from 0 in the facts and from 1 on screen, so 0
// reads "set bonus 1, ". Base properties get no prefix.
QString ListLabel(PropertyList list, int setBonus) {
  switch (list) {
    case PropertyList::Base: return {};
    case PropertyList::SetBonus: return QString("set bonus %1, ").arg(setBonus + 1);
    case PropertyList::Runeword: return "runeword, ";
  }
  return {};
}

}  // namespace

QString ItemHint(const model::items::Item& item) {
  return Text(item.Facts.Code) + ": " + Text(item.Facts.Name);
}

QString ItemWords(const model::items::Item& item) {
  return "the " + Text(item.Facts.Name) + " (" + Text(item.Facts.Code) + ")";
}

QString QualityText(const ItemFacts& facts) {
  return facts.ItemQuality ? Text(model::items::QualityName(*facts.ItemQuality)) : QString("simple");
}

QString FlagsText(const ItemFacts& facts) {
  QStringList flags;
  if (facts.Identified()) flags << "identified";
  if (facts.Ethereal()) flags << "ethereal";
  if (facts.Socketed()) flags << "socketed";
  if (facts.Personalised()) flags << "personalised" + (facts.PersonalName.empty() ? QString() : " by " + Text(facts.PersonalName));
  if (facts.Runeword()) flags << "runeword";
  return flags.isEmpty() ? "none" : flags.join(", ");
}

// Takes the larger of the recorded count and the items found inside: a count of 1 with two items
// in it reads "2 of 2", not "2 of 1".
QString SocketsText(const model::items::Item& item) {
  const int sockets = std::max(item.Facts.SocketCount, static_cast<int>(item.Socketed.size()));
  if (sockets == 0) return "none";
  QStringList filled;
  for (const auto& socketed : item.Socketed) filled << Text(socketed->Facts.Name);
  const QString count = QString("%1 of %2").arg(item.Socketed.size()).arg(sockets);
  return filled.isEmpty() ? count : count + ": " + filled.join(", ");
}

QStringList PropertyLines(const ItemFacts& facts) {
  QStringList lines;
  for (const model::items::Property& property : facts.Properties) {
    QString line = ListLabel(property.List, property.SetBonus) + Text(property.Name);
    // A parameter of 0 is left out: "name: 5", but "name (3): 5" with parameter 3.
    if (property.Param != 0) line += QString(" (%1)").arg(property.Param);
    lines << line + ": " + QString::number(property.Value);
  }
  return lines;
}

// Body and belt places keep their slot number in X, so Y is not shown for them. A place in the
// Player list goes without the list's name.
QString PlaceWords(const model::items::ItemList& list, model::items::Place place) {
  QString words;
  switch (place.Where) {
    case Area::Inventory:
    case Area::Stash:
    case Area::Cube:
      words = QString("the %1 at %2,%3").arg(Text(model::items::AreaName(place.Where))).arg(place.X).arg(place.Y);
      break;
    case Area::Body: words = QString("body slot %1").arg(place.X); break;
    case Area::Belt: words = QString("belt slot %1").arg(place.X); break;
    default: words = "the " + Text(model::items::AreaName(place.Where)); break;
  }
  if (list.Kind == model::items::ListKind::Player) return words;
  return words + " of " + Text(model::items::ListName(list));
}

}  // namespace forms
