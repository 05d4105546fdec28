#pragma once

#include <deque>

#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_view.h"
#include "game/buildings/energy/energy_cargo_capacity.h"
#include "game/persistence/repositories/r_data_bots.h"
#include "game/vocabulary/bot.h"

namespace zarv {

/// A widget of the energy store, inert until the store runs.
class EnergyCargoCapacityUI : public RBehaviour {
public:
    virtual void BeforeInitialize() {}
    virtual void Initialize(EnergyCargoCapacity& store) {
        energy = store;
        Subscribe();
    }
    void OnDestroy() override { Unsubscribe(); }

protected:
    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;

    Ref<EnergyCargoCapacity> energy;
};

/// Starts the widgets below it once the store runs.
class EnergyCargoCapacityUIConstruct : public RBehaviour {
public:
    void Construct(EnergyCargoCapacity& store);
    void OnDestroy() override { _initializeCts.Cancel(); }

private:
    void CollectUIs();
    Task<> Initialized(Ref<EnergyCargoCapacity> store);

    std::vector<Ref<EnergyCargoCapacityUI>> _uis;
    CancellationSource _initializeCts;
};

/// Something shown only while the store runs.
class EnergyCargoCapacityVisibilityUI : public EnergyCargoCapacityUI {
public:
    void Describe(Fields& fields) override { fields("body", body); }
    void BeforeInitialize() override { SetVisibility(false); }
    void Initialize(EnergyCargoCapacity& store) override;
    void SetVisibility(bool visible) {
        if (body) body->SetActive(visible);
    }

protected:
    void Subscribe() override {}
    void Unsubscribe() override {}

private:
    Ref<Object> body;
};

/// The energy held, with its gains and losses rising past it.
class EnergyCargoCapacityAmountUI : public EnergyCargoCapacityUI {
public:
    void Describe(Fields& fields) override;
    void Initialize(EnergyCargoCapacity& store) override;

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void OnAmountChanged();
    void Animate(int difference);

    Ref<Text> _energyAmountText;
    Ref<Text> _energyAmountAnimationText;
    Ref<Text> _energyMaxAmountText;
    float animationTime = 0.4F;
    float animationYValue = 40;
    Color redColor = Color::Hex(0xFF6B6B);
    Color greenColor = Color::Hex(0x7CF05A);

    Vec3 animationStart{0};
    int lastAmount = 0;
};

/// The countdown to the next energy.
class EnergyCargoGeneratorTimerUI : public EnergyCargoCapacityUI {
public:
    void Describe(Fields& fields) override;
    void Initialize(EnergyCargoCapacity& store) override;

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void OnAmountChanged();
    void OnTimeRemainingUpdated(double seconds);

    Ref<Object> timerBody;
    Ref<Text> remainingTimeText;
    Ref<Text> gainEnergyText;
    /// Shown only while there is no energy at all.
    bool isGlobalTimer = false;
    Ref<Generator> generator;
};

/// What is left of the energy unit being used, as two bars.
class EnergyCellCargoCapacityProgressUI : public EnergyCargoCapacityUI {
public:
    void Describe(Fields& fields) override;
    void Initialize(EnergyCargoCapacity& store) override;

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void Draw();
    void OnAmountChanged();

    Ref<Image> progressFillBar;
    Ref<Image> secondFillBar;
    float progressDuration = 0.5F;
};

/// One bot's pour into the store: its picture swells in and shrinks away.
class EnergyCargoCapacityTransferorInfoItem : public RBehaviour {
public:
    static constexpr float c_WaitTime = 1.0F;
    static constexpr float c_FadeInDuration = 0.5F;
    static constexpr float c_FadeOutDuration = 0.5F;

    void Describe(Fields& fields) override { fields("rectTransform", _rectTransform)("textInfo", _textInfo); }
    void OnDestroy() override { tween::Kill(this); }

    void SetInfo(EnergyCargoCapacityTransferorInfo info);
    void ResetRect();
    bool IsProcessFinished() const { return isProcessFinished; }

    static std::string TextFor(EnergyCargoCapacityTransferorType transferor);

private:
    Ref<RectTransform> _rectTransform;
    Ref<Text> _textInfo;
    bool isProcessFinished = true;
};

/// The feed of the bots' pours, one at a time in the order they came; the creature's own go unremarked.
class EnergyCargoCapacityTransferorUI : public EnergyCargoCapacityUI {
public:
    void Describe(Fields& fields) override { fields("prefabInfoItem", _prefabInfoItem)("spawnPoint", _spawnPoint); }
    bool IsQueueProcessing() const { return _isQueueProcessing; }

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void OnTransferProcessed(EnergyCargoCapacityTransferorInfo info);
    Task<> ProcessQueue();

    Template _prefabInfoItem;
    Ref<Transform> _spawnPoint;
    std::deque<EnergyCargoCapacityTransferorInfo> queue;
    bool _isQueueProcessing = false;
};

/// Opens and closes the info panel.
class EnergyCargoInfoVisibilityButtonUI : public EnergyCargoCapacityUI {
public:
    ZARV_NESTED_ENUM(Visibility, Show, Hide);

    void Describe(Fields& fields) override;
    /// Points the player at the panel when the feature unlocks.
    void StartEnergyTutorial();

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void Adjust();

    Ref<Button> infoButton;
    Ref<UiView> view;
    Visibility visibility = Visibility::Show;
};

/// Marks the info panel.
class EnergyCargoInfoUI : public EnergyCargoCapacityUI {
protected:
    void Subscribe() override {}
    void Unsubscribe() override {}
};

/// Takes the player to the shop's energy, from the info panel.
class EnergyCargoShopSenderButtonUI : public EnergyCargoCapacityUI {
public:
    void Describe(Fields& fields) override { fields("shopSenderButton", shopSenderButton); }

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void OnClick();

    Ref<Button> shopSenderButton;
};

/// Points the player at the info panel, once, when the store starts at the player's level.
class EnergySystemTutorial : public EnergyCargoCapacityUI {
public:
    void Describe(Fields& fields) override { fields("visibilityButton", visibilityButton); }
    void BeforeInitialize() override;
    void Initialize(EnergyCargoCapacity& store) override { energy = store; }
    void OnDestroy() override;

protected:
    void Subscribe() override {}
    void Unsubscribe() override;

private:
    void OnLevelIncreased();
    void OnHideLevelUpHud() { _isLevelHudOpen = false; }
    Task<> ShowStep();
    Task<> PlayStep();
    void Play();

    Ref<EnergyCargoInfoVisibilityButtonUI> visibilityButton;
    bool _isLevelHudOpen = false;
    bool _isPlayed = false;
    bool hasPlayed = false;
};

/// The message that cargo was left carried for want of energy.
class EnergyCargoCapacityOutOfText : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnOutOfEnergy();

    Ref<Text> capacityText;
    float fadeDuration = 0.5F;
    float scaleDuration = 0.5F;
    float scaleMultiplier = 1.3F;
    float animationWaitTime = 1;
};

/// Which bots pour their cargo into the store, shown once the player owns one.
class EnergyInfoPanelBotVisibility : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void Construct(RDataBots& bots);
    void OnDestroy() override;

    static std::string BotInfoText(bool hunters, bool gatherers);

private:
    void OnBotShopUpdated(BotShopUpdateType type, int area);

    Ref<Object> botInformation;
    Ref<Text> botInfoText;
    Ref<Object> hunterBotImage;
    Ref<Object> gathererBotImage;
    bool _isPlayerHaveBot = false;
};

/// A button that opens the info panel from elsewhere.
class StaticEnergyInfoPanelOpener : public RBehaviour {
public:
    void DescribeOperations(Operations& operations) override;
    void Construct(EnergyCargoCapacity& energy) { store = energy; }
    /// Opens the energy panel, or says at which level the store starts to run.
    void OnClick();

private:
    Ref<EnergyCargoCapacity> store;
};

}  // namespace zarv
