/*
 * Moves the chest, the keys and the gate during the opening. The nodes reach their targets through
 * the median. The key node sends off overlapping jumps, each of which finishes with its own sound,
 * bulge and particle, while the gate node waits for the gate itself.
 */
#include "game/mainquest/statuegate/gate_nodes.h"

#include "game/app/bridges/feedback.h"
#include "game/enemies/pooling/pool_factory.h"
#include "game/framework/extensions/tween_extensions.h"

namespace zarv {
namespace {

constexpr double kMillisecondsPerSecond = 1000;
constexpr float kKeyEffectSeconds = 2;

}  // namespace

void DivoziChestRotate::Describe(Fields& fields) {
    DivoziGateMotion::Describe(fields);
    fields("localRotation", localRotation)("rotation", rotation)("duration", duration);
    fields("ease", ease)("updateType", updateType);
}

Tween DivoziChestRotate::Start(const Tween& previous) {
    // Stops an earlier turn, which would otherwise fight the new one over the same chest.
    previous.Kill();
    const Ref<Transform> chest = Median().chest;
    const Tween turn =
        localRotation ? tween::RotateLocal(chest, rotation, duration) : tween::Rotate(chest, rotation, duration);
    return turn.Ease(ease).UpdateIn(updateType);
}

void DivoziMakeAllTheKeysJumpIntoTheChest::Describe(Fields& fields) {
    DivoziGateCompositeObject::Describe(fields);
    fields("jumpTargetOffset", jumpTargetOffset)("jumpPower", jumpPower)("numberOfJumps", numberOfJumps);
    fields("jumpDuration", jumpDuration)("delayMilisecondsBetweenKeys", delayMilisecondsBetweenKeys);
    fields("sondEachJump", sondEachJump);
}

Task<CompositeResult> DivoziMakeAllTheKeysJumpIntoTheChest::OnRunning(CancellationToken token) {
    // Read once before the loop. Each landing bulges the parent of keyJumpPoint, which can shift
    // the point, and later keys should still aim at the same spot.
    const Vec3 target = Median().keyJumpPoint->Position() + jumpTargetOffset;
    const Vec3 effectPoint = Median().keyParticleSpawnPoint->Position();
    // A copy, since the loop is suspended between keys and must not depend on the median's list
    // staying unchanged.
    const std::vector<Ref<Transform>> keys = Median().keys;
    for (const Ref<Transform>& key : keys) {
        // Not awaited, so jumps overlap. With eight keys and the default timings, the last sets
        // off at 2.1 seconds and lands at 2.6, while the node ends at 2.4.
        Jump(key, target, effectPoint).Forget();
        // The divisor is a double, so 300 becomes 0.3 seconds and not the 0 of integer division.
        // The token reaches only this delay; a key already in the air gets none.
        co_await Delay(delayMilisecondsBetweenKeys / kMillisecondsPerSecond, Clock::Scaled, token);
    }
    co_return CompositeResult::Succeed;
}

Task<> DivoziMakeAllTheKeysJumpIntoTheChest::Jump(Ref<Transform> key, Vec3 target, Vec3 effectPoint) {
    // front() on an empty list is undefined, so a key without children skips this.
    if (!key->Children().empty()) key->Children().front()->GetObject().SetActive(true);
    co_await tween::Jump(key, target, jumpPower, numberOfJumps, jumpDuration);
    Feedback::PlaySFX(sondEachJump);
    DoScalePunch(Median().keyJumpPoint->Parent()).Forget();
    key->GetObject().SetActive(false);
    PoolFactory::Spawn(PoolEnum::NemoKeyPowerParticle, effectPoint, kNoRotation, nullptr, /*isWorldPosition=*/true,
                       /*inject=*/false, kKeyEffectSeconds);
}

void DivoziToggleAllKeysActivity::Describe(Fields& fields) {
    DivoziGateAction::Describe(fields);
    fields("isActive", isActive);
}

void DivoziToggleAllKeysActivity::Perform() {
    for (const Ref<Transform>& key : Median().keys) {
        // Empty slots in the content's list are skipped.
        if (key) key->GetObject().SetActive(isActive);
    }
}

Task<CompositeResult> DivoziOpenGate::OnRunning(CancellationToken) {
    co_await Median().divoziGate->OpenGateNemo();
    co_return CompositeResult::Succeed;
}

}  // namespace zarv
