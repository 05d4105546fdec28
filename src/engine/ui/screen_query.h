#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/rect.h"

namespace zarv {

/// An image, text or control that is on the screen.
struct ScreenItem {
    Ref<Object> object;
    std::string path;
    /// Without its tags; empty for what is not a text.
    std::string text;
    /// A button, toggle or slider that a tap in the middle of `pixels` would work.
    bool pressable = false;
    /// The part within the screen and the masks, counted from the top left.
    Rect pixels;
};

/// All that is on the screen, world canvases included, from back to front.
std::vector<ScreenItem> QueryScreen();

/// Whether a finger at that screen point (y up) would land on the UI.
bool IsOverUi(Vec2 screenPoint);

}  // namespace zarv
