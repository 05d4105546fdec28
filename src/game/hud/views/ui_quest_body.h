#pragma once

#include "game/hud/views/ui_quest.h"

namespace zarv {

/// The HUD's list of the quests in progress, a row for each quest name.
class UIQuestBody : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    /// Shows the list when it has rows, unless the linear quest chain has taken its place.
    void Init();

private:
    void AddQuestUI(std::shared_ptr<QuestDetails> quest);
    void RemoveQuestUI(std::shared_ptr<QuestDetails> quest);
    UIQuest* GetUI(QuestNameLibrary name) const;
    void UpdateQuestCount();
    bool HasAnyActiveQuest() const;

    std::vector<Ref<Object>> questGraphics;
    Ref<Text> txtQuestTitle;
    Template uiQuestPrefab;
    Ref<Transform> uiQuestParent;

    std::vector<Ref<UIQuest>> activeQuestTemps;
};

}  // namespace zarv
