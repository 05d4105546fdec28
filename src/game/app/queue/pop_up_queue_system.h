#pragma once

#include <string>

#include "engine/core/event.h"
#include "game/framework/r_behaviour.h"

namespace zarv {

/// A pop-up that waits for its turn.
class IQueuable {
public:
    /// What the pop-up calls when the player closes it, by way of `Close`.
    Action hideTask;

    virtual std::string PanelName() const = 0;
    virtual void ShowView() = 0;
    virtual void HideView() = 0;

    /// Runs the hide task, or without one just hides.
    void Close();

protected:
    virtual ~IQueuable() = default;
};

/// Shows waiting pop-ups one after another, two in a row at most, starting once the loading screen has gone. A pop-up
/// comes up only while nothing else holds the player (`PlayerHolds`). At the opening the queue waits until nothing does;
/// later a pop-up that finds the player held waits for the queue's next run: the close of the level-up screen or of
/// a reward, or the next opening.
class PopUpQueueSystem : public RBehaviour {
public:
    static constexpr int kMaxQueueCount = 2;
    /// Of real time, before each pop-up, also between two in a row.
    static constexpr double kPauseSeconds = 0.25;

    /// The queue was emptied or cancelled.
    static inline Event<> OnDidPopUpQueueFinished;

    void OnStart() override { Run(StartAfterLoading()); }
    /// An open pop-up steps aside while a ride, a cinematic or the tutorial takes the screen, and comes back after.
    void OnUpdate() override;

    static void AddToQueue(Ref<IQueuable> popUp);
    static void RemoveFromQueue(Ref<IQueuable> popUp);
    /// Shows the next pop-up after a short wait, unless one is open or about to open, or the player is held then.
    static void StartQueue();
    /// Drops every pop-up; one that is open stays so until it is closed.
    static void CancelQueue();
    static void HideCurrentTask();
    static Ref<IQueuable> GetLastPopUp();
    /// The pop-ups shown in this run of the queue.
    static int QueueCount();

private:
    Task<> StartAfterLoading();
};

}  // namespace zarv
