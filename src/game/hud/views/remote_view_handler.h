#pragma once

#include "game/framework/r_behaviour.h"

namespace zarv {

/// Shows each of these parts of the HUD from the level that the remote configuration gives. Any may be left out.
class RemoteViewHandler : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void Construct();
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowUnlocked();
    void OnLevelIncreased();

    Ref<Object> mailBox;
    /// Judged only at level-ups. The shop shows it at the start, when its store is ready.
    Ref<Object> marketButton;
    Ref<Object> healthBar;
    Ref<Object> currencyButton;
    Ref<Object> shellBlueBar;
};

}  // namespace zarv
