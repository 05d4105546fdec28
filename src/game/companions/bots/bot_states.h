#pragma once

#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "engine/statemachine/state.h"
#include "game/companions/bots/bot_local_data.h"

namespace zarv {

class BotDropController;
class EnergyCargoCapacity;

/// A state of a bot, which behaves after the bot's kind. Its waits end with it.
class BotStateBase : public MachineState, public Tracked {
public:
    explicit BotStateBase(BotLocalData& data) : _localData(data) {}

protected:
    bool IsHunter() const { return _localData.botType == BotType::Hunter; }
    void SetState(BotState state) { _localData.State.SetValue(state); }
    /// Ends the pending waits of the state's last entry.
    void CancelWaits() {
        if (!_cts.IsCancelled()) _cts.Cancel();
    }
    CancellationToken FreshToken() {
        CancelWaits();
        _cts = CancellationSource();
        return _cts.Token();
    }

    BotLocalData& _localData;
    CancellationSource _cts;
};

class BotNoneState : public MachineState {};

/// A hunter picks a hunting ground it can take prey from; a gatherer waits at a base until the player carries a catch.
class BotIdleState : public BotStateBase {
public:
    using BotStateBase::BotStateBase;

    void OnEnter() override;
    void OnExit() override { CancelWaits(); }

    /// The highest enemy level a hunter of that sea takes at that 0-based player level.
    static int MaxHuntedLevel(int area, int playerLevel);

private:
    Task<> PauseThenHunt();
    Task<> SearchTarget(CancellationToken token);
    Task<> WaitForCatch(CancellationToken token);

    int _playerLevel = 0;
    int _maxLevel = 0;
};

/// A hunter swims to its hunting ground; a gatherer to the player.
class BotMovingToObjectiveState : public BotStateBase {
public:
    using BotStateBase::BotStateBase;

    void OnEnter() override;
    void OnExit() override { CancelWaits(); }

    /// While the player is out of a gatherer's reach, as in the other sea, how long it waits before it looks for a
    /// way again, unless the player changes sea first.
    static constexpr double kUnreachableRecheckSeconds = 1;

private:
    /// Whether a gatherer has a way to the player. A way once found holds until the player changes sea; a search
    /// that found none is repeated only after a while, so that a player out of reach costs no search each frame.
    struct PlayerReach {
        bool CanReach(BotAgent& agent, const Ref<Transform>& player);

        bool checked = false;
        bool reachable = false;
        int checkedSea = 0;
        double nextCheck = 0;
    };

    Task<> WatchArrival(CancellationToken token);
    Task<> FollowPlayer(CancellationToken token);
};

/// A hunter chases and holds one enemy until it is eaten; a gatherer takes the player's catch.
class BotExecutingState : public BotStateBase {
public:
    /// How much faster than its prey a hunter chases.
    static constexpr float kChaseFactor = 1.2f;

    using BotStateBase::BotStateBase;

    void OnEnter() override;
    void OnLogic() override;
    void OnExit() override;

private:
    void HuntStep();

    Ref<IEnemy> _targetEnemy;
    bool _hunting = false;
};

/// Swims home and unloads, into the energy store when it runs for this kind of bot.
class BotMovingToBaseState : public BotStateBase {
public:
    BotMovingToBaseState(BotLocalData& data, BotDropController& dropController, Ref<EnergyCargoCapacity> energy)
        : BotStateBase(data), _botDropController(dropController), _energyCargoCapacity(energy) {}

    void OnEnter() override;
    void OnExit() override { CancelWaits(); }

    /// The level whose base the bot unloads at.
    int HomeLevel() const;

private:
    Task<> WatchArrival(CancellationToken token);
    bool UsesEnergy() const;
    void Unload();

    BotDropController& _botDropController;
    Ref<EnergyCargoCapacity> _energyCargoCapacity;
    int _botArea = 1;
};

/// Waits at the base until the energy store's amount changes.
class BotWaitForEnergyState : public MachineState, public Tracked {
public:
    BotWaitForEnergyState(BotLocalData& data, Ref<EnergyCargoCapacity> energy)
        : _botLocalData(data), _energyCargoCapacity(energy) {}

    void OnEnter() override;
    void OnExit() override { hasEnergy = false; }

    bool hasEnergy = false;

private:
    Task<> WaitForEnergy();
    void OnEnergyChanged() { hasEnergy = true; }

    BotLocalData& _botLocalData;
    Ref<EnergyCargoCapacity> _energyCargoCapacity;
    bool listening = false;
};

}  // namespace zarv
