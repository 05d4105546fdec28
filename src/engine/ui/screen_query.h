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

/// Whether a reading of the screen takes down what the texts say: a reader who goes only by paths and places can
/// spare the work of taking each text out of its tags.
enum class ScreenTexts { Read, Left };

/// Whether a reading of the screen writes out every item's path, or only those of the items that can be pressed: a
/// reader who looks only for buttons can spare the work of spelling out where each image and text hangs.
enum class ScreenPaths { All, Pressable };

/// All that is on the screen, world canvases included, from back to front. With the texts left, every item's text is
/// empty; with the paths of the pressable only, every other item's path is.
std::vector<ScreenItem> QueryScreen(ScreenTexts texts = ScreenTexts::Read, ScreenPaths paths = ScreenPaths::All);

/// Whether a finger at that screen point (y up) would land on the UI.
bool IsOverUi(Vec2 screenPoint);

}  // namespace zarv
