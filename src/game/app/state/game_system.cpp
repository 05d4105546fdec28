#include "game/app/state/game_system.h"

#include "game/app/bridges/feedback.h"

namespace zarv {

void GameSystem::Construct(IGameStateBroker& stateBroker) {
    broker = stateBroker;
    // The broker is asked, since an earlier subscriber may already have changed the state again.
    broker->Subscribe(this,
                      [this](GameState) { prevState = std::exchange(*currentState, broker->CurrentGameState()); });
}

void GameSystem::SetGameSuccess() {
    broker->SetGameSuccess();
    Feedback::Haptic(HapticPreset::Success);
}

void GameSystem::SetGameFail() {
    broker->SetGameFail();
    Feedback::Haptic(HapticPreset::Failure);
}

}  // namespace zarv
