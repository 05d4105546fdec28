/*
 * Shows the energy store on screen: its amount, refill clock, cell progress, the bots' pours,
 * shortages, and the info panel with its tutorial. One component gathers the widgets beneath it,
 * prepares them at once and initializes them when the store runs; from then on they follow the
 * store's events. The shortage text, the bot information and the panel opener do not wait for that
 * start. Animations are keyed to an object, so that a new one can first stop its predecessor.
 */
#include "game/buildings/energy/energy_ui.h"

#include <fmt/format.h>

#include "engine/scene/object_pool.h"
#include "engine/ui/ui_tweens.h"
#include "game/app/analytics/r_analytics.h"
#include "game/app/events/bot_shop_events.h"
#include "game/app/events/hud_events.h"
#include "game/app/events/iap_shop_events.h"
#include "game/app/events/player_events.h"
#include "game/app/queue/pop_up_queue_system.h"
#include "game/app/remote/remote_manager.h"
#include "game/app/services/time_formatter.h"
#include "game/app/widgets/info_text.h"
#include "game/economy/experience/experience_manager.h"

namespace zarv {

namespace {

constexpr float kHold = 1;
constexpr float kSecondBarDelay = 0.25F;
/// After the level-up screen, before the tutorial asks for attention.
constexpr double kTutorialDelaySeconds = 15;
/// The sea whose bots the info panel waits for.
constexpr int kCoralSea = 1;

}  // namespace

// Preparation and start are split: BeforeInitialize runs right away, even if the store never
// starts, while Initialize waits. The tutorial depends on this, since it must hear of a level-up
// that comes before the store runs.
void EnergyCargoCapacityUIConstruct::Construct(EnergyCargoCapacity& store) {
    CollectUIs();
    for (const Ref<EnergyCargoCapacityUI>& ui : _uis) ui->BeforeInitialize();
    _initializeCts = CancellationSource();
    Run(Initialized(store));
}

// Inactive widgets are searched too, or a panel that starts hidden would not be initialized.
// Clearing first keeps a second Construct from listing a widget twice.
void EnergyCargoCapacityUIConstruct::CollectUIs() {
    _uis.clear();
    for (EnergyCargoCapacityUI* ui : GetObject().FindAllInChildren<EnergyCargoCapacityUI>(Search::IncludeInactive)) {
        _uis.emplace_back(ui);
    }
}

Task<> EnergyCargoCapacityUIConstruct::Initialized(Ref<EnergyCargoCapacity> store) {
    // A store that is gone or not running does not satisfy the wait; the token can end it. Widgets
    // may be destroyed meanwhile, hence the check in the loop.
    co_await Until([store] { return store && store->OnRunning(); }, _initializeCts.Token());
    for (const Ref<EnergyCargoCapacityUI>& ui : _uis) {
        if (ui) ui->Initialize(*store);
    }
}

void EnergyCargoCapacityVisibilityUI::Initialize(EnergyCargoCapacity& store) {
    EnergyCargoCapacityUI::Initialize(store);
    SetVisibility(true);
}

void EnergyCargoCapacityAmountUI::Describe(Fields& fields) {
    fields("energyAmountText", _energyAmountText)("energyAmountAnimationText", _energyAmountAnimationText);
    fields("energyMaxAmountText", _energyMaxAmountText)("animationTime", animationTime);
    fields("animationYValue", animationYValue)("redColor", redColor)("greenColor", greenColor);
}

void EnergyCargoCapacityAmountUI::Initialize(EnergyCargoCapacity& store) {
    if (_energyAmountAnimationText) {
        // The resting position is read once, before any animation moves the text away from it.
        animationStart = _energyAmountAnimationText->GetTransform().LocalPosition();
        _energyAmountAnimationText->GetObject().SetActive(false);
    }
    // Set before the first refresh, which then sees a difference of 0 and not the whole stored
    // amount as a gain.
    lastAmount = store.CurrentEnergyAmount();
    EnergyCargoCapacityUI::Initialize(store);
    OnAmountChanged();
}

void EnergyCargoCapacityAmountUI::Subscribe() {
    energy->OnAmountChanged.Add(this, &EnergyCargoCapacityAmountUI::OnAmountChanged);
}

void EnergyCargoCapacityAmountUI::Unsubscribe() {
    if (energy) energy->OnAmountChanged.RemoveAll(this);
    if (_energyAmountAnimationText) tween::Kill(&_energyAmountAnimationText->GetTransform());
}

void EnergyCargoCapacityAmountUI::OnAmountChanged() {
    const int amount = energy->CurrentEnergyAmount();
    if (_energyAmountText) _energyAmountText->SetText(fmt::format("{}", amount));
    if (_energyMaxAmountText) {
        _energyMaxAmountText->SetText(fmt::format("ENERGY CAPACITY : {} / {}", amount, energy->MaxEnergyAmount()));
    }
    // The exchange stores the new amount and hands back the old one: from 5 to 3 gives -2 and
    // leaves 3 for the next change.
    Animate(amount - std::exchange(lastAmount, amount));
}

void EnergyCargoCapacityAmountUI::Animate(int difference) {
    if (!_energyAmountAnimationText) return;
    Text& text = *_energyAmountAnimationText;
    if (difference < 1) {
        text.SetText(fmt::format("{}<sprite name=c_energy> ", difference));
        text.SetColor(redColor);
    } else {
        text.SetText(fmt::format("+{}<sprite name=c_energy>", difference));
        text.SetColor(greenColor);
    }
    Ref<Transform> moving = text.GetTransform();
    // Changes can come faster than the animation ends. The old one is stopped and position and
    // alpha are reset, or the new figure would start partway up and partly faded.
    tween::Kill(&*moving);
    tween::Kill(&text);
    moving->SetLocalPosition(animationStart);
    text.SetAlpha(0);
    text.GetObject().SetActive(true);
    Ref<Text> shown = text;
    Sequence(&*moving)
        .Append(tween::Fade(shown, 1, animationTime))
        .Join(tween::MoveLocalY(moving, animationStart.y + animationYValue, animationTime))
        .AppendInterval(kHold)
        .Append(tween::Fade(shown, 0, animationTime))
        .AppendCallback([shown] {
            if (shown) shown->GetObject().SetActive(false);
        })
        .Ease(Ease::OutQuad);
}

void EnergyCargoGeneratorTimerUI::Describe(Fields& fields) {
    fields("timerBody", timerBody)("remainingTimeText", remainingTimeText)("gainEnergyText", gainEnergyText);
    fields("isGlobalTimer", isGlobalTimer);
}

void EnergyCargoGeneratorTimerUI::Initialize(EnergyCargoCapacity& store) {
    // Taken before the base class starts the widget, because Subscribe needs it. It is null for a
    // store without a generator, and the remaining time then counts as 0.
    generator = store.GetGenerator();
    if (gainEnergyText) gainEnergyText->SetText("NEXT ENERGY");
    EnergyCargoCapacityUI::Initialize(store);
    OnAmountChanged();
    OnTimeRemainingUpdated(generator ? generator->GenerationInterval() : 0);
}

void EnergyCargoGeneratorTimerUI::Subscribe() {
    energy->OnAmountChanged.Add(this, &EnergyCargoGeneratorTimerUI::OnAmountChanged);
    if (generator) generator->OnTimeRemainingUpdated.Add(this, &EnergyCargoGeneratorTimerUI::OnTimeRemainingUpdated);
}

void EnergyCargoGeneratorTimerUI::Unsubscribe() {
    if (energy) energy->OnAmountChanged.RemoveAll(this);
    if (generator) generator->OnTimeRemainingUpdated.RemoveAll(this);
}

void EnergyCargoGeneratorTimerUI::OnAmountChanged() {
    // The global timer is seen only at 0 energy; a single unit hides it, although the clock may
    // still run towards the maximum. Other timers keep their body as it is.
    if (remainingTimeText && isGlobalTimer && timerBody) timerBody->SetActive(!energy->HasEnergy());
    // A store that fills up stops its clock, which then reports nothing more until it runs again.
    if (remainingTimeText) OnTimeRemainingUpdated(generator ? generator->TimeRemaining() : 0);
}

void EnergyCargoGeneratorTimerUI::OnTimeRemainingUpdated(double seconds) {
    if (!remainingTimeText) return;
    // An amount above the maximum counts as fully charged too, so 12 of 10 also reads MAX!.
    remainingTimeText->SetText(energy->IsFullyCharged() ? "MAX!" : TimeFormatter::FormatTime(seconds));
}

void EnergyCellCargoCapacityProgressUI::Describe(Fields& fields) {
    fields("progressFillBar", progressFillBar)("secondFillBar", secondFillBar)("progressDuration", progressDuration);
}

void EnergyCellCargoCapacityProgressUI::Initialize(EnergyCargoCapacity& store) {
    EnergyCargoCapacityUI::Initialize(store);
    Draw();
}

void EnergyCellCargoCapacityProgressUI::Subscribe() {
    energy->Cell()->OnProgressUpdated.Add(this, &EnergyCellCargoCapacityProgressUI::Draw);
    energy->OnAmountChanged.Add(this, &EnergyCellCargoCapacityProgressUI::OnAmountChanged);
}

void EnergyCellCargoCapacityProgressUI::Unsubscribe() {
    if (!energy) return;
    if (energy->Cell()) energy->Cell()->OnProgressUpdated.RemoveAll(this);
    energy->OnAmountChanged.RemoveAll(this);
    tween::Kill(this);
}

// Only an empty bar is redrawn here; ordinary pours reach Draw through the cell's own event.
void EnergyCellCargoCapacityProgressUI::OnAmountChanged() {
    // Energy that comes back after running out refills the bars.
    if (progressFillBar && progressFillBar->FillAmount() == 0) Draw();
}

// Shows what is left of the unit in use, not what was poured: progress 0.3 draws 0.7, and no
// energy draws 0 whatever the cell holds. The old sequence is stopped first, and the new one moves
// on from where the bars stand.
void EnergyCellCargoCapacityProgressUI::Draw() {
    if (!progressFillBar) return;
    const float target = energy->HasEnergy() ? 1 - energy->Cell()->Progress() : 0;
    tween::Kill(this);
    Ref<Image> main = progressFillBar;
    Ref<Image> second = secondFillBar ? secondFillBar : progressFillBar;
    const float half = progressDuration / 2;
    Sequence sequence(this);
    // Pouring into the same unit lowers the bar, so a higher target is read as a fresh unit. From
    // 0.2 to 0.9 the main bar falls to 0, jumps to 1 and falls to 0.9, with half the duration for
    // each fall. The second bar does the same after a short delay.
    if (target > main->FillAmount()) {
        // A unit was used up and a fresh one starts.
        sequence.Append(tween::Fill(main, 0, half).Ease(Ease::OutQuad))
            .AppendCallback([main, second] {
                if (main) main->SetFillAmount(1);
                // The second bar is filled as well, so that its own fall starts from full and not
                // from the previous unit's level.
                if (second) second->SetFillAmount(1);
            })
            .Append(tween::Fill(main, target, half).Ease(Ease::OutQuad))
            .AppendInterval(kSecondBarDelay)
            .Append(tween::Fill(second, 0, half).Ease(Ease::OutQuad))
            .AppendCallback([second] {
                if (second) second->SetFillAmount(1);
            })
            .AppendInterval(kSecondBarDelay)
            .Append(tween::Fill(second, target, half).Ease(Ease::OutQuad));
    } else {
        // The main bar moves first and the second follows to the same target. From 0.8 to 0.5 the
        // second stays at 0.8 for a while and shows what was just spent.
        sequence.Append(tween::Fill(main, target, progressDuration).Ease(Ease::OutQuad))
            .AppendInterval(kSecondBarDelay)
            .Append(tween::Fill(second, target, progressDuration).Ease(Ease::OutQuad));
    }
}

void EnergyCargoCapacityTransferorInfoItem::SetInfo(EnergyCargoCapacityTransferorInfo info) {
    // The last pour's animation ends first, so that its end cannot mark this one finished.
    tween::Kill(this, true);
    isProcessFinished = false;
    ResetRect();
    if (!_textInfo) {
        // Nothing is animated without a text, so the flag is raised here; ProcessQueue would
        // otherwise wait on this item forever.
        isProcessFinished = true;
        return;
    }
    Ref<Text> text = _textInfo;
    text->SetAlpha(0);
    text->SetText(TextFor(info.transferorType));
    Ref<Transform> body = _rectTransform ? _rectTransform->GetTransform() : GetTransform();
    // Read after ResetRect, which puts the rect's scale at 1: it swells to 1.25 and then shrinks
    // to 0.
    const float scale = body->LocalScale().x;
    Sequence(this)
        .Append(tween::Fade(text, 1, c_FadeInDuration))
        .Join(tween::Scale(body, 1.25F * scale, c_FadeInDuration))
        .AppendInterval(c_WaitTime)
        .Append(tween::Fade(text, 0, c_FadeOutDuration))
        .Join(tween::Scale(body, 0, c_FadeOutDuration))
        .AppendCallback([this] { isProcessFinished = true; });
}

// The last fade-out leaves a pooled item shrunk to 0, so scale and position are restored before
// the next use.
void EnergyCargoCapacityTransferorInfoItem::ResetRect() {
    if (!_rectTransform) return;
    _rectTransform->GetTransform().SetLocalScale(Vec3(1));
    _rectTransform->SetAnchoredPosition(Vec2(0));
}

std::string EnergyCargoCapacityTransferorInfoItem::TextFor(EnergyCargoCapacityTransferorType transferor) {
    switch (transferor) {
        case EnergyCargoCapacityTransferorType::Player: return "<sprite name=Player>";
        case EnergyCargoCapacityTransferorType::Gatherer: return "<sprite name=Gatherer>";
        case EnergyCargoCapacityTransferorType::Hunter: return "<sprite name=Hunter>";
        default: return "";
    }
}

void EnergyCargoCapacityTransferorUI::Subscribe() {
    queue.clear();
    energy->OnTransferProcessed.Add(this, &EnergyCargoCapacityTransferorUI::OnTransferProcessed);
}

void EnergyCargoCapacityTransferorUI::Unsubscribe() {
    if (energy) energy->OnTransferProcessed.RemoveAll(this);
}

void EnergyCargoCapacityTransferorUI::OnTransferProcessed(EnergyCargoCapacityTransferorInfo info) {
    if (info.transferorType == EnergyCargoCapacityTransferorType::Player) return;
    queue.push_back(info);
    if (_isQueueProcessing) return;
    // Raised before the task starts. If Run begins it at once and there is no prefab, it empties
    // the queue without waiting and lowers the flag itself; raising it afterwards would then block
    // later pours.
    _isQueueProcessing = true;
    Run(ProcessQueue());
}

// Shows the queued pours one after another. Those that arrive during a wait join the same queue
// and are taken by this loop, so one task is enough.
Task<> EnergyCargoCapacityTransferorUI::ProcessQueue() {
    while (!queue.empty()) {
        const EnergyCargoCapacityTransferorInfo info = queue.front();
        queue.pop_front();
        if (!_prefabInfoItem.Exists()) continue;
        Object* spawned = ObjectPool::Spawn(_prefabInfoItem, _spawnPoint ? _spawnPoint.Get() : &GetTransform());
        auto* item = spawned ? spawned->Find<EnergyCargoCapacityTransferorInfoItem>() : nullptr;
        if (!item) continue;
        Ref<EnergyCargoCapacityTransferorInfoItem> shown = *item;
        shown->SetInfo(info);
        // Also ends when the item is destroyed, so that a lost item cannot hold up the rest.
        co_await Until([shown] { return !shown || shown->IsProcessFinished(); });
        if (shown) ObjectPool::Despawn(shown->GetObject());
    }
    _isQueueProcessing = false;
}

void EnergyCargoInfoVisibilityButtonUI::Describe(Fields& fields) {
    fields("infoButton", infoButton)("view", view)("visibility", visibility);
}

void EnergyCargoInfoVisibilityButtonUI::Subscribe() {
    if (infoButton) infoButton->OnClick.Add(this, &EnergyCargoInfoVisibilityButtonUI::Adjust);
    EnergyCargoCapacityBusSystem::OnEnergyInfoPanelOpened.Add(this, &EnergyCargoInfoVisibilityButtonUI::Adjust);
}

void EnergyCargoInfoVisibilityButtonUI::Unsubscribe() {
    if (infoButton) infoButton->OnClick.RemoveAll(this);
    EnergyCargoCapacityBusSystem::OnEnergyInfoPanelOpened.RemoveAll(this);
}

// Not a toggle: visibility fixes the direction, and a repeated click or bus event asks for the
// same state again.
void EnergyCargoInfoVisibilityButtonUI::Adjust() {
    if (!view) return;
    visibility == Visibility::Hide ? view->Hide() : view->Show();
}

void EnergyCargoInfoVisibilityButtonUI::StartEnergyTutorial() {
    // The panel's object sleeps while it is hidden, so it is woken rather than asked.
    if (visibility == Visibility::Show && view) view->Show();
}

// Without an active remote record nothing is subscribed, so the tutorial cannot begin.
void EnergySystemTutorial::BeforeInitialize() {
    const auto remote = RemoteManager::GetEnergyCargoCapacity<EnergyCargoCapacityRemote>();
    if (!remote || !remote->isActive) return;
    EventManager::Player::OnLevelIncreased.Add(this, &EnergySystemTutorial::OnLevelIncreased);
    EventManager::HUD::OnHideLevelUpHud.Add(this, &EnergySystemTutorial::OnHideLevelUpHud);
}

void EnergySystemTutorial::OnDestroy() {
    Unsubscribe();
}

void EnergySystemTutorial::Unsubscribe() {
    EventManager::Player::OnLevelIncreased.RemoveAll(this);
    EventManager::HUD::OnHideLevelUpHud.RemoveAll(this);
}

// The first level-up starts the only waiting task. Later ones are ignored, because that wait ends
// at whatever level the store begins to run.
void EnergySystemTutorial::OnLevelIncreased() {
    if (std::exchange(_isPlayed, true)) return;
    Run(ShowStep());
}

Task<> EnergySystemTutorial::ShowStep() {
    co_await Until([this] { return energy && energy->OnRunning(); });
    // Goes on only if the player is at the opening level once the store runs. With requirement
    // level 5, a level-up to 3 waits until the store starts at 5 and passes; a store already
    // running at level 8 ends the task here.
    if (energy->RequirementLevel() != ExperienceManager::GetShowingLevel()) co_return;
    // Raised before PlayStep, which would otherwise not wait for the level-up screen.
    _isLevelHudOpen = true;
    Run(PlayStep());
}

Task<> EnergySystemTutorial::PlayStep() {
    co_await Until([this] { return !_isLevelHudOpen; });
    co_await Delay(kTutorialDelaySeconds, Clock::Scaled);
    Ref<IQueuable> popUp = PopUpQueueSystem::GetLastPopUp();
    if (!popUp) {
        Play();
        co_return;
    }
    // After whatever the queue shows last, and only once.
    Ref<EnergySystemTutorial> self = *this;
    // The pop-up's own hide task is kept and runs first. The tutorial is held by reference and
    // checked, as it may be gone when the pop-up closes.
    popUp->hideTask = [self, before = popUp->hideTask] {
        if (before) before();
        if (self) self->Play();
    };
}

void EnergySystemTutorial::Play() {
    // A hide task may run more than once; only the first call gets through.
    if (std::exchange(hasPlayed, true)) return;
    if (visibilityButton) visibilityButton->StartEnergyTutorial();
    Unsubscribe();
}

void EnergyCargoCapacityOutOfText::Describe(Fields& fields) {
    fields("capacityText", capacityText)("fadeDuration", fadeDuration)("scaleDuration", scaleDuration);
    fields("scaleMultiplier", scaleMultiplier)("animationWaitTime", animationWaitTime);
}

// Subscribes to the bus directly, so it needs no store. The text stays hidden until the first
// shortage.
void EnergyCargoCapacityOutOfText::OnCreate() {
    if (capacityText) capacityText->GetObject().SetActive(false);
    EnergyCargoCapacityBusSystem::OnOutOfEnergy.Add(this, &EnergyCargoCapacityOutOfText::OnOutOfEnergy);
}

void EnergyCargoCapacityOutOfText::OnDestroy() {
    tween::Kill(this);
    EnergyCargoCapacityBusSystem::OnOutOfEnergy.RemoveAll(this);
}

// The event's transferor is not taken, so a bot's shortage shows the same text as the player's. A
// new shortage restarts the animation, and alpha and scale are reset because the old one may have
// stopped partway.
void EnergyCargoCapacityOutOfText::OnOutOfEnergy() {
    if (!capacityText) return;
    tween::Kill(this);
    Ref<Text> text = capacityText;
    Ref<Transform> body = text->GetTransform();
    text->SetAlpha(0);
    body->SetLocalScale(Vec3(1));
    text->GetObject().SetActive(true);
    Sequence(this)
        .Append(tween::Fade(text, 1, fadeDuration))
        .Join(tween::Scale(body, scaleMultiplier, scaleDuration))
        .AppendInterval(animationWaitTime)
        .Append(tween::Fade(text, 0, fadeDuration))
        .Join(tween::Scale(body, 1, scaleDuration))
        .AppendCallback([text] {
            if (text) text->GetObject().SetActive(false);
        });
}

void EnergyInfoPanelBotVisibility::Describe(Fields& fields) {
    fields("botInformation", botInformation)("botInfoText", botInfoText);
    fields("hunterBotImage", hunterBotImage)("gathererBotImage", gathererBotImage);
}

void EnergyInfoPanelBotVisibility::Construct(RDataBots& bots) {
    _isPlayerHaveBot = bots.GetBotCountLevel(BotType::Gatherer, kCoralSea) > 0 ||
                       bots.GetBotCountLevel(BotType::Hunter, kCoralSea) > 0;
    if (botInformation) botInformation->SetActive(_isPlayerHaveBot);
    // Without a remote record the defaults apply: both flags are false, both images are hidden and
    // the text says that bots use no energy.
    const EnergyCargoCapacityRemote remote =
        RemoteManager::GetEnergyCargoCapacity<EnergyCargoCapacityRemote>().value_or(EnergyCargoCapacityRemote{});
    if (hunterBotImage) hunterBotImage->SetActive(remote.canHunterBotUseEnergy);
    if (gathererBotImage) gathererBotImage->SetActive(remote.canGathererBotUseEnergy);
    if (botInfoText) botInfoText->SetText(BotInfoText(remote.canHunterBotUseEnergy, remote.canGathererBotUseEnergy));
    EventManager::BotShop::OnBotShopUpdated.Add(this, &EnergyInfoPanelBotVisibility::OnBotShopUpdated);
}

void EnergyInfoPanelBotVisibility::OnDestroy() {
    EventManager::BotShop::OnBotShopUpdated.RemoveAll(this);
}

// Either count update is taken to mean that a bot is owned, so the stored bots are not asked
// again. Nothing in this handler switches the information off.
void EnergyInfoPanelBotVisibility::OnBotShopUpdated(BotShopUpdateType type, int /*area*/) {
    if (type != BotShopUpdateType::HunterCount && type != BotShopUpdateType::GathererCount) return;
    _isPlayerHaveBot = true;
    if (botInformation) botInformation->SetActive(true);
}

std::string EnergyInfoPanelBotVisibility::BotInfoText(bool hunters, bool gatherers) {
    if (hunters && gatherers) return "HUNTER AND GATHERERS CONSUME ENERGY";
    if (hunters) return "HUNTERS CONSUME ENERGY";
    if (gatherers) return "GATHERERS CONSUME ENERGY";
    return "HUNTER AND GATHERERS NOT CONSUME ENERGY";
}

void EnergyCargoShopSenderButtonUI::Subscribe() {
    if (shopSenderButton) shopSenderButton->OnClick.Add(this, &EnergyCargoShopSenderButtonUI::OnClick);
}

void EnergyCargoShopSenderButtonUI::Unsubscribe() {
    if (shopSenderButton) shopSenderButton->OnClick.RemoveAll(this);
}

void EnergyCargoShopSenderButtonUI::OnClick() {
    // The shop comes in its place, not behind it.
    if (UiView* panel = GetObject().FindInParents<UiView>()) panel->Hide();
    EventManager::IAPShop::OnIAPShopGoFindTo.Invoke(CurrencyType::energy_cargocapacity);
    RAnalytics::Economy::ShopIAPPopupOpened("energy_panel");
}

// Opens the info panel, or tells when energy will open. With requirement level 5, a player at 3
// reads "at level 5" and one at 5 reads "soon". With no store set, the panel is opened without a
// check.
void StaticEnergyInfoPanelOpener::OnClick() {
    if (store && !store->OnRunning()) {
        const int level = store->RequirementLevel();
        // At its level it waits for a share of the level's experience too.
        InfoText::ShowInfo(ExperienceManager::GetShowingLevel() < level
                               ? fmt::format("Energy opens at level {}", level)
                               : fmt::format("Energy opens soon, in level {}", level),
                           true);
        return;
    }
    EnergyCargoCapacityBusSystem::OnEnergyInfoPanelOpened.Invoke();
}

void StaticEnergyInfoPanelOpener::DescribeOperations(Operations& operations) {
    operations("OnClick", this, &StaticEnergyInfoPanelOpener::OnClick);
}

}  // namespace zarv
