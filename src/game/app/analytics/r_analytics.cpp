/*
 * Turns calls from the game into named analytics events with their parameters. Most go through
 * `Send`, some by way of a helper that adds a shared parameter such as the cargo level or the map
 * count, and are dropped while there is no context for sending. Session events need no context and
 * obey only `fireEvents`, so they can go out before the saved game is loaded.
 * `Economy::Transaction` uses a service call of its own and makes the context check itself.
 */
#include "game/app/analytics/r_analytics.h"

#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "game/app/analytics/analytics_context.h"
#include "game/framework/extensions/number_extensions.h"
#include "platform/publisher/publisher_services.h"

namespace zarv::RAnalytics {

// The publisher's dashboards read these names and keys to the letter, irregular ones included.
namespace {

// Used for the times, prices and stats that go through `Rounded`; other doubles are sent as they
// come.
constexpr int kDecimals = 2;

double Rounded(double value) {
    return RoundAfterDecimal(value, kDecimals);
}

std::string Lower(const MemberName& member) {
    return ToLower(member.text);
}

// Lowers the case first, since the search is for the lower-case word: "OfferDealStarter" becomes
// "offerdealstarter" and then "starter".
std::string BareItemName(const MemberName& item) {
    return ReplaceAll(Lower(item), "offerdeal", "");
}

// Does not go through `Send`, which would drop the event for want of a context, so it has to look
// at `fireEvents` itself. In place of a player level it passes `kNoLevel`.
void SendSession(std::string_view event, const EventParams& params = {}) {
    if (*fireEvents) PublisherServices::Analytics().SendEvent(event, AnalyticsService::kNoLevel, params);
}

// Adds the current level of the cargo upgrade, not the capacity that the level gives. The
// parameters are taken by value because `Set` changes them. The context is fetched here because
// the level is read before `Send` makes its own check.
void SendWithCargo(const std::string& event, EventParams params = {}) {
    if (const Context* context = Context::ForSending())
        Send(event, params.Set("cargo_capacity", context->LevelOf(UpgradeType::CargoCapacity)));
}

// Adds the highest area reached as text, so 7 goes out as "7". The figure comes from
// `CalculateMaxReachedArea` and can therefore be lower than the player level that `Send` attaches.
void SendWithMapCount(const std::string& event, EventParams params) {
    if (const Context* context = Context::ForSending())
        Send(event, params.Set("unlocked_map_count", std::to_string(context->CalculateMaxReachedArea())));
}

// Gives the rewarded-video events one shape, with the currency's name under the key `source`.
void SendVideo(const std::string& event, const MemberName& currency, int amount) {
    Send(event, {{"source", Lower(currency)}, {"amount", amount}});
}

void SendQuest(const std::string& event, const MemberName& quest, const std::string& order) {
    EventParams params{{"quest_name", Lower(quest)}};
    // An empty order leaves the key out altogether instead of sending an empty value.
    if (!order.empty()) params.Set("quest_order", order);
    Send(event, params);
}

// Turns the number into text for the overload above. No value becomes "" and so drops the key,
// while 0 becomes "0" and is sent.
void SendQuest(const std::string& event, const MemberName& quest, std::optional<int> order) {
    SendQuest(event, quest, order ? std::to_string(*order) : "");
}

// Both kinds of upgrade report go out as `upgrade_made` and differ only in what `name` holds, so a
// key changed here changes for both.
void SendUpgradeMade(const std::string& name, const MemberName& upgrade, int level, double value) {
    Send("upgrade_made", {{"upgrade_name", name},
                          {"upgrade_type", Lower(upgrade)},
                          {"upgrade_level", level},
                          {"upgrade_stat", Rounded(value)}});
}

}  // namespace

void Session::LoadingStarted() {
    SendSession("loading_started");
}

void Session::LoadingEnded(double seconds) {
    // The duration sits under a key with the same name as the event, here and in `SessionStarted`.
    SendSession("loading_ended", {{"loading_ended", Rounded(seconds)}});
}

void Session::SessionStarted(double seconds) {
    SendSession("session_started", {{"session_started", Rounded(seconds)}});
}

void Area::AreaUnlocked(int areaNumber) {
    Send("area_unlocked", {{"area_number", areaNumber}});
}

void Area::TutorialStarted() {
    Send("tutorial_started");
}

void Area::TutorialCompleted() {
    Send("tutorial_completed");
}

void Area::DeepSeaReached() {
    Send("deepsea_reached");
}

void Area::PlayerMovedToLevel(const std::string& areaName) {
    Send("player_moved", {{"moved_area", areaName}});
}

void Player::NavigationStarted() {
    Send("navigation_started");
}

// `loadedCapacity` is what was carried and `maxCapacity` the limit; both stay whole numbers, and
// only the time is rounded.
void Player::StomachDumped(int maxCapacity, int loadedCapacity, double seconds) {
    Send("stomach_dumped",
         {{"max_cap", maxCapacity}, {"loaded_cap", loadedCapacity}, {"time_spent", Rounded(seconds)}});
}

void Bot::BotStomachDumped(int maxCapacity, int loadedCapacity, const MemberName& botType) {
    // The bot type keeps its own case, unlike the names that go through `Lower`.
    Send("bot_stomach_dumped", {{"max_cap", maxCapacity}, {"loaded_cap", loadedCapacity}, {"bot_type", botType.text}});
}

void Energy::EnergySystemStarted(int energyAmount) {
    SendWithCargo("energy_system_started", {{"current_energy_amount", energyAmount}});
}

void Energy::EnergyConsumed(int stomachCapacity, const std::string& droppedBy, double percentage, double seconds) {
    // `stomach_cap` is the caller's figure, while the `cargo_capacity` that the helper adds is an
    // upgrade level, so the two need not agree.
    SendWithCargo("energy_consumed", {{"stomach_cap", stomachCapacity},
                                      {"dropped_by", droppedBy},
                                      {"energy_percentage", percentage},
                                      {"total_time", seconds}});
}

void Energy::EnergyGained(int gained, int current) {
    SendWithCargo("energy_gained", {{"gained_energy_amount", gained}, {"current_energy_amount", current}});
}

void Energy::EnergyDepleted() {
    // Carries `cargo_capacity` alone, added to the empty default parameters.
    SendWithCargo("energy_depleted");
}

void Farm::FarmOpened(const MemberName& farm) {
    Send("farm_opened", {{"farm_type", Lower(farm)}});
}

void Farm::FarmCurrencyCollected(const MemberName& currency, int amount) {
    Send("farm_currency_collected", {{"currency_type", Lower(currency)}, {"amount", amount}});
}

void Farm::PearlFarmUpdated(int level) {
    Send("pearl_farm_level_up", {{"farm_level", level}});
}

void Economy::Transaction(const MemberName& currency, double amount, double finalAmount, const std::string& source) {
    // The player level is handed straight to the service, so the context has to be there before
    // the call.
    const Context* context = Context::ForSending();
    if (!context) return;
    // The name is put in lower case before "c_" is removed, so "C_Pearl" is sent as "pearl"; every
    // "c_" in the name goes, not just a leading one. The amounts arrive as doubles and are
    // saturated, because a plain cast of a value outside the 64-bit range is undefined in C++.
    PublisherServices::Analytics().SendTransaction(ReplaceAll(Lower(currency), "c_", ""), context->PlayerLevel(),
                                                   Saturate<std::int64_t>(amount), Saturate<std::int64_t>(finalAmount),
                                                   source);
}

void Economy::ShopOpened(const std::string& source) {
    Send("shop_opened", {{"source", ToLower(source)}});
}

void Economy::ShopIAPPopupOpened(const std::string& source) {
    Send("shop_iap_popup_opened", {{"source", ToLower(source)}});
}

void Economy::IAPPopUpShown(const std::string& itemName, const std::string& openType) {
    // The item name is only put in lower case here; the open type is sent as given.
    SendWithMapCount("iap_popup_shown", {{"item_name", ToLower(itemName)}, {"open_type", openType}});
}

void Economy::SubscriptionShopTapped(const std::string& source) {
    SendWithMapCount("subscription_shop_tapped", {{"source", ToLower(source)}});
}

void Economy::SubscriptionTapped(const MemberName& subscription) {
    SendWithMapCount("subscription_tapped", {{"type", Lower(subscription)}});
}

void Economy::SubscriptionTrialStarted(const MemberName& subscription) {
    SendWithMapCount("subscription_trial_started", {{"type", Lower(subscription)}});
}

void Economy::SubscriptionPurchased(const MemberName& subscription, double usdPrice, double localPrice) {
    SendWithMapCount("subscription_purchased",
                     {{"type", Lower(subscription)}, {"usd_price", usdPrice}, {"local_price", localPrice}});
}

void Economy::SubscriptionFailed(const MemberName& subscription, const std::string& reason) {
    SendWithMapCount("subscription_failed", {{"type", Lower(subscription)}, {"reason", reason}});
}

void Economy::RWADShowed(const MemberName& currency, int amount) {
    SendVideo("rw_ad_showed", currency, amount);
}

void Economy::RWADTapped(const MemberName& currency, int amount) {
    SendVideo("rw_ad_tapped", currency, amount);
}

void Economy::RWADStarted(const MemberName& currency, int amount) {
    SendVideo("rw_ad_started", currency, amount);
}

void Economy::RWADCollected(const MemberName& currency, int amount) {
    // The event name says "completed" where the method says collected; search for the event name
    // when matching it to a dashboard.
    SendVideo("rw_ad_completed", currency, amount);
}

void Economy::RWADClosed(const MemberName& currency, int amount) {
    SendVideo("rw_ad_closed", currency, amount);
}

void Economy::FreeGiftCollected(const std::string& source, const MemberName& gift) {
    // The source is put in lower case, but the gift's name keeps the case it has in code.
    Send("free_gift_collected", {{"source", ToLower(source)}, {"gift_name", gift.text}});
}

void Economy::IAPItemPurchased(const MemberName& item, double usdPrice, double localPrice) {
    // Uses the same shortened item name as `IAPTapped`, so a tap and the purchase that follows it
    // can be matched by `item_name`.
    SendWithMapCount(
        "iap_item_purchased",
        {{"item_name", BareItemName(item)}, {"usd_price", Rounded(usdPrice)}, {"local_price", Rounded(localPrice)}});
}

void Economy::IAPItemFailed(const MemberName& item, const std::string& reason) {
    SendWithMapCount("iap_item_failed", {{"item_name", Lower(item)}, {"reason", reason}});
}

void Economy::IAPTapped(const MemberName& item) {
    SendWithMapCount("iap_item_tapped", {{"item_name", BareItemName(item)}});
}

void Economy::RewardCollected(const MemberName& sourceType, const std::string& sourceName) {
    Send("reward_collected", {{"source_type", Lower(sourceType)}, {"source_name", sourceName}});
}

void Enemy::BossEngaged(const MemberName& boss) {
    Send("boss_engaged", {{"boss_name", Lower(boss)}});
}

void Enemy::BossKilled(const MemberName& boss, int seconds) {
    // The time is already in whole seconds, so it needs no rounding.
    Send("boss_killed", {{"boss_name", Lower(boss)}, {"time_spent", seconds}});
}

void Quest::QuestPanelOpened(const MemberName& quest, std::optional<int> order) {
    SendQuest("quest_panel_opened", quest, order);
}

void Quest::QuestStart(const MemberName& quest, std::optional<int> order) {
    SendQuest("quest_started", quest, order);
}

void Quest::QuestLocationArrived(const MemberName& quest, std::optional<int> order) {
    SendQuest("quest_location_arrived", quest, order);
}

void Quest::QuestCompleted(const MemberName& quest, std::optional<int> order) {
    SendQuest("quest_completed", quest, order);
}

void Quest::QuestFindButtonTapped(const MemberName& quest, const std::string& extra) {
    // `extra` is text and picks the string overload, so it goes out under `quest_order`, or not at
    // all when empty.
    SendQuest("quest_find_button_tapped", quest, extra);
}

void Quest::SendRepairStart(const std::string& panelName) {
    // The panel name becomes part of the event name, unchanged in case, so each panel has an event
    // of its own.
    Send("repair_start_" + panelName);
}

void Quest::SendRepairFinish(const std::string& panelName, bool waitHadFinished) {
    // True means that the wait ran out by itself: for a panel "dock" the event is
    // "repair_finish_dock_without_currency", and with false it ends in "_with_currency".
    Send("repair_finish_" + panelName + (waitHadFinished ? "_without_currency" : "_with_currency"));
}

void Upgrade::UpgradePanelOpened(const MemberName& panel) {
    Send("upgrade_panel_opened", {{"upgrade_name", Lower(panel)}});
}

void Upgrade::UpgradeMade(const MemberName& building, const MemberName& upgrade, int level, double value) {
    SendUpgradeMade(Lower(building), upgrade, level, value);
}

void Upgrade::SendUpgrade(const MemberName& upgrade, int level, double value) {
    // Upgrades that belong to no building use this fixed text where `UpgradeMade` puts the
    // building's name.
    SendUpgradeMade("zarvelune", upgrade, level, value);
}

void Upgrade::BuildingUpgradeMade(const MemberName& building, int level) {
    Send("building_upgraded", {{"building_type", Lower(building)}, {"building_level", level}});
}

void Story::CutSceneActive(bool started) {
    // The flag picks between two event names and is not itself sent as a parameter.
    Send(started ? "cutscene_started" : "cutscene_ended");
}

void Story::CutSceneNPCOpened(const MemberName& quest) {
    Send("quest_npc_opened", {{"opened_npc", ToLower(quest.text)}});
}

void Mail::MailBoxOpened() {
    Send("mail_box_opened");
}

void Mail::MailRewardCollected(const std::string& mailType) {
    Send("mail_reward_collected", {{"mail_type", ToLower(mailType)}});
}

void Settings::SettingsOpened() {
    Send("settings_opened");
}

void Settings::SettingsChanged(const MemberName& item, bool on) {
    // The state after the change is sent, as the text "on" or "off" and not as a boolean.
    Send("settings_changed", {{"type", Lower(item)}, {"final_status", on ? "on" : "off"}});
}

void Puzzle::TeleportActivated(bool started) {
    Send(started ? "teleportation_started" : "teleportation_ended");
}

void LiveEvents::LiveEventPanelOpened(const MemberName& event) {
    Send("live_event_panel_opened", {{"live_event_name", Lower(event)}});
}

void LiveEvents::LiveEventRewardStepUnlocked(const MemberName& event, int step) {
    Send("live_event_reward_step_unlocked", {{"live_event_name", Lower(event)}, {"unlocked_step", step}});
}

void LiveEvents::LiveEventRewardStepCollected(const MemberName& event, int step) {
    Send("live_event_reward_step_collected", {{"live_event_name", Lower(event)}, {"collected_step", step}});
}

void LiveEvents::LiveEventProgressionByTime(const MemberName& event, int minutes, int step) {
    // The capital S in `collected_reward_Step` is part of the key, and tidying it would start a
    // different column.
    Send("live_event_progression_by_time",
         {{"live_event_name", Lower(event)}, {"cumulative_time_spent", minutes}, {"collected_reward_Step", step}});
}

}  // namespace zarv::RAnalytics
