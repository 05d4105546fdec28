/*
 * Plays tweens along a shared timeline that is itself a tween. The Sequence handle adds parts by
 * way of `joinTime`, the place where Join puts the next one, and SequenceCore keeps them sorted by
 * start. Once playing, Apply turns progress into a time and seeks the parts to it, forwards or
 * backwards. Parts are marked as nested while the sequence holds them and are killed when it
 * releases them.
 */
#include <algorithm>
#include <cmath>

#include "engine/tween/tween.h"
#include "engine/tween/tween_core.h"

namespace zarv {
namespace {

using detail::TweenCore;

class SequenceCore final : public TweenCore {
public:
    // The length starts at 0 and grows with the parts. Linear ease keeps the timeline even,
    // leaving easing to the parts.
    explicit SequenceCore(const Tracked* owner) : TweenCore(owner, 0) { settings.ease = Ease::Linear; }

    double End() const { return seconds; }
    void ExtendTo(double end) { seconds = std::max(seconds, end); }

    void Insert(double at, std::shared_ptr<TweenCore> tween) {
        if (playing) throw InvalidOperationError("a sequence cannot grow once it plays");
        // An empty or ended tween is ignored without an error.
        if (!tween || !tween->IsActive()) return;
        if (tween->IsNested() || tween.get() == this || tween->settings.speedBased ||
            std::isinf(tween->TotalSeconds())) {
            throw ArgumentError("an endless, speed-based or already sequenced tween cannot join a sequence");
        }
        tween->SetNested(true);
        // The part's own delay becomes part of its place: inserted at 2 with a delay of 0.5 and a
        // length of 1, it starts at 2.5 and the sequence lasts at least 3.5.
        const double start = at + tween->settings.delay;
        ExtendTo(start + tween->TotalSeconds());
        // upper_bound puts a part behind those with the same start, so equal starts run in the
        // order added.
        parts.insert(std::ranges::upper_bound(parts, start, {}, &Part::start), Part{start, std::move(tween)});
    }

    void Pause(double pauseSeconds) {
        if (playing) throw InvalidOperationError("a sequence cannot grow once it plays");
        // A Join after the pause begins together with it; an Append begins after it. A negative
        // pause counts as 0.
        joinTime = End();
        ExtendTo(joinTime + std::max(pauseSeconds, 0.0));
    }

    /// Where the part appended last begins.
    double joinTime = 0;

private:
    struct Part {
        double start;
        std::shared_ptr<TweenCore> tween;
        /// Whether its last seek showed its end.
        bool finished = false;
    };

    double Begin() override {
        playing = true;
        return 0;
    }

    void Apply(float progress, int) override {
        const double time = Clamp01(progress) * seconds;
        // Compares with the time shown before and stores the new one in the same step, before any
        // callback can run.
        if (time < std::exchange(shownTime, time)) {
            ShowGoingBack(time);
            return;
        }
        // A part's callback may kill or rewind the sequence. A part that has shown its end stays there until the
        // sequence goes back, and a step forward would only find that out again.
        for (std::size_t i = 0; IsActive() && shownTime == time && i < parts.size(); ++i) {
            if (parts[i].finished || parts[i].start > time + kSlack) continue;
            TweenCore& part = *parts[i].tween;
            // The slack lets a part in slightly before its start, so the difference is held at 0.
            part.Seek(std::max(time - parts[i].start, 0.0));
            // Tested again after the seek: the parts may be gone, or a rewind may have cleared the
            // marks.
            if (shownTime == time && i < parts.size()) parts[i].finished = part.IsComplete();
        }
    }

    void ShowGoingBack(double time) {
        for (Part& part : parts) part.finished = false;
        // Later parts are undone first, so that where two parts drive the same value the earlier
        // one has the last word. Going back to 1 with starts at 0 and 2 returns the second to its
        // start, then seeks the first to 1.
        for (std::size_t i = parts.size(); i-- > 0 && IsActive();) {
            if (time > parts[i].start) {
                parts[i].tween->Seek(time - parts[i].start);
            } else {
                parts[i].tween->ReturnToStart();
            }
        }
    }

    void Wrap() override {
        // Set back first, so that the next Apply counts as a step forward.
        shownTime = 0;
        ShowGoingBack(0);
    }

    void Release() override {
        // The list is emptied before the kills, so a callback that reaches this sequence finds no
        // parts.
        for (const Part& part : std::exchange(parts, {})) {
            part.tween->SetNested(false);
            part.tween->Kill();
        }
    }

    /// In order of their start.
    std::vector<Part> parts;
    double shownTime = 0;
    bool playing = false;
};

SequenceCore& Timeline(TweenCore& core) {
    // The cast holds because Sequence's constructor below launches a SequenceCore.
    return static_cast<SequenceCore&>(core);
}

}  // namespace

Sequence::Sequence(const Tracked* owner) : Tween(detail::Launch(detail::MakeTween<SequenceCore>(owner))) {}

Sequence Sequence::Append(const Tween& tween) const {
    // Moves the joining place to the end, where later Joins also start. After appending A of 2
    // seconds and then B, a joined C starts at 2 beside B.
    if (IsActive()) Timeline(*core).joinTime = Timeline(*core).End();
    return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    if (IsActive()) Timeline(*core).Insert(Timeline(*core).joinTime, tween.core);
    return *this;
}

Sequence Sequence::Insert(float atSeconds, const Tween& tween) const {
    // `joinTime` stays as it was, so a later Join still lines up with the part appended last.
    if (IsActive()) Timeline(*core).Insert(atSeconds, tween.core);
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    // A pause shows nothing and calls no one, so it is only time that the parts after it start later by.
    if (IsActive()) Timeline(*core).Pause(seconds);
    return *this;
}

Sequence Sequence::AppendCallback(Action callback) const {
    // A callback is a tween of no length. The sequence is tested first so that no delayed call is
    // created for one that has ended.
    return IsActive() ? Append(tween::DelayedCall(nullptr, 0, std::move(callback))) : *this;
}

Sequence Sequence::InsertCallback(float atSeconds, Action callback) const {
    return IsActive() ? Insert(atSeconds, tween::DelayedCall(nullptr, 0, std::move(callback))) : *this;
}

}  // namespace zarv
