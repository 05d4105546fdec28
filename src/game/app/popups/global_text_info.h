#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/app/popups/global_info.h"
#include "game/app/widgets/manual_button_movement.h"

namespace zarv {

struct TextShowData {
    std::string text;
};

/// A message with a button that dismisses it.
class GlobalTextInfo : public GlobalInfoBase<TextShowData> {
public:
    void Describe(Fields& fields) override { fields("text", text)("hideButton", hideButton); }

protected:
    void Init() override;
    Task<> OnShow(TextShowData data, CancellationToken token) override;

private:
    Ref<Text> text;
    Ref<Button> hideButton;
};

/// A class of its own, so that the tutorial can ask for the panel that leaves the upgrade button in reach.
class GlobalTextInfoForUpgradesUnlock : public GlobalTextInfo {};

struct TextInfoWithCountdown {
    /// May be none.
    Sprite icon{};
    std::string text{};
    /// Scaled seconds, rounded up to whole ones.
    float countdown = 0;
};

/// A message that closes by itself.
class GlobalTextInfoWithCountdown : public GlobalInfoBase<TextInfoWithCountdown> {
public:
    void Describe(Fields& fields) override { fields("image", image)("text", text)("scaleTween", scaleTween); }

protected:
    Task<> OnShow(TextInfoWithCountdown data, CancellationToken token) override;
    void OnHide() override { scaleTween->Reset(); }

private:
    Ref<Image> image;
    Ref<Text> text;
    Ref<ManualButtonMovement> scaleTween;
};

}  // namespace zarv
