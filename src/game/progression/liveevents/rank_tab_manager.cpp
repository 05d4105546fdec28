/*
 * Builds the fixed ladder of rank bands as rows and places the player on it by the event currency
 * they own. Init builds the rows once the event has started, top band first, and on later days
 * raises their ranges. Each update then picks the first row whose range holds the amount, lets
 * that row work out a position, and passes the position to listeners and the band's index to the
 * saved event data. The saved data is separately reset for a finished event from the settings of
 * the last event type.
 */
#include "game/progression/liveevents/rank_tab_manager.h"

#include <cmath>

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "game/app/events/economy_events.h"
#include "game/app/events/hud_events.h"
#include "game/economy/wallet/currency_manager.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/framework/extensions/currency_format.h"
#include "game/progression/liveevents/runtime_event_system.h"

namespace zarv {
namespace {

/// Halves go to the even neighbour, as everywhere in the game.
double RoundEven(double value) {
    // Relies on the default floating-point rounding mode: 2.5 gives 2 and 3.5 gives 4.
    return std::nearbyint(value);
}

}  // namespace

void RankObjectData::Describe(Fields& fields) {
    fields("RankIndex", RankIndex)("EventDayMultiplier", EventDayMultiplier)("MinimumRank", MinimumRank);
    fields("MaximumRank", MaximumRank)("MinimumCurrencyAmount", MinimumCurrencyAmount);
    fields("MaximumCurrencyAmount", MaximumCurrencyAmount)("Rewards", Rewards);
}

const RankObjectData* RankObjectConfig::GetDataByIndex(int rankIndex) const {
    const auto found = std::ranges::find(Ranks, rankIndex, &RankObjectData::RankIndex);
    return found == Ranks.end() ? nullptr : &*found;
}

double RankObjectConfig::GetMinimumAmountByIndex(int rankIndex) const {
    const RankObjectData* band = GetDataByIndex(rankIndex);
    // Zero stands both for an unknown index and for a band that starts at zero; GetDataByIndex
    // tells them apart.
    return band ? band->MinimumCurrencyAmount : 0;
}

Sprite RankObjectImageConfig::GetSpriteByIndex(int rankIndex) const {
    const auto found = std::ranges::find(RankSprites, rankIndex, &SpriteInfo::RankIndex);
    return found == RankSprites.end() ? Sprite() : found->RankSprite;
}

void RewardItem::InitializeReward(std::optional<CurrencyType> currency, const std::string& text) {
    if (rewardIcon) {
        rewardIcon->GetObject().SetActive(currency.has_value());
        if (currency) rewardIcon->SetSprite(CurrencyManager::GetIconByType(*currency));
    }
    if (amountText) amountText->SetText(text);
}

void RankObject::Describe(Fields& fields) {
    fields("betweenTextObject", betweenTextObject)("currentRankText", currentRankText);
    fields("collectMoreText", collectMoreText)("iconObject", iconObject)("bottomCurrency", bottomCurrency);
    fields("bottomCurrencyIcon", bottomCurrencyIcon)("topCurrency", topCurrency)("topCurrencyIcon", topCurrencyIcon);
    fields("rewardPrefab", rewardPrefab)("body", body)("currentRankLayout", currentRankLayout);
    fields("TopCurrencyLayer", TopCurrencyLayer)("BotCurrencyLayer", BotCurrencyLayer);
    fields("defautSize", defautSize)("selectedSize", selectedSize);
}

// Adds reward items without removing earlier ones, so it is meant to run once for each new row. It
// must come before SetEventDay, which grows the edges copied here.
void RankObject::Initialize(const RankObjectData& band, Sprite picture, CurrencyType currency) {
    data = band;
    minCurrency = band.MinimumCurrencyAmount;
    maxCurrency = band.MaximumCurrencyAmount;
    const Sprite icon = CurrencyManager::GetIconByType(currency);
    if (bottomCurrencyIcon) bottomCurrencyIcon->SetSprite(icon);
    if (topCurrencyIcon) topCurrencyIcon->SetSprite(icon);

    if (body && rewardPrefab) {
        // A lone reward stands beside a blank, so that every row's rewards line up.
        if (band.Rewards.size() == 1)
            Instantiate(rewardPrefab, *body).Require<RewardItem>().InitializeReward(std::nullopt, "");
        for (const CurrencyAmount& reward : band.Rewards) {
            Instantiate(rewardPrefab, *body)
                .Require<RewardItem>()
                .InitializeReward(reward.currencyType, FormatNumber(reward.currencyValue));
        }
    }

    // Bands 1 to 3 show a medal in place of the label. The label text is still set below, but its
    // object stays hidden.
    const bool medal = band.RankIndex >= 1 && band.RankIndex <= 3;
    if (iconObject) {
        iconObject->GetObject().SetActive(medal);
        if (medal) iconObject->SetSprite(picture);
    }
    if (betweenTextObject) {
        betweenTextObject->GetObject().SetActive(!medal);
        // The last band is open at the bottom, so its label names only its best position. The
        // others give both ends, best position first.
        if (band.RankIndex == RankTabManager::kBandCount) {
            betweenTextObject->SetText("RANK >" + ToCurrencyFormat(band.MaximumRank, 2, 1000));
        } else {
            betweenTextObject->SetText(fmt::format("RANK {}-{}", ToCurrencyFormat(band.MaximumRank, 2, 1000),
                                                   ToCurrencyFormat(band.MinimumRank, 2, 1000)));
        }
    }
    SetCurrentRankBG(false, 0);
}

// Grows the edge from its current value, not from the configured one, so a second call on the same
// row would compound it. With a lower edge of 1000 and a multiplier of 0.25, day 3 gives 1000 +
// 1000 * 0.25 * 2 = 1500.
void RankObject::SetEventDay(int day, double aboveMinCurrency) {
    eventDay = day;
    if (day <= 1) return;
    const double grown = RoundEven(minCurrency + minCurrency * data.EventDayMultiplier * (day - 1));
    // The top band has no band above it to take an upper edge from, so it keeps the configured
    // one.
    if (data.RankIndex == 1) {
        minCurrency = grown;
        maxCurrency = data.MaximumCurrencyAmount;
        return;
    }
    // Sharing the edge with the band above leaves no gap between the two ranges. The last band's
    // lower edge stays at 0, so that small amounts still find a row.
    maxCurrency = aboveMinCurrency;
    minCurrency = data.RankIndex == RankTabManager::kBandCount ? 0 : grown;
}

void RankObject::SetCurrentRankBG(bool isCurrent, double amount) {
    if (currentRankLayout) currentRankLayout->SetActive(isCurrent);
    if (auto* rect = GetObject().Find<RectTransform>())
        rect->SetSize(isCurrent && data.RankIndex != 1 ? selectedSize : defautSize);
    if (!isCurrent) return;
    // The top band has nothing above it to reach, so its two currency layers are hidden, and it
    // keeps the default size even when it is the player's.
    if (data.RankIndex == 1) {
        if (TopCurrencyLayer) TopCurrencyLayer->SetActive(false);
        if (BotCurrencyLayer) BotCurrencyLayer->SetActive(false);
    }
    // The position runs linearly from MaximumRank at the upper currency edge to MinimumRank at the
    // lower one. For positions 100 to 200 over 1000 to 2000 currency, an amount of 1500 gives
    // (1500 - 2000) / -1000 = 0.5, hence position 150. A band of zero width takes MaximumRank,
    // which avoids dividing by zero.
    const double span = minCurrency - maxCurrency;
    double position =
        span == 0 ? data.MaximumRank
                  : RoundEven(data.MaximumRank + (amount - maxCurrency) / span * (data.MinimumRank - data.MaximumRank));
    // At the foot of a wide band the player would share a round number with everyone there.
    if (position > 100 && position == data.MinimumRank) position -= Random::Range(5, 50);
    eventPosition = position;
    if (currentRankText) currentRankText->SetText(fmt::format("Current Position: {}", FormatNumber(position)));
    if (collectMoreText) collectMoreText->SetText(fmt::format("MORE TO REACH TOP {}", FormatNumber(data.MaximumRank)));
    if (bottomCurrency) bottomCurrency->SetText(ToCurrencyFormat(amount, 2, 1000));
    if (topCurrency) topCurrency->SetText(ToCurrencyFormat(maxCurrency - amount, 2, 1000));
}

void RankTabManager::Describe(Fields& fields) {
    fields("element", element)("scrollMovement", scrollMovement)("rankObjectPrefab", rankObjectPrefab);
    fields("currencyLayout", currencyLayout)("currencyLayoutIcon", currencyLayoutIcon)("configFile", configFile);
    fields("spriteConfigFile", spriteConfigFile)("layoutGroup", layoutGroup);
}

void RankTabManager::Init(RuntimeEventSystem& eventSystem, RDataRuntimeEvent& data, RDataMilestone& /*milestones*/) {
    system = eventSystem;
    dataRuntimeEvent = data;
    EventDay = eventSystem.currentEventDay;
    // The built flag keeps a repeated Init from adding the rows a second time. Before the event
    // has started there is no panel yet, and a later Init can still build it.
    if (eventSystem.isEventStarted && !built) InitializeRankPanel(eventSystem.currentEventSettings.eventCurrency);
}

void RankTabManager::InitializeRankPanel(CurrencyType currency) {
    built = true;
    rows.clear();
    eventCurrency = currency;
    if (currencyLayoutIcon) currencyLayoutIcon->SetSprite(CurrencyManager::GetIconByType(currency));
    if (configFile && element && rankObjectPrefab) {
        for (const RankObjectData& band : configFile->Ranks) {
            const Sprite picture = spriteConfigFile ? spriteConfigFile->GetSpriteByIndex(band.RankIndex) : Sprite();
            auto& row = Instantiate(rankObjectPrefab, *element).Require<RankObject>();
            row.Initialize(band, picture, currency);
            // Depends on the configured order, top band first: the previous row has already grown
            // its lower edge, and this row takes it as its upper one. The first row has no row
            // before it and passes its own edge.
            if (EventDay > 1) row.SetEventDay(EventDay, rows.empty() ? row.MinCurrency() : rows.back()->MinCurrency());
            rows.emplace_back(&row);
        }
    }
    UpdateCurrentRankObjects();
    EventManager::HUD::OnEventViewOpened.Add(this, &RankTabManager::UpdateCurrentRankObjects);
}

void RankTabManager::OnEnable() {
    EventManager::Economy::OnCurrencyIncreased.Add(this, &RankTabManager::OnCurrencyIncreased);
    // Enabling can come before Init, when there are neither rows nor a chosen currency.
    if (built) UpdateCurrentRankObjects();
}

void RankTabManager::OnDisable() {
    EventManager::Economy::OnCurrencyIncreased.Remove(this, &RankTabManager::OnCurrencyIncreased);
}

void RankTabManager::OnCurrencyIncreased(CurrencyType type) {
    if (built && type == eventCurrency) UpdateCurrentRankObjects();
}

void RankTabManager::UpdateCurrentRankObjects() {
    const double amount = EconomyManager::GetCurrencyAmount(eventCurrency);
    if (currencyLayout) currencyLayout->SetText(ToCurrencyFormat(amount, 2, 1000));
    Ref<RankObject> current;
    for (const Ref<RankObject>& row : rows) {
        // The lower edge belongs to the band and the upper edge does not. Where two bands meet at
        // 1500, an amount of 1500 falls in the upper band and 1499 in the lower. Once a row is
        // chosen no later one can be, even if ranges overlap.
        const bool isCurrent = !current && row->MinCurrency() <= amount && amount < row->MaxCurrency();
        row->SetCurrentRankBG(isCurrent, amount);
        if (isCurrent) current = row;
    }
    // When no row holds the amount, the scroll bar, the position and the saved rank stay as they
    // were, and listeners are not called.
    if (current) {
        if (scrollMovement) scrollMovement->SetScrollBarValues(kBandCount, current->RankIndex());
        currentEventPosition = current->EventPosition();
        EventPositionUpdated.Invoke(currentEventPosition);
        if (dataRuntimeEvent) dataRuntimeEvent->SetLastRank(current->RankIndex());
    }
    // Comes after the loop, because rows may have changed size there as the player's band moved.
    if (layoutGroup) layoutGroup->Rebuild();
}

std::vector<CurrencyAmount> RankTabManager::GetEventRewards(int rankIndex) const {
    if (!configFile) return {};
    const RankObjectData* band = configFile->GetDataByIndex(rankIndex);
    return band ? band->Rewards : std::vector<CurrencyAmount>{};
}

void RankTabManager::ResetEventDatas(RDataMilestone& dataMilestone, RDataRuntimeEvent& data,
                                     const RuntimeEventSystem& eventSystem, RDataEventByTime& dataEventByTime) const {
    const EventSettings* settings =
        eventSystem.configs ? eventSystem.configs->GetLastEventSettings(eventSystem.lastEventType) : nullptr;
    // Without settings for the last event type nothing is reset at all, since they name the track
    // and the currency to clear.
    if (!settings) return;
    if (settings->eventMilestoneData)
        dataMilestone.SetMilestoneData(settings->eventMilestoneData->milestoneType, {.currentIndex = -1});
    // The rank goes back to the last band, the foot of the ladder.
    data.SetLastRank(kBandCount);
    // What is left of the event's currency is worth nothing after it.
    EconomyManager::SetCurrencyAmount(settings->eventCurrency, 0, "");
    dataEventByTime.SetEventWaitTime(EventByTimeType::live_event_progression_by_time, 0);
    dataEventByTime.SetEventWaitCount(EventByTimeType::live_event_progression_by_time, 1);
}

}  // namespace zarv
