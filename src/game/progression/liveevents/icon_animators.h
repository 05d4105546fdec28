#pragma once

#include <type_traits>
#include <vector>

#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "engine/ui/tween_animation.h"
#include "game/framework/r_behaviour.h"

namespace zarv {

/// Plays a list of authored icon animations: the content decides what moves and how, this only when and in which
/// order. Elements that are not of the list's kind are passed over. Of itself it plays and stops tween animations;
/// other kinds of element bring their own play and stop.
template <class T>
class IconAnimatorController : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("_animationList", _animationList); }

    /// Finishes at once: each animation is finished and played again from its start.
    virtual Task<> PlayAnimationList() {
        if constexpr (std::is_same_v<T, TweenAnimation>) {
            for (T* animation : Animations()) {
                animation->Complete();
                animation->Restart();
            }
        }
        return {};
    }
    /// Each animation is finished and put back to its start.
    virtual void StopAnimationList() {
        if constexpr (std::is_same_v<T, TweenAnimation>) {
            for (T* animation : Animations()) {
                animation->Complete();
                animation->Rewind();
            }
        }
    }

protected:
    std::vector<T*> Animations() const {
        std::vector<T*> found;
        for (const Ref<Object>& element : _animationList)
            if (T* animation = element ? element->Find<T>() : nullptr) found.push_back(animation);
        return found;
    }

    std::vector<Ref<Object>> _animationList;
};

/// The animated icons of an event's screen, playing whenever they are shown.
class EventIconAnimatorController : public IconAnimatorController<TweenAnimation> {
public:
    void OnStart() override { PlayAnimationList().Forget(); }
    void OnEnable() override { PlayAnimationList().Forget(); }
    void OnDisable() override { StopAnimationList(); }
};

/// The animated icons of an offer, playing whenever they are shown.
class OfferIconAnimatorController : public IconAnimatorController<TweenAnimation> {
public:
    void OnStart() override { PlayAnimationList().Forget(); }
    void OnEnable() override { PlayAnimationList().Forget(); }
    void OnDisable() override { StopAnimationList(); }
};

/// One currency of a reward card: its icon, then its amount, then its sparkle.
class CurrencyIconAnimationHolder : public RBehaviour {
public:
    void Describe(Fields& fields) override;

    /// Ends when the sparkle has been started.
    Task<> PlayCurrencyAnimationSequence(CancellationToken token = {});
    void StopCurrencyAnimationSequence();

private:
    Ref<TweenAnimation> _currencyAnimation;
    Ref<TweenAnimation> _textAnimation;
    Ref<TweenAnimation> _vfxAnimation;
    float _intervalBetweenAnimations = 0.05f;
};

/// A reward card's currencies light up one after the other once its lead-in has played, and then its purchase button
/// pulses. Hiding the card stops the sequence and puts everything back.
class CurrencyIconAnimatorController : public IconAnimatorController<CurrencyIconAnimationHolder> {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { StartCurrencyAnimationSequenceAsync().Forget(); }
    void OnDisable() override;
    void OnDestroy() override { sequence.Cancel(); }

    Task<> StartCurrencyAnimationSequenceAsync();
    /// Each currency in turn, each waiting for the one before it; then the purchase button.
    Task<> PlayAnimationList() override;
    void StopAnimationList() override;

private:
    Task<> PlayInTurn(CancellationToken token);

    Ref<TweenAnimation> _waitFor;
    Ref<TweenAnimation> _purchaseButtonAnimation;
    float _delayBeforePlay = 0.5f;
    float _intervalBetweenCurrencies = 0.2f;
    CancellationSource sequence;
};

}  // namespace zarv
