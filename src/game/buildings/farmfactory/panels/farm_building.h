#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/buildings/farmfactory/farm_factory.h"
#include "game/buildings/frame/interactable_base.h"
#include "game/composite/scene/runners.h"
#include "game/economy/market/b_market_views.h"

namespace zarv {

/// The site around a farm factory. It rises once the factory runs: at once if it ran before, or with its show, in the
/// queue of presentations, the first time.
class FarmBuilding : public InteractableBase {
public:
    void Describe(Fields& fields) override;
    void Construct();
    void OnDestroy() override { Dispose(); }
    void Dispose();

private:
    Task<> StartUp(CancellationToken token);

    Ref<RunnerManual> _beforeOnRunningRunner;
    Ref<RunnerManual> _waitOnRunningRunner;
    Ref<RunnerManual> _instantRiseRunner;
    Ref<QueueableRunnerManual> _animatedRisingRunner;
    std::optional<CancellationSource> _initializeCts;
};

/// A part of the building that starts once the factory runs.
class FarmBuildingComponent : public RBehaviour {
public:
    virtual void Initialize() = 0;
};

/// One look for each level of the factory; the body sinks and rises to change it.
class FarmBuildingLevelableGraphic : public FarmBuildingComponent {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;
    void OnDestroy() override;

private:
    void UpdateLevelGraphicsSafely();

    Ref<Transform> graphicsBodyTransform;
    std::vector<Ref<Object>> levelGraphics;
    IFarmFactoryLevelable* _factory = nullptr;
};

/// The factory's level: this one's picture and the next one's, and what the next asks for.
class UIFarmBuildingLevelLayout : public FarmBuildingComponent {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;
    void OnDestroy() override;

private:
    void UpdateUI();
    void UpdateInfoText();
    void UpdateLevelImagesSafely();
    void ReachedMaxLevel();

    std::string infoFormat = "NEXT LEVEL AT LEVEL {0}";
    std::string maxLevelInfoFormat = "HIGHEST LEVEL";
    std::vector<Sprite> levelSprites;
    Ref<Text> infoText;
    Ref<Image> currentLevelImage;
    Ref<Image> nextImage;
    Ref<Image> nextLevelImage;
    IFarmFactoryLevelable* _factory = nullptr;
};

class UIFarmCurrency;

/// The rows of the products, with their collect-all button.
class UIFarmBuildingCurrencyLayout : public FarmBuildingComponent {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;
    void OnDestroy() override { Unsubscribe(); }

private:
    void Subscribe();
    void Unsubscribe();
    void CreateCurrencies();
    void CheckHasProduct();
    void OnCollectAll();
    void ClearAndCreateCurrencyUIItems();

    Template prefab;
    Ref<Transform> currencyContainer;
    Ref<Button> button;
    std::vector<Ref<UIFarmCurrency>> _farmCurrencies;
    std::vector<Ref<DefaultFarmCurrency>> subscribed;
    IFarmFactory* _factory = nullptr;
    IFarmFactoryLevelable* _factoryLevelable = nullptr;
};

/// What the player owns of each currency that the factory makes.
class UIFarmBuildingCurrencyAmountsLayout : public FarmBuildingComponent {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;
    void OnDestroy() override;

private:
    void CreateCurrencyUIItems();
    void ClearAndCreateCurrencyUIItems();

    Ref<BMarketUpgradeCurrencyUIItem> prefab;
    std::vector<Ref<BMarketUpgradeCurrencyUIItem>> _uiItems;
    IFarmFactory* _factory = nullptr;
    IFarmFactoryLevelable* _factoryLevelable = nullptr;
};

/// One product's row; its parts show it.
class UIFarmCurrency : public RBehaviour {
public:
    void Initialize(DefaultFarmCurrency& product);
};

class UIFarmCurrencyComponent : public RBehaviour {
public:
    virtual void Initialize(DefaultFarmCurrency& product);
    void OnDestroy() override { Unsubscribe(); }

protected:
    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;

    Ref<DefaultFarmCurrency> product;
};

class UIFarmCurrencyCollectButton : public UIFarmCurrencyComponent {
public:
    void Describe(Fields& fields) override { fields("button", button); }
    void Initialize(DefaultFarmCurrency& product) override;

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void OnCollect();
    void CheckForButtonIntractable();

    Ref<Button> button;
};

class UIFarmCurrencyProduct : public UIFarmCurrencyComponent {
public:
    void Describe(Fields& fields) override { fields("currencyImage", _currencyImage)("amountText", amountText); }
    void Initialize(DefaultFarmCurrency& product) override;

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void UpdateProductAmount();

    Ref<Image> _currencyImage;
    Ref<Text> amountText;
};

class UIFarmCurrencyProductTimer : public UIFarmCurrencyComponent {
public:
    void Describe(Fields& fields) override { fields("fillImage", _fillImage)("remainingTimeText", _remainingTimeText); }
    void Initialize(DefaultFarmCurrency& product) override;

    /// "%25", or "%33.333" for a third.
    static std::string ProgressText(float progress);

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void OnGeneratorTimeRemainingUpdated(double seconds);
    void UpdateProductAmount();

    Ref<Image> _fillImage;
    Ref<Text> _remainingTimeText;
};

}  // namespace zarv
