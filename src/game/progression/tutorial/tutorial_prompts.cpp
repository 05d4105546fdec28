/*
 * Swaps the cards as the steps change and shows the stomach's fill during EatFish. A new step
 * hides the other cards and parks its own in waiting, and OnUpdate() shows it once the rest are
 * hidden.
 */
#include "game/progression/tutorial/tutorial_prompts.h"

#include "engine/ui/ui_tweens.h"
#include "game/app/events/economy_events.h"
#include "game/player/stomach/capacity_manager.h"

namespace zarv {

namespace {

constexpr float kFillSeconds = 0.25f;

}  // namespace

void TutorialPrompts::Describe(Fields& fields) {
    fields("prompts", prompts)("cargoFill", cargoFill)("cargoText", cargoText);
}

void TutorialPrompts::Construct(TutorialManager& tutorial) {
    tutorial.OnStepBegan.Add(this, &TutorialPrompts::OnStepBegan);
}

void TutorialPrompts::OnStepBegan(TutorialState step) {
    // A step without a card leaves this null, so the old cards go and none follows.
    waiting = nullptr;
    for (const TutorialPrompt& prompt : prompts) {
        if (prompt.step == step) {
            waiting = prompt.view;
        } else {
            prompt.view->Hide();
        }
    }
    OnUpdate();
    // Removed on every step, so the counter stops when EatFish ends and is never subscribed twice.
    EventManager::Economy::OnCapacityUpdated.Remove(this, &TutorialPrompts::ShowCargo);
    if (step != TutorialState::EatFish) return;
    EventManager::Economy::OnCapacityUpdated.Add(this, &TutorialPrompts::ShowCargo);
    ShowCargo();
}

void TutorialPrompts::OnUpdate() {
    if (!waiting) return;
    const bool anotherLeaves = std::ranges::any_of(
        prompts, [this](const TutorialPrompt& prompt) { return prompt.view != waiting && !prompt.view->IsHidden(); });
    if (anotherLeaves) return;
    waiting->Show();
    waiting = nullptr;
}

void TutorialPrompts::ShowCargo() {
    constexpr int kGoal = TutorialManager::kCargoToOpenGate;
    // Capped at the goal: 3 units give "3 / 4" and a fill of 0.75, while 6 give "4 / 4" and 1.
    const int cargo = std::min(CapacityManager::CurrentCapacity(), kGoal);
    cargoText->SetText(fmt::format("{} / {}", cargo, kGoal));
    tween::Kill(cargoFill.Get());
    tween::Fill(*cargoFill, static_cast<float>(cargo) / kGoal, kFillSeconds);
}

}  // namespace zarv
