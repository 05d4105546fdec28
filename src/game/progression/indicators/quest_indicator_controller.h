#pragma once

#include "game/persistence/repositories/r_data_main_quest.h"
#include "game/progression/indicators/quest_indicator.h"
#include "game/progression/indicators/quest_indicator_extensions.h"

namespace zarv {

/// Gives an arrow of its pool to each quest giver, panel, catch quest and story site that the player can act on now.
/// What does not fit in the pool has none.
class QuestIndicatorController : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void Construct(RDataMainQuest& mainQuests, QuestIndicatorExtensions& queries);
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    Task<> Init();
    /// Quests announce a change before they have finished making it, so the arrows are dealt at the next update.
    void RequestCheck() { isCheckDue = true; }
    void Check();
    void RefreshQuestIndicators();
    void PointAtFinishedSites();
    /// Null when the pool is exhausted.
    QuestIndicator* GetIndicator();

    std::vector<Ref<QuestIndicator>> indicators;
    Asset<QuestIndicatorCollection> indicatorCollection;

    /// So many of the pool, from its start, are in use.
    std::size_t activeCount = 0;
    Ref<RDataMainQuest> dataMainQuest;
    Ref<QuestIndicatorExtensions> extensions;
    std::vector<Ref<IMainQuestSite>> sites;
    bool isReady = false;
    bool isCheckDue = true;
};

}  // namespace zarv
