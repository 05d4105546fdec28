#pragma once

#include "engine/camera/virtual_camera.h"
#include "game/app/queue/queue_task.h"
#include "game/mainquest/quests/quest_area.h"

namespace zarv {

/// Shows a quest area to the player when its turn in the queue comes, until the hint view is closed.
class QuestAreaCamera : public RBehaviour, public IQueueTask, public IAddressableActivator {
public:
    void Describe(Fields& fields) override;
    void Construct(IQueueTaskService& service);

    Task<> RunQueued() override;

private:
    void OnHintCamera();
    Transform& ChooseTarget() const;
    void SwitchOff() { vCam->GetObject().SetActive(false); }

    Ref<QuestArea> questArea;
    Ref<VirtualCamera> vCam;
    Ref<SpawnerSystem> spawnerSystem;
    Ref<SpawnerActivity> spawnerActivity;

    Ref<IQueueTaskService> queueTaskService;
    /// The loader is held for a shot and must go back to the streaming.
    bool needsNeglect = true;
};

}  // namespace zarv
