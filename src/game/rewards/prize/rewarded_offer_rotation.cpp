/*
 * Builds the timed prize's turn order from the authored level list and picks from it. The rotation
 * keeps pointers into the asset's list together with one position: Update appends, Remove drops,
 * CreateOffer hands out a level and steps on, and MakeOfferPrior moves one to the position.
 * Because the pointers refer to the list's own elements, that list must not change while a
 * rotation uses it.
 */
#include "game/rewards/prize/rewarded_offer_rotation.h"

#include <algorithm>

namespace zarv {

void RewardedOfferLevelSO::AddAllRewarded() {
    levelList.clear();
    for (const OfferName name : EnumValues<OfferName>()) {
        if (EnumName(name).find("Rewarded") != std::string::npos) levelList.push_back({.offerName = name});
    }
}

const RewardedOfferLevel* RewardedOfferLevelSO::Find(OfferName name) const {
    const auto found = std::ranges::find(levelList, name, &RewardedOfferLevel::offerName);
    return found == levelList.end() ? nullptr : &*found;
}

OfferName GetOfferNameByCurrency(CurrencyType currency) {
    using enum OfferName;
    switch (currency) {
        case CurrencyType::c_pearl: return Pearl_Rewarded;
        case CurrencyType::c_shell_blue: return ShellBlue_Rewarded;
        case CurrencyType::c_bottle_purple: return BottlePurple_Rewarded;
        case CurrencyType::c_bottle_turquoise: return BottleTurquoise_Rewarded;
        case CurrencyType::c_bottle_white: return BottleWhite_Rewarded;
        case CurrencyType::c_bottle_red: return BottleRed_Rewarded;
        case CurrencyType::c_deep_bone: return DeepBone_Rewarded;
        case CurrencyType::c_esnc_green: return EssenceGreen_Rewarded;
        case CurrencyType::c_esnc_red: return EssenceRed_Rewarded;
        case CurrencyType::c_esnc_purple: return EssencePurple_Rewarded;
        case CurrencyType::c_bomb: return Bomb_Rewarded;
        case CurrencyType::energy_cargocapacity: return Energy_CargoCapacity_Rewarded;
        default: return FishBone_Rewarded;
    }
}

void RewardedOfferRotation::Update(const RewardedOfferLevelSO& asset, int level) {
    for (const RewardedOfferLevel& candidate : asset.levelList) {
        // Records are compared by address, not by name, so two levels of one offer can both be in,
        // while a repeated call adds nothing twice.
        if (candidate.level <= level && std::ranges::find(_offers, &candidate) == _offers.end())
            _offers.push_back(&candidate);
    }
}

void RewardedOfferRotation::Remove(const std::vector<OfferName>& names) {
    std::erase_if(_offers, [&](const RewardedOfferLevel* offer) {
        return std::ranges::find(names, offer->offerName) != names.end();
    });
}

const RewardedOfferLevel* RewardedOfferRotation::CreateOffer(const std::vector<OfferName>& needed) {
    const int count = int(_offers.size());
    // Remove leaves the position alone, so it can lie past the end here; the turn then restarts at
    // 0. An empty rotation skips the loop, and with it the division by a zero count.
    if (_currentOfferIndex >= count || _currentOfferIndex < 0) _currentOfferIndex = 0;
    for (int looked = 0; looked < count; ++looked) {
        const RewardedOfferLevel* candidate = _offers[std::size_t(_currentOfferIndex)];
        _currentOfferIndex = (_currentOfferIndex + 1) % count;
        if (!candidate->showWhenNeeded || std::ranges::find(needed, candidate->offerName) != needed.end())
            return candidate;
    }
    return nullptr;
}

void RewardedOfferRotation::MakeOfferPrior(OfferName name) {
    const auto found = std::ranges::find(_offers, name, &RewardedOfferLevel::offerName);
    if (found == _offers.end() || name == OfferName::Pearl_Rewarded) return;
    const int at = int(found - _offers.begin());
    if (at == _currentOfferIndex) return;
    const RewardedOfferLevel* offer = *found;
    _offers.erase(found);
    // With A B C D, position 3 and B asked for, erasing B shifts D to 2, the position follows, and
    // the insert gives A C B D: B is next and D keeps its turn after it.
    if (at < _currentOfferIndex) --_currentOfferIndex;
    _currentOfferIndex = std::clamp(_currentOfferIndex, 0, int(_offers.size()));
    _offers.insert(_offers.begin() + _currentOfferIndex, offer);
}

}  // namespace zarv
