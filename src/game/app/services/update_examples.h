#pragma once

#include <chrono>
#include <deque>

#include "game/app/services/update_publisher.h"

// Three ways to be updated each frame, and a harness that times them against each other.
namespace zarv {

class ExampleUpdateClassic : public Component {
public:
    void OnUpdate() override { elapsedTime += Time::Delta(); }

    float elapsedTime = 0;
};

class ExampleUpdatePublisher : public Component, public IUpdateSubscriber {
public:
    void OnEnable() override { UpdatePublisher::Instance()->Subscribe(*this); }
    void OnDisable() override;
    void OnPublishedUpdate() override { elapsedTime += Time::Delta(); }

    float elapsedTime = 0;
};

/// No component at all. Its subscription ends with it.
class ExampleUpdatePublisherBase : public Tracked, public IUpdateSubscriber {
public:
    ExampleUpdatePublisherBase() { UpdatePublisher::Instance()->Subscribe(*this); }

    void OnPublishedUpdate() override { elapsedTime += Time::Delta(); }

    float elapsedTime = 0;
};

ZARV_ENUM(UpdateMethodType, Classic, Publisher, BasePublisher);

/// Makes many updaters of one kind and, after a warm-up, times each frame's updates. The driver can inspect the
/// figures, which are in ticks of 100 ns.
class ExampleUpdater : public RBehaviour {
public:
    /// Starts its stopwatch ahead of what it measures.
    static constexpr int kOrder = -100;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    std::int64_t FramesMeasured() const { return secondCount; }

private:
    using Stopwatch = std::chrono::steady_clock;

    void CreateUpdater(int index);

    UpdateMethodType updateMethodType = UpdateMethodType::Classic;
    /// The game time at which the measuring begins.
    float tickOnEvery = 1;
    int updaterCount = 10'000;
    std::deque<ExampleUpdatePublisherBase> updatersPublisherBase;
    std::optional<Stopwatch::time_point> frameStart;
    std::int64_t totalTicks = 0;
    std::int64_t lastTicks = 0;
    std::int64_t secondCount = 0;
};

}  // namespace zarv
