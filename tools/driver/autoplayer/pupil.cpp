#include "driver/autoplayer/pupil.h"

#include "game/progression/tutorial/tutorial_manager.h"

namespace zarv {

Deed Pupil::Pursue() {
    switch (FindInScenes<TutorialManager>()->State()) {
        case TutorialState::Start:
        case TutorialState::EatFish: return hunter.Pursue();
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
