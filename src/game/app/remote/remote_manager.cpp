#include "game/app/remote/remote_manager.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "game/persistence/repositories/r_data_remote.h"

namespace zarv {

namespace {

std::vector<std::string> CommaSeparated(const std::string& text) {
    std::vector<std::string> entries;
    for (const std::string& entry : Split(text, ',')) {
        if (!entry.empty()) entries.emplace_back(Trim(entry));
    }
    return entries;
}

}  // namespace

void RemoteManager::Construct(RDataRemote& dataRemote) {
    RRemote::Initialize(dataRemote);
    *defaults = configured;
}

std::string RemoteManager::GetStringWithKey(Remotes key, const std::string& fallback) {
    return RRemote::GetRemote(key, fallback);
}

void RemoteManager::ReadJson(Remotes key, const std::string& fallback,
                             const std::function<void(const std::string&)>& read) {
    const std::string text = GetStringWithKey(key, fallback);
    if (IsBlank(text)) return;
    try {
        read(text);
    } catch (const JsonError& error) {
        Log::Warning("The remote value of {} is unreadable, so its default is used: {}", key, error.what());
        if (!IsBlank(fallback)) read(fallback);
    }
}

std::string RemoteManager::WellFormedJson(Remotes key, const std::string& fallback) {
    std::string accepted;
    ReadJson(key, fallback, [&accepted](const std::string& text) {
        ParseJson(text);
        accepted = text;
    });
    return accepted;
}

std::vector<float> RemoteManager::FloatList(Remotes key, const std::string& fallback) {
    std::vector<float> numbers;
    for (const std::string& entry : CommaSeparated(GetStringWithKey(key, fallback))) {
        if (const std::optional<float> number = ParseFloat(entry)) {
            numbers.push_back(*number);
        } else {
            Log::Warning("Failed to parse '{}' as float.", entry);
        }
    }
    return numbers;
}

std::vector<std::string> RemoteManager::TextList(Remotes key) {
    return CommaSeparated(GetStringWithKey(key, ""));
}

float RemoteManager::GetPlayerMovementFactor() {
    return RRemote::GetRemote<float>(Remotes::movement_factor, defaults->default_movement_factor);
}

std::string RemoteManager::GetPlayCamera() {
    return WellFormedJson(Remotes::cam_play, defaults->default_cam_play.text);
}

float RemoteManager::GetCrabCurrencyAmount() {
    return RRemote::GetRemote<float>(Remotes::crab_currency_amount, defaults->default_crab_currency_amount);
}

std::vector<std::string> RemoteManager::GetDeviceIdsIos() {
    return TextList(Remotes::cheat_device_ids);
}

float RemoteManager::GetEnemyEscapeSpeed() {
    return RRemote::GetRemote<float>(Remotes::enemy_escape_speed, defaults->default_enemy_escape_speed);
}

float RemoteManager::GetCamMaxFOV() {
    return RRemote::GetRemote<float>(Remotes::cam_max_fov, defaults->default_cam_max_fov);
}

float RemoteManager::GetCamMaxDistance() {
    return RRemote::GetRemote<float>(Remotes::cam_max_distance, defaults->default_cam_max_distance);
}

float RemoteManager::GetCamMinFOV() {
    return RRemote::GetRemote<float>(Remotes::cam_min_fov, defaults->default_cam_min_fov);
}

float RemoteManager::GetCamMinDistance() {
    return RRemote::GetRemote<float>(Remotes::cam_min_distance, defaults->default_cam_min_distance);
}

float RemoteManager::GetRewardedOfferTimer() {
    return RRemote::GetRemote<float>(Remotes::rewarded_offer_timer, defaults->default_rewarded_offer_timer);
}

std::vector<float> RemoteManager::GetFishBoneRewardedOfferMultiplierList() {
    return FloatList(Remotes::fishbone_rewarded_offer_multiplier_list,
                     defaults->default_fishbone_rewarded_offer_multiplier);
}

bool RemoteManager::GetSubscriptionActive() {
    return RRemote::GetRemote<bool>(Remotes::subscription_active_drd, defaults->default_subscription_active);
}

std::vector<float> RemoteManager::GetRewardedOfferMultipliersV124() {
    return FloatList(Remotes::rewarded_offer_multipliers_v124, defaults->default_rewarded_offer_multipliers_v124);
}

int RemoteManager::GetFirstRWOpenEatCount() {
    return RRemote::GetRemote<int>(Remotes::first_rw_open_fish_eat_count,
                                   defaults->default_first_rw_open_fish_eat_count);
}

float RemoteManager::GetFirstRWOpenTime() {
    return RRemote::GetRemote<float>(Remotes::first_rw_open_time_seconds, defaults->default_first_rw_open_time_seconds);
}

std::string RemoteManager::GetOfferDealsLoop() {
    return WellFormedJson(Remotes::offerdeals_loop, defaults->default_offerdeals_loop.text);
}

std::string RemoteManager::GetRuntimeEventData() {
    return WellFormedJson(Remotes::runtime_event_data_v151, "");
}

std::string RemoteManager::GetRuntimeEventSettingsData() {
    return WellFormedJson(Remotes::runtime_event_settings_v151, "");
}

bool RemoteManager::GetRewardedActive() {
    return RRemote::GetRemote<bool>(Remotes::rewarded_active, true);
}

bool RemoteManager::GetDailyUnlimitedRewarded() {
    return RRemote::GetRemote<bool>(Remotes::unlimited_rewarded, true);
}

int RemoteManager::GetDailyRewardedCount() {
    return RRemote::GetRemote<int>(Remotes::daily_rewarded_count, 5);
}

float RemoteManager::GetDailyRewardedTimer() {
    return RRemote::GetRemote<float>(Remotes::daily_rewarded_timer, defaults->default_daily_rewarded_timer);
}

int RemoteManager::GetRuntimeEventOpenLevel() {
    return RRemote::GetRemote<int>(Remotes::runtime_event_open_level, 5);
}

bool RemoteManager::GetConverterRWObjectActive() {
    return RRemote::GetRemote<bool>(Remotes::converter_rw_object_active, defaults->default_converter_rw_object_active);
}

float RemoteManager::GetMainProgressionByTime() {
    return RRemote::GetRemote<float>(Remotes::main_progression_by_time, defaults->default_main_progression_by_time);
}

std::string RemoteManager::GetMainProgressionByExp() {
    return GetStringWithKey(Remotes::main_progression_by_exp, defaults->default_main_progression_by_exp);
}

float RemoteManager::GetLiveEventProgressionByTime() {
    return RRemote::GetRemote<float>(Remotes::live_event_progression_by_time,
                                     defaults->default_live_event_progression_by_time);
}

std::vector<std::string> RemoteManager::GetDeviceIdsDrd() {
    return TextList(Remotes::cheat_device_ids_drd);
}

int RemoteManager::GetSubscriptionOpenLevel() {
    return RRemote::GetRemote<int>(Remotes::subscription_open_level, defaults->default_subscription_open_level);
}

int RemoteManager::GetShopOpenLevel() {
    return RRemote::GetRemote<int>(Remotes::shop_open_level, defaults->default_shop_open_level);
}

bool RemoteManager::GetHomeLineIndicatorActive() {
    return RRemote::GetRemote<bool>(Remotes::home_line_indicator, defaults->default_home_line_indicator);
}

float RemoteManager::GetStartWithPearlAmount() {
    return RRemote::GetRemote<float>(Remotes::start_with_pearl_amount, defaults->default_start_with_pearl_amount);
}

std::string RemoteManager::GetFarmLevelUpData() {
    return WellFormedJson(Remotes::farm_level_up_data, "");
}

int RemoteManager::GetHealthBarOpenLevel() {
    return RRemote::GetRemote<int>(Remotes::healthbar_open_level, 3);
}

int RemoteManager::GetStatButtonOpenLevel() {
    return RRemote::GetRemote<int>(Remotes::stat_button_open_level, 2);
}

int RemoteManager::GetCurrencyButtonOpenLevel() {
    return RRemote::GetRemote<int>(Remotes::currency_button_open_level, 3);
}

int RemoteManager::GetShellBlueBarOpenLevel() {
    return RRemote::GetRemote<int>(Remotes::shellblue_bar_open_level, 2);
}

bool RemoteManager::GetLevel2DivoziCinematicSequenceActivation() {
    return RRemote::GetRemote<bool>(Remotes::level2_divozi_cinematic_sequence_activation,
                                    defaults->default_level2_divozi_cinematic_sequence_activation);
}

float RemoteManager::GetMarketCostMultiplier() {
    return RRemote::GetRemote<float>(Remotes::player_market_cost_multiplier, 1);
}

bool RemoteManager::GetLinearQuestEnabled() {
    return RRemote::GetRemote<bool>(Remotes::linear_quest_enabled, false);
}

std::string RemoteManager::GetLinearQuestData() {
    return WellFormedJson(Remotes::linear_quest_data, "");
}

bool RemoteManager::GetLQuestRewardedDisabled() {
    return RRemote::GetRemote<bool>(Remotes::linear_quest_rewarded_disabled, defaults->default_lquest_rewarded_enabled);
}

bool RemoteManager::GetAbyssAlternativePositionEnabled() {
    return RRemote::GetRemote<bool>(Remotes::abyss_alternative_position_enabled, true);
}

std::string RemoteManager::GetRequiredExperienceData() {
    return WellFormedJson(Remotes::required_experience_data, "");
}

std::string RemoteManager::GetPlayerUpgradeCatcingSpeed() {
    return GetStringWithKey(Remotes::player_upgrade_cathing_speed, "");
}

std::string RemoteManager::GetPlayerUpgradeHp() {
    return GetStringWithKey(Remotes::player_upgrade_hp, "");
}

std::string RemoteManager::GetPlayerUpgradeStomachCapacity() {
    return GetStringWithKey(Remotes::player_upgrade_stomach_capacity, "");
}

std::string RemoteManager::GetPlayerUpgradeSwimSpeed() {
    return GetStringWithKey(Remotes::player_upgrade_swim_speed, "");
}

std::string RemoteManager::GetPlayerUpgradeTentacleCount() {
    return GetStringWithKey(Remotes::player_upgrade_tentacle_count, "");
}

std::string RemoteManager::GetPlayerUpgradeTentacleLength() {
    return GetStringWithKey(Remotes::player_upgrade_tentacle_length, "");
}

int RemoteManager::GetBaseSubscriptionOpenLevel() {
    return RRemote::GetRemote<int>(Remotes::base_subscription_open_level, defaults->default_subscription_open_level);
}

std::string RemoteManager::GetLinearQuestCompletedReward() {
    return WellFormedJson(Remotes::linear_quest_completed_reward, "");
}

bool RemoteManager::GetOfflineNotificationEnabled() {
    return RRemote::GetRemote<bool>(Remotes::offline_notification_enabled, defaults->default_notification_enabled);
}

int RemoteManager::GetLinearQuestInfoOpenLevel() {
    return RRemote::GetRemote<int>(Remotes::linear_quest_info_open_level,
                                   defaults->default_linear_quest_info_open_level);
}

std::string RemoteManager::GetEnergyShopCurrencyAmount() {
    return WellFormedJson(Remotes::energy_shop_currency_amount, "");
}

std::string RemoteManager::GetEnergyShopPercentageAmount() {
    return WellFormedJson(Remotes::energy_shop_percentage_amount, "");
}

bool RemoteManager::GetCrabClawsAttackCoralSea() {
    return RRemote::GetRemote<bool>(Remotes::crab_claws_attack_coralsea, false);
}

std::vector<float> RemoteManager::GetDeepBoneRewardedOfferMultipliers() {
    return FloatList(Remotes::deepbone_rewarded_offer_multipliers, "1,1");
}

std::vector<float> RemoteManager::GetWhiteBottleOfferRemote() {
    return FloatList(Remotes::white_bottle_offer_multipliers, defaults->default_white_bottle_offer);
}

std::vector<float> RemoteManager::GetRedBottleOfferRemote() {
    return FloatList(Remotes::red_bottle_offer_multipliers, defaults->default_red_bottle_offer);
}

std::vector<float> RemoteManager::GetTurquoiseBottleOfferRemote() {
    return FloatList(Remotes::turquoise_bottle_offer_multipliers, defaults->default_turquoise_bottle_offer);
}

std::vector<float> RemoteManager::GetPurpleBottleOfferRemote() {
    return FloatList(Remotes::purple_bottle_offer_multipliers, defaults->default_purple_bottle_offer);
}

std::vector<float> RemoteManager::GetPurpleEssenceOfferRemote() {
    return FloatList(Remotes::purple_essence_offer_multipliers, defaults->default_purple_essence_offer);
}

std::vector<float> RemoteManager::GetRedEssenceOfferRemote() {
    return FloatList(Remotes::red_essence_offer_multipliers, defaults->default_red_essence_offer);
}

std::vector<float> RemoteManager::GetGreenEssenceOfferRemote() {
    return FloatList(Remotes::green_essence_offer_multipliers, defaults->default_green_essence_offer);
}

std::vector<float> RemoteManager::GetBombOfferRemote() {
    return FloatList(Remotes::bomb_offer_multipliers, defaults->default_bomb_offer);
}

bool RemoteManager::GetEnvironmentEnabled() {
    return RRemote::GetRemote<bool>(Remotes::environment_enabled, defaults->default_environment_enabled);
}

std::string RemoteManager::GetQuestSettingsData() {
    return WellFormedJson(Remotes::quest_settings_data_v1_12_0, defaults->default_quest_settings_data_v1_12_0.text);
}

Tutorialv2Remote RemoteManager::GetTutorialv2Remote() {
    return Parsed<Tutorialv2Remote>(Remotes::tutorialv2, defaults->tutorialv2.text).value_or(Tutorialv2Remote{});
}

}  // namespace zarv
