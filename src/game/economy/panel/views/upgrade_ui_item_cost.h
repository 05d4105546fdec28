#pragma once

#include "engine/ui/text.h"
#include "game/framework/r_behaviour.h"
#include "game/vocabulary/currency_type.h"

namespace zarv {

/// One line of a price: the currency's picture and the amount, in a colour that says whether the player has it.
class UpgradeUIItemCost : public RBehaviour {
public:
    void Describe(Fields& fields) override;

    void LoadCost(CurrencyType code, double cost);
    void SetAsEnough() { costText->SetColor(enoughColor); }
    void SetAsNotEnough() { costText->SetColor(notEnoughColor); }

private:
    Ref<Text> costText;
    Color notEnoughColor{1, 0, 0, 1};
    Color enoughColor = kWhite;
};

}  // namespace zarv
