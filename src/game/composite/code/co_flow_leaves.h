#pragma once

#include <functional>
#include <string>

#include "game/composite/code/co_object.h"

// The leaves that call, test, wait and log. Waits count scaled time.
namespace zarv::inline Kesra::inline COComposite {

/// A leaf that does its work at once and succeeds.
class COInstantLeaf : public COAtOnce {
    COResult RunAtOnce(const CancellationToken&) final {
        Perform();
        return COResult::Succeed;
    }

    virtual void Perform() = 0;
};

class COAction : public COAtOnce {
public:
    using Callback = std::function<void(CancellationToken)>;

    explicit COAction(Callback action);
    explicit COAction(Action action);

private:
    COResult RunAtOnce(const CancellationToken& token) override;

    Callback action;
};

class COActionAsync : public COObject {
public:
    /// Have it call a member coroutine: a lambda that is itself a coroutine may capture nothing.
    using Callback = std::function<Task<>(CancellationToken)>;

    explicit COActionAsync(Callback action);

private:
    Task<COResult> OnRunning(CancellationToken token) override;

    Callback action;
};

class COIf : public COAtOnce {
public:
    explicit COIf(std::function<bool()> condition);

private:
    COResult RunAtOnce(const CancellationToken& token) override;

    std::function<bool()> condition;
};

class COWaitUntil : public COObject {
public:
    explicit COWaitUntil(std::function<bool()> condition);

private:
    Task<COResult> OnRunning(CancellationToken token) override;
    bool IsWaitOver() override { return condition(); }

    std::function<bool()> condition;
};

class COWaitSeconds : public COObject {
public:
    explicit COWaitSeconds(float waitSeconds) : waitSeconds(waitSeconds) {}

private:
    Task<COResult> OnRunning(CancellationToken token) override;

    float waitSeconds;
};

class CODelay : public COWaitSeconds {
public:
    explicit CODelay(int delayMiliseconds) : COWaitSeconds(static_cast<float>(delayMiliseconds) / 1000) {}
};

class COYield : public COObject {
public:
    explicit COYield(FramePoint point = FramePoint::Update) { waitsAlone = point; }

private:
    Task<COResult> OnRunning(CancellationToken token) override;
};

/// A value that drifts toward a random target, drawn anew every `nextRandomTime` seconds. A leaf that has more to do
/// in each frame keeps one of its own, as `COFloatLerpRandom` does.
class RandomDrift {
public:
    /// `lerpSpeed` is the drift's time constant, in seconds.
    RandomDrift(float min, float max, float lerpSpeed, float nextRandomTime = 1);

    /// Takes this frame's step and gives the value.
    float Step();

private:
    float min;
    float max;
    float lerpSpeed;
    float nextRandomTime;
    double nextDrawAt = 0;
    float target = 0;
    float current = 0;
};

/// One step a run of a `RandomDrift`.
class COFloatLerpRandom : public COInstantLeaf {
public:
    COFloatLerpRandom(float min, float max, float lerpSpeed, std::function<void(float)> onChanged,
                      float nextRandomTime = 1);

private:
    void Perform() override;

    RandomDrift drift;
    std::function<void(float)> onChanged;
};

class COLog : public COInstantLeaf {
public:
    explicit COLog(std::string logMessage) : logMessage(std::move(logMessage)) {}

private:
    void Perform() override;

    std::string logMessage;
};

/// Logs every change of another node's state. Running it does nothing.
class CODebug : public COInstantLeaf {
public:
    explicit CODebug(COObject* target, std::string message = {});

private:
    void Perform() override {}
};

/// A marker for a debugger's breakpoint; the game passes over it.
class COPauseEditor : public COInstantLeaf {
    void Perform() override {}
};

}  // namespace zarv::inline Kesra::inline COComposite
