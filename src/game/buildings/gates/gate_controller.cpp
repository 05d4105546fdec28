/*
 * Moves a gate's body between shut and open, and keeps its collider, navigation obstacle and
 * notice in step. Each change goes through SetBlocking, which switches the obstacles at once and
 * stops a slide under way; the body then follows in a one-second tween, or is set directly by
 * SetInstantOpenGate. OnOpened and OnClosed fire as the change begins, not when the body has
 * arrived. The task versions add a wait before and after, so a caller that awaits them resumes
 * about when the slide is over.
 */
#include "game/buildings/gates/gate_controller.h"

#include "engine/tween/tween.h"
#include "game/app/analytics/r_analytics.h"
#include "game/app/bridges/feedback.h"
#include "game/economy/wallet/currency_manager.h"
#include "game/enemies/pooling/pool_factory.h"

namespace zarv {

namespace {

constexpr float kLeadInSeconds = 1;
constexpr float kPunchLeadInSeconds = 0.7f;
constexpr float kSlideSeconds = 1;
constexpr Vec3 kPunchImpulse{-5, 5, 0};
constexpr float kDustSeconds = 4;
constexpr float kDustScale = 2;

}  // namespace

void GateController::Describe(Fields& fields) {
    fields("gateOpenLevel", gateOpenLevel)("gateType", gateType);
    fields("gateTransform", gateTransform)("gateOpenPosition", gateOpenPosition);
    fields("gateCollider", gateCollider)("navMeshObstacle", navMeshObstacle);
    fields("levelText", levelText)("currencyIconSprite", currencyIconSprite)("gateNotification", gateNotification);
    fields("gateSign", gateSign)("gateSignCollider", gateSignCollider);
}

void GateController::OnStart() {
    levelText->SetText(std::to_string(gateOpenLevel));
    gateNotification->Init(gateOpenLevel, gateType);
}

Task<> GateController::OpenGate() {
    // SetBlocking hides the notice as well, but only after the lead-in; doing it here keeps the
    // notice from opening during that second.
    gateNotification->Disable();
    co_await Delay(kLeadInSeconds, Clock::Scaled);
    OpenGateImmediately();
    co_await Delay(kSlideSeconds, Clock::Scaled);
}

Task<> GateController::OpenGateNemo() {
    gateNotification->Disable();
    co_await Delay(kPunchLeadInSeconds, Clock::Scaled);
    Feedback::CameraShake(ShakeType::VeryHard);
    SlideOpen();
    KnockOffSign();
    // This path calls SlideOpen directly and reports for each gate type, where OpenGateImmediately
    // leaves out level gates.
    RAnalytics::Area::AreaUnlocked(gateOpenLevel);
    co_await Delay(kSlideSeconds, Clock::Scaled);
}

void GateController::OpenGateImmediately() {
    SlideOpen();
    if (gateType != GateType::LevelGate) RAnalytics::Area::AreaUnlocked(gateOpenLevel);
}

void GateController::SetInstantOpenGate() {
    SetBlocking(false);
    Vec3 position = gateTransform->LocalPosition();
    position.y = gateOpenPosition;
    gateTransform->SetLocalPosition(position);
    OnOpened.Invoke(false);
}

Task<> GateController::CloseGate() {
    gateNotification->Disable();
    co_await Delay(kLeadInSeconds, Clock::Scaled);
    CloseGateImmediately();
    co_await Delay(kSlideSeconds, Clock::Scaled);
}

void GateController::CloseGateImmediately() {
    SetBlocking(true);
    tween::MoveLocalY(gateTransform, 0, kSlideSeconds);
    OnClosed.Invoke();
}

void GateController::ShowPriceIcon(CurrencyType currency) {
    levelText->GetObject().SetActive(false);
    currencyIconSprite->SetSprite(CurrencyManager::GetIconByType(currency));
    currencyIconSprite->GetObject().SetActive(true);
}

void GateController::SetBlocking(bool blocks) {
    // Runs for closing too, so a gate that shuts again no longer shows its notice.
    gateNotification->Disable();
    gateCollider->SetEnabled(blocks);
    navMeshObstacle->SetEnabled(blocks);
    // A slide still running would go on writing the height, against the new slide or the position
    // that SetInstantOpenGate sets.
    tween::Kill(gateTransform.Get());
}

void GateController::SlideOpen() {
    SetBlocking(false);
    tween::MoveLocalY(gateTransform, gateOpenPosition, kSlideSeconds).Ease(Ease::InBack);
    OnOpened.Invoke(true);
}

void GateController::KnockOffSign() {
    // A trigger does not collide and a kinematic body does not answer to impulses, so both states
    // end before the push.
    gateSignCollider->SetIsTrigger(false);
    gateSign->SetIsKinematic(false);
    gateSign->AddImpulse(kPunchImpulse);
    gateSign->AddTorqueImpulse(kPunchImpulse);
    Object* dust = PoolFactory::Spawn(PoolEnum::NemoPunchParticle, gateSign->GetTransform().Position(), kNoRotation,
                                      nullptr, /*isWorldPosition=*/true, /*inject=*/false, kDustSeconds);
    if (dust) dust->GetTransform().SetLocalScale(Vec3(kDustScale));
}

}  // namespace zarv
