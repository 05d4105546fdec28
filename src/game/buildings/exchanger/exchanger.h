/*
 * Declares a site that trades currencies at fixed rates, from its configured offers to the widgets
 * that show them. `ExchangerBase` owns an `ExchangerLocalData`, which the HUD passes to both
 * canvases by address, while the panel copies each offer into a `UIExchanger` row. A row reports
 * its trades through `OnTraded`, so it needs no knowledge of the panel or of the other rows. The
 * canvases must get their data through `Initialise` before the rows are built or the button is
 * pressed.
 */
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/shine.h"
#include "engine/ui/text.h"
#include "game/buildings/frame/base_canvas.h"
#include "game/buildings/frame/base_hud.h"
#include "game/buildings/frame/base_interaction.h"
#include "game/buildings/frame/interactable_base.h"
#include "game/vocabulary/currency_type.h"

namespace zarv {

/// One offer: so much of one currency for so much of another.
struct ExchangerSettings {
    CurrencyType from{};
    // Both values are the whole amounts of a single trade, not a rate per unit: 100 for 5 takes
    // 100 and gives 5.
    double fromValue = 0;
    CurrencyType to{};
    double toValue = 0;

    void Describe(Fields& fields) { fields("from", from)("fromValue", fromValue)("to", to)("toValue", toValue); }
};

struct ExchangerConfigs {
    /// In the order shown.
    std::vector<ExchangerSettings> exchangerSettingsList;

    void Describe(Fields& fields) { fields("exchangerSettingsList", exchangerSettingsList); }
};

class ExchangerHUD;

struct ExchangerLocalData {
    Asset<ExchangerConfigs> configs;
    Ref<ExchangerHUD> hud;
    Ref<BaseInteraction> interaction;

    void Initialise();
    void Describe(Fields& fields) { fields("configs", configs)("hud", hud)("interaction", interaction); }
};

/// A site where one currency is traded for another at fixed rates. It saves nothing.
class ExchangerBase : public InteractableBase {
public:
    void Describe(Fields& fields) override { fields("localData", localData); }
    void OnStart() override;
    void Show() override;
    void Hide() override;

    ExchangerLocalData& LocalData() { return localData; }
    const ExchangerLocalData& LocalData() const { return localData; }

private:
    // Both canvases keep a raw pointer to this member, so it must stay at one address for as long
    // as they may use it.
    ExchangerLocalData localData;
};

/// One row of the panel, with its trade button.
class UIExchanger : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    // Only stores a copy of the offer; nothing shows until `UpdateCanvas`.
    void Set(const ExchangerSettings& settings) { _settings = settings; }
    void UpdateCanvas();
    // Reads the present balance at each call, so the answer may change between drawing the row and
    // a press on it.
    bool IsInteractable() const;

    /// Raised after a trade, so that every row can see what is left.
    Event<> OnTraded;

private:
    void UpdateCurrencies();
    void OnExchangeClick();

    Ref<Image> fromCurrencyImage;
    Ref<Text> fromCurrencyText;
    Ref<Image> toCurrencyImage;
    Ref<Text> toCurrencyText;
    Ref<Button> exchangeButton;
    Ref<Shine> buttonShiny;
    ExchangerSettings _settings;
};

/// The button over the building, with the first offer's two currencies.
class ExchangerCanvasWorld : public BaseCanvas {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void InitialiseCanvas() override { UpdateCanvas(); }
    void UpdateCanvas() override;
    void Initialise(ExchangerLocalData& data) { _localData = &data; }

private:
    void OnClick();

    // Borrowed from the site, and null until `Initialise`; `UpdateCanvas` draws nothing before
    // then.
    ExchangerLocalData* _localData = nullptr;
    Ref<Image> fromCurrencyImage;
    Ref<Image> toCurrencyImage;
    Ref<Button> button;
};

/// The list of offers.
class ExchangerCanvasSpace : public BaseCanvas {
public:
    // Each offer adds this much to the height `SetExchangers` gives `parent`: 4 offers make 620.
    static constexpr float kRowHeight = 155;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void InitialiseCanvas() override { UpdateCanvas(); }
    void UpdateCanvas() override;
    void SetExchangers();
    const std::vector<Ref<UIExchanger>>& Rows() const { return _uiExchangers; }
    void Initialise(ExchangerLocalData& data) { _localData = &data; }

private:
    void OnExit() { SetView(false, /*isSave=*/true); }

    ExchangerLocalData* _localData = nullptr;
    Template uiExchangerPrefab;
    Ref<RectTransform> parent;
    Ref<Button> exitButton;
    // In the order of the offers, filled by `SetExchangers`; an entry that has turned null is
    // skipped when drawing.
    std::vector<Ref<UIExchanger>> _uiExchangers;
};

class ExchangerHUD : public BaseHUD {
public:
    void Describe(Fields& fields) override { fields("world", world)("space", space); }
    void Initialise(ExchangerLocalData& data);
    void InitialiseCanvas() override;
    void UpdateCanvas() override;

    Ref<ExchangerCanvasWorld> world;
    Ref<ExchangerCanvasSpace> space;
};

}  // namespace zarv
