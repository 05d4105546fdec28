/*
 * Plays the submarine's own effects, namely fan, particles and smoke, while its caller decides
 * when and where it travels.
 */
#include "game/mainquest/elevator/submarine_elevator.h"

#include "engine/tween/transform_tweens.h"
#include "game/economy/effects/vfx_manager.h"

namespace zarv {

namespace {

constexpr Vec3 kFanTurn{180, 0, 0};
constexpr float kFanTurnSeconds = 0.1f;
constexpr double kWindDelaySeconds = 0.5;
constexpr double kWindSeconds = 1.2;

}  // namespace

void SubmarineElevator::Describe(Fields& fields) {
    fields("fanGo", fanGo)("windParticle", windParticle)("fanParticle", fanParticle)("submarineCam", submarineCam);
}

void SubmarineElevator::StartMove() {
    // The old loop is killed and the fan reset first, so a repeated start neither stacks two spins
    // nor begins at a leftover angle.
    fanTween.Kill();
    fanGo->SetLocalRotation(kNoRotation);
    // Each 0.1 s loop adds another 180 degrees to the last, which makes five full turns a second
    // until StopMove kills the tween.
    fanTween = tween::RotateLocal(fanGo, kFanTurn, kFanTurnSeconds, RotateMode::LocalAxisAdd)
                   .Ease(Ease::Linear)
                   .Loops(-1, LoopType::Incremental);
    fanParticle->Play();
}

void SubmarineElevator::StopMove() {
    fanTween.Kill();
    fanParticle->Stop();
    windParticle->Stop();
}

void SubmarineElevator::StartSmoke(float yOffset) {
    VFXManager::PlayEffectWithName("SubmarineSmoke", GetTransform().Position() + Vec3(0, yOffset, 0),
                                   FromEuler({90, 0, 0}));
}

Task<> SubmarineElevator::PlayWind() {
    co_await Delay(kWindDelaySeconds, Clock::Scaled);
    windParticle->Play();
    co_await Delay(kWindSeconds, Clock::Scaled);
    windParticle->Stop();
}

}  // namespace zarv
