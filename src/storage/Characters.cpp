/*
 * Picks the view class by the record type the image holds at that moment and hands it out as the
 * common base.
 */
#include "Characters.h"

#include "model/FirstReleaseCharacter.h"
#include "model/MaskCharacter.h"
#include "model/V96Character.h"

namespace storage {

std::unique_ptr<model::Character> CharacterOf(SaveImage& image) {
  struct View {
    std::unique_ptr<model::Character> operator()(model::CharacterRecord& record) const {
      return std::make_unique<model::FirstReleaseCharacter>(record);
    }
    std::unique_ptr<model::Character> operator()(model::MaskRecord& record) const {
      return std::make_unique<model::MaskCharacter>(record);
    }
    std::unique_ptr<model::Character> operator()(model::V96Record& record) const {
      return std::make_unique<model::V96Character>(record);
    }
  };
  // View has no catch-all overload, so a further record type in SaveImage needs its own.
  return std::visit(View{}, image);
}

}  // namespace storage
