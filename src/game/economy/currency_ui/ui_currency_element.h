#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/framework/r_behaviour.h"
#include "game/vocabulary/currency_amount.h"

namespace zarv {

/// One line of a price.
class UICurrencyElement : public RBehaviour {
public:
    void Describe(Fields& fields) override;

    void SetCurrency(const CurrencyAmount& cost);
    void SetAsEnough() { amount->SetColor(enoughColor); }
    void SetAsNotEnough() { amount->SetColor(notEnoughColor); }

    /// Without one, the currency's picture goes into the text.
    Ref<Image> icon;
    Ref<Text> amount;

private:
    Color enoughColor = kWhite;
    Color notEnoughColor{1, 0, 0, 1};
};

/// A counter that stands in the world.
class UICurrencyElementSprite : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("icon", icon)("txtAmount", txtAmount); }

    void SetIcon(const Sprite& sprite) { icon->SetSprite(sprite); }
    void SetAmount(double amount);
    void AddAmount(double amount) { SetAmount(currentAmount + amount); }

private:
    Ref<SpriteRenderer> icon;
    Ref<Text> txtAmount;
    double currentAmount = 0;
};

}  // namespace zarv
