#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/economy/currency_ui/ui_currency_element.h"

namespace zarv {

/// The face of a building's upgrade row, as the lodges' screens lay it out: the upgrade's icon and title, what it
/// gives, and its level.
struct UpgradeRowFace {
    Ref<Image> icon;
    Ref<Text> title;
    Ref<Text> description;
    Ref<Text> progress;

    void Describe(Fields& fields) {
        fields("icon", icon)("title", title)("description", description)("progress", progress);
    }
};

/// The price of a row's next level: the button that buys it, and a slot for each part of the price.
struct UpgradeRowPrice {
    Ref<Button> button;
    /// As many as the longest price; a slot past the price's end is hidden.
    std::vector<Ref<UICurrencyElement>> currencies;

    void Describe(Fields& fields) { fields("button", button)("currencies", currencies); }

    /// Shows one part of the price in a slot: its icon, the amount written as prices are, and in the colour that
    /// tells whether the wallet holds it.
    static void ShowPart(UICurrencyElement& slot, const CurrencyAmount& part);
};

/// The face of a card of the creature's or a farm's upgrades: as a row's, with a bar that fills level by level.
struct UpgradeCardFace {
    Ref<Image> icon;
    Ref<Text> titleText;
    Ref<Text> descriptionText;
    Ref<Text> levelInfoText;
    Ref<Image> fill;

    void Describe(Fields& fields) {
        fields("icon", icon)("titleText", titleText)("descriptionText", descriptionText);
        fields("levelInfoText", levelInfoText)("fill", fill);
    }
};

/// Adds the currencies of a price that are not in `into` yet, in the price's order: what a currency bar shows.
void AddDistinctCurrencies(std::vector<CurrencyType>& into, const std::vector<CurrencyAmount>& price);
void AddDistinctCurrencies(std::vector<CurrencyType>& into, const std::vector<CurrencyType>& types);

}  // namespace zarv
