/*
 * Gives the game typed access to its remote configuration through static getters, so a caller
 * needs no instance. The instance matters only at the start: content fills its configured values,
 * and Construct copies them into the static defaults that the getters fall back on. Record getters
 * are templates that meet in two private readers. Parsed turns to the default text as soon as
 * reading throws, while ParsedByMember keeps the members that fit. Both go through ReadJson, which
 * decides when the default text is tried.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/static.h"
#include "game/app/remote/r_remote.h"
#include "game/app/remote/remote_defaults.h"
#include "game/app/remote/tutorial_v2_remote.h"
#include "game/framework/r_behaviour.h"

namespace zarv {

/// One getter for each remote key. Every call asks anew, so read a key when a feature starts and not each frame.
class RemoteManager : public RBehaviour {
public:
    // Offers the members of configured as if they were this component's own, so content sets the
    // instance and not the static copy that the getters read.
    void Describe(Fields& fields) override { configured.Describe(fields); }
    // Run this after content has filled the object and before the first getter is called. Until
    // then the getters know nothing of the values in content.
    void Construct(RDataRemote& dataRemote);

    /// Whether the testers' cheats show: off in normal play; `--cheats` or the remote `cheat_menu` turns them on.
    static bool IsInCheatMode();
    static std::string GetStringWithKey(Remotes key, const std::string& fallback);

    static float GetPlayerMovementFactor();
    static float GetCrabCurrencyAmount();
    static float GetEnemyEscapeSpeed();
    static float GetCamMaxFOV();
    static float GetCamMaxDistance();
    static float GetCamMinFOV();
    static float GetCamMinDistance();
    static float GetRewardedOfferTimer();
    static bool GetSubscriptionActive();
    static int GetFirstRWOpenEatCount();
    static float GetFirstRWOpenTime();
    static bool GetRewardedActive();
    static bool GetDailyUnlimitedRewarded();
    static int GetDailyRewardedCount();
    static float GetDailyRewardedTimer();
    static int GetRuntimeEventOpenLevel();
    static bool GetConverterRWObjectActive();
    static float GetMainProgressionByTime();
    static float GetLiveEventProgressionByTime();
    static int GetSubscriptionOpenLevel();
    static int GetShopOpenLevel();
    static bool GetHomeLineIndicatorActive();
    static float GetStartWithPearlAmount();
    static int GetHealthBarOpenLevel();
    static int GetStatButtonOpenLevel();
    static int GetCurrencyButtonOpenLevel();
    static int GetShellBlueBarOpenLevel();
    static bool GetLevel2DivoziCinematicSequenceActivation();
    static float GetMarketCostMultiplier();
    static bool GetLinearQuestEnabled();
    static bool GetLQuestRewardedDisabled();
    static bool GetAbyssAlternativePositionEnabled();
    static int GetBaseSubscriptionOpenLevel();
    static bool GetOfflineNotificationEnabled();
    static int GetLinearQuestInfoOpenLevel();
    static bool GetCrabClawsAttackCoralSea();
    static bool GetEnvironmentEnabled();

    // Texts that the reading feature parses. One that should be JSON and is not gives a warning and the default.
    static std::string GetPlayCamera();
    static std::string GetOfferDealsLoop();
    static std::string GetRuntimeEventData();
    static std::string GetRuntimeEventSettingsData();
    // A comma-separated list and not JSON. It is passed on unchecked, so the caller must handle
    // entries that are no numbers.
    static std::string GetMainProgressionByExp();
    static std::string GetFarmLevelUpData();
    static std::string GetLinearQuestData();
    static std::string GetRequiredExperienceData();
    // This and the five getters below return a table in the text form that CSVConverter reads. A
    // text that is not empty has passed the converter and the range checks; an empty one tells the
    // caller to keep the rows of the content.
    static std::string GetPlayerUpgradeCatcingSpeed();
    static std::string GetPlayerUpgradeHp();
    static std::string GetPlayerUpgradeStomachCapacity();
    static std::string GetPlayerUpgradeSwimSpeed();
    static std::string GetPlayerUpgradeTentacleCount();
    static std::string GetPlayerUpgradeTentacleLength();
    static std::string GetLinearQuestCompletedReward();
    static std::string GetEnergyShopCurrencyAmount();
    static std::string GetEnergyShopPercentageAmount();
    static std::string GetQuestSettingsData();

    static std::vector<std::string> GetDeviceIdsIos();
    // The server and content decide how long a multiplier list is, and refused entries shorten it,
    // so compare an index with the size before using it.
    static std::vector<float> GetFishBoneRewardedOfferMultiplierList();
    static std::vector<float> GetRewardedOfferMultipliersV124();
    static std::vector<std::string> GetDeviceIdsDrd();
    static std::vector<float> GetDeepBoneRewardedOfferMultipliers();
    static std::vector<float> GetWhiteBottleOfferRemote();
    static std::vector<float> GetRedBottleOfferRemote();
    static std::vector<float> GetTurquoiseBottleOfferRemote();
    static std::vector<float> GetPurpleBottleOfferRemote();
    static std::vector<float> GetPurpleEssenceOfferRemote();
    static std::vector<float> GetRedEssenceOfferRemote();
    static std::vector<float> GetGreenEssenceOfferRemote();
    static std::vector<float> GetBombOfferRemote();

    /// Switched off when nothing is configured.
    static Tutorialv2Remote GetTutorialv2Remote();

    // Records belong to the features above, so the caller names the type. An empty text gives nothing.
    template <class Record>
    static std::optional<std::vector<Record>> GetOfferRemote() {
        // There is no default to turn to: an unset key, a blank text and malformed JSON all give
        // nullopt, the last of them with a warning.
        return Parsed<std::vector<Record>>(Remotes::offer_deals, "");
    }
    template <class Record>
    static std::optional<std::vector<Record>> GetSaleRemote() {
        return Parsed<std::vector<Record>>(Remotes::offer_sales, "");
    }
    template <class Record>
    static std::optional<Record> GetDailyWeeklyTasks() {
        // The fallback is JSON text and not a finished record, so it is parsed as Record too and
        // has to fit the type that the caller names.
        return Parsed<Record>(Remotes::daily_weekly_tasks, defaults->default_daily_weekly_tasks.text);
    }
    template <class Record>
    static std::optional<Record> GetDirectOfferDealsAmounts() {
        return Parsed<Record>(Remotes::offerdeals_direct_amounts, defaults->default_offerdeals_direct_amounts.text);
    }
    template <class Record>
    static std::optional<Record> GetSelectableOfferDealsAmounts() {
        return Parsed<Record>(Remotes::offerdeals_selectable_amounts,
                              defaults->default_offerdeals_selectable_amounts.text);
    }
    template <class Record>
    static std::optional<Record> GetEnergyCargoCapacity() {
        // Reads member by member, as the four farm getters do, so one wrong member in the server's
        // table does not cost the whole table.
        return ParsedByMember<Record>(Remotes::energy_cargocapacity, defaults->default_energy_cargocapacity.text);
    }
    template <class Record>
    static std::optional<Record> GetCrabClawsRemote() {
        // A JsonError while reading drops the server's text as a whole and turns to the default.
        // The puzzle getters below behave in the same way.
        return Parsed<Record>(Remotes::crabclaws, defaults->default_crabclaws.text);
    }
    template <class Record>
    static std::optional<Record> GetBottlePuzzleRemote() {
        return Parsed<Record>(Remotes::bottle_puzzle, defaults->default_bottle_puzzle.text);
    }
    template <class Record>
    static std::optional<Record> GetBreakablePuzzleRemote() {
        return Parsed<Record>(Remotes::breakable_puzzle, defaults->default_breakable_puzzle.text);
    }
    template <class Record>
    static std::optional<Record> GetEnergyPuzzleRemote() {
        return Parsed<Record>(Remotes::energy_puzzle, defaults->default_energy_puzzle.text);
    }
    template <class Record>
    static std::optional<Record> GetPhysicalPuzzleRemote() {
        return Parsed<Record>(Remotes::physical_puzzle, defaults->default_physical_puzzle.text);
    }
    template <class Record>
    static std::optional<Record> GetShellPuzzleRemote() {
        return Parsed<Record>(Remotes::shell_puzzle, defaults->default_shell_puzzle.text);
    }
    template <class Record>
    static std::optional<Record> GetTravelPuzzleRemote() {
        return Parsed<Record>(Remotes::travel_puzzle, defaults->default_travel_puzzle.text);
    }
    template <class Record>
    static std::optional<Record> GetPearlFarmRemote() {
        // A refused member keeps the initial value it has in Record and does not take the one from
        // default_farm_pearl, so the initializers in Record have to be usable values.
        return ParsedByMember<Record>(Remotes::farm_pearl, defaults->default_farm_pearl.text);
    }
    template <class Record>
    static std::optional<Record> GetBottleFarmRemote() {
        return ParsedByMember<Record>(Remotes::farm_bottle, defaults->default_farm_bottle.text);
    }
    template <class Record>
    static std::optional<Record> GetEnergyFarmRemote() {
        return ParsedByMember<Record>(Remotes::farm_enegy, defaults->default_farm_energy.text);
    }
    template <class Record>
    static std::optional<Record> GetShellFarmRemote() {
        return ParsedByMember<Record>(Remotes::farm_shell, defaults->default_farm_shell.text);
    }
    template <class Record>
    static std::optional<Record> GetRWOfferRemote() {
        return Parsed<Record>(Remotes::rw_offer_watch_tv, defaults->default_rw_offer_watch_tv.text);
    }
    template <class Record>
    static std::optional<Record> GetDailyRewardRemote() {
        return Parsed<Record>(Remotes::daily_reward, defaults->default_daily_reward.text);
    }
    template <class Record>
    static std::optional<Record> GetIapFreeCurrencies() {
        return Parsed<Record>(Remotes::iapFreeCurrencies, defaults->iapFreeCurrencies.text);
    }
    template <class Record>
    static std::optional<Record> GetRWWeeklyRemote() {
        // Neither this nor GetRWGeneralRemote has a default text, so the caller needs a path for
        // nullopt.
        return Parsed<Record>(Remotes::rw_pass_weekly_reward, "");
    }
    template <class Record>
    static std::optional<Record> GetRWGeneralRemote() {
        return Parsed<Record>(Remotes::rw_pass_general_reward, "");
    }
    template <class Record>
    static std::optional<Record> GetSubscriptionRemote() {
        return Parsed<Record>(Remotes::iapSubscription, defaults->iapSubscription.text);
    }
    template <class Record>
    static std::optional<Record> GetRewardedOfferDRemote() {
        return Parsed<Record>(Remotes::rewarded_offer_d, defaults->default_rewarded_offer_d.text);
    }
    template <class Record>
    static std::optional<Record> GetPearlOfferRemote() {
        return Parsed<Record>(Remotes::pearl_offer, defaults->default_pearl_offer.text);
    }
    template <class Record>
    static std::optional<Record> GetPlusOneOfferDealsAmounts() {
        return Parsed<Record>(Remotes::offerdeals_plusone_amounts_v1_12_0,
                              defaults->default_offerdeals_plusone_amounts.text);
    }
    template <class Record>
    static std::optional<Record> GetDirectOfferDealsAmounts_V1_11_0() {
        // Reads a key of its own, so the server can set these amounts apart from those of
        // GetDirectOfferDealsAmounts. Only the default text is shared.
        return Parsed<Record>(Remotes::offerdeals_direct_amounts_v1_12_0,
                              defaults->default_offerdeals_direct_amounts.text);
    }
    template <class Record>
    static std::optional<Record> GetIapPanelKeys() {
        return Parsed<Record>(Remotes::iapPanelKeys_v1_12_0, defaults->iapPanelKeys.text);
    }

private:
    template <class Record>
    static std::optional<Record> Parsed(Remotes key, const std::string& fallback) {
        std::optional<Record> record;
        // The assignment happens only once FromJson has returned, so a text that throws leaves the
        // record empty for the second try with the fallback. If no second try follows, the caller
        // gets nullopt.
        ReadJson(key, fallback, [&record](const std::string& text) { record = FromJson<std::optional<Record>>(text); });
        return record;
    }

    /// The tables of the buildings, read member by member: a member that does not fit keeps its initial value with one
    /// warning, and the record's other members still read. Text that is not JSON at all gives the default's record.
    template <class Record>
    static std::optional<Record> ParsedByMember(Remotes key, const std::string& fallback) {
        // If Record has the numbers a and b, the text {"a": 5, "b": "x"} gives a record with a at
        // 5 and b at its initial value, plus one warning about b.
        std::optional<Record> record;
        ReadJson(key, fallback, [&record, key](const std::string& text) {
            // The handler receives the error of a single member in place of an exception, so
            // ReadJson does not see it and does not switch to the fallback. The fallback is read
            // with the same handler, so a misfit in content is reported under the same key.
            record = FromJson<std::optional<Record>>(
                text, {.onBadMember = [key](const JsonError& error) { WarnOfMember(key, error); }});
        });
        return record;
    }
    // Logs and returns without throwing the error again, which lets the reading go on with the
    // other members.
    static void WarnOfMember(Remotes key, const JsonError& error);

    /// Hands `read` the key's text or, when it throws on that, the default. An empty text is never handed over.
    static void ReadJson(Remotes key, const std::string& fallback, const std::function<void(const std::string&)>& read);
    // Returns the text itself once it has parsed, or an empty string when there is none to use.
    // The caller still has to parse it and to check its members.
    static std::string WellFormedJson(Remotes key, const std::string& fallback);
    // Unlike ReadJson, this does not turn to the fallback when the remote list has bad entries; it
    // keeps those that pass.
    static std::vector<float> FloatList(Remotes key, const std::string& fallback);
    static std::vector<std::string> TextList(Remotes key);

    // Shared by all instances, so the last Construct to run decides what the getters fall back on.
    static inline Static<RemoteDefaults> defaults;

    // The values of this one instance, which Describe connects to content. Static getters cannot
    // reach them, which is why Construct has to copy them.
    RemoteDefaults configured;
};

}  // namespace zarv
