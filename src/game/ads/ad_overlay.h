#pragma once

#include "engine/audio/audio_source.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_view.h"
#include "game/framework/r_behaviour.h"
#include "platform/ads/ad_mediation.h"

namespace zarv {

/// The screen the local ad network plays on, over everything the game shows: a short film of the sea with a
/// countdown, a sound switch and a close button. The game stands still while it plays.
class AdOverlay : public RBehaviour, public AdScreen {
public:
    void Describe(Fields& fields) override {
        fields("view", view)("countdownText", countdownText)("captionText", captionText)("closeButton", closeButton)(
            "closeLabel", closeLabel)("muteButton", muteButton)("muteIcon", muteIcon)("sound", sound)("chaser", chaser)(
            "prey", prey)("progressFill", progressFill);
    }
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;

    bool Play(const AdShowing& showing, AdScreenAnswers answers) override;
    bool IsPlaying() const { return static_cast<bool>(answers.closed); }
    bool IsMuted() const { return muted; }
    AdFormat ShownFormat() const { return showing.format; }
    /// Seconds left until the video ends.
    double Remaining() const;

private:
    void Close();
    void ToggleSound();
    void ShowTime();

    Ref<UiView> view;
    Ref<Text> countdownText;
    Ref<Text> captionText;
    Ref<Button> closeButton;
    Ref<Text> closeLabel;
    Ref<Button> muteButton;
    Ref<Image> muteIcon;
    Ref<AudioSource> sound;
    Ref<RectTransform> chaser;
    Ref<RectTransform> prey;
    Ref<Image> progressFill;

    AdShowing showing;
    AdScreenAnswers answers;
    double startedAt = 0;
    bool ended = false;
    bool muted = false;
    float timeScaleBefore = 1;
};

}  // namespace zarv
