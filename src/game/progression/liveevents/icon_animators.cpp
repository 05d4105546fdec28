/*
 * Runs a reward card's animations in a timed chain: the lead-in, then each currency's icon, amount
 * and sparkle, then the purchase button. One cancellation token is passed down through the delays,
 * so cancelling it ends the chain at whichever wait it has reached. Missing animations are
 * skipped, but their intervals are still waited out.
 */
#include "game/progression/liveevents/icon_animators.h"

namespace zarv {
namespace {

void Replay(const Ref<TweenAnimation>& animation) {
    if (!animation) return;
    animation->Complete();
    animation->Restart();
}

void PutBack(const Ref<TweenAnimation>& animation) {
    if (!animation) return;
    animation->Complete();
    animation->Rewind();
}

}  // namespace

void CurrencyIconAnimationHolder::Describe(Fields& fields) {
    fields("_currencyAnimation", _currencyAnimation)("_textAnimation", _textAnimation)("_vfxAnimation", _vfxAnimation);
    fields("_intervalBetweenAnimations", _intervalBetweenAnimations);
}

Task<> CurrencyIconAnimationHolder::PlayCurrencyAnimationSequence(CancellationToken token) {
    Replay(_currencyAnimation);
    co_await Delay(_intervalBetweenAnimations, Clock::Scaled, token);
    Replay(_textAnimation);
    co_await Delay(_intervalBetweenAnimations, Clock::Scaled, token);
    Replay(_vfxAnimation);
}

void CurrencyIconAnimationHolder::StopCurrencyAnimationSequence() {
    PutBack(_currencyAnimation);
    PutBack(_textAnimation);
    PutBack(_vfxAnimation);
}

void CurrencyIconAnimatorController::Describe(Fields& fields) {
    IconAnimatorController::Describe(fields);
    fields("_waitFor", _waitFor)("_purchaseButtonAnimation", _purchaseButtonAnimation);
    fields("_delayBeforePlay", _delayBeforePlay)("_intervalBetweenCurrencies", _intervalBetweenCurrencies);
}

Task<> CurrencyIconAnimatorController::StartCurrencyAnimationSequenceAsync() {
    // The token is taken once and handed on to PlayInTurn, so the whole run stays tied to it.
    const CancellationToken token = sequence.Renew();
    StopAnimationList();
    Replay(_waitFor);
    if (_purchaseButtonAnimation) {
        _purchaseButtonAnimation->Complete();
        _purchaseButtonAnimation->Rewind();
    }
    // The wait covers the lead-in's own delay and its duration. A delay of 0.2 and a duration of
    // 0.3 with the default 0.5 pause start the first currency after 1 second.
    const float leadIn = _waitFor ? _waitFor->Delay() + _waitFor->Duration() : 0;
    co_await Delay(leadIn + _delayBeforePlay, Clock::Scaled, token);
    PlayInTurn(token).Forget();
}

Task<> CurrencyIconAnimatorController::PlayAnimationList() {
    return PlayInTurn(sequence.Token());
}

// A holder's sequence ends when its sparkle starts, not when it finishes. With the default
// intervals each currency takes 0.05 + 0.05 + 0.2 = 0.3 seconds, so three currencies bring the
// button in after 0.9.
Task<> CurrencyIconAnimatorController::PlayInTurn(CancellationToken token) {
    for (CurrencyIconAnimationHolder* holder : Animations()) {
        co_await holder->PlayCurrencyAnimationSequence(token);
        co_await Delay(_intervalBetweenCurrencies, Clock::Scaled, token);
    }
    Replay(_purchaseButtonAnimation);
}

void CurrencyIconAnimatorController::StopAnimationList() {
    for (CurrencyIconAnimationHolder* holder : Animations()) holder->StopCurrencyAnimationSequence();
}

void CurrencyIconAnimatorController::OnDisable() {
    // A hidden card must not light up behind the player's back.
    sequence.Cancel();
    // Comes after the cancel, so that the sequence does not go on to replay what is put back here.
    PutBack(_waitFor);
    StopAnimationList();
}

}  // namespace zarv
