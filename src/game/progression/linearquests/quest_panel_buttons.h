#pragma once

#include "engine/tween/tween_handle.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/framework/r_behaviour.h"
#include "game/mainquest/quests/quest_remote_settings.h"

namespace zarv {

class QuestManCanvasScreen;
struct QuestDetails;

/// Folds and unfolds the HUD's panel of carried quest items, which is as tall as its rows.
class QuestPanelOpener : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

    void OpenPanel();
    void AdjustPanelHeight();
    bool IsOpen() const { return isOpen; }

private:
    void OnCurrencyChanged() { AdjustPanelHeight(); }

    Ref<Button> button;
    Ref<RectTransform> panelBg;
    Ref<Object> openImage;
    Ref<Object> closedImage;
    float panelOpenTime = 0.3f;
    Ref<RectTransform> currencyContentTransform;
    bool isOpen = false;
    Tween tween;
};

/// On a giver's panel: once the quest's need is met, a video pays its reward several times over.
class ADButtonQuest : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnStart() override { Run(Init()); }

    bool CheckQuestCompleted();
    float Multiply() const { return multiply; }

private:
    Task<> Init();
    void InitializeButton();
    void OnQuestUpdated(const std::shared_ptr<QuestDetails>& quest);
    void StartAD();
    void GiveReward();
    void SetShown(bool shown);

    Asset<QuestRemoteSettings> questRemoteSettings;
    Ref<QuestManCanvasScreen> questManCanvasScreen;
    Ref<Object> container;
    Ref<Button> adButton;
    Ref<Image> adRewardImage;
    Ref<Text> adRewardText;
    Ref<Text> adMultiplyText;
    /// The multiplier, as "x{0}".
    std::string multiplierTextInfo = "x{0}";
    QuestRemoteData questRemoteData;
    float multiply = 0;
};

}  // namespace zarv
