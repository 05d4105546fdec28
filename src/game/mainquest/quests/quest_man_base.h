#pragma once

#include "game/buildings/frame/interactable_base.h"
#include "game/mainquest/quests/quest_man_local_data.h"
#include "game/player/interaction/quest_man.h"

namespace zarv {

class QuestExtraReward;

/// A site that offers one quest: it loads and saves the quest, takes deposits, and shows the right canvas.
class QuestManBase : public InteractableBase, public IQuestMan {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;

    /// Neither raises the frame's event.
    void Show() override;
    void Hide() override;

    std::shared_ptr<QuestNeed> Need() const override;
    void Deposit(double amount) override;
    void SetDepositDirectly(double amount) override;
    std::string GetQuestNameLibrary() const override { return EnumName(localData.details->name); }

    /// The quest has been taken, now or earlier.
    bool HasActive() const { return localData.details->state != QuestState::Null; }
    /// The quest that must come before it, if any, is completed.
    bool HasCondition() const;

    QuestManLocalData& LocalData() { return localData; }
    const QuestManLocalData& LocalData() const { return localData; }
    /// May be null.
    QuestArea* GetQuestArea() const;
    QuestTransform* GetBase() const { return tBase.Get(); }
    const Asset<QuestSettings>& GetSettings() const { return questSettings; }

protected:
    QuestManBase() = default;

    /// Also clears the quest's indicator targets.
    void SaveQuest();
    /// A completed quest takes no override; what is left of its item leaves the wallet instead.
    void SetQuestSettingsFromRemote(QuestNameLibrary questName, QuestExtraReward* extraReward);
    void RefreshQuestStatus();
    /// What is carried and what is handed in make up the need.
    bool IsNeedGathered() const;

    QuestManLocalData localData;

private:
    void GetData();
    void RemoveExcessCurrency();

    Asset<QuestSettings> questSettings;
    Ref<QuestTransform> tBase;
    Ref<QuestArea> area;
};

}  // namespace zarv
