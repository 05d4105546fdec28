/*
 * Acts out the keeper's part in the opening: he walks a path or to his final mark, turns, swells,
 * and gives off power particles. The nodes take his transform and marks from the median when they
 * run, so marks moved beforehand are respected. Those that wait do so only if their flag asks for
 * it; otherwise the sequence goes on while the motion plays.
 */
#include "game/mainquest/statuegate/keeper_nodes.h"

#include "game/enemies/pooling/pool_factory.h"
#include "game/framework/extensions/tween_extensions.h"

namespace zarv {
namespace {

constexpr float kLookSeconds = 0.25f;
constexpr float kWalkingSpeed = 2;

}  // namespace

Tween DivoziDoLookAtFinalPosition::Start(const Tween&) {
    // The mark's position is read once, so he does not track it if it moves during the turn.
    return tween::LookAt(Median().divoziTransform, Median().divoziFinalWaitPosition->Position(), kLookSeconds);
}

void DivoziDoMoveFinalPosition::Describe(Fields& fields) {
    DivoziGateMotion::Describe(fields);
    fields("ease", ease);
}

Tween DivoziDoMoveFinalPosition::Start(const Tween&) {
    const Vec3 mark = Median().divoziFinalWaitPosition->Position();
    // SpeedBased makes the third argument units per second instead of seconds: a mark 10 units
    // away takes 5 seconds at speed 2.
    return tween::Move(Median().divoziTransform, mark, kWalkingSpeed).SpeedBased().Ease(ease);
}

void DivoziSyncRotateWithWaitPoint::Describe(Fields& fields) {
    DivoziGateMotion::Describe(fields);
    fields("lookDuration", lookDuration);
}

Tween DivoziSyncRotateWithWaitPoint::Start(const Tween&) {
    // Copies the facing of the mark, where DivoziDoLookAtFinalPosition turns him towards its
    // position.
    return tween::Rotate(Median().divoziTransform, Median().divoziFinalWaitPosition->Rotation(), lookDuration);
}

void DivoziDoScalePunch::Describe(Fields& fields) {
    DivoziGateCompositeObject::Describe(fields);
    fields("punchTime", punchTime)("returnTime", returnTime)("delay", delay)("punchAmount", punchAmount);
    fields("waitTillComplete", waitTillComplete);
}

Task<CompositeResult> DivoziDoScalePunch::OnRunning(CancellationToken token) {
    const Ref<Transform> body = Median().divoziTransform;
    // The task is a local of this coroutine, so the reference the wait below holds to it stays
    // valid until the wait ends.
    const Task<> swelling = DoScalePunch(body, body->LocalScale(), punchAmount, delay, punchTime, returnTime);
    // The punch plays on when the run is cancelled, so that he never stays swollen.
    if (waitTillComplete) co_await Until([&swelling] { return swelling.IsDone(); }, std::move(token));
    co_return CompositeResult::Succeed;
}

void DivoziMoveOnPath::Describe(Fields& fields) {
    TweenCompositeObject::Describe(fields);
    fields("ease", ease)("duration", duration)("lookAtDuration", lookAtDuration);
    fields("setOptions", setOptions)("waitForComplete", waitForComplete);
}

Task<CompositeResult> DivoziMoveOnPath::OnRunning(CancellationToken token) {
    const DivoziGateCompositeMedian& median = DivoziGateCompositeMedian::Of(*this);
    std::vector<Vec3> points;
    for (const Transform* point : median.divoziPathPointsContainer->Children()) {
        // An inactive child drops out of the route: with three children and the middle one
        // inactive, he goes straight from the first to the third.
        if (point->GetObject().ActiveSelf()) points.push_back(point->Position());
    }
    // Ends a walk left from an earlier run before a new one takes hold of the same transform.
    walk.Kill();
    // The field names mislead here: setOptions decides whether the path closes back on its start,
    // and lookAtDuration is how far ahead along it he looks, not a time.
    const PathOptions options{.closed = setOptions, .lookAhead = lookAtDuration};
    // With SpeedBased, duration acts as a speed, so a larger value makes a faster walk. At 2, a
    // path 10 units long takes 5 seconds.
    walk = tween::FollowPath(median.divoziTransform, std::move(points), duration, options).SpeedBased().Ease(ease);
    // Attached whether or not the node waits, so the end of the path is announced even after the
    // node has succeeded.
    walk.OwnedBy(this).OnComplete([this] { OnPathEnded(); });
    if (waitForComplete) co_await walk.Wait(std::move(token));
    co_return CompositeResult::Succeed;
}

void DivoziMoveOnPath::OnPathEnded() {
    // Set before the event, so a listener that checks the flag finds it true.
    tweenCompleted = true;
    OnDivoziPathCompleted.Invoke();
}

void DivoziTogglePowerParticle::Describe(Fields& fields) {
    DivoziGateAction::Describe(fields);
    fields("isActive", isActive);
}

std::string DivoziTogglePowerParticle::GetCompositeName() const {
    // Adds the setting to the node's name, as in "name -> True", so that nodes switching the
    // particle on and off can be told apart.
    return fmt::format("{0} -> {1}", DivoziGateAction::GetCompositeName(), isActive ? "True" : "False");
}

void DivoziPlayNemoPowerParticle::Describe(Fields& fields) {
    DivoziGateAction::Describe(fields);
    fields("particlePositionOffset", particlePositionOffset)("particleRotation", particleRotation);
    fields("despawnParticleAfterSecs", despawnParticleAfterSecs)("particleScaleRatio", particleScaleRatio);
}

void DivoziPlayNemoPowerParticle::Perform() {
    // The offset is added along the world axes; the keeper's own rotation does not turn it.
    const Vec3 place = Median().divoziTransform->Position() + particlePositionOffset;
    Object* surge = PoolFactory::Spawn(PoolEnum::NemoPower, place, FromEuler(particleRotation), nullptr,
                                       /*isWorldPosition=*/true, /*inject=*/false, despawnParticleAfterSecs);
    // The pool may hand back nothing, and then there is nothing to scale. The ratio sets all three
    // axes, so 0.5 gives half size however large the object was before.
    if (surge) surge->GetTransform().SetLocalScale(Vec3(particleScaleRatio));
}

}  // namespace zarv
