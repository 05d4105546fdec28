#pragma once

#include "game/buildings/frame/base_graphic.h"
#include "game/buildings/frame/base_interaction.h"
#include "game/buildings/frame/interactable_base.h"
#include "game/enemies/bosses/boss_hunt_manager.h"
#include "game/enemies/spawning/spawner_activity.h"
#include "game/mainquest/quests/quest_area.h"

namespace zarv {

class BossHuntHUD;
class BossHuntGraphic;
class BossHuntInteraction;
class BossHuntDataHandler;

struct BossHuntEvents {
    Event<> OnUpgradePurchased;

    void Invoke_OnUpgradePurchased() { OnUpgradePurchased.Invoke(); }
};

/// What every part of a hunt building shares.
struct BossHuntLocalData {
    Asset<BossHuntConfigs> configs;
    BossHuntEvents Events;
    /// The saved record itself.
    std::shared_ptr<BossHuntData> data;
    Ref<BossHuntHUD> hud;
    Ref<BossHuntGraphic> graphic;
    Ref<BossHuntInteraction> interaction;
    Ref<BossHuntDataHandler> dataHandler;

    void Describe(Fields& fields);

    /// Hands the record to each part that is there: the data handler first, which loads it.
    void Initialise();
    /// Of the first saved record of that type, kept within its table; 0 when there is none.
    int GetUpgradeLevel(BossHuntUpgradeTypes type) const;
    /// Something can be bought now.
    bool HasPurchasable() const;
};

/// A part of the building that needs the shared record.
class IBossHuntInitializable {
public:
    virtual void Initialise(BossHuntLocalData& localData) = 0;

protected:
    virtual ~IBossHuntInitializable() = default;
};

/// Loads and keeps the hunt's saved record.
class BossHuntDataHandler : public RBehaviour, public IBossHuntInitializable {
public:
    void Initialise(BossHuntLocalData& data) override;
    void SaveData();
    /// Every upgrade back to level 0, for the next hunt.
    void ResetData();

private:
    BossHuntLocalData* _localData = nullptr;
};

class BossHuntGraphic : public BaseGraphic, public IBossHuntInitializable {
public:
    void Initialise(BossHuntLocalData&) override {}
};

class BossHuntInteraction : public BaseInteraction, public IBossHuntInitializable {
public:
    void Initialise(BossHuntLocalData&) override {}
};

/// Drives the area that keeps the hunt's boss alive.
class BossHuntSpawner : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("spawner", spawner)("questArea", questArea); }

    /// The area keeps one boss of that kind. A change of kind takes effect with the next boss the area places, even
    /// when its copies are loaded already.
    void ChangeType(EnemyType type);
    /// The camera shows where the boss is.
    void ShowHint();

private:
    Ref<SpawnerActivity> spawner;
    Ref<QuestArea> questArea;
};

/// The building of a hunt: it shows the boss to hunt next, sells upgrades that weaken it, and moves on to the next boss
/// of the series when this one is eaten.
class BossHuntController : public InteractableBase {
public:
    void Describe(Fields& fields) override { fields("spawner", spawner)("localData", localData); }
    void Construct();
    void OnDestroy() override;

    void Show() override;
    void Hide() override;

    BossHuntLocalData& LocalData() { return localData; }

private:
    void InitialiseDisplay();
    void OnUpgradePurchased();
    void OnShowBossHunt(BossHuntTypes type);
    void OnHuntCompleted(BossHuntTypes type);
    void UpdateCanvas();

    Ref<BossHuntSpawner> spawner;
    BossHuntLocalData localData;
};

}  // namespace zarv
