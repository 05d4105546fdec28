#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/framework/r_behaviour.h"
#include "game/vocabulary/currency_type.h"

namespace zarv {

class MilestoneController;

/// How much of the event's currency the player owns, on the event's track; the steps follow it.
class MilestoneEventCurrencyController : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("currencyLayout", currencyLayout)("currencyIcon", currencyIcon); }
    void Init(CurrencyType currency, MilestoneController& track);
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();

    Ref<Text> currencyLayout;
    Ref<Image> currencyIcon;
    CurrencyType currencyType = CurrencyType::All;
    Ref<MilestoneController> milestoneController;
};

}  // namespace zarv
