#pragma once

#include <vector>

#include "engine/ui/control.h"

namespace zarv {

class Text;

/// Where every image, text and control is on the screen at this moment. Good only until the scene next changes.
class ScreenMap {
public:
    struct Area {
        const Transform* node = nullptr;
        /// The node's text and control, if it has them, switched on or not.
        const Text* text = nullptr;
        const Control* control = nullptr;
        /// In screen points, cut to the masks above it and to the screen.
        Rect bounds;
        bool blocksTouches = false;
        /// False under a group that is not interactable.
        bool interactable = false;
    };

    ScreenMap();

    /// From back to front.
    const std::vector<Area>& Areas() const { return areas; }
    /// The foremost area at that point that blocks touches, or null.
    const Area* AreaAt(Vec2 screenPoint) const;
    /// The control that a finger at that point works: the nearest at or above the area there, if it is interactable.
    Control* ControlAt(Vec2 screenPoint) const;

private:
    std::vector<Area> areas;
};

/// The nearest enabled control at or above the node, or null.
Control* NearestControl(const Transform* node);

}  // namespace zarv
