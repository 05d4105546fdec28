/*
 * Turns a short content entry into the full fields of an enemy's cost and pay. The entry picks a
 * level's base values and a build's factors from the balance table, and each result is the product
 * of the two. Whole-number results are at least 1, while the catch duration stays fractional.
 */
#include "game/enemies/core/special_config.h"

#include <nlohmann/json.hpp>

#include "engine/scene/asset.h"

namespace zarv {

namespace {

/// A level's values, or a build's factors for them.
struct PreyValues {
    double seconds = 1;
    double fishbone = 1;
    double experience = 1;
    double room = 1;

    void Describe(Fields& fields) {
        fields("seconds", seconds)("fishbone", fishbone)("experience", experience)("room", room);
    }
};

struct PreyBalance {
    std::vector<PreyValues> levels;
    std::map<std::string, PreyValues> builds;

    void Describe(Fields& fields) { fields("levels", levels)("builds", builds); }
};

// Halves round away from zero, so 2.5 gives 3, while 0.4 would round to 0 and is raised to 1.
int AtLeastOne(double value) {
    return std::max(1, static_cast<int>(std::lround(value)));
}

}  // namespace

void SpecialConfig::Describe(Fields& fields) {
    fields("caughtDuration", caughtDuration)("dropList", dropList)("expValue", expValue);
    fields("capacityValue", capacityValue);
}

void SpecialConfig::ExpandShorthand(const Json& brief, Json& full) {
    const auto balance = Asset<PreyBalance>::Load("enemies/balance");
    const auto level = brief.at(0).get<std::size_t>();
    const auto build = balance->builds.find(brief.at(1).get<std::string>());
    // Both lookups are tested before either is used, so an unknown level or build stops with the
    // entry quoted in the error.
    if (level >= balance->levels.size() || build == balance->builds.end()) {
        throw FormatError(fmt::format("enemies/balance has no values for {}", brief.dump()));
    }
    const PreyValues& base = balance->levels[level];
    const PreyValues& factor = build->second;

    Json drops = brief.at(2);
    // The row's income is paid in fish bones unless the kind names its sea's own currency.
    const std::string currency = brief.size() > 3 ? brief.at(3).get<std::string>() : "c_fishbone";
    // A base of 20 and a factor of 1.5 pay 30.
    const Json fishbone = {{"currencyType", currency}, {"currencyValue", AtLeastOne(base.fishbone * factor.fishbone)}};
    // The income goes in front, ahead of the entry's own drops.
    drops.insert(drops.begin(), fishbone);
    full = {{"caughtDuration", base.seconds * factor.seconds},
            {"dropList", drops},
            {"expValue", AtLeastOne(base.experience * factor.experience)},
            {"capacityValue", AtLeastOne(base.room * factor.room)}};
}

}  // namespace zarv
