/*
 * Brings the rocket's panels through their quests, payment and repair, one after another, and then
 * finishes the rocket. Pursue finds the site that is due, and Serve reads its state to hunt, wait
 * or visit; UsePanel works the buttons once the repair panel is open. A visit can take several
 * calls: some swim there, and a later one finds the button and presses it.
 */
#include "driver/autoplayer/mechanic.h"

#include "game/economy/experience/experience_manager.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/mainquest/quests/quest_area.h"
#include "game/mainquest/rocket/rocket_controller.h"

namespace zarv {
namespace {

constexpr std::string_view kPanelButton = "PanelButton/Button";
constexpr Vec3 kRocketsTail(0, 0, -7);
constexpr float kOutOfReach = 6;
constexpr int kMostStrokes = 20;

/// The panel whose turn it is, if the creature can catch its enemies.
const ControlPanelController* DuePanel() {
    const RocketController* rocket = RocketController::Instance();
    if (!rocket) return nullptr;
    // The first unfinished panel decides alone: if it is not active or asks for a higher level,
    // none is due, whatever comes after it.
    for (const Ref<ControlPanelController>& panel : rocket->Panels()) {
        if (panel->DidCompleted()) continue;
        const bool isDue = panel->IsPanelActive() && panel->RequiredLevel() <= ExperienceManager::GetCurrentLevel();
        return isDue ? panel.Get() : nullptr;
    }
    return nullptr;
}

bool AwaitsPayment(const ControlPanelLocalData& panel) {
    return panel.DidCompleteAllQuests() && !panel.didRepairStart;
}

bool IsHandedIn(const QuestDetails& quest) {
    return quest.state != QuestState::Completed && quest.need->depositAmount >= quest.need->amount;
}

}  // namespace

bool Mechanic::IsSavingUp() {
    const ControlPanelController* panel = DuePanel();
    if (!panel || panel->LocalData().didRepairStart) return false;
    return panel->LocalData().HasQuest() || panel->LocalData().DidCompleteAllQuests();
}

Deed Mechanic::UsePanel() {
    if (!hands.Button("RepairPanel/Close")) return {};
    for (const std::string_view button : {"RepairPanel/Claim", "RepairPanel/Repair", "RepairPanel/Install"}) {
        if (const Deed deed = Press(button)) return deed;
    }
    if (const ControlPanelController* panel = DuePanel()) {
        if (panel->LocalData().didRepairFinish && hands.Press("RepairPanel/Skip")) return "finishing a repair";
        // All is handed in but the quest is not completed yet, so closing the panel now would miss
        // the claim.
        if (panel->LocalData().HasQuest() && IsHandedIn(*panel->CurrentQuest())) {
            hands.Rest();
            return "waiting for the list to reach the claim";
        }
    }
    return Press("RepairPanel/Close");
}

Deed Mechanic::Pursue() {
    const RocketController* rocket = RocketController::Instance();
    if (rocket && rocket->IsGoalReached() && !rocket->IsCompletionSaved()) {
        return Visit(*rocket, rocket->GetTransform().Position() + kRocketsTail, "RocketSign/Finish");
    }
    const ControlPanelController* panel = DuePanel();
    const Deed deed = panel ? Serve(*panel) : Deed();
    // A deed comes only from a panel, so panel is not null where its name is asked for.
    return deed ? Deed(fmt::format("{} for the rocket's {}", *deed, panel->GetQuestNameLibrary())) : Deed();
}

Deed Mechanic::Serve(const ControlPanelController& panel) {
    const ControlPanelLocalData& state = panel.LocalData();
    const Vec3 place = panel.GetTransform().Position();
    // The empty deed keeps the step from being spent on a visit that cannot pay.
    if (AwaitsPayment(state) && !EconomyManager::HasEnoughCurrencies(state.configs->repairCurrencies)) return {};
    if (state.didRepairStart && !state.didSkipped && panel.RepairTimeLeft() > TimeSpan()) {
        hands.PutAway(panel.RepairTimeLeft().TotalSeconds());
        hands.Rest();
        return "waiting out the repair";
    }
    if (state.DidCompleteAllQuests() || !state.HasQuest()) return Visit(panel, place, kPanelButton);
    if (!state.isActiveQuestDone) return hunter.HuntIn(*panel.GetQuestArea()->GetSpawner());
    // Once all is handed in, the button is wanted; until then the empty name makes Visit come and
    // go without pressing anything.
    return Visit(panel, place, IsHandedIn(*state.currentQuest) ? kPanelButton : "");
}

Deed Mechanic::Visit(const InteractableBase& site, Vec3 place, std::string_view button) {
    if (!Hunter::CanSwimTo(place)) return {};
    const std::string path = fmt::format("{}/{}", site.GetObject().Name(), button);
    if (!button.empty() && hands.Press(path)) return fmt::format("pressing {}", path);
    if (hands.SwimToward(place, 1)) {
        // The last look dates from before the swim. If the button shows now, the creature stays
        // for the next call to press it; otherwise it moves off, so that the next visit comes in
        // anew.
        hands.Look();
        if (button.empty() || !hands.Button(path)) StepOutOfReach(place);
    }
    return "visiting the site";
}

// Heads for a spot 6 back from the place, and gives up after 20 strokes if it cannot get there.
void Mechanic::StepOutOfReach(Vec3 place) {
    for (int stroke = 0; stroke < kMostStrokes; ++stroke) {
        if (hands.SwimToward(place - kForward * kOutOfReach, 1)) return;
    }
}

}  // namespace zarv
