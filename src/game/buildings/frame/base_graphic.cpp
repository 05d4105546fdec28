/*
 * Hides every mark of a site, then turns on the chosen one, if any.
 */
#include "game/buildings/frame/base_graphic.h"

#include "engine/core/errors.h"

namespace zarv {

void BaseGraphic::SetMark(MarkType markType) {
    for (const Ref<Object>& mark : marks) mark->SetActive(false);
    if (markType < MarkType::Null || markType > MarkType::WhiteQuestion) {
        throw OutOfRangeError("markType is out of range");
    }
    // `Null` has no entry in `marks`, so indexes are one lower: `WhiteExclamation`, 2, turns on
    // entry 1.
    if (markType != MarkType::Null) marks.at(static_cast<std::size_t>(markType) - 1)->SetActive(true);
}

}  // namespace zarv
