#pragma once

#include "engine/core/date_time.h"
#include "engine/ui/text.h"
#include "game/framework/r_behaviour.h"
#include "game/persistence/repositories/r_data_wait_time.h"
#include "game/player/controller/player_controller.h"

namespace zarv {

class TimerGateController;

/// The countdown of a gate that was opened for a while. Its trigger covers all that lies behind the gate, which never
/// shuts on a player in there.
class TimerGate : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void Construct(RDataWaitTime& repository, PlayerController& player);
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override { SetPlayerInside(other, true); }
    void OnTriggerExit(Collider& other) override { SetPlayerInside(other, false); }

    void StartTimer() { CountDownFrom(waitSeconds); }
    /// Whether the gate is on offer: no countdown is running.
    bool CanShow() const { return !targetTime; }

private:
    void CountDownFrom(float seconds);
    void ShutGate();
    void SetPlayerInside(const Collider& other, bool isInside);

    float waitSeconds = 600;
    Ref<Text> timeText;
    Ref<TimerGateController> timerGateController;
    /// The key of the saved countdown.
    std::string timerTag = "TIMER_GATE";

    /// Set while the countdown runs.
    std::optional<DateTime> targetTime;
    bool canEnd = true;
    Ref<RDataWaitTime> rDataWaitTime;
    Ref<PlayerController> playerController;
};

}  // namespace zarv
