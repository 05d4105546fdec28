/*
 * Sheds boss parts as the remaining catch percentage sinks to each mark. The composite checks
 * IsDropDue while the game runs, and DropGroup detaches one group and moves lastDropIndex on. That
 * index is shared by both lists, so mark i belongs to group i.
 */
#include "game/enemies/bosses/boss_unit_drop_object.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/enemies/behaviours/behaviour_nodes.h"
#include "game/enemies/core/enemy_ui.h"

namespace zarv {

namespace {

constexpr float kThrowUp = 5;
constexpr float kPartLifetime = 3;

}  // namespace

void BossUnitDropObject::Describe(Fields& fields) {
    AgentBehaviourAI::Describe(fields);
    fields("enemy", enemy)("dropList", dropList)("percentages", percentages);
}

CONode BossUnitDropObject::GetComposite() {
    return COSequence::Create()
        ->Append<COIsGameState>(GameState::Running)
        ->AppendIf([this] { return IsDropDue(); })
        ->AppendAction([this] { DropGroup(); });
}

bool BossUnitDropObject::IsDropDue() const {
    // The bounds check comes first, so the lookup is skipped once all marks are used up.
    return lastDropIndex < percentages.size() &&
           enemy->GetLocalData().ui->GetRemainingCatchingFishDurationAsPercent() <= percentages[lastDropIndex];
}

void BossUnitDropObject::DropGroup() {
    if (lastDropIndex < dropList.size()) {
        for (Ref<Object>& slot : dropList[lastDropIndex].objects) {
            if (!slot) continue;
            Object& part = *slot;
            part.GetTransform().SetParent(nullptr);
            if (auto* body = part.FindInChildren<RigidBody>()) {
                body->SetIsKinematic(false);
                // One random number serves both x and z, so parts fly along a diagonal, to either
                // side.
                const float r = Random::Range(-1.f, 1.f);
                body->AddImpulse({r, kThrowUp, r});
                body->AddTorqueImpulse({r, kThrowUp, r});
            }
            if (auto* collider = part.FindInChildren<Collider>()) collider->SetEnabled(true);
            Destroy(part, kPartLifetime);
            slot = nullptr;
        }
    }
    // Advances even when no group exists for the mark; otherwise the same mark would stay due on
    // every pass.
    ++lastDropIndex;
}

}  // namespace zarv
