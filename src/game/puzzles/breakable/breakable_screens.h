#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_view.h"
#include "game/app/services/ticker.h"
#include "game/buildings/frame/interactable_base.h"
#include "game/persistence/repositories/r_data_puzzle.h"
#include "game/puzzles/breakable/breakable_quest.h"

namespace zarv {

class BreakablePuzzle;

/// The chest's screen pieces that refresh from the chest and its quest.
class IBreakablePuzzleUI {
public:
    virtual ~IBreakablePuzzleUI() = default;

    virtual void Initialize() = 0;
    virtual void UpdateUI() = 0;
};

/// Claims the open chest. It is usable exactly while the chest is `Completed`, for every cycle of the run, and goes
/// dead at the tap so that a claim pays once.
class BreakablePuzzleClaimButton : public RBehaviour {
public:
    void OnCreate() override;
    void OnDestroy() override;

    void UpdateUI(Puzzles kind, PuzzleState state);
    void OnClick();

private:
    Ref<BreakablePuzzle> _breakablePuzzle;
    Ref<Button> _button;
};

/// "NEXT PUZZLE" and the time left of the chest's cycle, counted down each second.
class BreakablePuzzleResetTimerUI : public RBehaviour, public IBreakablePuzzleUI {
public:
    static constexpr double TickIntervalSeconds = 1.0;

    Event<> OnTimerTicked;

    void Describe(Fields& fields) override;
    void Construct(RDataPuzzle& repository);
    void OnDestroy() override;

    void Initialize() override;
    void UpdateUI() override;
    double RemainingTime() const { return remainingTime; }

private:
    void StartTimer();
    void OnTimerUpdated();

    Ref<Text> timerText;
    Ref<BreakablePuzzle> _breakablePuzzle;
    double remainingTime = 0;
    Guid _tickerID;
    Ref<RDataPuzzle> _rDataPuzzle;
    BreakablePuzzleRData _breakablePuzzleRData;
};

/// Shows its view while the creature is by the chest.
class BreakablePuzzleWorldHUD : public RBehaviour {
public:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void ShowView();
    void HideView();

    Ref<UiView> _self;
    Ref<InteractableBase> _base;
};

class BreakableQuestCloser : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("uiView", uiView); }
    void DescribeOperations(Operations& operations) override;
    void OnClick();

private:
    Ref<UiView> uiView;
};

class BreakableQuestOpener : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("questView", questView); }
    void DescribeOperations(Operations& operations) override;
    void OnClick();

private:
    Ref<UiView> questView;
};

/// Completes the full quest, which sends the key out. It reads "KEY SPAWNED" while the key is out.
class BreakableQuestCompleteButton : public RBehaviour, public IBreakablePuzzleUI {
public:
    void OnCreate() override;
    void OnDestroy() override;

    void Initialize() override { UpdateUI(); }
    void UpdateUI() override;
    void OnClick();

private:
    Ref<BreakablePuzzleQuest> _breakablePuzzleQuest;
    Ref<Button> _button;
    Ref<Text> _buttonText;
};

/// The quest's progress, as a bar and as "collected/needed".
class UIBPuzzleProgress : public RBehaviour, public IBreakablePuzzleUI {
public:
    static float CalculateFillAmount(const QuestNeed& need);

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnDestroy() override;

    void Initialize() override { UpdateUI(); }
    void UpdateUI() override;

private:
    Ref<Image> progressBar;
    Ref<Text> progressText;
    Ref<Text> collectText;
    Ref<BreakablePuzzleQuest> _breakablePuzzleQuest;
};

}  // namespace zarv
