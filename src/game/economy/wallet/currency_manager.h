#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "game/framework/r_behaviour.h"
#include "game/vocabulary/currency_type.h"

namespace zarv {

/// How one currency is shown.
struct CurrencyModel {
    CurrencyType type{};
    Sprite sprite;
    std::string title;

    void Describe(Fields& fields) { fields("type", type)("sprite", sprite)("title", title); }
};

struct CurrencyManagerConfigs {
    std::vector<CurrencyType> canBeNotDroppedCurrencies;
    std::vector<CurrencyModel> currencies;

    void Describe(Fields& fields) {
        fields("canBeNotDroppedCurrencies", canBeNotDroppedCurrencies)("currencies", currencies);
    }
};

/// What there is to know about a currency besides how much of it the player owns.
class CurrencyManager : public RBehaviour {
public:
    /// Both are empty for a currency without a model.
    static Sprite GetIconByType(CurrencyType type);
    static std::string GetTitleByType(CurrencyType type);
    /// Whether it stays in the stomach when the player dies.
    static bool IsCanBeNotDropped(CurrencyType type);
    static bool IsShowableOnCollectedUI(CurrencyType type);

    void OnCreate() override;
};

}  // namespace zarv
