#pragma once

#include "engine/tween/tween_handle.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/app/ads/ad_button_base.h"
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
class ADButtonQuest : public ADButtonBase {
public:
    void Describe(Fields& fields) override;
    /// The panel stays enabled while it is hidden, so the button does not judge the video by the moment it was
    /// enabled: a tap without one tells the player so.
    void OnEnable() override {}
    void OnDisable() override {}

    bool CheckQuestCompleted();
    float Multiply() const { return multiply; }

protected:
    void InitializeButton() override;
    void StartAD() override;
    void GiveReward() override;

private:
    void OnQuestUpdated(const std::shared_ptr<QuestDetails>& quest);
    void SetShown(bool shown);

    Asset<QuestRemoteSettings> questRemoteSettings;
    Ref<QuestManCanvasScreen> questManCanvasScreen;
    QuestRemoteData questRemoteData;
    float multiply = 0;
};

}  // namespace zarv
