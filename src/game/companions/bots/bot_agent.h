#pragma once

#include "engine/navigation/navigation_agent.h"
#include "game/companions/bots/bot_local_data.h"
#include "game/framework/transform_object.h"

namespace zarv {

/// Steers a bot over the navigation mesh.
class BotAgent : public TransformObject {
public:
    /// Within this of its destination a bot has arrived.
    static constexpr float kArrivalDistance = 0.25f;

    void Describe(Fields& fields) override { fields("agent", agent); }

    void Init(BotLocalData& data);
    /// Heads for where the transform is now; without one the bot goes idle.
    void MoveToTarget(Ref<Transform> target);
    /// False, keeping the old path, when no complete path leads there.
    bool MoveToPosition(Vec3 position);
    /// Whether a complete path leads from the bot to the position; it changes nothing.
    bool CanReach(Vec3 position) const;
    void Stop();
    bool IsAgentValid() const { return agent && agent->IsActiveAndEnabled() && agent->IsOnMesh(); }
    float GetDistance() const { return IsAgentValid() ? agent->RemainingDistance() : 0; }
    void SetSpeed(float speed) { agent->SetSpeed(speed); }
    void ResetSpeed() { agent->SetSpeed(_botLocalData->agentSpeed); }
    void SetEnable(bool enabled) { agent->SetEnabled(enabled); }
    bool IsReachedDestination() const { return IsAgentValid() && agent->RemainingDistance() < kArrivalDistance; }
    Vec3 GetDestination() const { return _destination; }

private:
    Ref<NavigationAgent> agent;
    BotLocalData* _botLocalData = nullptr;
    Vec3 _destination{0};
};

/// The reach within which a hunter holds its prey.
class BotEnemyCatchRadius : public TransformObject {
public:
    /// Measured flat, whatever the depth.
    static constexpr float kNearbyDistance = 2.6f;

    void Describe(Fields& fields) override { fields("radius", radius); }

    bool IsEnemyNearby(const IEnemy& enemy) const;

private:
    float radius = 1;
};

}  // namespace zarv
