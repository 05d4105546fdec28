#pragma once

#include "game/enemies/core/enemy_events.h"
#include "game/enemies/core/enemy_state_handler.h"
#include "game/framework/transform_object.h"
#include "game/player/claws/claws_targets.h"
#include "game/player/tentacles/catchable.h"

namespace zarv {

/// What enemies and bosses have in common: it wires their parts together and is their face toward tentacles, bots and
/// spawners. They are pooled, so one object lives many lives.
class BaseEnemyController : public TransformObject, public IEnemy, public ICatchable, public IClawsTarget {
public:
    /// Before the listeners that hang off it.
    static constexpr int kOrder = -10;

    /// Its catcher has let go.
    Event<> OnStopTakingDamage;

    void Describe(Fields& fields) override;
    void OnCreate() override { Init(); }
    void OnEnable() override;
    void OnDestroy() override;

    Ref<ISpawner> Spawner() const override { return localData.spawner; }
    Object* Body() const override { return &GetObject(); }
    EnemyType Type() const override { return GetConfig().enemyType; }
    void Spawned(Ref<ISpawner> spawner) override;
    void AddQuest(std::shared_ptr<QuestDetails> quest) override;
    void RemoveQuest(std::shared_ptr<QuestDetails> quest) override;
    void StartActivity() override { localData.SetState(EnemyState::Idle); }
    void StopActivity() override { localData.SetState(EnemyState::Freeze); }
    int QuestIndex() const override { return questIndex; }
    void SetQuestIndex(int index) override { questIndex = index; }

    bool IsActive() const override { return isActive; }
    bool IsCatchable() const override { return isCatchable; }
    void SetCatchable(bool catchable) override { isCatchable = catchable; }
    Ref<Transform> Point() const override { return bodyPoint; }
    int GetCapacity() const override { return GetConfig().specialConfigs.capacityValue; }
    bool IsSpecialEnemy() const override { return GetConfig().isSpecialEnemy; }
    TentacleType GetTentacleType() const override { return GetConfig().needTentacleType; }
    bool CanCatch(CatchType weapon) const override { return GetConfig().CanCatch(weapon); }
    Ref<IAddressableLoader> AreaLoader() const override;

    Object& GetSceneObject() const override { return GetObject(); }
    Transform& GetTransform() const final { return TransformObject::GetTransform(); }
    const EnemyConfigs& GetConfig() const final { return *localData.configs; }
    EnemyLocalData& GetLocalData() final { return localData; }
    float GetSpeed() const override;
    Carriage GetCarriage() const override { return {localData.drops, GetCapacity()}; }
    void SetIsActive(bool active) override { isActive = active; }
    bool IsBotCaught() const override { return localData.isBotCaught; }
    void Active(TentacleController& tentacle) override = 0;
    void Inactive() override = 0;
    void TakeDamage(double damage) override;
    std::optional<ClawsTargetKind> ClawsKind() const override;
    void Dead() override { localData.SetState(EnemyState::Dead); }
    void ResetEnemy(bool checkParent) override;
    void ReloadEnemy(bool reloadStateMachine) override;
    void EnableDrops() override;
    void DisableDrops() override;
    void CloseCurrencyUI() override;

    bool IsTentacleCaught() const { return static_cast<bool>(localData.tentacle); }
    bool IsUnderAttack() const { return localData.isBotCaught || IsTentacleCaught(); }
    /// Where what `IsUnderAttack` reads lies, for a tree that asks for it ahead.
    const void* UnderAttackPart() const { return &localData.tentacle; }
    Vec3 Position() const { return GetTransform().Position(); }
    Vec3 Forward() const { return GetTransform().Forward(); }
    EnemyEvents& GetEnemyEvents() { return enemyEvents; }

    /// Tells its spawner, if it has one, that it may now swim out of the area.
    void ReportLeavingArea();
    Task<> DOLookAt(Vec3 point, float seconds, CancellationToken token);
    Task<> DOPunchScale(Vec3 punch, float seconds, int vibrato, CancellationToken token);

protected:
    /// Shows the bar and starts it, unless the player's level is too low. Returns whether the catch has started.
    bool BeginCatch(TentacleController& tentacle);
    void StartCounting(Ref<IHunterBot> bot);
    void EndCatch();

    EnemyLocalData localData;

private:
    virtual std::unique_ptr<BaseEnemyStateHandler> CreateStateHandler() = 0;
    /// What the income stats make of the kind's drop of that currency.
    virtual double IncomeFactor(CurrencyType currency) const = 0;

    void Init();
    void ReloadIncomeData();

    Ref<Transform> bodyPoint;
    std::unique_ptr<BaseEnemyStateHandler> stateHandler;
    EnemyEvents enemyEvents;
    Vec3 restingScale{1};
    bool isCatchable = false;
    bool isActive = false;
    int questIndex = 0;
};

}  // namespace zarv
