#pragma once

#include <deque>

#include "game/buildings/gates/gate_controller.h"
#include "game/persistence/repositories/r_data_tutorial.h"

namespace zarv {

/// Opens the gates that the player's level has earned: at once when the game starts, and one by one before the camera
/// on a level-up. The level-up screen follows the last of them.
class GateManager : public RBehaviour {
public:
    void Construct(RDataTutorial& tutorial);

    /// The gates that were active when the levels had loaded; empty until then.
    const std::vector<Ref<GateController>>& GateList() const { return gateList; }

private:
    Task<> Init();
    bool WasOpenedBefore(const GateController& gate) const;
    void OnPlayerLevelIncreased();
    Task<> CheckStart();
    Task<> CheckGate();
    Task<> OpenGate(Ref<GateController> gate);

    std::vector<Ref<GateController>> gateList;
    std::deque<Ref<GateController>> openQueue;
    Ref<RDataTutorial> dataTutorial;
};

}  // namespace zarv
