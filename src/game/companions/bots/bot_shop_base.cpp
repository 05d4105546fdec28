/*
 * Wires up one bot shop and brings out its bots. OnCreate hands the parts one shared record; Show
 * brings up the world button, a click on that opens the screen, and Hide closes both. The rows
 * wait until the game is up. CreateBot makes, injects, places and starts a bot, and leaves it to
 * the caller to keep track of it.
 */
#include "game/companions/bots/bot_shop_base.h"

#include "game/app/analytics/r_analytics.h"
#include "game/app/events/game_events.h"
#include "game/companions/bots/bot_controller.h"
#include "game/companions/bots/ui_bot_upgrade.h"

namespace zarv {

namespace {

/// The radius at which the reach ring's picture has a scale of one.
constexpr float kRingRadius = 2.5f;

}  // namespace

void BotShopCanvasWorld::OnClick() {
    _localData->hud->screen->SetView(true);
    EventManager::Game::OnSaveGameForAndroid.Invoke();
    RAnalytics::Upgrade::UpgradePanelOpened(_localData->hud->screen->Area());
}

void BotShopCanvasScreen::InitialiseRows(BotShopArea area) {
    _area = area;
    const std::vector<UIBotUpgrade*> rows = spaceView->FindAllInChildren<UIBotUpgrade>(Search::IncludeInactive);
    uiUpgrades.assign(rows.begin(), rows.end());
    for (const Ref<UIBotUpgrade>& row : uiUpgrades) row->Init(nullptr, area);
}

void BotShopCanvasScreen::OnExit() {
    SetView(false);
    EventManager::Game::OnSaveGameForAndroid.Invoke();
}

void BotShopHUD::Initialise(BotShopLocalData& data) {
    BotShopComponent::Initialise(data);
    world->Initialise(data);
    screen->Initialise(data);
}

void BotShopInteraction::OnStart() {
    // A collider radius of 5 gives the ring a scale of 2.
    detectorIndicator->GetTransform().SetLocalScale(Vec3(coll->Radius() / kRingRadius));
}

void BotShopBase::OnCreate() {
    localData.hud->Initialise(localData);
    localData.interaction->Initialise(localData);
    localData.interaction->Activate();
    localData.hud->world->SetView(false);
    Run(InitialiseRowsOnceUp());
}

Task<> BotShopBase::InitialiseRowsOnceUp() {
    co_await WaitForSystemUpAndRunning();
    // Until this runs the screen has no rows and its Area answers CoralSea.
    localData.hud->screen->InitialiseRows(area);
}

void BotShopBase::Show() {
    InteractableBase::Show();
    localData.hud->world->SetView(true);
}

void BotShopBase::Hide() {
    InteractableBase::Hide();
    localData.hud->world->SetView(false);
    localData.hud->screen->SetView(false);
}

BotController& BotShopBase::CreateBot(const Template& source) {
    Object& bot = Instantiate(source, localData.botSpawnPoint.Get());
    // Injection comes before Init, which passes the injected energy capacity on to the bot's state
    // handler.
    resolver->Inject(bot);
    Transform& place = bot.GetTransform();
    // The template's own offset, turn and scale are dropped, so that the bot starts exactly at the
    // spawn point.
    place.SetLocalPosition(Vec3(0));
    place.SetLocalRotation(kNoRotation);
    place.SetLocalScale(Vec3(1));
    auto& controller = bot.Require<BotController>();
    // Init waits for the levels and then a short pause, so the bot is returned before its machine
    // runs.
    controller.Run(controller.Init(static_cast<int>(area)));
    return controller;
}

}  // namespace zarv
