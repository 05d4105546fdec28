/*
 * Takes a barrel offer from click to payout. Construct reads the remote switch and, when it is on,
 * hooks the barrel to converter and death events and builds the one quest object that marks its
 * enemies. A click leads through the rewarded video to SpawnEnemy, which hides the barrel, sets up
 * the area and loads it; MarkFirstMember then waits for a member and gives it the quest. Whether
 * barrelEnemy is set decides if a converter change acts on that enemy or on the barrel and its
 * button.
 */
#include "game/enemies/behaviours/locked_barrel_manager.h"

#include "game/app/ads/r_ad_manager.h"
#include "game/app/events/base_events.h"
#include "game/app/events/enemy_events.h"
#include "game/app/events/hud_events.h"
#include "game/app/remote/remote_manager.h"
#include "game/app/streaming/addressable_system.h"
#include "game/economy/wallet/currency_manager.h"
#include "game/enemies/core/enemy.h"

namespace zarv {

namespace {

constexpr Color kOfferedButton{0, 1, 0, 1};
constexpr Color kWithdrawnButton{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void LockedBarrelManager::Describe(Fields& fields) {
    fields("spawnerStatic", spawnerStatic)("converterType", converterType)("barrelWorldUI", barrelWorldUI);
    fields("currencyImage", currencyImage)("backgroundImage", backgroundImage)("currencyAmount", currencyAmount);
    fields("rewardCurrency", rewardCurrency)("rewardCurrencyAmount", rewardCurrencyAmount);
    fields("barrelModel", barrelModel)("barrelCollider", barrelCollider)("adsButton", adsButton)("type", type);
}

void LockedBarrelManager::Construct() {
    isOn = RemoteManager::GetConverterRWObjectActive();
    // Switched off, the barrel subscribes to nothing and has no quest, which is why
    // OpenNotification and OpenADS test isOn again before they act.
    if (!isOn) return;
    Init();
    CreateFakeQuest();
}

void LockedBarrelManager::Init() {
    spawnerActivity = FindInParents<SpawnerActivity>();
    if (currencyImage) currencyImage->SetSprite(CurrencyManager::GetIconByType(rewardCurrency));
    if (currencyAmount) currencyAmount->SetText(fmt::format("{}", rewardCurrencyAmount));
    EventManager::Base::OnConverterStateChanged.Add(this, &LockedBarrelManager::OnConverterStateChanged);
    EventManager::Enemy::OnEnemyDead.Add(this, &LockedBarrelManager::EnemyDead);
}

/// The enemy's quest part knows this name, and pays its reward in place of the kind's own drops.
void LockedBarrelManager::CreateFakeQuest() {
    fakeQuest = std::make_shared<QuestDetails>();
    fakeQuest->name = QuestNameLibrary::FakeForConverter;
    fakeQuest->conditionQuestName = QuestNameLibrary::Null;
    *fakeQuest->need = {.type = rewardCurrency, .amount = 1};
    // The payout is split over two fields: need names the currency with an amount of 1, and reward
    // holds the amount under nocurrency. A barrel paying 50 c_fishbone gets need {c_fishbone, 1}
    // and reward {nocurrency, 50}.
    fakeQuest->reward = {.type = CurrencyType::nocurrency, .amount = static_cast<double>(rewardCurrencyAmount)};
}

void LockedBarrelManager::OnEnable() {
    // Only the click handler follows enabling and disabling. The hub's handlers last from Init to
    // OnDestroy, so they do not depend on the barrel being enabled.
    if (adsButton) adsButton->OnClick.Add(this, &LockedBarrelManager::OpenADS);
}

void LockedBarrelManager::OnDisable() {
    if (adsButton) adsButton->OnClick.Remove(this, &LockedBarrelManager::OpenADS);
}

/// The handlers on the hub's events go with this barrel.
void LockedBarrelManager::OnDestroy() {
    marking.Cancel();
    EventManager::Base::OnConverterStateChanged.Remove(this, &LockedBarrelManager::OnConverterStateChanged);
    EventManager::Enemy::OnEnemyDead.Remove(this, &LockedBarrelManager::EnemyDead);
}

void LockedBarrelManager::OpenNotification() {
    if (isOn && barrelWorldUI) barrelWorldUI->SetActive(true);
}

void LockedBarrelManager::CloseNotification() {
    if (barrelWorldUI) barrelWorldUI->SetActive(false);
}

/// A video whose reward would do nothing is never asked for.
void LockedBarrelManager::OpenADS() {
    if (!isOn) return;
    if (!RAdManager::CheckIsRewardedAvailable()) return EventManager::HUD::OnADSNotAvaliableViewOpened.Invoke();
    RAdManager::ShowRewarded(this, [this] { SpawnEnemy(); }, RewardedName::lockedBarrelOffer);
}

void LockedBarrelManager::SpawnEnemy() {
    if (!spawnerActivity) return;
    BarrelVisible(false);
    spawnerActivity->SetSpawnerType(type, 1, true, 0);
    spawnerActivity->SetSpawnPositions(NewList<PosRot>({{GetTransform().Position(), GetTransform().Rotation()}}));
    spawnerActivity->SetCatchableState(true);
    spawnerActivity->SetQuestAreaAndIndex(nullptr, {0});
    const CancellationToken token = marking.Renew();
    AddressableSystem::Instance()->ForceLoadAndActivate(spawnerActivity->AddrLoader(), nullptr,
                                                        [this, token] { Run(MarkFirstMember(token)); });
}

Task<> LockedBarrelManager::MarkFirstMember(CancellationToken token) {
    // Without a spawnerStatic this stays null, and the wait below ends only by cancellation.
    const auto member = [this] { return spawnerStatic ? spawnerStatic->enemyContainer.GetRandomEnemy() : nullptr; };
    co_await Until([member] { return member() != nullptr; }, token);
    IEnemy* enemy = member();
    barrelEnemy = enemy;
    // Taking the quest off first keeps a member that already carries it from holding it twice.
    enemy->RemoveQuest(fakeQuest);
    enemy->AddQuest(fakeQuest);
}

void LockedBarrelManager::OnConverterStateChanged(ConverterType changed, ConverterState state) {
    // States other than Converting and Idle change nothing.
    if (changed != converterType) return;
    if (state == ConverterState::Converting) {
        if (barrelEnemy) return barrelEnemy->GetSceneObject().SetActive(false);
        return DeactivatedButton();
    }
    if (state == ConverterState::Idle) {
        // While barrelEnemy is set, only the enemy is hidden or shown. Returning here keeps an
        // idle converter from bringing the barrel back beside it.
        if (barrelEnemy) return barrelEnemy->GetSceneObject().SetActive(true);
        BarrelVisible(true);
        ActivatedButton();
    }
}

/// Any death of the barrel's kind counts, also one from another area.
void LockedBarrelManager::EnemyDead(EnemyType died, bool /*isFlying*/) {
    // Clearing the reference does not bring the barrel back by itself; the next Idle of its
    // converter does that.
    if (died == type) barrelEnemy = nullptr;
}

void LockedBarrelManager::BarrelVisible(bool visible) {
    if (barrelModel) barrelModel->SetActive(visible);
    if (barrelCollider) barrelCollider->SetEnabled(visible);
}

void LockedBarrelManager::ActivatedButton() {
    if (backgroundImage) backgroundImage->SetColor(kOfferedButton);
    if (adsButton) adsButton->SetInteractable(true);
}

void LockedBarrelManager::DeactivatedButton() {
    if (backgroundImage) backgroundImage->SetColor(kWithdrawnButton);
    if (adsButton) adsButton->SetInteractable(false);
}

}  // namespace zarv
