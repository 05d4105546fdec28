/*
 * Keeps the HUD's level text, experience bar and portrait in step with the player. Both classes
 * subscribe to player events in OnEnable, unsubscribe in OnDisable and draw once in OnStart, so
 * that something is shown before the first event arrives. The numbers are read from
 * ExperienceManager at each refresh and not kept here.
 */
#include "game/hud/views/ui_experience.h"

#include <algorithm>

#include "engine/ui/ui_tweens.h"
#include "game/app/events/player_events.h"
#include "game/economy/experience/experience_manager.h"
#include "game/economy/market/black_market_manager.h"
#include "game/framework/extensions/currency_format.h"

namespace zarv {
namespace {

constexpr float kFillDuration = 0.1f;

}  // namespace

void UIExperience::Describe(Fields& fields) {
    fields("progressBar", progressBar)("levelText", levelText)("experienceText", experienceText);
}

void UIExperience::OnEnable() {
    EventManager::Player::OnGainExperience.Add(this, &UIExperience::UpdateHud);
    EventManager::Player::OnLevelIncreased.Add(this, &UIExperience::UpdateHud);
}

void UIExperience::OnStart() {
    progressBar->SetFillAmount(0);
    UpdateHud();
}

void UIExperience::OnDisable() {
    EventManager::Player::OnGainExperience.RemoveAll(this);
    EventManager::Player::OnLevelIncreased.RemoveAll(this);
}

void UIExperience::UpdateHud() {
    const auto [current, threshold] = ExperienceManager::GetCurrentAndMaxExp();
    experienceText->SetText(fmt::format("{} / {}", ToCurrencyFormat(current), ToCurrencyFormat(threshold)));
    levelText->SetText(fmt::format("Lvl . {}", ExperienceManager::GetShowingLevel()));

    // A gain can arrive while the last fill still runs, and two tweens on one bar would both write
    // its amount.
    experiencePercentageTween.Kill();
    experiencePercentageTween =
        tween::Fill(progressBar, ExperienceManager::GetExperiencePercentage(), kFillDuration).Ease(Ease::Linear);
}

void UIExperienceBody::OnEnable() {
    EventManager::Player::OnSkinChanged.Add(this, &UIExperienceBody::SetIcon);
}

void UIExperienceBody::OnStart() {
    SetIcon(BlackMarketManager::GetBlackMarketLevel());
}

void UIExperienceBody::OnDisable() {
    EventManager::Player::OnSkinChanged.RemoveAll(this);
}

void UIExperienceBody::SetIcon(int skinIndex) {
    // An empty list would make the upper bound -1, below the lower one, which std::clamp does not
    // allow.
    if (characterIcons.empty()) return;
    // With 5 icons, index 7 shows the last one (4) and -1 the first (0).
    iconImage->SetSprite(characterIcons[std::clamp<std::ptrdiff_t>(skinIndex, 0, std::ssize(characterIcons) - 1)]);
}

}  // namespace zarv
