#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/enemies/core/enemy_power_preview.h"
#include "game/vocabulary/currency_amount.h"

namespace zarv {

/// One currency that an enemy drops.
struct DropUIWorld {
    Ref<Object> body;
    Ref<Image> icon;
    Ref<Text> text;

    void Describe(Fields& fields) { fields("body", body)("icon", icon)("text", text); }
};

/// The pooled view of a catch bar.
class EnemyUIPool : public RBehaviour {
public:
    void Describe(Fields& fields) override;

    /// As the player counts it, from 1.
    void SetLevel(int level);
    /// Whatever there is no row for is left out.
    void UpdateCurrencyUI(const std::vector<CurrencyAmount>& drops, const std::vector<CurrencyAmount>& questDrops);
    void UpdateHealthBar(float fill) { healthBarIcon->SetFillAmount(fill); }
    void SetPercentText(std::string text) { percentText->SetText(std::move(text)); }
    void InitializePowerPreview(bool active, float duration, EnemyReactionType reaction);
    void PowerPreviewActive() { powerPreview->Active(); }

    void CloseAll();
    void ShowHealth() { healthBody->SetActive(true); }
    /// The level, and either the drops or the sign that there are none.
    void ShowPrize(bool hasDrops);
    void HideCurrencies() { currencyBody->SetActive(false); }
    void ShowLowLevel(bool show) { lowLevelBody->SetActive(show); }

private:
    void ShowRow(std::size_t row, CurrencyType currency, std::string amount);

    Ref<Object> healthBody;
    Ref<Image> healthBarIcon;
    Ref<Text> percentText;
    Ref<Object> currencyBody;
    std::vector<DropUIWorld> currencyUIs;
    Ref<Object> levelBody;
    Ref<Text> levelText;
    Ref<Object> lowLevelBody;
    Ref<Text> lowLevelText;
    Ref<Object> noDropInfo;
    Ref<EnemyPowerPreview> powerPreview;
};

}  // namespace zarv
