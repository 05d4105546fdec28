/*
 * Stands between the game and the ad wrapper, and treats a missing wrapper as having no ads. A
 * rewarded video runs from `ShowRewarded`, which parks the prize, to `OnRewardedResult`, which
 * pays it out when the video finished. When no further video is ready, a new poll starts and
 * listeners hear of it.
 */
#include "game/app/ads/r_ad_manager.h"

#include "engine/async/wait.h"
#include "game/app/events/game_events.h"
#include "platform/publisher/publisher_services.h"

namespace zarv {

namespace {

constexpr double kPollSeconds = 1;

IAdWrapper* Wrapper() {
    return IAdWrapper::instance->Get();
}

}  // namespace

void RAdManager::OnCreate() {
    if (!Wrapper()) return;
    Wrapper()->Init();
    Wrapper()->rewardedAdResultCallback =
        WhileAlive(this, [this](VNRewardedAdResult result) { OnRewardedResult(result); });
}

bool RAdManager::ShowRewarded(const Tracked* owner, Action prize, RewardedName placement) {
    if (!CheckIsRewardedAvailable()) return false;
    *prizeAction = owner && prize ? Action(WhileAlive(owner, std::move(prize))) : std::move(prize);
    // The prize is already stored here, so a result that arrives during this call still finds it.
    Wrapper()->ShowRewardedVideo(RewardedAdCategory::Other, RewardedAdSource::Shop, EnumName(placement));
    return true;
}

bool RAdManager::CheckIsRewardedAvailable() {
    return Wrapper() && Wrapper()->IsRewardedVideoAvailable();
}

void RAdManager::ShowInterstitial() {
    if (Wrapper() && Wrapper()->ShouldShowInterstitial() && CheckIsInterstitialAvailable()) {
        Wrapper()->ShowInterstitial(InterstitialAdSource::InLevel);
    }
}

bool RAdManager::CheckIsInterstitialAvailable() {
    return PublisherServices::Config().GetBool("plarvok_interstitial_enabled", true) && Wrapper() &&
           Wrapper()->IsInterstitialReady();
}

Task<> RAdManager::AwaitRewardedVideo() {
    *isHasRewarded = false;
    while (!CheckIsRewardedAvailable() || !Wrapper()->IsMediationInitialized())
        co_await Delay(kPollSeconds, Clock::Scaled);
    OnRewardedShowable.Invoke(true);
    *isHasRewarded = true;
}

void RAdManager::OnRewardedResult(VNRewardedAdResult result) {
    if (result == VNRewardedAdResult::Finished) {
        // The slot is emptied before anything runs: a second result finds no prize, and a prize
        // that itself starts another video does not have its new entry wiped.
        const Action prize = std::exchange(*prizeAction, nullptr);
        OnRwSeen.Invoke();
        if (prize) prize();
        // What the video paid reaches the disk at once, so that a kill before the next save cannot take it back.
        if (prize) EventManager::Game::OnSaveGameForAndroid.Invoke();
    }
    // With another video ready there is no change to announce, and no poll is needed.
    if (CheckIsRewardedAvailable()) return;
    Run(AwaitRewardedVideo());
    OnRewardedShowable.Invoke(false);
}

}  // namespace zarv
