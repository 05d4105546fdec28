#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/shine.h"
#include "game/app/popups/global_info.h"
#include "game/app/popups/typewriter_effect.h"
#include "game/app/widgets/manual_button_movement.h"

namespace zarv {

struct ImageTextShowData {
    /// The speaker's portrait.
    Sprite icon{};
    /// None for the panel's own.
    Sprite speechBubble{};
    std::string text{};
};

/// A character's portrait, and what it says.
class GlobalImageTextInfo : public GlobalInfoBase<ImageTextShowData> {
public:
    void Describe(Fields& fields) override;

protected:
    void Init() override;
    Task<> OnShow(ImageTextShowData data, CancellationToken token) override;
    void OnHide() override { shinyEffect->Stop(); }

    Ref<Text> text;
    Ref<Button> hideButton;

private:
    Ref<Image> image;
    Ref<Image> speechBubbleImage;
    Ref<Shine> shinyEffect;
};

/// Types the speech out, and cannot be dismissed before the last letter.
class GlobalImageTextInfoWithWriter : public GlobalImageTextInfo {
public:
    void Describe(Fields& fields) override;

protected:
    Task<> OnShow(ImageTextShowData data, CancellationToken token) override;

private:
    Ref<TypewriterEffect> typewriterEffect;
};

/// A typed speech with a hand that points at what it is about. Its caller may hide it in mid-sentence.
class GlobalImageTextInfoWithHand : public GlobalImageTextInfoWithWriter {
public:
    void Describe(Fields& fields) override;

protected:
    Task<> OnShow(ImageTextShowData data, CancellationToken token) override;
    void OnHide() override;

private:
    Ref<ManualButtonMovement> handAnimation;
};

// Each tutorial has a class of its own, by which it asks for the panel whose hand points the right way.
class GlobalImageTextInfoForRizidTutorial : public GlobalImageTextInfoWithHand {};
class GlobalImageTextInfoForTemperatureTutorial : public GlobalImageTextInfoWithHand {};

}  // namespace zarv
