#pragma once

#include "game/app/levels/level_system.h"
#include "game/app/state/ui_system.h"
#include "game/buildings/gates/gate_manager.h"
#include "game/persistence/repositories/r_data_currency.h"
#include "game/persistence/repositories/r_data_tutorial.h"

namespace zarv {

ZARV_ENUM(TutorialState, Start, EatFish, GoBase, OpenStore, Finish);

/// Teaches a new player to move, eat, sell and upgrade, and keeps `TutorialFlag::isTutorial`. The tutorial is saved as
/// finished when the pen's gate opens, so a player who quits after that starts the next run without the last two steps.
class TutorialManager : public RBehaviour {
public:
    /// The units in the stomach that open the gate.
    static constexpr int kCargoToOpenGate = 4;

    /// Never raised in a run that starts with the tutorial finished.
    Event<TutorialState> OnStepBegan;

    void Construct(RDataTutorial& tutorial, ILevelSystem& levels, GateManager& gates, UISystem& ui,
                   RDataCurrency& currency);

    TutorialState State() const { return tutorialState; }

private:
    Task<> Init();
    void PlaceFirstQuestGiver();
    void GrantStartingPearls();
    void InitializeEvents();
    void BeginStep(TutorialState step);
    void ShowHand(bool shown);

    void OnStartMove();
    void OnEatFish();
    void OnInBase();
    void OnOpenUpgrade();

    void OpenTutorialGate();
    Task<> WaitDoorOpened();
    void ReportCompletion();

    TutorialState tutorialState = TutorialState::Start;
    Ref<RDataTutorial> dataTutorial;
    Ref<ILevelSystem> levelSystem;
    Ref<GateManager> gateManager;
    Ref<UISystem> uiSystem;
    Ref<RDataCurrency> currencyData;
};

}  // namespace zarv
