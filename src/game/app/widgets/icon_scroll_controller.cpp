/*
 * Sets an object's local x from its height in a scroll view's viewport, so that it follows a
 * slanted path as the list moves. It listens to the view while enabled, and stays put when there
 * is no view.
 */
#include "game/app/widgets/icon_scroll_controller.h"

#include "engine/async/wait.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"

namespace zarv {

namespace {

constexpr int kObjectsToSearch = 10;

}  // namespace

void IconScrollController::OnCreate() {
    const Transform* holder = &GetTransform();
    // Searches from the object itself upwards, ten objects at most.
    for (int searched = 0; !scrollRect && holder && searched < kObjectsToSearch; ++searched) {
        scrollRect = holder->Find<ScrollView>();
        holder = holder->Parent();
    }
}

void IconScrollController::OnEnable() {
    if (!scrollRect) return;
    scrollRect->OnValueChanged.Add(this, &IconScrollController::Slide);
    Run(SlideOnceLaidOut());
}

void IconScrollController::OnDisable() {
    if (scrollRect) scrollRect->OnValueChanged.RemoveAll(this);
}

Task<> IconScrollController::SlideOnceLaidOut() {
    // `Slide` reads the object's position, which is of use once layout has placed it.
    co_await Yield(FramePoint::EndOfFrame);
    Slide();
}

void IconScrollController::Slide() {
    const RectTransform& viewport = scrollRect->Viewport();
    const float height = viewport.GetTransform().InverseTransformPoint(GetTransform().Position()).y;
    // In a viewport 400 high, a height of 100 gives 0.25, and with limits of -345 and 345 an x of
    // 172.5.
    const float wayDown = InverseLerp(viewport.Height() / 2, -viewport.Height() / 2, height);
    Vec3 position = GetTransform().LocalPosition();
    position.x = Lerp(iconMaxX, iconMinX, wayDown);
    GetTransform().SetLocalPosition(position);
}

}  // namespace zarv
