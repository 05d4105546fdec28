#pragma once

#include "game/app/widgets/collection_updater.h"
#include "game/mainquest/quests/quest_man_base.h"
#include "game/mainquest/quests/quest_payer.h"

namespace zarv {

/// The quest giver: it follows its quest from the offer to the reward, and leaves the world once that is claimed.
class QuestManBasic : public QuestManBase {
public:
    /// A giver without an area wants its hint shown.
    Event<> onPanelHide;

    void Describe(Fields& fields) override;
    void Construct(CollectionUpdater& updater) { collectionUpdater = updater; }
    void OnStart() override;
    void Hide() override;

    const std::shared_ptr<QuestDetails>& Details() const { return localData.details; }
    void OnHidePanel();

private:
    void Subscribe();
    /// Makes good what a quit in the middle of the reward has left unpaid.
    Task<> CatchUpOnRewards();

    void OnStateValueChanged();
    void OnNeededCurrencyCollected();
    void OnLevelIncreased();
    void OnHideLevelUpHud();
    void OnComplete();

    void MarkIfOnOffer();
    void PointIndicator();
    void ShowHintOnFirstClose();

    QuestRewardObjects rewardObjects;

    Ref<CollectionUpdater> collectionUpdater;
    std::optional<QuestPayer> payer;
    /// A level-up started the quest, and its hint waits for the level-up screen to close.
    bool questHintTriggerCheck = false;
};

}  // namespace zarv
