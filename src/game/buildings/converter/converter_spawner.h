#pragma once

#include <memory>
#include <vector>

#include "game/enemies/spawning/spawner_activity.h"
#include "game/vocabulary/quest_details.h"

namespace zarv {

/// What a converter needs of the quest holder of one of its hunting grounds. The quest areas are such holders.
class IConverterQuestArea {
public:
    /// Gives the ground's members the quest, now and as they come.
    virtual void Activate(std::shared_ptr<QuestDetails> quest) = 0;
    /// Takes back the quest that the ground held.
    virtual void Inactivate() = 0;
    /// Lets the ground's camera present it.
    virtual void HintCamera() = 0;

protected:
    virtual ~IConverterQuestArea() = default;
};

/// A converter's hold on its hunting grounds. It keeps them loaded however far the player is, switches their drops
/// with the converter's state, and gives each of the first three its share of the converter's supply quest, so that a
/// member eaten there pays 1, 5 or 20 times the reagent drop. It keeps no state of its own.
class ConverterSpawner : public RBehaviour {
public:
    /// The need of the grounds' quests, by their place in the lists.
    static constexpr double kAreaNeeds[] = {1, 5, 20};

    void Describe(Fields& fields) override { fields("spawners", spawners)("questAreas", questAreas); }

    void Activate();
    /// Replaces each ground's quest by a new one that carries the converter's current reagent drop.
    void SetQuests(const QuestDetails& fakeQuest);
    void EnableDrops();
    void DisableDrops();
    /// Presents the first ground; the seismograph runs it once the converter's drone has arrived.
    void HintTarget();

private:
    std::vector<Ref<SpawnerActivity>> spawners;
    /// In the order of `spawners`.
    std::vector<Ref<IConverterQuestArea>> questAreas;
};

}  // namespace zarv
