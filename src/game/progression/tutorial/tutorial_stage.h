#pragma once

#include "game/app/bridges/progress_flags.h"
#include "game/framework/r_behaviour.h"

namespace zarv {

/// One guided moment of the second tutorial version.
class TutorialStage : public RBehaviour {
public:
    virtual bool DidCompleted() const { return !*TutorialFlag::isTutorial; }

protected:
    TutorialStage() = default;
};

}  // namespace zarv
