#pragma once

#include <array>
#include <vector>

#include "game/framework/r_behaviour.h"
#include "game/shop/store/offer_manager.h"
#include "game/shop/store/rewarded_offer_amounts.h"

namespace zarv {

/// The amounts of the bottle, essence and bomb offers of the timed prize: the offer's base amount times the factor of
/// the player's level in a remote list.
class CurrencyOfferCalculator : public RBehaviour, public IRewardedOfferAmounts {
public:
    void OnCreate() override;
    void OnDestroy() override;

    double GetCalculatedOfferByType(OfferName name, int level) const override;
    /// `base` times entry `level` of `factors`, the last one past its end; -1 for an empty list.
    static double CalculatedAmount(double base, const std::vector<float>& factors, int level);

private:
    Task<> ReadRemote();

    struct Row {
        OfferName offer;
        std::vector<float> (*read)();
    };
    static const std::array<Row, 8> kRows;

    std::array<std::vector<float>, 8> multipliers;
};

}  // namespace zarv
