#pragma once

#include "engine/ui/text.h"
#include "game/framework/r_behaviour.h"

namespace zarv {

/// The name of the sea, shown large for a moment on arrival.
class AreaTextUI : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("areaNameText", areaNameText); }
    void OnCreate() override;

    void RunAreaChangeName(const std::string& areaName);

private:
    Ref<Text> areaNameText;
};

}  // namespace zarv
