#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_view.h"
#include "game/mainquest/quests/quest_man_component.h"

namespace zarv {

/// The button at a giver that opens its panel and so takes the quest, with the progress once it is taken.
class QuestManCanvasWorld : public QuestManComponent {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { button->OnClick.Add(this, &QuestManCanvasWorld::OnClick); }
    void OnDisable() override;

    void InitialiseCanvas();
    void UpdateCanvas();
    void SetView(bool value);
    /// The item's icon is faint until everything is handed in.
    void ShowCompletion();

private:
    void CheckState();
    void OnClick();

    Ref<Image> needImage;
    Ref<Text> needText;
    Ref<Button> button;
    Ref<Text> buttonText;
    Ref<UiView> worldView;
};

/// What a giver says instead while its quest is locked.
class QuestManCanvasWorldInfo : public QuestManComponent {
public:
    void Describe(Fields& fields) override;

    void ConfigSettings();
    void SetView(bool value) { worldView->SetShown(value); }

private:
    Ref<Image> icon;
    Ref<Text> title;
    Ref<Text> description;
    Ref<UiView> worldView;
};

}  // namespace zarv
