#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/framework/r_behaviour.h"
#include "game/vocabulary/quest_details.h"

namespace zarv {

class QuestArea;
class QuestManBasic;

/// One row of the quest list. Pressing it shows where the quest's items are found.
class UIQuest : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { button->OnClick.Add(this, &UIQuest::OnClick); }
    void OnDisable() override;

    void Show(const QuestDetails& quest);
    /// Forgets its quest and what it points at.
    void Release();
    /// `Null` while the row is free.
    QuestNameLibrary QuestName() const { return questName; }

private:
    /// A row keeps the target that it has found when a later update names none.
    void HintVisible(bool done, QuestTransform* questObject);
    void OnClick();

    Ref<Button> button;
    Ref<Image> icon;
    Ref<Text> title;
    Ref<Text> hint;
    Ref<Text> value;
    Ref<Object> hintImage;

    QuestNameLibrary questName{};
    Ref<QuestManBasic> questManBasic;
    Ref<QuestArea> questArea;
};

}  // namespace zarv
