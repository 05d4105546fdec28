#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "game/app/bridges/currency_bar.h"
#include "game/economy/currency_ui/ui_currency.h"

namespace zarv {

/// A currency bar: a counter for each of its currencies, which follows the wallet.
class UICurrencyBody : public RBehaviour, public ICurrencyBar {
public:
    struct UICurrencySettings {
        CurrencyType type{};
        Ref<UICurrency> ui;

        void Describe(Fields& fields) { fields("type", type)("ui", ui); }
    };

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnStart() override { InitialSettings(); }
    void OnDisable() override;

    /// Makes the bar show exactly these currencies. Counters that it has already keep their places.
    void UpdateListWith(const std::vector<CurrencyType>& types);
    /// Refreshes every counter as if its currency had increased.
    void UpdateBody();
    /// Refreshes every counter and its icon, without a punch.
    void InitialSettings();
    void OnCurrencyIncreased(CurrencyType type) { ShowChange(type, true); }
    void OnCurrencyDecreased(CurrencyType type) { ShowChange(type, false); }

    /// Null for a currency that the bar does not show.
    UICurrency* GetUICurrencyByType(CurrencyType type) const;
    Sprite GetSprite(CurrencyType type) const override;
    /// Null also while the counter is hidden, where icons would fly unseen.
    Transform* GetIconTransform(CurrencyType type) const override;

private:
    void ShowChange(CurrencyType type, bool increased);

    Template uiCurrencyPrefab;
    Ref<Transform> uiCurrenciesParent;
    std::vector<UICurrencySettings> uiCurrencyList;
};

}  // namespace zarv
