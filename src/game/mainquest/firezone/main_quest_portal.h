#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/buildings/frame/base_camera.h"
#include "game/buildings/frame/base_canvas.h"
#include "game/buildings/frame/base_hud.h"
#include "game/buildings/frame/base_interaction.h"
#include "game/buildings/frame/interactable_base.h"
#include "game/mainquest/firezone/side_quest_site.h"
#include "game/vocabulary/currency_amount.h"

namespace zarv {

struct PortalConfigs {
    Sprite icon;
    std::string title;
    /// The words while it is awake and its bones are still wanted; the info panel says them as it wakes.
    std::string description;
    /// The sign's words before the seismograph wakes it and once its bones are all owned; each falls back to
    /// `description`.
    std::string descriptionAsleep;
    std::string descriptionDone;
    /// The line that answers its button.
    std::string pressedLine;
    std::string questTitle;
    CurrencyAmount requireCurrency;

    void Describe(Fields& fields);
};

class PortalHUD;
class PortalCamera : public BaseCamera {};
class PortalInteraction : public BaseInteraction {};

struct PortalLocalData {
    Asset<PortalConfigs> configs;
    /// A copy of the saved flag that the seismograph sets.
    bool didActivated = false;
    Ref<PortalHUD> hud;
    Ref<PortalCamera> camera;
    Ref<PortalInteraction> interaction;
    /// Optional; shown while the portal is awake.
    Ref<Object> awake;
    /// Its button's press. The way on is not open yet, so no one listens.
    Event<> OnPortalCompleted;

    void Describe(Fields& fields);
    void Initialise();

    /// What is owned of the price, at most the price.
    double ProgressAmount() const;
    bool DidCompleted() const;
};

/// Over the portal: what it is, and once it is active, what it asks for and the button that it will take.
class PortalCanvasWorld : public BaseCanvas {
public:
    static constexpr const char* kButtonText = "UNLOCKED IN THE NEXT UPDATE";

    void Describe(Fields& fields) override;
    void OnDestroy() override;
    void Initialise(PortalLocalData& data);
    void InitialiseCanvas() override;
    void UpdateCanvas() override;

private:
    void ConfigSettings();
    void UpdateProgress();
    void OnButtonClick();

    Ref<Image> icon;
    Ref<Text> title;
    Ref<Text> description;
    Ref<Object> questBody;
    Ref<Image> currencyImage;
    Ref<Text> titleText;
    Ref<Text> progressText;
    Ref<Text> buttonText;
    Ref<Button> button;
    PortalLocalData* _localData = nullptr;
};

/// The news that the portal has woken, with the way on to the hunt.
class PortalCanvasSpacedInfo : public BaseCanvas {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void Initialise(PortalLocalData& data) { _localData = &data; }
    void InitialiseCanvas() override { UpdateCanvas(); }
    void UpdateCanvas() override;

private:
    void OnContinueClick();

    Ref<Text> info;
    Ref<Button> continueButton;
    PortalLocalData* _localData = nullptr;
};

class PortalHUD : public BaseHUD {
public:
    void Describe(Fields& fields) override { fields("world", world)("spacedInfo", spacedInfo); }
    void InitialiseCanvas() override;
    void UpdateCanvas() override;

    Ref<PortalCanvasWorld> world;
    Ref<PortalCanvasSpacedInfo> spacedInfo;
};

/// The end of the fire zone's story: the seismograph wakes it, and it waits for what comes next.
/// The site has no panel: the sign over it says everything.
class MainQuestPortal : public InteractableBase {
public:
    void Describe(Fields& fields) override { fields("localData", localData); }
    void Construct();
    void OnDestroy() override;

    void Show() override;
    void Hide() override;

    const PortalLocalData& LocalData() const { return localData; }

private:
    void LoadData();
    void Initialise();
    void OnSeismographCompleted(bool showHint);
    void OnCurrencyChanged(CurrencyType type);

    PortalLocalData localData;
};

/// A label in the world that stands for a piece of the story, readable once its giver's quest is done.
struct QuestGraphicConfigs {
    Sprite icon;
    std::string title;

    void Describe(Fields& fields) { fields("icon", icon)("title", title); }
};

class QuestGraphicHUD;
class QuestGraphicInteraction : public BaseInteraction {};

struct QuestGraphicLocalData {
    Asset<QuestGraphicConfigs> configs;
    Ref<QuestGraphicHUD> hud;
    Ref<QuestGraphicInteraction> interaction;

    void Describe(Fields& fields) { fields("configs", configs)("hud", hud)("interaction", interaction); }
};

class QuestGraphicCanvasWorld : public BaseCanvas {
public:
    void Describe(Fields& fields) override;
    void Initialise(const QuestGraphicLocalData& data) { _localData = &data; }
    void InitialiseCanvas() override;
    void UpdateCanvas() override {}

private:
    Ref<Image> icon;
    Ref<Text> title;
    const QuestGraphicLocalData* _localData = nullptr;
};

class QuestGraphicHUD : public BaseHUD {
public:
    void Describe(Fields& fields) override { fields("world", world); }
    void InitialiseCanvas() override { world->InitialiseCanvas(); }
    void UpdateCanvas() override {}

    Ref<QuestGraphicCanvasWorld> world;
};

class MainQuestGraphic : public InteractableBase {
public:
    void Describe(Fields& fields) override { fields("preQuest", preQuest)("localData", localData); }
    void Construct();
    void OnDestroy() override;

    void Show() override;
    void Hide() override;

private:
    void CheckPreQuestCompleted();
    void OnQuestRemoved(const std::shared_ptr<QuestDetails>& quest);

    PreQuestSettings preQuest;
    QuestGraphicLocalData localData;
};

}  // namespace zarv
