#include "engine/ui/tween_animation.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "support/touch_test.h"

namespace zarv {
namespace {

using TweenAnimationTest = TouchTest;

/// Each kind finds what it moves on its target: a widget's anchored place, a group's alpha before a picture's, and
/// finishing and rewinding take it to its end and back.
TEST_F(TweenAnimationTest, EachKindMovesWhatItsTargetHasToItsEndAndBack) {
    ShowScreen(R"(
        {"name": "Slide", "rect": {"at": [10, 20], "size": [50, 50]},
         "components": {"TweenAnimation": {"kind": "Move", "to": [110, 70, 0], "delay": 5}}},
        {"name": "Group", "rect": [50, 50], "image": {}, "components": {"CanvasGroup": {},
         "TweenAnimation": {"kind": "Fade", "alpha": 0.25}}},
        {"name": "Picture", "rect": [50, 50], "image": {}, "components": {"TweenAnimation": {"kind": "Fade", "alpha": 0.5}}},
        {"name": "Spin", "rect": [50, 50], "components": {"TweenAnimation": {"kind": "Rotate", "to": [0, 0, 45]}}},
        {"name": "Nothing", "rect": [50, 50], "components": {"TweenAnimation": {"kind": "Fade"}}})");
    struct Case {
        const char* name;
        std::function<float()> read;
        float start;
        float end;
    };
    const Case cases[] = {
        {"Slide", [&] { return The<RectTransform>("Slide").AnchoredPosition().x; }, 10, 110},
        {"Group", [&] { return The<CanvasGroup>("Group").Alpha(); }, 1, 0.25f},
        {"Picture", [&] { return The<Image>("Picture").Alpha(); }, 1, 0.5f},
        {"Spin", [&] { return The<RectTransform>("Spin").GetTransform().LocalEulerAngles().z; }, 0, 45},
    };
    for (const Case& item : cases) {
        TweenAnimation& animation = The<TweenAnimation>(item.name);
        animation.Complete();
        EXPECT_NEAR(item.read(), item.end, 1e-3) << item.name;
        animation.Rewind();
        Seconds(0.6);
        EXPECT_NEAR(item.read(), item.start, 1e-3) << item.name << " plays on after a rewind";
        animation.Restart();
        Seconds(0.6);
        // The slide waits out its delay of 5 s.
        EXPECT_NEAR(item.read(), std::string(item.name) == "Slide" ? item.start : item.end, 1e-3) << item.name;
    }
    EXPECT_THROW(The<TweenAnimation>("Nothing").Restart(), ContentError);
}

}  // namespace
}  // namespace zarv
