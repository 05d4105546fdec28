#pragma once

#include "game/enemies/behaviours/behaviour_ai.h"

namespace zarv {

/// Runs an enemy's behaviours: in each frame the first that succeeds is the one that acts. Those on its own object come
/// first, then those below it.
class EnemyBehaviour : public Component {
public:
    void OnStart() override;
    void OnEnable() override { StartAI(); }
    void OnDisable() override;

    /// Ends the run, until the next enabling.
    void DisposeToken() { cancellation.Cancel(); }

private:
    void StartAI();

    CONode aiComposite;
    std::vector<Ref<BehaviourAI>> behaviours;
    CancellationSource cancellation;
};

}  // namespace zarv
