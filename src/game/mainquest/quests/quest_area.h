#pragma once

#include "game/app/streaming/addressable_roles.h"
#include "game/buildings/converter/converter_spawner.h"
#include "game/enemies/spawning/spawner_activity.h"
#include "game/enemies/spawning/spawner_system.h"
#include "game/framework/r_behaviour.h"
#include "game/persistence/repositories/r_infestation_quest_data.h"
#include "game/persistence/repositories/r_stray_anchors_quest_data.h"
#include "game/vocabulary/quest_details.h"

namespace zarv {

/// Ties a quest to a spawner area, whose members carry the quest's item while it runs. For `Infestation` and
/// `StrayAnchors` it places objects at fixed points instead, and remembers how many are left.
class QuestArea : public RBehaviour, public IQuestArea, public IAddressableActivator, public IConverterQuestArea {
public:
    /// The area's camera listens.
    Event<> OnHintCamera;

    void Describe(Fields& fields) override;
    void Construct(RInfestationQuestData& spinWheels, RStrayAnchorsQuestData& anchors);

    void Activate(std::shared_ptr<QuestDetails> quest) override;
    /// The members stop carrying the item. Placed objects stay catchable.
    void Inactivate() override;
    void HintCamera() override { OnHintCamera.Invoke(); }

    static bool PlacesObjects(QuestNameLibrary name);
    /// Places the objects of a quest that has any, unless it is completed.
    Task<> StartImmediately(std::shared_ptr<QuestDetails> details);
    /// Records which placed objects are left.
    void SetData() override;
    /// Replaces the area's members by one of that kind, and marks it for the indicators.
    Task<Ref<QuestTransform>> SpawnSpecial(EnemyType type);

    /// The quest that it serves or served last; null before the first.
    const std::shared_ptr<QuestDetails>& GetQuestDetails() const { return questDetails; }
    /// May be null.
    SpawnerSystem* GetSpawner() const { return spawnerSystem.Get(); }

private:
    bool Serves(QuestNameLibrary name) const { return questDetails && questDetails->name == name; }
    std::vector<int> RecordedObjects() const;
    void RecordObjects(const std::vector<int>& pointsLeft);
    Task<> ForceLoad();
    Task<> ForceUnload();

    Ref<SpawnerSystem> spawnerSystem;
    Ref<SpawnerActivity> spawnerActivity;
    std::vector<Ref<Transform>> spawnPositions;

    Ref<RInfestationQuestData> infestationQuestData;
    Ref<RStrayAnchorsQuestData> strayAnchorsQuestData;
    std::shared_ptr<QuestDetails> questDetails;
    bool areObjectsCatchable = false;
    bool isInjected = false;
};

}  // namespace zarv
