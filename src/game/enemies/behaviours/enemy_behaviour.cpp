#include "game/enemies/behaviours/enemy_behaviour.h"

#include "game/composite/code/co_decorators.h"

namespace zarv {

void EnemyBehaviour::OnStart() {
    // The whole tree runs in every frame, so its nodes are made side by side.
    const CONodeBlock block;
    const auto byPriority = COSelector::Create();
    for (BehaviourAI* behaviour : FindAllInChildren<BehaviourAI>()) {
        behaviours.emplace_back(behaviour);
        byPriority->Append(behaviour->GetComposite());
    }
    aiComposite = byPriority->Repeat();
    StartAI();
}

void EnemyBehaviour::StartAI() {
    if (!behaviours.empty()) aiComposite->Run(cancellation.Renew()).Forget();
}

void EnemyBehaviour::OnDisable() {
    DisposeToken();
    for (const Ref<BehaviourAI>& behaviour : behaviours) {
        if (behaviour) behaviour->Terminate();
    }
}

}  // namespace zarv
