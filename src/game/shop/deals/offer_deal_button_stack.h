#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "game/framework/r_behaviour.h"

namespace zarv {

class OfferDealButton;

/// The deals' slot holds one button, however many deals run: it shows each running deal's button in turn, a newly
/// opened one first, and a badge on it counts them. A button under a finger keeps its turn.
class OfferDealButtonStack : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnStart() override { Run(TakeTurns()); }

    /// The deal buttons that stand here now: those of the running deals, in the order they came.
    std::vector<Ref<OfferDealButton>> Buttons() const;
    /// The one shown, or none while no deal runs.
    Ref<OfferDealButton> Front() const { return front; }

private:
    Task<> TakeTurns();
    void Bring(Ref<OfferDealButton> button, const std::vector<Ref<OfferDealButton>>& buttons);

    Ref<Object> badge;
    Ref<Text> count;
    float turnSeconds = 4;

    Ref<OfferDealButton> front;
    std::vector<Ref<OfferDealButton>> seen;
    Tween pop;
};

}  // namespace zarv
