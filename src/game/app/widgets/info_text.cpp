/*
 * Shows toasts one at a time, each as a sequence that pops in, straightens, holds and fades.
 * `ShowInfo` passes the text to the instance that `OnCreate` registered, and does nothing without
 * one. `Show` plays it at once, or stores it in `waiting` while `MessageTurns` is held. The
 * release of the turn or the end of a toast then brings up the next one.
 */
#include "game/app/widgets/info_text.h"

#include "engine/ui/ui_tweens.h"
#include "game/framework/extensions/tween_extensions.h"

namespace zarv {
namespace {

constexpr int kMostCharacters = 30;
constexpr Color kWarningColor = Color::Hex(0xFFEB04);
constexpr float kTiltDegrees = 2;
constexpr float kPopOvershoot = 1.15f;
constexpr float kPopSeconds = 0.15f;
constexpr float kSettleSeconds = 0.075f;
constexpr int kSwings = 7;
constexpr float kSwingSeconds = 0.1f;
constexpr float kStraightenSeconds = 0.15f;
constexpr float kHoldSeconds = 0.6f;
constexpr float kFadeSeconds = 0.25f;

// In UTF-8 a continuation byte has the top bits 10. The two bytes C3 A9 therefore count once, for
// C3, and a cut never falls between them.
bool StartsCharacter(char utf8Byte) {
    return (utf8Byte & 0xC0) != 0x80;
}

/// Counts what shows: a tag such as a sprite's is one character, or none, and is never cut in two.
std::string Shortened(const std::string& text) {
    // A text of 30 characters comes back whole; with a 31st it is cut just before that one and
    // gets three dots.
    int characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            const std::size_t end = text.find('>', i);
            if (end != std::string::npos) {
                // Sprite tags count as a character, other tags as none. A `<` with no `>` after it
                // is counted as plain text.
                if (text.compare(i, 7, "<sprite") == 0 && ++characters > kMostCharacters)
                    return text.substr(0, i) + "...";
                i = end;
                continue;
            }
        }
        if (StartsCharacter(text[i]) && ++characters > kMostCharacters) return text.substr(0, i) + "...";
    }
    return text;
}

}  // namespace

void InfoText::ShowInfo(const std::string& text, bool shake) {
    if (InfoText* toast = instance->Get()) toast->Show(text, shake);
}

void InfoText::OnCreate() {
    *instance = this;
    showText->GetObject().SetActive(false);
    MessageTurns::OnHeldChanged().Add(this, [this](bool held) {
        if (held) {
            // A screen that takes the turn is not spoken over: a toast still showing ends there.
            if (sequence && sequence.IsPlaying()) {
                sequence.Kill();
                showText->GetObject().SetActive(false);
            }
            return;
        }
        ShowNextWaiting();
    });
}

void InfoText::ShowNextWaiting(bool toastEnded) {
    // Inside its own completion callback the sequence may still report that it is playing, so
    // `toastEnded` skips that test.
    if (MessageTurns::IsHeld() || (!toastEnded && sequence && sequence.IsPlaying())) return;
    if (const std::optional<WaitingToasts::Toast> next = waiting.Next()) Show(next->text, next->shake);
}

void InfoText::Show(const std::string& text, bool shake) {
    const bool showing = sequence && sequence.IsPlaying();
    // The label holds the shortened text, so the new one is shortened before comparing. Long texts
    // that differ only after the cut count as the same.
    if (showing && showText->GetText() == Shortened(text)) return;
    if (MessageTurns::IsHeld()) {
        waiting.Add({text, shake});
        return;
    }
    showText->SetText(Shortened(text));
    // Setting the colour also brings back the opacity that the last fade took away.
    showText->SetColor(shake ? kWarningColor : kWhite);
    showText->GetObject().SetActive(true);

    // The old sequence must end before the pose is reset, or it would go on writing to the same
    // transform.
    sequence.Kill();
    infoTransform->SetLocalPose(Vec3(0), FromEuler({0, 0, -kTiltDegrees}));
    infoTransform->SetLocalScale(Vec3(0));
    sequence = Sequence(this)
                   .Append(DoScalePunchFromZeroSequence(infoTransform, kPopOvershoot, 1, kPopSeconds, kSettleSeconds))
                   .Join(Straighten(shake))
                   .AppendInterval(kHoldSeconds)
                   .Append(tween::Fade(showText, 0, kFadeSeconds))
                   .OnComplete([this] { ShowNextWaiting(true); });
}

Sequence InfoText::Straighten(bool shakeFirst) {
    const Sequence turns(this);
    if (shakeFirst) {
        const Vec3 otherSide{0, 0, kTiltDegrees};
        // Seven swings of 0.1 seconds are an odd number, so they start at -2 degrees and end at 2,
        // from where the last turn straightens the toast.
        turns.Append(tween::RotateLocal(infoTransform, otherSide, kSwingSeconds).Loops(kSwings, LoopType::Yoyo));
    }
    return turns.Append(tween::RotateLocal(infoTransform, Vec3(0), kStraightenSeconds));
}

}  // namespace zarv
