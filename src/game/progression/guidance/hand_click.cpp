/*
 * Keeps a hand image at the pointer and sets its click trigger in each frame in which the pointer
 * is held.
 */
#include "game/progression/guidance/hand_click.h"

#include "engine/input/input.h"
#include "engine/scene/object.h"

namespace zarv {

void HandClick::OnCreate() {
    animator = Require<Animator>();
    // An inactive object gets no updates, so the hand does nothing until something activates it.
    GetObject().SetActive(false);
}

void HandClick::OnUpdate() {
    if (Input::PointerHeld()) animator->SetTrigger("Click");
}

void HandClick::OnLateUpdate() {
    GetTransform().SetPosition(Vec3(Input::PointerPosition() + offset, 0));
}

}  // namespace zarv
