/*
 * Turns remote values into ones the game can use: a getter asks RRemote with a fallback, and the
 * answer is then checked according to its kind. A number must lie in its Span or the default
 * replaces it, JSON must parse or the default text is tried, and failing entries of a number list
 * are left out one by one. An upgrade table is dropped whole for a single bad level, while flags
 * and plain texts pass unchecked. Construct has to run first, because it hands RRemote its data
 * and fills the shared defaults. Two static sets remember what was refused, so repeated reads do
 * not repeat their warnings.
 */
#include "game/app/remote/remote_manager.h"

#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "game/app/services/csv_converter.h"
#include "game/persistence/repositories/r_data_remote.h"

namespace zarv {

namespace {

/// The values of a key with which the game stays playable and on screen. Outside them its default holds.
struct Span {
    double lowest;
    double highest;

    // Both ends belong to the range: with {0, 1000} the values 0 and 1000 pass, while -1, 1001,
    // NaN and either infinity are refused.
    bool Holds(double value) const { return std::isfinite(value) && value >= lowest && value <= highest; }
};

// 604800 seconds, the longest time that a remote timer or interval may ask for.
constexpr double kWeekSeconds = 7 * 24 * 3600;
constexpr double kManyLevels = 1000;
constexpr double kHugeAmount = 1e12;

constexpr Span kCameraFov{20, 120};
/// The camera's far plane lies at 100, so from farther away the sea would be out of sight.
constexpr Span kCameraDistance{3, 60};
// The lower end lies above zero, so a remote factor of 0 or less is refused and the default factor
// is used.
constexpr Span kSpeedFactor{0.1, 100};
constexpr Span kEscapeSpeed{0, 50};
constexpr Span kWaitSeconds{0, kWeekSeconds};
// Starts at 1 where kWaitSeconds starts at 0, so a remote value can shorten the two progression
// intervals but cannot bring them to zero.
constexpr Span kReportSeconds{1, kWeekSeconds};
constexpr Span kOpenLevel{0, kManyLevels};
constexpr Span kCount{0, 1e6};
constexpr Span kAmount{0, kHugeAmount};
// Zero lies outside, so a remote multiplier can neither wipe out a price nor turn it negative.
constexpr Span kPriceMultiplier{0.01, 100};
// Applied to each entry of a multiplier list by itself. Here 0 is allowed, unlike in
// kPriceMultiplier.
constexpr Span kRewardMultiplier{0, 1000};

/// The value column of each player upgrade; each price must be an amount.
struct UpgradeTableSpan {
    Remotes key;
    Span values;
};
// The length is deduced from the rows, so supporting another upgrade key takes one more row and no
// other change to the array.
constexpr std::array kUpgradeTables{
    UpgradeTableSpan{Remotes::player_upgrade_cathing_speed, {0.1, 1e4}},
    UpgradeTableSpan{Remotes::player_upgrade_hp, {1, 1e9}},
    UpgradeTableSpan{Remotes::player_upgrade_stomach_capacity, {1, 1e9}},
    UpgradeTableSpan{Remotes::player_upgrade_swim_speed, {0.1, 100}},
    // With no tentacle nothing is ever caught; the creature has no more than a few dozen.
    UpgradeTableSpan{Remotes::player_upgrade_tentacle_count, {1, 64}},
    UpgradeTableSpan{Remotes::player_upgrade_tentacle_length, {0.1, 100}},
};

/// The keys already warned of: a value that is read every frame would otherwise fill the log.
Static<std::set<Remotes>> refusedKeys;

void WarnOnce(Remotes key, std::string_view problem) {
    // The insertion succeeds only the first time, so a key is reported once even if a later value
    // fails for another reason. FloatList uses the same set, and its warnings count towards that
    // one.
    if (refusedKeys->insert(key).second)
        Log::Warning("The remote value of {} {}, so its default is used", key, problem);
}

/// The members of records already warned of, key and member: the buildings read their tables again and again.
Static<std::set<std::string>> refusedMembers;

// The cast to double lets float and int values share one kind of Span. The fallback comes back
// untested. For daily_rewarded_count, with the span 0 to 1e6 and the fallback 5, a remote 0 is
// returned as it is, while a remote -1 is reported and gives 5.
template <class T>
T Within(Remotes key, T value, T fallback, Span span) {
    if (span.Holds(static_cast<double>(value))) return value;
    WarnOnce(key, fmt::format("is {}, outside {} to {}", value, span.lowest, span.highest));
    return fallback;
}

// The fallback goes in twice: to RRemote for a key without a remote value, and to Within for a
// value that is out of range.
float Float(Remotes key, float fallback, Span span) {
    return Within(key, RRemote::GetRemote<float>(key, fallback), fallback, span);
}

int Int(Remotes key, int fallback, Span span) {
    return Within(key, RRemote::GetRemote<int>(key, fallback), fallback, span);
}

/// The remote table when each of its levels can be played and paid for, and otherwise nothing, which keeps the rows
/// of the content.
std::string UpgradeTable(Remotes key) {
    // The empty fallback stands for "no remote table", which the next line sorts out before the
    // converter sees it.
    std::string text = RRemote::GetRemote(key, std::string());
    if (IsBlank(text)) return {};
    // The result of the search is used without a test for the end, so this function may only be
    // called with a key that has a row in kUpgradeTables.
    const Span values = std::ranges::find(kUpgradeTables, key, &UpgradeTableSpan::key)->values;
    try {
        // All levels are checked before the text is accepted, since one bad level rejects the
        // table. For player_upgrade_hp a level with the value 0 lies below 1, so it throws and the
        // function returns an empty string.
        for (const UpdateSettings& level : CSVConverter().StartConversionWithString(text)) {
            if (!values.Holds(level.value))
                throw FormatError(fmt::format("a level has the value {}, outside {} to {}", level.value, values.lowest,
                                              values.highest));
            // A level can have several prices, and each must lie in kAmount: a price of 0 is
            // accepted, a price of -5 rejects the whole table.
            for (const CurrencyAmount& price : level.currencies) {
                if (!kAmount.Holds(price.currencyValue))
                    throw FormatError(fmt::format("a level costs {} {}", price.currencyValue, price.currencyType));
            }
        }
        // The parsed levels serve only for the check. The text goes back unchanged, and the caller
        // has to convert it again.
        return text;
    } catch (const FormatError& error) {
        // The two errors thrown above and any FormatError of the converter end here alike.
        // Exceptions of other types pass on to the caller.
        WarnOnce(key, fmt::format("is ignored, because {}: {}", error.what(), text));
        return {};
    }
}

std::vector<std::string> CommaSeparated(const std::string& text) {
    std::vector<std::string> entries;
    for (const std::string& entry : Split(text, ',')) {
        // Empty entries are dropped and the others trimmed, so "1, 2,,3" gives the three entries
        // "1", "2" and "3".
        if (!entry.empty()) entries.emplace_back(Trim(entry));
    }
    return entries;
}

}  // namespace

// The assignment takes a snapshot: a later change to configured reaches the getters only when
// Construct runs again.
void RemoteManager::Construct(RDataRemote& dataRemote) {
    RRemote::Initialize(dataRemote);
    *defaults = configured;
}

// Passes the text on without a check, so the caller has to cope with blank or malformed content.
std::string RemoteManager::GetStringWithKey(Remotes key, const std::string& fallback) {
    return RRemote::GetRemote(key, fallback);
}

void RemoteManager::ReadJson(Remotes key, const std::string& fallback,
                             const std::function<void(const std::string&)>& read) {
    const std::string text = GetStringWithKey(key, fallback);
    // A blank text ends the read before the parser sees it. The fallback is not tried either, so
    // the caller's result stays empty.
    if (IsBlank(text)) return;
    try {
        // The callback can run a second time with the fallback, so it must store its result only
        // after parsing has succeeded. Otherwise parts of a refused text could remain in the
        // result.
        read(text);
    } catch (const JsonError& error) {
        Log::Warning("The remote value of {} is unreadable, so its default is used: {}", key, error.what());
        // This call stands inside the handler, so a JsonError raised by the default is not caught
        // here and reaches whoever called the getter. Default texts therefore have to be readable
        // themselves. A blank default is skipped, and the result stays empty.
        if (!IsBlank(fallback)) read(fallback);
    }
}

void RemoteManager::WarnOfMember(Remotes key, const JsonError& error) {
    std::string warning = fmt::format(
        "The remote value of {} has a member that does not fit, which keeps its default: {}", key, error.what());
    // The set is keyed by the whole message and not by the remote key alone, so two different
    // errors in one table give a warning each, while reading the same table again gives none.
    if (refusedMembers->insert(warning).second) Log::Warning("{}", warning);
}

std::string RemoteManager::WellFormedJson(Remotes key, const std::string& fallback) {
    std::string accepted;
    ReadJson(key, fallback, [&accepted](const std::string& text) {
        // Called only for its exception: malformed text throws before the assignment, so
        // `accepted` never holds a text that failed to parse. This proves the syntax, not that the
        // members suit the feature.
        ParseJson(text);
        accepted = text;
    });
    return accepted;
}

// Entries that fail are left out and the later ones move up, so "2,x,3" gives {2, 3}. Callers
// cannot rely on an entry keeping the position it has in the text.
std::vector<float> RemoteManager::FloatList(Remotes key, const std::string& fallback) {
    std::vector<float> numbers;
    for (const std::string& entry : CommaSeparated(GetStringWithKey(key, fallback))) {
        // The optional is tested before it is dereferenced. A number such as -1 or 1001 lies
        // outside kRewardMultiplier and is dropped just like text that is no number.
        if (const std::optional<float> number = ParseFloat(entry); number && kRewardMultiplier.Holds(*number)) {
            numbers.push_back(*number);
        } else {
            // Only the first bad entry of a list is named in the log, and none if the key has been
            // reported before.
            if (refusedKeys->insert(key).second) Log::Warning("Failed to parse '{}' of {} as float.", entry, key);
        }
    }
    return numbers;
}

// Entries are not checked, and a key that the server leaves unset gives an empty list.
std::vector<std::string> RemoteManager::TextList(Remotes key) {
    return CommaSeparated(GetStringWithKey(key, ""));
}

float RemoteManager::GetPlayerMovementFactor() {
    return Float(Remotes::movement_factor, defaults->default_movement_factor, kSpeedFactor);
}

std::string RemoteManager::GetPlayCamera() {
    return WellFormedJson(Remotes::cam_play, defaults->default_cam_play.text);
}

float RemoteManager::GetCrabCurrencyAmount() {
    return Float(Remotes::crab_currency_amount, defaults->default_crab_currency_amount, kAmount);
}

std::vector<std::string> RemoteManager::GetDeviceIdsIos() {
    return TextList(Remotes::cheat_device_ids);
}

float RemoteManager::GetEnemyEscapeSpeed() {
    return Float(Remotes::enemy_escape_speed, defaults->default_enemy_escape_speed, kEscapeSpeed);
}

float RemoteManager::GetCamMaxFOV() {
    return Float(Remotes::cam_max_fov, defaults->default_cam_max_fov, kCameraFov);
}

float RemoteManager::GetCamMaxDistance() {
    return Float(Remotes::cam_max_distance, defaults->default_cam_max_distance, kCameraDistance);
}

float RemoteManager::GetCamMinFOV() {
    return Float(Remotes::cam_min_fov, defaults->default_cam_min_fov, kCameraFov);
}

float RemoteManager::GetCamMinDistance() {
    return Float(Remotes::cam_min_distance, defaults->default_cam_min_distance, kCameraDistance);
}

float RemoteManager::GetRewardedOfferTimer() {
    return Float(Remotes::rewarded_offer_timer, defaults->default_rewarded_offer_timer, kWaitSeconds);
}

std::vector<float> RemoteManager::GetFishBoneRewardedOfferMultiplierList() {
    return FloatList(Remotes::fishbone_rewarded_offer_multiplier_list,
                     defaults->default_fishbone_rewarded_offer_multiplier);
}

bool RemoteManager::GetSubscriptionActive() {
    // Flags go straight to RRemote, because either value of a bool is usable and there is no range
    // to test.
    return RRemote::GetRemote<bool>(Remotes::subscription_active_drd, defaults->default_subscription_active);
}

std::vector<float> RemoteManager::GetRewardedOfferMultipliersV124() {
    return FloatList(Remotes::rewarded_offer_multipliers_v124, defaults->default_rewarded_offer_multipliers_v124);
}

int RemoteManager::GetFirstRWOpenEatCount() {
    return Int(Remotes::first_rw_open_fish_eat_count, defaults->default_first_rw_open_fish_eat_count, kCount);
}

float RemoteManager::GetFirstRWOpenTime() {
    return Float(Remotes::first_rw_open_time_seconds, defaults->default_first_rw_open_time_seconds, kWaitSeconds);
}

std::string RemoteManager::GetOfferDealsLoop() {
    return WellFormedJson(Remotes::offerdeals_loop, defaults->default_offerdeals_loop.text);
}

std::string RemoteManager::GetRuntimeEventData() {
    // Without a default text, malformed JSON gives a warning and then an empty string, the same
    // result as an unset key. The reading feature has to take an empty string as nothing
    // configured.
    return WellFormedJson(Remotes::runtime_event_data_v151, "");
}

std::string RemoteManager::GetRuntimeEventSettingsData() {
    return WellFormedJson(Remotes::runtime_event_settings_v151, "");
}

bool RemoteManager::GetRewardedActive() {
    // This fallback is a literal and not a member of RemoteDefaults, so content cannot change it.
    // The same holds for the other getters that pass a literal.
    return RRemote::GetRemote<bool>(Remotes::rewarded_active, true);
}

bool RemoteManager::GetDailyUnlimitedRewarded() {
    return RRemote::GetRemote<bool>(Remotes::unlimited_rewarded, true);
}

int RemoteManager::GetDailyRewardedCount() {
    return Int(Remotes::daily_rewarded_count, 5, kCount);
}

float RemoteManager::GetDailyRewardedTimer() {
    return Float(Remotes::daily_rewarded_timer, defaults->default_daily_rewarded_timer, kWaitSeconds);
}

int RemoteManager::GetRuntimeEventOpenLevel() {
    return Int(Remotes::runtime_event_open_level, 5, kOpenLevel);
}

bool RemoteManager::IsInCheatMode() {
    return RRemote::GetRemote<bool>(Remotes::cheat_menu, false);
}

bool RemoteManager::GetConverterRWObjectActive() {
    return RRemote::GetRemote<bool>(Remotes::converter_rw_object_active, defaults->default_converter_rw_object_active);
}

float RemoteManager::GetMainProgressionByTime() {
    return Float(Remotes::main_progression_by_time, defaults->default_main_progression_by_time, kReportSeconds);
}

std::string RemoteManager::GetMainProgressionByExp() {
    // Read without WellFormedJson, which would refuse the default itself, because a list such as
    // 10,100 is not a single JSON value.
    return GetStringWithKey(Remotes::main_progression_by_exp, defaults->default_main_progression_by_exp);
}

float RemoteManager::GetLiveEventProgressionByTime() {
    return Float(Remotes::live_event_progression_by_time, defaults->default_live_event_progression_by_time,
                 kReportSeconds);
}

std::vector<std::string> RemoteManager::GetDeviceIdsDrd() {
    return TextList(Remotes::cheat_device_ids_drd);
}

int RemoteManager::GetSubscriptionOpenLevel() {
    return Int(Remotes::subscription_open_level, defaults->default_subscription_open_level, kOpenLevel);
}

int RemoteManager::GetShopOpenLevel() {
    return Int(Remotes::shop_open_level, defaults->default_shop_open_level, kOpenLevel);
}

bool RemoteManager::GetHomeLineIndicatorActive() {
    return RRemote::GetRemote<bool>(Remotes::home_line_indicator, defaults->default_home_line_indicator);
}

float RemoteManager::GetStartWithPearlAmount() {
    return Float(Remotes::start_with_pearl_amount, defaults->default_start_with_pearl_amount, kAmount);
}

std::string RemoteManager::GetFarmLevelUpData() {
    return WellFormedJson(Remotes::farm_level_up_data, "");
}

int RemoteManager::GetHealthBarOpenLevel() {
    return Int(Remotes::healthbar_open_level, 3, kOpenLevel);
}

int RemoteManager::GetStatButtonOpenLevel() {
    return Int(Remotes::stat_button_open_level, 2, kOpenLevel);
}

int RemoteManager::GetCurrencyButtonOpenLevel() {
    return Int(Remotes::currency_button_open_level, 3, kOpenLevel);
}

int RemoteManager::GetShellBlueBarOpenLevel() {
    return Int(Remotes::shellblue_bar_open_level, 2, kOpenLevel);
}

bool RemoteManager::GetLevel2DivoziCinematicSequenceActivation() {
    return RRemote::GetRemote<bool>(Remotes::level2_divozi_cinematic_sequence_activation,
                                    defaults->default_level2_divozi_cinematic_sequence_activation);
}

float RemoteManager::GetMarketCostMultiplier() {
    // The fallback of 1 is the neutral factor, so an unset or refused multiplier leaves costs
    // unchanged.
    return Float(Remotes::player_market_cost_multiplier, 1, kPriceMultiplier);
}

bool RemoteManager::GetLinearQuestEnabled() {
    return RRemote::GetRemote<bool>(Remotes::linear_quest_enabled, defaults->default_linear_quest_enabled);
}

std::string RemoteManager::GetLinearQuestData() {
    return WellFormedJson(Remotes::linear_quest_data, defaults->default_linear_quest_data.text);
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
    // An unset key and a refused table both come back as an empty string, so the caller treats
    // them alike.
    return UpgradeTable(Remotes::player_upgrade_cathing_speed);
}

std::string RemoteManager::GetPlayerUpgradeHp() {
    return UpgradeTable(Remotes::player_upgrade_hp);
}

std::string RemoteManager::GetPlayerUpgradeStomachCapacity() {
    return UpgradeTable(Remotes::player_upgrade_stomach_capacity);
}

std::string RemoteManager::GetPlayerUpgradeSwimSpeed() {
    return UpgradeTable(Remotes::player_upgrade_swim_speed);
}

std::string RemoteManager::GetPlayerUpgradeTentacleCount() {
    return UpgradeTable(Remotes::player_upgrade_tentacle_count);
}

std::string RemoteManager::GetPlayerUpgradeTentacleLength() {
    return UpgradeTable(Remotes::player_upgrade_tentacle_length);
}

int RemoteManager::GetBaseSubscriptionOpenLevel() {
    // Shares its default with GetSubscriptionOpenLevel, so changing that one member in content
    // moves both levels wherever the server sets neither.
    return Int(Remotes::base_subscription_open_level, defaults->default_subscription_open_level, kOpenLevel);
}

std::string RemoteManager::GetLinearQuestCompletedReward() {
    return WellFormedJson(Remotes::linear_quest_completed_reward, defaults->default_linear_quest_completed_reward.text);
}

bool RemoteManager::GetOfflineNotificationEnabled() {
    return RRemote::GetRemote<bool>(Remotes::offline_notification_enabled, defaults->default_notification_enabled);
}

int RemoteManager::GetLinearQuestInfoOpenLevel() {
    return Int(Remotes::linear_quest_info_open_level, defaults->default_linear_quest_info_open_level, kOpenLevel);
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
    // The default is empty unless content fills it, so with the key unset this and the offer lists
    // below can come back without any multiplier.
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
    // When Parsed yields nothing, as it does for a blank text, a default-constructed record takes
    // its place, so the caller always gets a record and not an optional.
    return Parsed<Tutorialv2Remote>(Remotes::tutorialv2, defaults->tutorialv2.text).value_or(Tutorialv2Remote{});
}

}  // namespace zarv
