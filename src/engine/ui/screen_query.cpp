/*
 * Builds a fresh ScreenMap at each call and reads from it, so nothing is kept between calls and
 * each one pays for layout and a walk of the canvases.
 */
#include "engine/ui/screen_query.h"

#include "engine/input/screen.h"
#include "engine/ui/screen_map.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace zarv {

std::vector<ScreenItem> QueryScreen(ScreenTexts texts, ScreenPaths paths) {
    const ScreenMap map;
    std::vector<ScreenItem> items;
    items.reserve(map.Areas().size());
    for (const ScreenMap::Area& area : map.Areas()) {
        const Transform& node = *area.node;
        const Text* text = texts == ScreenTexts::Read ? area.text : nullptr;
        const Control* control = area.control;
        // A control covered at its middle by another control fails, since ControlAt then finds
        // that one.
        const bool pressable = control && !node.Find<ScrollView>() && map.ControlAt(area.bounds.Center()) == control;
        // Flipping turns y over, so the top left corner, {0, 1}, is given as the least one.
        items.push_back({
            .object = node.GetObject(),
            .path = paths == ScreenPaths::All || pressable ? node.GetObject().Path() : "",
            .text = text && text->Enabled() ? text->PlainText() : "",
            .pressable = pressable,
            .pixels = {Screen::Flip(area.bounds.At({0, 1})), Screen::Flip(area.bounds.At({1, 0}))},
        });
    }
    return items;
}

bool IsOverUi(Vec2 screenPoint) {
    return ScreenMap().AreaAt(screenPoint) != nullptr;
}

}  // namespace zarv
