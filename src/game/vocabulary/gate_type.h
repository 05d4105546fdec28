#pragma once

#include "engine/core/enum.h"

namespace zarv {

/// A member's name is also the source tag of the gate's payment.
ZARV_ENUM(GateType, LevelGate, TutorialGate, TimerGate, QuestGate, PurchaseGate, Unlock);

}  // namespace zarv
