/*
 * Names the clip and reach for content; a reach left at 0 is never heard.
 */
#include "game/hud/feedback/area_music.h"

namespace zarv {

void AreaMusic::Describe(Fields& fields) {
    fields("clip", clip)("reach", reach);
}

}  // namespace zarv
