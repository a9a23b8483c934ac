#include "LaterLayout.h"

#include <array>

namespace model {
namespace {

// 87 and 89 keep the first release's header; 92 on the version-96 header,
// whose name moved to 267 in the later Resurrected patches.
constexpr std::array<LaterLayout, 7> Layouts{{
    {87, 8, 24, 25, 34, 2, 36, 2, 140, 436, 508, 560, false, StatForm::Mask, 1, 0},
    {89, 8, 24, 25, 34, 2, 36, 2, 140, 436, 508, 560, false, StatForm::Mask, 1, 0},
    {92, 20, 36, 37, 40, 1, 43, 1, 345, 641, 713, 765, true, StatForm::Mask, 0, 168},
    {96, 20, 36, 37, 40, 1, 43, 1, 345, 641, 713, 765, true, StatForm::Stream, 0, 168},
    {97, 20, 36, 37, 40, 1, 43, 1, 345, 641, 713, 765, true, StatForm::Stream, 0, 168},
    {98, 267, 36, 37, 40, 1, 43, 1, 345, 641, 713, 765, true, StatForm::Stream, 0, 168},
    {99, 267, 36, 37, 40, 1, 43, 1, 345, 641, 713, 765, true, StatForm::Stream, 0, 168},
}};

}  // namespace

const LaterLayout* FindLaterLayout(std::uint32_t version) {
  for (const LaterLayout& layout : Layouts)
    if (layout.Version == version) return &layout;
  return nullptr;
}

}  // namespace model
