/*
 * Advances the enabled rigs: each follows the live virtual camera, blends its view with the one
 * before, and writes the result to the `Camera` and transform of its own object. Shake and roll
 * are added only in that last step, so a blend that starts from `shown` does not carry an old
 * shake along.
 */
#include "engine/camera/camera_rig.h"

#include "engine/camera/camera.h"
#include "engine/camera/impulse_source.h"
#include "engine/core/static.h"
#include "engine/core/time.h"

namespace zarv {
namespace {

Static<std::vector<CameraRig*>> enabledRigs;

View Mix(const View& from, const View& to, float share) {
    // The clip planes are not mixed: the incoming camera's hold from the first frame of the blend.
    Lens lens = to.lens;
    lens.fieldOfView = Lerp(from.lens.fieldOfView, to.lens.fieldOfView, share);
    lens.lensShift = Lerp(from.lens.lensShift, to.lens.lensShift, share);
    lens.dutch = Lerp(from.lens.dutch, to.lens.dutch, share);
    lens.widening = Lerp(from.lens.widening, to.lens.widening, share);
    return {Lerp(from.position, to.position, share), Slerp(from.rotation, to.rotation, share), lens};
}

}  // namespace

void CameraRig::AdvanceAll() {
    for (CameraRig* rig : *enabledRigs) rig->Guard([&] { rig->Advance(Time::Delta()); });
}

void CameraRig::Describe(Fields& fields) {
    fields("blendSeconds", blendSeconds);
}

void CameraRig::OnEnable() {
    enabledRigs->push_back(this);
}

void CameraRig::OnDisable() {
    std::erase(*enabledRigs, this);
}

void CameraRig::Cut() {
    // Forgetting the live camera makes the next `Advance` switch to it anew, which snaps it; with
    // `shown` empty, that switch starts no blend.
    live = nullptr;
    blend.reset();
    shown.reset();
}

void CameraRig::Advance(float seconds) {
    VirtualCamera* next = VirtualCamera::Live();
    if (!next) return;
    if (live != next) SwitchTo(*next);

    live->Advance(seconds);
    const View view = shown.emplace(Blended(live->GetView(), seconds));
    Require<Camera>().GetLens() = view.lens;
    GetTransform().SetPose(view.position + view.rotation * ImpulseSource::Displacement(),
                           view.rotation * AngleAxis(view.lens.dutch, kForward));
}

void CameraRig::SwitchTo(VirtualCamera& next) {
    // The blend then heads for the exact shot, not for a pose still catching up from the camera's
    // last use.
    next.Snap();
    const float seconds = next.BlendSeconds().value_or(blendSeconds);
    if (shown && seconds > 0) {
        // A switch in the middle of a blend starts from the mixed view, frozen, because jumping to
        // the outgoing camera's own view would show.
        blend = Blend{blend ? nullptr : live, *shown, seconds};
    } else {
        blend.reset();
    }
    live = next;
}

View CameraRig::Blended(const View& target, float seconds) {
    if (blend) blend->elapsed += seconds;
    if (blend && blend->elapsed >= blend->seconds) blend.reset();
    if (!blend) return target;
    if (blend->outgoing) {
        // The outgoing camera keeps following its targets while it fades. In a blend of 2 seconds,
        // after 0.5 the smoothed share of the incoming view is about 0.16.
        blend->outgoing->Advance(seconds);
        blend->from = blend->outgoing->GetView();
    }
    return Mix(blend->from, target, glm::smoothstep(0.0f, blend->seconds, blend->elapsed));
}

}  // namespace zarv
