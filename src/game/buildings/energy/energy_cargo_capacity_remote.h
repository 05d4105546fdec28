#pragma once

#include <string>
#include <vector>

#include "engine/core/fields.h"

namespace zarv {

/// The energy ad reward's settings, which travel in the energy store's remote record.
struct AdRewardRemote {
    bool isActive = false;
    int dailyAdLimit = 0;
    float hoursToReset = 0;
    /// Energy units a video gives; it may have decimals, which are cut only when it is paid.
    double rewardAmount = 0;

    void Describe(Fields& fields) {
        fields("isActive", isActive)("dailyAdLimit", dailyAdLimit)("hoursToReset", hoursToReset);
        fields("rewardAmount", rewardAmount);
    }
};

/// How the energy store at the base is tuned, and whether it runs at all.
struct EnergyCargoCapacityRemote {
    std::string version;
    std::string description;
    bool isActive = false;
    bool canGathererBotUseEnergy = false;
    bool canHunterBotUseEnergy = false;
    int initialAmount = 0;
    int maxEnergy = 0;
    AdRewardRemote adReward;
    /// As the player sees levels, from 1.
    int requirementLevel = 0;
    /// The share of that level's experience that must be reached too.
    float requirementExperienceRatio = 0;
    /// The maximum divided by this is gained at each cycle.
    float energyGainRateFactor = 1;
    /// The cell's size as a multiple of the cargo capacity, by the player's level from 0.
    std::vector<float> multiplierCoefficients;
    float energyGenerationInterval = 0;

    void Describe(Fields& fields) {
        fields("version", version)("description", description)("isActive", isActive);
        fields("canGathererBotUseEnergy", canGathererBotUseEnergy)("canHunterBotUseEnergy", canHunterBotUseEnergy);
        fields("initialAmount", initialAmount)("maxEnergy", maxEnergy)("adReward", adReward);
        fields("requirementLevel", requirementLevel)("requirementExperienceRatio", requirementExperienceRatio);
        fields("energyGainRateFactor", energyGainRateFactor)("multiplierCoefficients", multiplierCoefficients);
        fields("energyGenerationInterval", energyGenerationInterval);
    }
};

}  // namespace zarv
