/*
 * Implements the waits, range mapping, copying and tweening that components inherit. The waits
 * poll global flags or yield to a point of the frame. Both the float and the double mapping end in
 * one template, and the copying functions hand over to the engine's own, except for the one that
 * places a child under a root.
 */
#include "game/framework/r_behaviour.h"

#include "engine/tween/tween.h"
#include "game/framework/extensions/number_extensions.h"
#include "game/framework/project_properties.h"
#include "game/framework/time_methods.h"

namespace zarv::inline Calvane::inline Core {
namespace {

template <class Real>
Real MapRange(Real value, Real fromLow, Real fromHigh, Real toLow, Real toHigh) {
    // An empty source range would divide by zero below, so it acts as a threshold instead: with
    // both ends at 5, a value of 5 gives `toLow` and 6 gives `toHigh`.
    if (fromLow == fromHigh) return value > fromLow ? toHigh : toLow;
    // Mapping 15 from 0..10 onto 0..100 gives 150 before the clamp and 100 after it.
    return RExtensionsMath::RClamp((value - fromLow) * (toHigh - toLow) / (fromHigh - fromLow) + toLow, toLow, toHigh);
}

}  // namespace

Task<> RBehaviour::WaitForSystemUpAndRunning() {
    co_await Until(&GlobalProjectProperties::SystemUpAndRunning);
}

Task<> RBehaviour::WaitForSystemReadyAndPlayerInPosition() {
    co_await Until(&GlobalProjectProperties::PlayerReadyAndInPosition);
}

Task<> RBehaviour::WaitForOneFrame() {
    co_await TimeMethods::WaitForOneFrame();
}

Task<> RBehaviour::WaitEndOfFrame(CancellationToken token) {
    co_await Yield(FramePoint::EndOfFrame, token);
}

float RBehaviour::Fmap(float value, float fromLow, float fromHigh, float toLow, float toHigh) {
    return MapRange(value, fromLow, fromHigh, toLow, toHigh);
}

double RBehaviour::FmapPrecisely(double value, double fromLow, double fromHigh, double toLow, double toHigh) {
    if (toLow > toHigh) throw ArgumentError(fmt::format("'{}' cannot be greater than {}", toLow, toHigh));
    return MapRange(value, fromLow, fromHigh, toLow, toHigh);
}

Object& RBehaviour::Instantiate(Original original, Transform* parent) {
    return zarv::Instantiate(original.object, parent);
}

Object& RBehaviour::Instantiate(Original original, Vec3 position, Quat rotation, Transform* parent) {
    return zarv::Instantiate(original.object, position, rotation, parent);
}

Object& RBehaviour::Instantiate(Original original, const SceneEntity& root, Vec3 localPosition, Quat localRotation) {
    // The copy is made inactive so that its pose and scale are in place before it becomes active.
    Object& copy = InstantiateInactive(original.object, &root.GetTransform());
    copy.GetTransform().SetLocalPose(localPosition, localRotation);
    copy.GetTransform().SetLocalScale(Vec3(1));
    // Takes over the original's own flag rather than plain true, so a copy of an inactive original
    // stays inactive.
    copy.SetActive(original.object.ActiveSelf());
    return copy;
}

Task<Ref<Object>> RBehaviour::InstantiateAsync(Original original, Transform* parent) {
    // Nothing is awaited here. `Original` holds only a reference, so the object behind it must
    // live until this body has run.
    co_return Instantiate(original, parent);
}

Tween RBehaviour::LerpTo(float& holder, float endValue, float seconds) {
    return tween::To(this, holder, endValue, seconds);
}

}  // namespace zarv::inline Calvane::inline Core
