#pragma once

#include "engine/ui/toggle.h"
#include "game/framework/r_behaviour.h"

namespace zarv {

/// The settings' switch for personalised ads. On, the player lets the ads use their data and its sale; off, they
/// refuse both. It shows on until the player first chooses, as the ads are served until then.
class AdPrivacyToggle : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("toggle", toggle); }
    void OnCreate() override;
    void OnEnable() override;

private:
    void Choose(bool accepted);

    Ref<Toggle> toggle;
};

}  // namespace zarv
