#pragma once

#include "engine/navigation/navigation_obstacle.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "game/buildings/gates/gate_notification.h"
#include "game/vocabulary/currency_type.h"

namespace zarv {

/// A barrier in the sea. Its body is shut at a local height of 0 and open at `gateOpenPosition`.
class GateController : public RBehaviour {
public:
    /// The way is free. True when the body now starts to slide, false when it was put aside at once.
    Event<bool> OnOpened;
    /// The way is blocked again, and the body starts to slide back.
    Event<> OnClosed;

    void Describe(Fields& fields) override;
    void OnStart() override;

    /// Waits a second for the camera, and ends when the body has come to rest.
    Task<> OpenGate();
    /// The gate is punched open: the sea shakes and the sign flies off.
    Task<> OpenGateNemo();
    void OpenGateImmediately();
    /// For a gate that was opened in an earlier run: no motion and no report.
    void SetInstantOpenGate();
    Task<> CloseGate();
    void CloseGateImmediately();

    /// Replaces the level on the gate's sign by the currency that opens it.
    void ShowPriceIcon(CurrencyType currency);

    /// As the player sees it. It is also the number of the area in analytics.
    int gateOpenLevel = 2;
    GateType gateType{};
    Ref<Transform> gateTransform;
    Ref<SpriteRenderer> currencyIconSprite;

private:
    void SetBlocking(bool blocks);
    void SlideOpen();
    void KnockOffSign();

    Ref<Collider> gateCollider;
    Ref<NavigationObstacle> navMeshObstacle;
    Ref<Text> levelText;
    float gateOpenPosition = -4;
    Ref<GateNotification> gateNotification;
    /// Only a gate that is punched open needs these. The collider is a trigger until then.
    Ref<RigidBody> gateSign;
    Ref<Collider> gateSignCollider;
};

}  // namespace zarv
