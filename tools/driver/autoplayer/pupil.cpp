#include "driver/autoplayer/pupil.h"

#include "game/app/bridges/progress_flags.h"
#include "game/progression/tutorial/tutorial_manager.h"

namespace zarv {

Deed Pupil::Pursue() {
    switch (FindInScenes<TutorialManager>()->State()) {
        case TutorialState::Start:
        // A run that starts with the tutorial finished never leaves its first step.
        case TutorialState::EatFish: return *TutorialFlag::isTutorial ? hunter.Pursue() : Deed();
        case TutorialState::GoBase: return hunter.Sell();
        case TutorialState::OpenStore:
            if (const Deed deed = Press("OpenUpgrades")) return deed;
            hands.LetGo();
            hands.Rest();
            return "waiting for the upgrade button";
        case TutorialState::Finish: break;
    }
    return {};
}

}  // namespace zarv
