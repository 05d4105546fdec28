/*
 * Puts the daily calendar on screen: a HUD opener with a badge, a panel of day tiles, a claim
 * button and a countdown to the next day. The panel, the button and the timer set themselves up
 * when the calendar raises OnInitialized, then follow its claim, reset and week events. A press on
 * the claim button goes to the calendar, and the tiles and the timer learn of it through the claim
 * event, not from the button. The opener stands apart from those events and polls the level and
 * the saved data by itself.
 */
#include "game/rewards/daily/daily_reward_screens.h"

#include "engine/core/log.h"
#include "game/app/remote/remote_manager.h"
#include "game/app/services/ticker.h"
#include "game/app/services/time_formatter.h"
#include "game/economy/experience/experience_manager.h"
#include "game/economy/wallet/currency_manager.h"
#include "game/framework/extensions/currency_format.h"

namespace zarv {

namespace {

constexpr float kBadgeSeconds = 2;
constexpr double kLevelPollSeconds = 1;
constexpr int kWeekLength = 7;
/// After the claim of this day the next one becomes today's; the week's last day has none after it.
constexpr int kLastDayWithAFollower = 5;

// An unset reference is skipped here and in Tint, so a layout may leave such a part out.
void Show(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void Tint(const Ref<Image>& image, Color color) {
    if (image) image->SetColor(color);
}

}  // namespace

void DailyRewardPanelOpener::Construct(RDataDailyReward& data) {
    _dailyRewardsRData = data;
    GetComponentAndAssign(_button);
    Run(SetUp());
}

Task<> DailyRewardPanelOpener::SetUp() {
    co_await WaitForSystemUpAndRunning();
    const DailyRewardRemote remote =
        RemoteManager::GetDailyRewardRemote<DailyRewardRemote>().value_or(DailyRewardRemote{});
    GetObject().SetActive(false);
    // A missing remote falls back to the defaults, where isActive is false, so the opener then
    // stays hidden and no ticker is started.
    if (!remote.isActive) co_return;
    // With a conditionLevel of 5, a shown level of 4 keeps waiting and 5 ends the loop at the next
    // check.
    while (ExperienceManager::GetShowingLevel() < remote.conditionLevel)
        co_await Delay(kLevelPollSeconds, Clock::Scaled);
    GetObject().SetActive(true);
    if (_button) _button->OnClick.Add(this, &DailyRewardPanelOpener::OpenDailyRewardPanel);
    // The first check runs at once, so the badge is right as soon as the opener appears. A day
    // that opens later shows within one interval.
    Ticker::Schedule(kBadgeSeconds, [this] { CheckBadge(); }, TickOptions{.owner = this, .tickOnStart = true});
}

void DailyRewardPanelOpener::OpenDailyRewardPanel() {
    DailyRewardView::OpenView();
}

void DailyRewardPanelOpener::CheckBadge() {
    Show(notification, _dailyRewardsRData->GetData()->CanClaimReward());
}

// Whole amounts map by range: 2 and 3 have their own pictures, 4 to 7 share index 3, 8 to 19 share
// index 4, and from 20 up it is index 5. What matches no branch keeps index 0, and a list too
// short for the index gives an empty sprite.
Sprite DailyRewardItemSpriteHolder::PearlSprite(double amount) const {
    std::size_t index = 0;
    if (amount == 2) {
        index = 1;
    } else if (amount == 3) {
        index = 2;
    } else if (amount >= 4 && amount <= 7 && amount == std::floor(amount)) {
        index = 3;
    } else if (amount >= 8 && amount <= 19 && amount == std::floor(amount)) {
        index = 4;
    } else if (amount >= 20) {
        index = 5;
    }
    return index < pearlItemSprites.size() ? pearlItemSprites[index] : Sprite();
}

void DailyRewardItem::Describe(Fields& fields) {
    fields("spriteHolder", spriteHolder)("currencyImage", currencyImage)("backgroundImage", backgroundImage);
    fields("claimableImage", claimableImage)("dayBackGroundImage", dayBackGroundImage)("claimedImage", claimedImage);
    fields("currencyAmountText", currencyAmountText)("dayText", dayText)("borderImage", borderImage);
    fields("claimedColor", claimedColor);
}

void DailyRewardItem::Initialise(const std::shared_ptr<DailyRewardDataModel>& dataModel,
                                 const DailyRewardRemote& remote, int index) {
    _dataModel = dataModel;
    ItemIndex = index;
    _weekIndex = dataModel->WeekIndex;
    _fakeWeekIndex = dataModel->FakeWeekIndex;
    _reward = remote.RewardAt(_weekIndex, ItemIndex).value_or(CurrencyAmount{});
    // LastClaimedIndex is the day now waiting, not the one before it: at 3, tiles 0 to 2 are drawn
    // as taken, 3 as today's and 4 onwards as still to come.
    _canClaim = ItemIndex >= dataModel->LastClaimedIndex;
    _isCurrentClaimable = ItemIndex == dataModel->LastClaimedIndex;
    ApplyLook();
}

void DailyRewardItem::ApplyLook() {
    // The tile is already instantiated under its container by now, so a search upwards can reach a
    // holder shared by the tiles.
    if (!spriteHolder) spriteHolder = FindInParents<DailyRewardItemSpriteHolder>();
    if (currencyImage) {
        currencyImage->SetSprite(_reward.currencyType == CurrencyType::c_pearl && spriteHolder
                                     ? spriteHolder->PearlSprite(_reward.currencyValue)
                                     : CurrencyManager::GetIconByType(_reward.currencyType));
    }
    if (currencyAmountText) currencyAmountText->SetText(ToCurrencyFormat(_reward.currencyValue, 2, 1000));
    // The label counts on across weeks: tile 2 with a FakeWeekIndex of 1 reads 2 + 7 + 1, Day 10.
    // The reward is looked up by WeekIndex instead.
    if (dayText) dayText->SetText(fmt::format("Day {}", ItemIndex + _fakeWeekIndex * kWeekLength + 1));
    ApplyClaimLook();
}

void DailyRewardItem::ApplyClaimLook() {
    // The colour must be kept before the first tint below. Tiles are reused for the next week, and
    // a taken one could not get its own colour back otherwise.
    if (currencyAmountText && !amountColor) amountColor = currencyAmountText->GetColor();
    if (!_canClaim) {
        Tint(backgroundImage, claimedColor);
        Tint(currencyImage, claimedColor);
        if (currencyAmountText) currencyAmountText->SetColor(claimedColor);
        Tint(dayBackGroundImage, kBlack);
        Show(claimedImage, true);
        Show(borderImage, false);
        Show(claimableImage, false);
        return;
    }
    Tint(backgroundImage, kWhite);
    Tint(currencyImage, kWhite);
    if (currencyAmountText) currencyAmountText->SetColor(*amountColor);
    Show(claimedImage, false);
    Tint(dayBackGroundImage, _isCurrentClaimable ? kWhite : kBlack);
    Show(borderImage, _isCurrentClaimable);
    Show(claimableImage, _isCurrentClaimable);
}

void DailyRewardItem::SetClaimed() {
    _canClaim = false;
    _isCurrentClaimable = false;
    ApplyClaimLook();
}

// This leaves _canClaim as it is, and the look tests that first, so a tile already taken would
// still be drawn as taken.
void DailyRewardItem::SetCurrent() {
    _isCurrentClaimable = true;
    ApplyClaimLook();
}

void DailyRewardView::Describe(Fields& fields) {
    fields("itemPrefab", itemPrefab)("bigItemVariant", bigItemVariant)("itemContainer", itemContainer);
    fields("bigItemContainer", bigItemContainer)("dailyRewardSystem", dailyRewardSystem);
}

void DailyRewardView::Construct(RDataDailyReward& data) {
    _rData = data;
    // The other handlers use dailyRewardSystem without a test. They are reached only through the
    // subscriptions below, which this return skips.
    if (!dailyRewardSystem) return;
    dailyRewardSystem->OnInitialized.Add(this, &DailyRewardView::SetUp);
    dailyRewardSystem->OnRewardClaimed.Add(this, &DailyRewardView::OnClaimed);
    dailyRewardSystem->OnWeekChanged.Add(this, &DailyRewardView::RefreshItems);
}

void DailyRewardView::OpenView() {
    // The panel is looked up in SetUp, so a call before the calendar has started opens nothing.
    if (*_panelView) (*_panelView)->Show();
}

void DailyRewardView::SetUp() {
    _remote = dailyRewardSystem->Remote();
    *_panelView = Find<UiView>();
    for (int day = 0; day < _remote.dayCount; ++day) {
        // With a dayCount of 7, days 0 to 5 use the plain tile and day 6 the large one in its own
        // container.
        const bool last = day == _remote.dayCount - 1;
        const Template& source = last ? bigItemVariant : itemPrefab;
        Transform* parent = last ? bigItemContainer.Get() : itemContainer.Get();
        _dailyRewardItems.emplace_back(source.Instantiate(parent).Require<DailyRewardItem>());
    }
    // The tiles must exist first, as the refresh fills whatever is in the list and compares the
    // week's length with its size.
    RefreshItems();
}

void DailyRewardView::RefreshItems() {
    // This has to come before the clamp, whose upper bound of size minus one would wrap round on
    // an empty list.
    if (_remote.rewardsByWeek.empty()) return Log::Error("Rewards by week data is missing.");
    const std::shared_ptr<DailyRewardDataModel> data = _rData->GetData();
    // A saved week past the end uses the last list: with 4 weeks, a WeekIndex of 9 reads week 3.
    const auto& week =
        _remote.rewardsByWeek[std::clamp<std::size_t>(data->WeekIndex, 0, _remote.rewardsByWeek.size() - 1)];
    // A week shorter than the row changes no tile, so the row is never half filled.
    if (week.rewardsByDay.size() < _dailyRewardItems.size())
        return Log::Error("Rewards data is insufficient for the number of items.");
    for (int day = 0; day < std::ssize(_dailyRewardItems); ++day)
        _dailyRewardItems[day]->Initialise(data, _remote, day);
}

void DailyRewardView::OnClaimed(const CurrencyAmount&, ClaimTypes) {
    // The index is read as the day just taken, which holds only while the calendar raises this
    // event before it moves the saved day on.
    const int claimed = _rData->GetData()->LastClaimedIndex;
    if (claimed < 0 || claimed >= std::ssize(_dailyRewardItems)) return;
    _dailyRewardItems[claimed]->SetClaimed();
    // Only a tile that is there becomes today's.
    const int next = claimed + 1;
    // After day 3, tile 4 becomes today's. After day 6 nothing follows here, and the new week
    // arrives through OnWeekChanged.
    if (claimed <= kLastDayWithAFollower && next < std::ssize(_dailyRewardItems)) _dailyRewardItems[next]->SetCurrent();
}

void DailyRewardClaimButton::Construct(RDataDailyReward& data) {
    _rData = data;
    if (!dailyRewardSystem) return;
    dailyRewardSystem->OnInitialized.Add(this, &DailyRewardClaimButton::SetUp);
    dailyRewardSystem->OnRewardResetted.Add(this, [this] { SetInteractable(true); });
    dailyRewardSystem->OnRewardClaimed.Add(this, [this](const CurrencyAmount&, ClaimTypes) { SetInteractable(false); });
}

void DailyRewardClaimButton::SetUp() {
    GetComponentAndAssign(_button);
    if (!_button) return;
    _button->OnClick.Add(this, &DailyRewardClaimButton::Claim);
    SetInteractable(_rData->GetData()->CanClaimReward());
}

void DailyRewardClaimButton::Claim() {
    // ClaimReward does not test whether a day is due. The button's interactable state, set at
    // start and by the claim and reset events, is what holds that condition here.
    dailyRewardSystem->ClaimReward(ClaimTypes::Normal);
}

void DailyRewardClaimButton::SetInteractable(bool value) {
    if (_button) _button->SetInteractable(value);
}

void DailyRewardTimerUI::Describe(Fields& fields) {
    fields("timerText", timerText)("dailyRewardSystem", dailyRewardSystem)("body", body);
}

void DailyRewardTimerUI::Construct(RDataDailyReward& data) {
    _rDataDailyReward = data;
    if (!dailyRewardSystem) return;
    dailyRewardSystem->OnInitialized.Add(this, &DailyRewardTimerUI::SetUp);
    dailyRewardSystem->OnRewardClaimed.Add(this, [this](const CurrencyAmount&, ClaimTypes) { Restart(); });
    dailyRewardSystem->OnRewardResetted.Add(this, &DailyRewardTimerUI::Hide);
}

void DailyRewardTimerUI::SetUp() {
    _dailyRewardDataModel = _rDataDailyReward->GetData();
    const bool waiting = !_dailyRewardDataModel->CanClaimReward();
    Show(body, waiting);
    if (waiting) StartTimer();
}

void DailyRewardTimerUI::Restart() {
    // A claim event may find the model not yet fetched by SetUp, and StartTimer reads it without a
    // test.
    if (!_dailyRewardDataModel) _dailyRewardDataModel = _rDataDailyReward->GetData();
    Show(body, true);
    StartTimer();
}

void DailyRewardTimerUI::StartTimer() {
    // The wait runs 24 hours from the stored claim: taken at 10:00 and opened at 16:00, it leaves
    // 18 hours, or 64800 seconds. On a claim, the new time must be stored before the event for
    // this to count from it.
    const DateTime next = DateTime::FromFileTime(_dailyRewardDataModel->LastClaimedTime) + TimeSpan::FromDays(1);
    remainingTime = (next - DateTime::Now()).TotalSeconds();
    // One ticker is kept and resumed. A second one would take two seconds off for each that
    // passes.
    if (_tickerID.IsEmpty()) {
        _tickerID = Ticker::Schedule(1, this, &DailyRewardTimerUI::Tick);
    } else {
        Ticker::Resume(_tickerID);
    }
    WriteText();
}

void DailyRewardTimerUI::Tick() {
    remainingTime -= 1;
    // At zero the last text stays; the calendar's reset event is what hides the body.
    if (remainingTime > 0) WriteText();
}

void DailyRewardTimerUI::WriteText() {
    if (timerText) timerText->SetText(fmt::format("For The Next: {}", TimeFormatter::FormatTime(remainingTime)));
}

void DailyRewardTimerUI::Hide() {
    Show(body, false);
}

}  // namespace zarv
