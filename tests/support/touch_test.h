#pragma once

#include "engine/input/input.h"
#include "engine/ui/screen_query.h"
#include "support/engine_test.h"

namespace zarv {

/// An engine test with a finger, on a screen of the reference size. Pixels count from the top left.
class TouchTest : public EngineTest {
protected:
    TouchTest() { Screen::SetSize(Screen::kReferenceSize); }

    /// Makes a screen canvas from the JSON of its children, and lets it settle.
    void ShowScreen(const std::string& children) {
        root = Spawn(R"({"name": "Screen", "canvas": {}, "children": [)" + children + "]}");
        Frames(2);
    }

    /// The component on the descendant of that name.
    template <class T>
    T& The(std::string_view name) {
        return Ref(root->GetTransform().FindDescendant(name))->Require<T>();
    }

    std::optional<ScreenItem> OnScreen(std::string_view name) {
        for (const ScreenItem& item : QueryScreen()) {
            if (item.object->Name() == name) return item;
        }
        return std::nullopt;
    }

    /// Left, top, width and height, to the nearest pixel.
    std::array<int, 4> PixelsOf(std::string_view name) {
        const Rect pixels = OnScreen(name).value().pixels;
        const glm::ivec4 rounded = glm::round(Vec4(pixels.min, pixels.Size()));
        return {rounded.x, rounded.y, rounded.z, rounded.w};
    }

    void Touch(TouchPhase phase, Vec2 pixel, int finger = 0) {
        Input::ReportTouch(finger, phase, pixel);
        Frames();
    }

    void Tap(Vec2 pixel) {
        Touch(TouchPhase::Down, pixel);
        Touch(TouchPhase::Up, pixel);
    }

    /// Leaves the finger down.
    void Drag(Vec2 from, Vec2 to, int frames = 10) {
        Touch(TouchPhase::Down, from);
        for (int i = 1; i <= frames; ++i) Touch(TouchPhase::Move, Lerp(from, to, static_cast<float>(i) / frames));
    }

    Ref<Object> root;
};

}  // namespace zarv
