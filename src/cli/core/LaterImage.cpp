/*
 * Binds the shared image to one record: the view is made first because the image refers to it, and
 * the record must outlive both, since its parts are not copied.
 */
#include "LaterImage.h"

#include "model/MaskCharacter.h"
#include "model/V96Character.h"

namespace cli {

LaterAccess::LaterAccess(model::V96Record& record)
    : view_(std::make_unique<model::V96Character>(record)),
      image_{*view_, record.Header, record.Stats, record.Skills, record.Tail,
             model::v96::LayoutOf(record)} {}

LaterAccess::LaterAccess(model::MaskRecord& record)
    : view_(std::make_unique<model::MaskCharacter>(record)),
      image_{*view_, record.Header, record.Stats, record.Skills, record.Tail, record.Layout()} {}

}  // namespace cli
