#pragma once

#include "engine/core/event.h"
#include "game/framework/r_behaviour.h"

namespace zarv {

/// One block of the stat screen.
class StatInfoLayoutBase : public RBehaviour {
public:
    virtual void InitialiseLayout() = 0;
    virtual void UpdateLayout() = 0;
};

/// Builds the stat screen's blocks once, and brings them up to date whenever the screen opens.
class StatInfoMenu : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("statInfoLayouts", statInfoLayouts); }
    void Construct();

private:
    void UpdateLayouts();

    std::vector<Ref<StatInfoLayoutBase>> statInfoLayouts;
};

/// Each sits beside a button, and asks the view system to open or to close the stat screen.
class StatInfoMenuOpener : public RBehaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
};

class StatInfoMenuCloser : public RBehaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace zarv
