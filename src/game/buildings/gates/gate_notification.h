#pragma once

#include "engine/ui/text.h"
#include "game/framework/r_behaviour.h"
#include "game/player/interaction/have_notification.h"
#include "game/vocabulary/gate_type.h"

namespace zarv {

/// Tells a player who comes too early which level a gate needs.
class GateNotification : public RBehaviour, public IHaveNotification {
public:
    void Describe(Fields& fields) override { fields("notificationGo", notificationGo)("levelText", levelText); }

    /// The level is as the player sees it.
    void Init(int neededLevel, GateType type);
    void OpenNotification() override;
    void CloseNotification() override { notificationGo->SetActive(false); }
    /// Hides the notice for good.
    void Disable();

private:
    Ref<Object> notificationGo;
    Ref<Text> levelText;

    int level = 0;
    GateType gateType{};
};

}  // namespace zarv
