#pragma once

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/framework/r_behaviour.h"

namespace zarv {

/// A button that trades one reward for one video watched to its end. The gateway pays through `GiveReward` only then;
/// a skipped or failed video leaves the button as it was.
class ADButtonBase : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override { Run(Init()); }
    /// Pressable only when a video is ready as it is enabled; that is not looked at again while it stays enabled.
    void OnEnable() override;
    void OnDisable() override;

    void SetMultiplierText(float value);

protected:
    Task<> Init();
    virtual void InitializeButton() = 0;
    virtual void StartAD() = 0;
    virtual void GiveReward() = 0;

    Ref<Object> _container;
    Ref<Button> _adButton;
    Ref<Image> _adRewardImage;
    Ref<Text> _adRewardText;
    Ref<Text> _adMultiplyText;
    /// The multiplier, as "x{0}".
    std::string _multiplierTextInfo = "x{0}";
};

}  // namespace zarv
