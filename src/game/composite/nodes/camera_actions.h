#pragma once

#include "engine/camera/virtual_camera.h"
#include "game/app/queue/queue_task.h"
#include "game/composite/scene/composite_object.h"

namespace zarv::inline Kesra::inline Engine::inline Composite::Actions {

/// Shows a camera aimed at a target for a while, then puts it back as it was, also when the run is cancelled.
class PlayCamera : public CompositeObject {
public:
    void Describe(Fields& fields) override;

private:
    struct CameraState {
        bool active;
        Ref<Transform> follow;
        Ref<Transform> lookAt;
    };

    std::string GetCompositeName() const override;
    Task<CompositeResult> OnRunning(CancellationToken token) override;
    void OnCompositeTerminated() override;
    void Restore();

    Ref<VirtualCamera> camera;
    Ref<Transform> target;
    float delay = 0;
    float duration = 0;
    std::optional<CameraState> before;
};

/// Joins the queue and succeeds at once. In its turn it switches a camera's object on for a few seconds.
class ActivateCameraQueueObject : public InstantAction, public IQueueTask {
public:
    void Construct(IQueueTaskService& service) { queueTaskService = service; }
    void Describe(Fields& fields) override;

    std::string Priority() const override { return priorityKey; }
    Task<> RunQueued() override;

protected:
    static constexpr float kShownSeconds = 3;

    void OnTaskStarted() { target->SetActive(true); }
    void OnTaskCompleted() { target->SetActive(false); }

private:
    std::string GetCompositeName() const override;
    void Perform() override { queueTaskService->AddTask(this); }

    std::string priorityKey{kDefaultKey};
    Ref<Object> target;
    Ref<IQueueTaskService> queueTaskService;
};

/// The same, with a caption that pops up once the camera has arrived.
class ActivateCameraQueueObjectWithInfo : public ActivateCameraQueueObject {
public:
    void Describe(Fields& fields) override;

    Task<> RunQueued() override;

private:
    Ref<Transform> infoText;
};

}  // namespace zarv::inline Kesra::inline Engine::inline Composite::Actions
