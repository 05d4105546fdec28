/*
 * Fades a pooled text out and restores it on return to the pool, using the colour recorded when
 * the fade was started.
 */
#include "game/framework/screen/fade_out_screen_text.h"

#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"

namespace zarv {

void FadeOutScreenText::Describe(Fields& fields) {
    fields("autoFadeOut", autoFadeOut)("autoFadeOutTime", autoFadeOutTime)("autoFadeOutDelay", autoFadeOutDelay);
}

void FadeOutScreenText::OnSpawn() {
    if (autoFadeOut) FadeOut({}, autoFadeOutTime, autoFadeOutDelay);
}

void FadeOutScreenText::OnDespawn() {
    // The fade must end before the colour is restored, or it would go on overwriting it.
    fade.Kill();
    // No colour is recorded until a fade has been requested, and then the text is left alone.
    if (Text* text = Find<Text>(); text && colorAtStart) text->SetColor(*colorAtStart);
}

void FadeOutScreenText::FadeOut(Action onFadeOutFinished, float second, float delay) {
    Text& text = Require<Text>();
    colorAtStart = text.GetColor();
    fade = tween::Fade(text, 0, second).Delay(delay).OnComplete(std::move(onFadeOutFinished));
}

}  // namespace zarv
