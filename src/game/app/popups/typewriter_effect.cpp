/*
 * Reveals a text by raising its limit of visible characters one at a time, while each new letter
 * grows and shrinks back. DisplayTextAsync runs the loop and stops early once its typing token is
 * cancelled. SkipEffect cancels that token by renewing the source, so a new call first ends the
 * one before it.
 */
#include "game/app/popups/typewriter_effect.h"

#include "engine/async/wait.h"

namespace zarv {

void TypewriterEffect::Describe(Fields& fields) {
    fields("charDisplayInterval", charDisplayInterval)("scaleDuration", scaleDuration);
    fields("maxScale", maxScale)("ease", ease);
}

Task<> TypewriterEffect::DisplayTextAsync(Ref<Text> target, std::string text, CancellationToken token) {
    SkipEffect();
    if (!target || text.empty()) co_return;

    textMesh = target;
    textMesh->SetText(std::move(text));
    // Taken after SkipEffect has renewed the source; a token from before would already be
    // cancelled and the loop would not start.
    const CancellationToken skipped = typing.Token();
    const CancellationRegistration skipOnCancel = token.Register([this] { SkipEffect(); });
    for (int index = 0; !skipped.IsCancelled() && CharacterAt(index); ++index) {
        textMesh->SetMaxVisibleCharacters(index + 1);
        co_await AnimateCharacterScale(index, skipped);
        co_await Delay(charDisplayInterval, Clock::Scaled);
    }
    // A cancelled run leaves the limit alone: another text may be typing by now, and SkipEffect
    // would cut it short.
    if (!skipped.IsCancelled()) SkipEffect();
}

void TypewriterEffect::SkipEffect() {
    tween::Rewind(this);
    typing.Renew();
    if (textMesh) textMesh->SetMaxVisibleCharacters(std::numeric_limits<int>::max());
}

Task<> TypewriterEffect::AnimateCharacterScale(int index, CancellationToken token) {
    const PlacedCharacter* character = CharacterAt(index);
    if (!character || !character->visible) co_return;

    const auto setScale = [this, index, rest = character->corners](float scale) {
        PlacedCharacter* popping = CharacterAt(index);
        if (!popping) return;
        const Vec3 center = (rest[0] + rest[2]) / 2.f;
        // Scaled from the copied corners, so steps do not add up: at 1.35 a corner 10 from the
        // center moves to 13.5, and at 1 it is back at 10.
        for (std::size_t i = 0; i < rest.size(); ++i) popping->corners[i] = center + (rest[i] - center) * scale;
    };
    co_await tween::Value(this, 1.f, maxScale, scaleDuration, setScale).Ease(ease).Loops(2, LoopType::Yoyo).Wait(token);
}

PlacedCharacter* TypewriterEffect::CharacterAt(int index) const {
    const std::span<PlacedCharacter> characters = textMesh->Characters();
    return index < std::ssize(characters) ? &characters[index] : nullptr;
}

}  // namespace zarv
