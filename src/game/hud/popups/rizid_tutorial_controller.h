#pragma once

#include "engine/render/sprite.h"
#include "game/app/popups/global_info.h"
#include "game/framework/r_behaviour.h"

namespace zarv {

/// Once Rizid is freed, Rizid itself says so and tells the player which button calls it.
class RizidTutorialController : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void Construct(IGlobalInfoManager& manager) { _manager = &manager; }
    void OnEnable() override;
    void OnDisable() override;

    /// The two messages, one after the other; a message whose pop-up is missing is left out.
    Task<> Activate();

private:
    void OnRizidCompleted() { Activate().Forget(); }

    std::string _rizidSavedText;
    std::string _rizidPressText;
    Sprite speechBubble;
    Ref<IGlobalInfoManager> _manager;
};

}  // namespace zarv
