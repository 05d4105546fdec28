/*
 * Works out how much of each currency the shop's offers give, so that amounts follow the player's
 * level and stats. Init waits for the levels, loads the remote percentages and factors, gathers
 * the spawners and makes the first calculation; stat and level changes then repeat it.
 * CalculateBaseOffer simulates hunting income for two bone currencies, uses a table for blue
 * shells and writes the results into the shared offer list. GetOffer reads that list by name and
 * refreshes the pearl and remotely calculated amounts as it does so.
 */
#include "game/shop/store/offer_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "game/app/events/economy_events.h"
#include "game/app/events/player_events.h"
#include "game/app/events/upgrade_events.h"
#include "game/app/remote/remote_manager.h"
#include "game/economy/experience/experience_manager.h"
#include "game/enemies/core/enemy_collection.h"
#include "game/enemies/spawning/spawner_system.h"
#include "game/shop/store/rewarded_offer_amounts.h"

namespace zarv {

namespace {

/// Entry `index` of the list, held to its ends; nothing for an empty list.
template <class T>
std::optional<double> Clamped(const std::vector<T>& list, int index) {
    // The empty case must leave first, since std::clamp would otherwise get an upper bound of -1.
    // With five entries, index 8 reads entry 4 and index -1 reads entry 0, so a level beyond the
    // list keeps using its last value.
    if (list.empty()) return std::nullopt;
    return double(list[std::size_t(std::clamp(index, 0, int(list.size()) - 1))]);
}

template <std::size_t N>
double Clamped(const std::array<double, N>& list, int index) {
    return list[std::size_t(std::clamp(index, 0, int(N) - 1))];
}

}  // namespace

// An offer without an initial value yields 0, which a caller cannot tell from a stored 0.
double OfferSO::GetOfferAmountByOfferName(OfferName name) {
    const auto found = std::ranges::find(OffersInitialValues, name, &std::pair<OfferName, double>::first);
    return found == OffersInitialValues.end() ? 0 : found->second;
}

// Empty text falls back to jsonStr, and if that is empty too nothing changes. Percentages reach
// the offers after the whole text has been read, so a reading error leaves them as they were.
// Entries that name no offer in the list are ignored.
void OfferSO::DeserializeJson(std::string text) {
    if (text.empty()) text = jsonStr;
    if (text.empty()) return;
    try {
        FillFromJson(text, shopCurrencyPercentageDataList);
    } catch (const std::exception& error) {
        Log::Warning("The energy offers' percentages are unreadable, so the shipped ones are kept: {}", error.what());
        return;
    }
    for (const ShopCurrencyPercentageData& entry : shopCurrencyPercentageDataList) {
        for (Offer& offer : offerList) {
            if (offer.offerName == entry.offerName) offer.percentage = entry.percentage;
        }
    }
}

// Adds just the names that are absent, so existing offers keep their settings and a second call
// adds nothing.
void OfferSO::CreateAllOffer() {
    for (const OfferName name : EnumValues<OfferName>()) {
        if (std::ranges::find(offerList, name, &Offer::offerName) == offerList.end())
            offerList.push_back({.offerName = name, .percentage = 1});
    }
}

void OfferManager::Construct(StatManager&, ILevelSystem& levels) {
    levelSystem = levels;
    Run(Init());
}

int OfferManager::Level() const {
    return ExperienceManager::GetCurrentLevel();
}

// The remote values and the spawners must be in place before the closing CalculateBaseOffer, which
// uses both. Without remote pearl data the pearl list and multiplier keep the values they had.
Task<> OfferManager::Init() {
    while (!LevelSystem::IsAllLevelLoaded()) co_await NextFrame();
    if (offerSo) offerSo->DeserializeJson(RemoteManager::GetEnergyShopPercentageAmount());
    fishBoneOfferRatios = RemoteManager::GetFishBoneRewardedOfferMultiplierList();
    rewardedOfferRatios = RemoteManager::GetRewardedOfferMultipliersV124();
    deepBoneRewardedOfferRatios = RemoteManager::GetDeepBoneRewardedOfferMultipliers();
    if (const auto pearls = RemoteManager::GetPearlOfferRemote<CurrencyOfferRemote>()) {
        pearlOffers = pearls->offers;
        pearlOfferMultiplier = pearls->multiplier;
    }
    EventManager::Upgrade::OnStatUpdated.Add(this, [this](StatName) { CalculateBaseOffer(); });
    EventManager::Player::OnLevelIncreased.Add(this, &OfferManager::CalculateBaseOffer);
    // Inactive spawners are included, so a part of a level that is switched off still counts. The
    // list is filled once here and the later calculations reuse it.
    for (const int levelNo : {1, 2}) {
        const LevelProp* level = levelSystem->GetLevel(levelNo);
        if (!level || !level->levelGo) continue;
        for (const SpawnerSystem* spawner : level->levelGo->FindAllInChildren<SpawnerSystem>(Search::IncludeInactive))
            spawners.push_back(spawner);
    }
    CalculateBaseOffer();
}

// Enemies, stats and distance are refreshed first because the income simulation reads them from
// the fields.
void OfferManager::CalculateBaseOffer() {
    enemies = EnemyExtensions::GetEnemyCollection()->GetEnemiesByLevel(Level());
    catchSpeed = StatManager::GetStatByName(StatName::CatchingSpeed).Value();
    moveSpeed = StatManager::GetStatByName(StatName::MoveSpeed).Value();
    cargo = StatManager::GetStatByName(StatName::CargoCapacity).Value();
    distance = 1;
    CalculateIncomeOffers(CurrencyType::c_fishbone, 20.f);
    CalculateIncomeOffers(CurrencyType::c_deep_bone, ExperienceManager::GetShowingLevel() == 7 ? 3.5f : 20.f);
    CalculateShellBlueOffers();
    if (offerSo) {
        for (Offer& offer : offerSo->offerList) {
            // Runs after the calculators so that a manual offer ends with its percentage as the
            // plain amount, whatever they wrote before.
            if (offer.isManualCalculate) offer.amount = offer.percentage;
        }
    }
    // Raised last, so that listeners find the finished amounts.
    EventManager::Economy::OnReloadedOffer.Invoke();
}

// Simulates catching every spawned enemy that drops the currency, with trips home when the cargo
// is full, and turns the income per minute into offer amounts. Take cargo 10, three catches of
// load 4 and value 2, 5 seconds each, and 0.5 seconds each way. Two catches fit in 10 seconds; the
// third would make 12, so a trip adds 1 second and the catch 5. That is 6 in 16 seconds, or 22.5 a
// minute, and with multiplier 20 the base is 685.
void OfferManager::CalculateIncomeOffers(CurrencyType currency, float multiplier) {
    int load = 0;
    double time = 0;
    double value = 0;
    for (const EnemyConfigs* enemy : enemies) {
        int count = 0;
        for (const SpawnerSystem* spawner : spawners) {
            if (spawner->GetEnemyType() == enemy->enemyType) count += spawner->MaxCount();
        }
        const auto& drops = enemy->specialConfigs.dropList;
        const auto drop = std::ranges::find(drops, currency, &CurrencyAmount::currencyType);
        // Enemies without this drop, or without a spawner, take up neither time nor cargo.
        if (drop == drops.end() || count < 1) continue;
        const int capacity = enemy->specialConfigs.capacityValue;
        // A caught duration of 2 at catch speed 8 gives 4 seconds, unless the enemy's minimum is
        // longer. Distance 1 at move speed 2 adds 1 second for the way there and back.
        const double catchTime =
            std::max(double(enemy->specialConfigs.caughtDuration) * 16 / catchSpeed, double(enemy->minCatchDuration)) +
            2 * distance / moveSpeed;
        for (int catchNo = 0; catchNo < count; ++catchNo) {
            // The load carries over from one kind of enemy to the next, so a trip can mix them.
            load += capacity;
            if (cargo >= load) {
                time += catchTime;
                value += drop->currencyValue;
                continue;
            }
            // Home to sell, and out again.
            time = distance / moveSpeed + (time + distance / moveSpeed);
            // After the trip the hold is empty and the same catch is tried again. One that exceeds
            // the whole cargo brings no value, but its trip has already been counted.
            if (cargo >= capacity) {
                load = capacity;
                time += catchTime;
                value += drop->currencyValue;
            } else {
                load = 0;
            }
        }
    }
    double perMinute = value / (time / 60);
    // With nothing to catch the division is 0 by 0, so a rate of 1 stands in; with multiplier 20
    // that gives a base of 44.
    if (time == 0 || std::isnan(perMinute)) perMinute = 1;
    const double base = std::floor((perMinute + 0.5) * double(multiplier) * double(1.49f));
    if (!offerSo) return;
    for (Offer& offer : offerSo->offerList) {
        if (offer.currencyType != currency) continue;
        // The fishbone rewarded offer uses two level factors and no percentage, the deep bone one
        // uses its percentage and one factor, and the rest just their percentage: base 44 at 0.5
        // gives 22.
        if (offer.offerName == OfferName::FishBone_Rewarded) {
            // An empty list of factors leaves the amount as it was.
            const auto fishBone = Clamped(fishBoneOfferRatios, Level());
            const auto rewarded = Clamped(rewardedOfferRatios, Level());
            if (fishBone && rewarded) offer.amount = base * *fishBone * *rewarded;
        } else if (offer.offerName == OfferName::DeepBone_Rewarded) {
            if (const auto deep = Clamped(deepBoneRewardedOfferRatios, Level()))
                offer.amount = base * double(offer.percentage) * *deep;
        } else {
            offer.amount = base * double(offer.percentage);
        }
    }
}

// The 100 and 250 offers have their own multipliers by level; the other blue shell offers take the
// table value times their percentage. For 30 shells and multipliers of 2.5 and 2, the second offer
// gives 75 and the third 150, while a percentage of 0.5 gives 15.
void OfferManager::CalculateShellBlueOffers() {
    if (!shellBlueOfferSo || shellBlueOfferSo->shellBlueOfferList.empty() || !offerSo) return;
    const std::vector<double>& table = shellBlueOfferSo->shellBlueOfferList;
    const int index = std::clamp(Level(), 0, int(table.size()) - 1);
    const double shells = table[std::size_t(index)];
    // These point into the offer list, which must not grow or shrink before the last loop compares
    // addresses with them.
    Offer* second = nullptr;
    Offer* third = nullptr;
    for (Offer& offer : offerSo->offerList) {
        if (offer.currencyType != CurrencyType::c_shell_blue) continue;
        if (!second && offer.offerName == OfferName::ShellBlue_100) {
            second = &offer;
        } else if (!third && offer.offerName == OfferName::ShellBlue_250) {
            third = &offer;
        }
    }
    if (second) {
        // The third amount is built on the second's rounded one, so the second has to be set
        // first. With the default rounding mode a half goes to the even number, so 2.5 becomes 2.
        second->amount = std::nearbyint(shells * Clamped(secondOfferMultipliers, index));
        if (third) third->amount = std::nearbyint(Clamped(thirdOfferMultipliers, index) * second->amount);
    }
    for (Offer& offer : offerSo->offerList) {
        if (offer.currencyType == CurrencyType::c_shell_blue && &offer != second && &offer != third)
            offer.amount = shells * double(offer.percentage);
    }
}

// Returns a pointer into the list itself, or null when the offer is absent, and may change the
// amount on the way. Callers should not keep the pointer across a change to the list.
Offer* OfferManager::GetOffer(OfferName name) {
    if (!offerSo) return nullptr;
    const auto found = std::ranges::find(offerSo->offerList, name, &Offer::offerName);
    if (found == offerSo->offerList.end()) return nullptr;
    if (name == OfferName::Pearl_Rewarded) {
        // A level entry of 40 and a multiplier of 1.5 give 60; an empty list leaves the stored
        // amount alone.
        if (const auto pearls = Clamped(pearlOffers, Level())) found->amount = *pearls * pearlOfferMultiplier;
    }
    // The eight rewarded offers of bottles, essences and bombs take their amounts from the rewarded prizes' own
    // calculator; without one, or for a level that it has no amount for, they keep the amounts of the offers.
    const IRewardedOfferAmounts* amounts = IRewardedOfferAmounts::instance->Get();
    if (amounts && _remoteOffers.contains(name)) {
        const double calculated = amounts->GetCalculatedOfferByType(name, Level());
        // A calculated 0 is a real amount and replaces the old one, while -1 leaves it in place.
        if (calculated > -1) found->amount = calculated;
    }
    return &*found;
}

// Uses the same formula as GetOffer but changes no offer, and an empty list gives 0.
double OfferManager::GetCalculatedPearl() const {
    return Clamped(pearlOffers, Level()).value_or(0) * pearlOfferMultiplier;
}

// Maps a currency and a position in its row to an offer: c_fishbone at 1 gives FishBone_100. A
// currency without a row, a position outside 0 to 2 or an empty place, such as c_bomb at 2, gives
// FishBone_Rewarded, so callers cannot tell a miss from that offer.
OfferName OfferHelper::GetOfferName(CurrencyType currency, int index) {
    struct Row {
        CurrencyType currency;
        std::array<std::optional<OfferName>, 3> offers;
    };
    using enum OfferName;
    static const std::array<Row, 14> OfferMappings{{
        {CurrencyType::c_fishbone, {FishBone_25, FishBone_100, FishBone_250}},
        {CurrencyType::c_shell_blue, {ShellBlue_25, ShellBlue_100, ShellBlue_250}},
        {CurrencyType::c_shell_green, {ShellGreen_100, ShellGreen_500, std::nullopt}},
        {CurrencyType::c_shell_purple, {ShellPurple_100, ShellPurple_500, std::nullopt}},
        {CurrencyType::c_bottle_red, {BottleRed_100, BottleRed_500, std::nullopt}},
        {CurrencyType::c_bottle_purple, {BottlePurple_100, BottlePurple_500, std::nullopt}},
        {CurrencyType::c_bottle_white, {BottleWhite_100, BottleWhite_500, std::nullopt}},
        {CurrencyType::c_bottle_turquoise, {BottleTurquoise_100, BottleTurquoise_500, std::nullopt}},
        {CurrencyType::c_esnc_green, {EssenceGreen_100, EssenceGreen_500, std::nullopt}},
        {CurrencyType::c_esnc_red, {EssenceRed_100, EssenceRed_500, std::nullopt}},
        {CurrencyType::c_esnc_purple, {EssencePurple_100, EssencePurple_500, std::nullopt}},
        {CurrencyType::c_deep_bone, {DeepBone_100, DeepBone_500, std::nullopt}},
        {CurrencyType::c_bomb, {Bomb_100, Bomb_500, std::nullopt}},
        {CurrencyType::c_sharktooth, {SharkTooth_100, SharkTooth_500, std::nullopt}},
    }};
    for (const Row& row : OfferMappings) {
        // The range test has to come before the subscript, because a negative index would turn
        // into a huge std::size_t.
        if (row.currency == currency && index >= 0 && index < 3 && row.offers[std::size_t(index)])
            return *row.offers[std::size_t(index)];
    }
    return FishBone_Rewarded;
}

}  // namespace zarv
