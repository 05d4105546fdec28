/*
 * Keeps a record for each finger from its landing to its lift, and sends its control a press, then
 * a tap or a drag. Once the finger has moved past the threshold, `OnFingerUpdate` looks for a
 * control that wants the drag; when one takes it, the press is released and no tap can follow.
 */
#include "engine/ui/touch_router.h"

#include <algorithm>

#include "engine/core/static.h"
#include "engine/ui/canvas.h"
#include "engine/ui/screen_map.h"

namespace zarv {
namespace {

/// In reference units: a finger that moves less is still tapping.
constexpr float kDragThreshold = 20;

Static<TouchRouter> router;

bool IsInTheWorld(const Transform* node) {
    if (!node) return false;
    const std::vector<Canvas*> canvases = node->FindAllInParents<Canvas>();
    return std::ranges::any_of(canvases, [](const Canvas* canvas) { return canvas->IsInWorld(); });
}

}  // namespace

void TouchRouter::Install() {
    Input::SetOverlay(*router);
}

bool TouchRouter::IsHeld(const Transform& node) {
    return std::ranges::any_of(router->touches, [&](const auto& entry) {
        for (const Transform* at = entry.second.origin.Get(); at; at = at->Parent()) {
            if (at == &node) return true;
        }
        return false;
    });
}

bool TouchRouter::OnFingerDown(const Finger& finger) {
    const ScreenMap map;
    const ScreenMap::Area* area = map.AreaAt(finger.screenPosition);
    if (!area) return false;
    Control* control = map.ControlAt(finger.screenPosition);
    // A dead area, or a control that another finger holds, still swallows the touch, but leaves no
    // record, so this finger's later updates and lift do nothing here.
    if (!area->interactable || IsTaken(control)) return true;
    touches[finger.id] = {.origin = area->node, .pressed = control};
    if (control) control->Guard([&] { control->OnPress(finger.screenPosition); });
    return true;
}

bool TouchRouter::OnFingerUpdate(const Finger& finger) {
    const auto entry = touches.find(finger.id);
    if (entry == touches.end()) return false;
    Touch& touch = entry->second;
    if (!touch.dragged && glm::length(finger.ScaledSwipeDelta()) > kDragThreshold) {
        touch.dragged = FindDragTaker(touch, finger.SwipeDelta());
        if (!touch.dragged) {
            // On a screen canvas the touch and its press stay: the next update looks for a taker
            // again, and a lift over the control still taps.
            if (!IsInTheWorld(touch.origin.Get())) return false;
            if (const Ref<Control> pressed = touch.pressed) pressed->OnRelease();
            touches.erase(entry);
            return true;
        }
        // Emptied before the release, so that `OnFingerUp` finds nothing pressed and sends no tap.
        if (const Ref<Control> pressed = std::exchange(touch.pressed, nullptr)) pressed->OnRelease();
        touch.dragged->OnDragStart(finger.startScreenPosition);
    }
    if (touch.dragged && touch.dragged->IsActiveAndEnabled()) touch.dragged->OnDrag(finger.screenPosition);
    return false;
}

void TouchRouter::OnFingerUp(const Finger& finger) {
    // Movement since the last update may still make this a drag rather than a tap. It may also
    // drop the record, so that the lookup below finds none.
    if (!finger.cancelled) OnFingerUpdate(finger);
    // Taken out of the map before any control is called, so that `IsHeld` no longer counts this
    // finger in their handlers.
    const auto entry = touches.extract(finger.id);
    if (!entry) return;
    const Touch& touch = entry.mapped();
    if (touch.dragged) touch.dragged->OnDragEnd();
    if (!touch.pressed) return;
    touch.pressed->OnRelease();
    if (!finger.cancelled && touch.pressed == ScreenMap().ControlAt(finger.screenPosition)) {
        touch.pressed->Guard([&] { touch.pressed->OnTap(); });
    }
}

bool TouchRouter::IsTaken(const Control* control) const {
    return control && std::ranges::any_of(touches, [&](const auto& entry) {
               return entry.second.pressed == control || entry.second.dragged == control;
           });
}

Control* TouchRouter::FindDragTaker(const Touch& touch, Vec2 movement) const {
    for (Control* control = NearestControl(touch.origin.Get()); control;
         control = NearestControl(control->GetTransform().Parent())) {
        if (!control->Interactable() || !control->WantsDrag(movement)) continue;
        // The first control that wants the drag settles it: if another finger holds that one,
        // nobody further up gets the drag. This finger's own press counts as taken too, hence the
        // first test.
        return touch.pressed == control || !IsTaken(control) ? control : nullptr;
    }
    return nullptr;
}

}  // namespace zarv
