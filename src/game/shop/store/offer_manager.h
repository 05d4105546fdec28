#pragma once

#include <array>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/asset.h"
#include "game/app/levels/level_system.h"
#include "game/economy/stats/stat_manager.h"
#include "game/framework/r_behaviour.h"
#include "game/vocabulary/currency_type.h"
#include "game/vocabulary/offer_name.h"

namespace zarv {

class SpawnerSystem;
struct EnemyCollection;
struct EnemyConfigs;

/// One named amount that the shop and the rewarded prizes hand out.
struct Offer {
    OfferName offerName{};
    CurrencyType currencyType{};
    double amount = 0;
    bool isManualCalculate = false;
    float percentage = 1;
    Sprite offerSprite;
    std::string title;

    void Describe(Fields& fields) {
        fields("offerName", offerName)("currencyType", currencyType)("amount", amount)(
            "isManualCalculate", isManualCalculate)("percentage", percentage)("offerSprite", offerSprite)("title",
                                                                                                          title);
    }
};

struct ShopCurrencyPercentageData {
    OfferName offerName{};
    float percentage = 1;

    void Describe(Fields& fields) { fields("offerName", offerName)("percentage", percentage); }
};

/// The one set of offers.
struct OfferSO {
    std::vector<Offer> offerList;
    std::vector<ShopCurrencyPercentageData> shopCurrencyPercentageDataList;
    std::string jsonStr;

    void Describe(Fields& fields) {
        fields("offerList", offerList)("shopCurrencyPercentageDataList", shopCurrencyPercentageDataList)("jsonStr",
                                                                                                         jsonStr);
    }

    /// The base amounts of the eight rewarded offers that remote configuration drives.
    static constexpr std::array<std::pair<OfferName, double>, 8> OffersInitialValues{{
        {OfferName::BottlePurple_Rewarded, 3},
        {OfferName::BottleTurquoise_Rewarded, 3},
        {OfferName::BottleWhite_Rewarded, 3},
        {OfferName::EssenceGreen_Rewarded, 3},
        {OfferName::Bomb_Rewarded, 3},
        {OfferName::BottleRed_Rewarded, 6},
        {OfferName::EssencePurple_Rewarded, 1},
        {OfferName::EssenceRed_Rewarded, 2},
    }};

    /// The base amount of a rewarded offer that remote configuration drives; 0 for any other.
    static double GetOfferAmountByOfferName(OfferName name);
    void DeserializeJson(std::string text);
    /// For authoring: appends an offer, in the enumeration's order, for each name that the list lacks.
    void CreateAllOffer();
};

struct ShellBlueOfferSO {
    std::vector<double> shellBlueOfferList;

    void Describe(Fields& fields) { fields("shellBlueOfferList", shellBlueOfferList); }
};

/// The pearl offer of remote configuration.
struct CurrencyOfferRemote {
    int multiplier = 1;
    std::vector<double> offers;

    void Describe(Fields& fields) { fields("multiplier", multiplier)("offers", offers); }
};

/// Amounts that follow what the creature earns: an estimate of its income per minute at its level and stats, from
/// catching the level's prey with its cargo, catching speed and swimming speed, turned into every offer's amount.
class OfferManager : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("offerSo", offerSo)("shellBlueOfferSo", shellBlueOfferSo); }
    void Construct(StatManager& stats, ILevelSystem& levels);

    /// The shared offer, its amount brought up to date; null for a name that the offers lack.
    Offer* GetOffer(OfferName name);
    double GetCalculatedPearl() const;
    void CalculateBaseOffer();

private:
    Task<> Init();
    void CalculateIncomeOffers(CurrencyType currency, float multiplier);
    void CalculateShellBlueOffers();
    int Level() const;

    /// The offers whose amounts the rewarded prizes' calculator gives.
    static inline const std::set<OfferName> _remoteOffers{
        OfferName::Bomb_Rewarded,          OfferName::BottlePurple_Rewarded,
        OfferName::BottleRed_Rewarded,     OfferName::BottleTurquoise_Rewarded,
        OfferName::BottleWhite_Rewarded,   OfferName::EssenceGreen_Rewarded,
        OfferName::EssencePurple_Rewarded, OfferName::EssenceRed_Rewarded};

    Asset<OfferSO> offerSo;
    Asset<ShellBlueOfferSO> shellBlueOfferSo;
    std::vector<float> fishBoneOfferRatios;
    std::vector<float> rewardedOfferRatios;
    std::vector<float> deepBoneRewardedOfferRatios;
    std::vector<double> pearlOffers;
    int pearlOfferMultiplier = 1;
    std::vector<const EnemyConfigs*> enemies;
    double catchSpeed = 1;
    double moveSpeed = 1;
    double cargo = 1;
    double distance = 1;
    std::vector<const SpawnerSystem*> spawners;
    Ref<ILevelSystem> levelSystem;

    static constexpr std::array<double, 15> secondOfferMultipliers{5.0, 5.2, 5.1, 5.04, 5.03, 5.02, 5.0, 5.0,
                                                                   5.0, 5.0, 5.0, 5.0,  5.0,  5.0,  5.0};
    static constexpr std::array<double, 15> thirdOfferMultipliers{3.0, 3.02, 3.005, 3.009, 3.003, 3.0, 3.0, 3.0,
                                                                  3.0, 3.0,  3.0,   3.0,   3.0,   3.0, 3.0};
};

namespace OfferHelper {
/// The pack that the top-up proposes for a currency: 0 the smaller, 1 the larger, 2 the largest.
OfferName GetOfferName(CurrencyType currency, int index);
}  // namespace OfferHelper

}  // namespace zarv
