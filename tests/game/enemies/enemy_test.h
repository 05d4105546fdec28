#pragma once

#include "engine/core/random.h"
#include "game/app/events/r_event_handler.h"
#include "game/app/streaming/r_pool.h"
#include "game/enemies/core/enemy_agent.h"
#include "game/enemies/core/enemy_collection.h"
#include "game/enemies/core/enemy_controller.h"
#include "game/enemies/core/enemy_ui.h"
#include "support/player_test.h"

namespace zarv {

/// An area that never refills, and notes what its members tell it.
class TestArea : public Component, public ISpawner {
public:
    SpawnerActivity* GetSpawnerActivity() const override { return nullptr; }
    void RemoveMember(IEnemy&) override { ++membersRemoved; }
    Transform& GetTransform() const override { return Component::GetTransform(); }
    void AddEnemyOutside(IEnemy&) override { hasMemberOutside = true; }
    Vec3 GetRandomPosition() override {
        const Vec2 offset = Random::InsideUnitCircle() * radius;
        return GetTransform().Position() + Vec3(offset.x, 0, offset.y);
    }

    Guid pool = Guid::NewGuid();
    float radius = 0;
    int membersRemoved = 0;
    bool hasMemberOutside = false;
};

/// The shipped enemies against the shipped hero, in the lagoon.
class EnemyTest : public PlayerTest {
protected:
    /// `level` counts from 0.
    void StartAtLevel(int level) {
        dataFolder.Write("storage.json", fmt::format(R"({{"Tutorial": {{"IsFinished": true, "IsEventSent": true}},
                                                        "Player": {{"Level": {{"level": {}}}}}}})",
                                                     level));
        StartInLagoon();
        SetStat(StatName::CargoCapacity, 100);
        SetStat(StatName::CatchingSpeed, 16);
        REventHandler::PlayerActions::OnDamagePlayer.Add(
            &Player(), [this](float damage, EnemyType type, bool) { hits.emplace_back(type, damage); });
    }

    /// The one member of a new area at that offset from the hero. With no radius it stays where it is.
    BaseEnemyController& Spawn(EnemyType type, Vec3 offset, float radius = 0) {
        area = Object::Create("Area").Add<TestArea>();
        area->GetTransform().SetPosition(kLagoon + offset);
        area->radius = radius;
        RPool::AddToPool(area->pool, InstantiateInactive(Kind(type).enemyTemplate.Prototype()), false);
        return Respawn();
    }

    /// Begins the next life of the last area's member.
    BaseEnemyController& Respawn() {
        auto& enemy = RPool::Spawn(area->pool)->Require<BaseEnemyController>();
        enemy.GetTransform().SetPosition(area->GetTransform().Position());
        enemy.Spawned(area);
        enemy.StartActivity();
        return enemy;
    }

    /// The same enemy, out of the tentacles' interest.
    static BaseEnemyController& Uncatchable(BaseEnemyController& enemy) {
        enemy.GetLocalData().isQuestEnemyFromStart = true;
        enemy.SetCatchable(false);
        return enemy;
    }

    static EnemyConfigs& Kind(EnemyType type) {
        return const_cast<EnemyConfigs&>(*EnemyExtensions::GetEnemyCollection()->GetEnemy(type));
    }
    static float HealthOf(BaseEnemyController& enemy) {
        return enemy.GetLocalData().ui->GetRemainingCatchingFishDurationAsPercent();
    }
    static bool Shows(const BaseEnemyController& enemy, std::string_view part) {
        const Transform* found = enemy.GetTransform().FindDescendant(part);
        return found && found->GetObject().ActiveInHierarchy();
    }
    bool Gone(const BaseEnemyController& enemy, double withinSeconds) {
        return game->RunUntil([&] { return !enemy.GetObject().ActiveSelf(); }, withinSeconds);
    }

    Ref<TestArea> area;
    std::vector<std::pair<EnemyType, float>> hits;
};

}  // namespace zarv
