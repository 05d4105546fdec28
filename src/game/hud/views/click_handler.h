#pragma once

#include "engine/ui/button.h"
#include "game/framework/r_behaviour.h"

namespace zarv {

/// Answers the button on its own object, for as long as it is enabled.
class ClickHandler : public RBehaviour {
public:
    void OnEnable() override { Require<Button>().OnClick.Add(this, &ClickHandler::OnClick); }
    void OnDisable() override { Require<Button>().OnClick.RemoveAll(this); }

private:
    virtual void OnClick() = 0;
};

}  // namespace zarv
