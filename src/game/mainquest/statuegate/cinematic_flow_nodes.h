#pragma once

#include "game/composite/scene/runners.h"
#include "game/mainquest/statuegate/injected_node.h"
#include "game/persistence/repositories/r_data_cinematic_level2_divozi.h"
#include "game/vocabulary/quest_name_library.h"

// The nodes that decide when the parts of the keeper's cinematic play, and tell the rest of the game.
namespace zarv {

using CinematicParts = RDataCinematicLevel2Divozi;

template <bool (CinematicParts::*isDone)()>
using PartGuard = SavedFlagGuard<CinematicParts, isDone>;
template <void (CinematicParts::*markDone)()>
using PartSetter = SavedFlagSetter<CinematicParts, markDone>;

class DivoziCinematicGetRDataFirstPartControl : public PartGuard<&CinematicParts::DidFirstPartCompleted> {};
class DivoziCinematicGetRDataSecondPartControl : public PartGuard<&CinematicParts::DidSecondPartCompleted> {};
class DivoziCinematicGetRDataThirdPartControl : public PartGuard<&CinematicParts::DidThirdPartCompleted> {};
class DivoziCinematicSetRDataFirstPartControl : public PartSetter<&CinematicParts::SetFirstPartCompleted> {};
class DivoziCinematicSetRDataSecondPartControl : public PartSetter<&CinematicParts::SetSecondPartCompleted> {};
class DivoziCinematicSetRDataThirdPartControl : public PartSetter<&CinematicParts::SetThirdPartCompleted> {};

/// Succeeds while the cinematic is switched on.
class DivoziCinematicRemoteControl : public IfCondition {
    bool Condition() override;
};

/// Succeeds while the player is at the first level.
class DivoziCinematicCheckPlayerLevel : public IfCondition {
    bool Condition() override;
};

class DivoziCinematicStartEventFire : public InstantAction {
public:
    void Describe(Fields& fields) override;

private:
    void Perform() override;

    bool isStart = false;
};

class DivoziCinematicNPCEventFire : public InstantAction {
public:
    void Describe(Fields& fields) override;

private:
    void Perform() override;

    QuestNameLibrary questNameLibrary{};
};

/// Asks for an arrow to the keeper, or gives it up again.
class DivoziCinematicSetIndicatorEventHolder : public InstantAction {
public:
    static inline Event<> OnActivateIndicatorEvent;
    static inline Event<> OnDeactivateIndicatorEvent;

    void Describe(Fields& fields) override;

private:
    void Perform() override { (activateIndicator ? OnActivateIndicatorEvent : OnDeactivateIndicatorEvent).Invoke(); }

    bool activateIndicator = false;
};

/// Starts another part, if one is set, and does not wait for it.
class DivoziCinematicRunPart : public InstantAction {
public:
    void Describe(Fields& fields) override;

private:
    void Perform() override;

    Ref<QueueableRunnerManual> runner;
};

class DivoziCinematicRunSecondPart : public DivoziCinematicRunPart {};
class DivoziCinematicRunThirdPart : public DivoziCinematicRunPart {};

/// An opening that began while the node was enabled counts, even one from before its run.
class DivoziCinematicWaitUntilGateOpen : public WaitUntilCondition {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool Condition() override { return didGateOpen; }

    bool didGateOpen = false;
};

/// Only a closing after the start of its run counts. It waits on when the run is cancelled.
class DivoziCinematicWaitUntilPanelClosed : public CompositeObject {
    Task<CompositeResult> OnRunning(CancellationToken token) override;
    void OnPanelClosed();

    bool isPanelClosed = false;
};

}  // namespace zarv
