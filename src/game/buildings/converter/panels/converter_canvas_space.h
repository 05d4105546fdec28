/*
 * Declares the converter's panel, a canvas with one tab for the converter and one for the
 * milestone track, built from smaller layouts. The panel and the three layouts declared here hold
 * a pointer to a ConverterLocalData that is null until Initialise is called, so that call has to
 * come before the methods that read the data. ConverterHUD forwards the refreshes: UpdateCanvas
 * for a full one, UpdateTimer for a tick of the running batch. The world gauges open the panel
 * from outside, through SetView and then OnConvertClick.
 */
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/app/bridges/milestone_track.h"
#include "game/buildings/converter/converter_upgrades.h"
#include "game/buildings/frame/base_canvas.h"
#include "game/economy/currency_ui/ui_currency_body.h"

namespace zarv {

/// The load, the batch and the product, with the buttons that start, finish and collect it.
class ConverterUIConvertLayout : public RBehaviour {
public:
    struct LayoutLeft {
        Ref<Image> currency1Icon;
        Ref<Image> loadedProgressBar;
        Ref<Text> loadedPercentageText;
        Ref<Text> loadedProgressText;
        Ref<Image> currency2Icon;
        Ref<Text> currency2Amount;
        Ref<Object> currency1Body;
        Ref<Object> currency2Body;
        /// Shows that the reagent income is filling the converter.
        Ref<Object> convertingArrow;

        void Describe(Fields& fields);
    };

    struct LayoutMid {
        Ref<Text> headerInfoText;
        Ref<Text> collectInfoText;
        Ref<Image> progressBar;
        Ref<Text> timerText;
        Ref<Image> skipButtonCurrencyImage;
        Ref<Text> skipButtonCurrencyAmount;
        Ref<Button> convertButton;
        Ref<Button> skipButton;
        Ref<Button> collectButton;
        Ref<Object> convertBody;
        Ref<Object> collectBody;

        void Describe(Fields& fields);
    };

    struct LayoutRight {
        Ref<Object> body;
        Ref<Image> icon;
        Ref<Text> amount;

        void Describe(Fields& fields) { fields("body", body)("icon", icon)("amount", amount); }
    };

    // The three groups are passed whole, and each lists its own members in a Describe of its own.
    // A new reference goes into its group's Describe, not into this one.
    void Describe(Fields& fields) override { fields("left", left)("mid", mid)("right", right); }
    void OnEnable() override;
    void OnDisable() override;

    // Keeps the address and makes no copy. The data must outlive the layout, and a change to it is
    // there to be read at the next update without calling this again.
    void Initialise(ConverterLocalData& data) { _localData = &data; }
    void InitialiseLayout();
    void UpdateLayout();
    void UpdateSkipAmount();
    void UpdateLeftLayoutForState();
    void UpdateMidLayoutForState();
    void UpdateRightLayoutForState();

private:
    void OnConvertClicked();
    void OnSkipClicked();
    void OnCollectClicked();

    // The groups are held by value and live as long as the layout, while the interface objects
    // they name are only referred to.
    LayoutLeft left;
    LayoutMid mid;
    LayoutRight right;
    ConverterLocalData* _localData = nullptr;
};

/// The building's one level-up, offered once the lines that lead to it are complete.
class ConverterUILevelUpLayout : public RBehaviour {
public:
    struct LayoutTop {
        Ref<Image> level1Image;
        Ref<Image> level2Image;
        Ref<Text> levelInfoText;
        Ref<Image> progressBar;
        Ref<Text> progressText;
        Ref<Button> levelUpButton;
        Ref<Image> levelUpCurrencyImage;
        Ref<Text> levelUpCurrencyAmount;

        void Describe(Fields& fields);
    };

    struct LayoutBottom {
        Ref<Image> currencyImage;
        Ref<Image> upgradeImage;
        Ref<Text> levelUpgradeInfo;

        void Describe(Fields& fields) {
            fields("currencyImage", currencyImage)("upgradeImage", upgradeImage)("levelUpgradeInfo", levelUpgradeInfo);
        }
    };

    void Describe(Fields& fields) override { fields("body", body)("top", top)("bottom", bottom); }
    void OnEnable() override;
    void OnDisable() override;

    void Initialise(ConverterLocalData& data) { _localData = &data; }
    void InitialiseLayout();
    void UpdateLayout();
    void UpdateTopLayoutForState();
    // Returned by value, so a caller can sort or merge the list without touching this layout.
    std::vector<CurrencyType> CurrentPurchaseCurrencies() const;

private:
    void OnLevelUpClicked();

    Ref<Object> body;
    LayoutTop top;
    LayoutBottom bottom;
    ConverterLocalData* _localData = nullptr;
};

/// The currencies that the panel's prices ask for, with what the wallet holds of each.
class ConverterUICurrencyLayout : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("currencyBody", currencyBody); }

    void Initialise(ConverterLocalData& data) { _localData = &data; }
    // Both layouts come in as const arguments and are not kept as fields, so they can be asked for
    // their prices here but not changed. The caller has to supply them again for a new check.
    void CheckCurrencies(const ConverterUIUpgradeLayout& upgrades, const ConverterUILevelUpLayout& levelUp);
    void UpdateCurrencyUI();

private:
    Ref<UICurrencyBody> currencyBody;
    std::vector<CurrencyType> _neededCurrencies;
    ConverterLocalData* _localData = nullptr;
};

/// The converter's panel, in two tabs: the converter itself, and the milestone track that its product climbs.
class ConverterCanvasSpace : public BaseCanvas {
public:
    // One type serves both tabs, so the code that switches between them can treat them alike.
    struct TabLayout {
        Ref<Object> body;
        Ref<Image> hintIcon;
        Ref<Text> text;
        Ref<Button> button;

        void Describe(Fields& fields) { fields("body", body)("hintIcon", hintIcon)("text", text)("button", button); }
    };

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void Initialise(ConverterLocalData& data);
    void InitialiseCanvas() override;
    void UpdateCanvas() override;
    // Called by ConverterHUD on a timer tick in place of UpdateCanvas. Work that has to follow a
    // change of state belongs in UpdateCanvas.
    void UpdateTimer();
    void ConfigSettings();
    // Public because it is more than a button handler: ConverterCanvasWorld calls it after SetView
    // to land on the converter's tab.
    void OnConvertClick();
    // Forwards to the click handler and adds nothing, so opening from code and pressing the tab
    // end in the same place.
    void OpenWithConverterTab() { OnConvertClick(); }
    void OnMilestoneClick();

    // Follows the reference without a test, so upgradeLayout must be set before this is called.
    // The result is good only as long as that layout lives.
    const ConverterUIUpgradeLayout& UpgradeLayout() const { return *upgradeLayout; }

private:
    // Closes with the same arguments as the two buttons of ConverterCanvasSpaceWarning.
    void OnExitClick() { SetView(false, /*isSave=*/true); }
    void UpdateCurrencies();

    Ref<ConverterUIConvertLayout> convertLayout;
    Ref<ConverterUILevelUpLayout> levelUpLayout;
    Ref<ConverterUICurrencyLayout> currencyLayout;
    Ref<ConverterUIUpgradeLayout> upgradeLayout;
    /// Optional: without a track the milestone tab stays hidden.
    Ref<IMilestoneTrack> milestone;
    TabLayout convertTab;
    TabLayout milestoneTab;
    Ref<Text> header;
    Ref<Button> exitButton;

    ConverterLocalData* _localData = nullptr;
};

}  // namespace zarv
