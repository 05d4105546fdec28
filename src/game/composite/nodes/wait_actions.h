#pragma once

#include "game/composite/scene/composite_object.h"

namespace zarv::inline Kesra::inline Engine::inline Composite::Actions {

/// Counts scaled time.
class WaitForSeconds : public CompositeObject {
public:
    void Describe(Fields& fields) override;

private:
    std::string GetCompositeName() const override { return fmt::format("Wait For {}s seconds", waitSeconds); }
    Task<CompositeResult> OnRunning(CancellationToken token) override;

    float waitSeconds = 0;
};

/// Counts scaled time.
class DelayForMiliseconds : public CompositeObject {
public:
    void Describe(Fields& fields) override;

private:
    std::string GetCompositeName() const override { return fmt::format("Delay For {}ms", delayMiliseconds); }
    Task<CompositeResult> OnRunning(CancellationToken token) override;

    int delayMiliseconds = 0;
};

/// Waits until the pop-up queue has been emptied or cancelled. Once that has happened, later runs do not wait.
class WaitUntilLastOfferPopUpClosed : public CompositeObject {
    Task<CompositeResult> OnRunning(CancellationToken token) override;
    void OnCompositeTerminated() override;
    void OnQueueFinished();

    bool closed = false;
};

}  // namespace zarv::inline Kesra::inline Engine::inline Composite::Actions
