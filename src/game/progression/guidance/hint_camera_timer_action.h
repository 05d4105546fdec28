#pragma once

#include "game/progression/guidance/hint_action.h"
#include "game/progression/guidance/hint_quest_item.h"

namespace zarv {

/// Takes the camera to its place for a while. A subclass names the goals of the linear quest chain that it answers.
class HintCameraTimerAction : public HintAction {
public:
    void Describe(Fields& fields) override { fields("vCam", vCam)("waitTime", waitTime); }
    void OnEnable() override;
    void OnDisable() override;

    /// Does nothing while an earlier run lasts.
    Task<> Activate(CancellationToken token = {}) final;

protected:
    virtual bool Answers(const HintQuestItem&) const { return false; }
    virtual Task<> Show(CancellationToken token);

    /// The goal that was answered last.
    const HintQuestItem& Goal() const { return goal; }
    VirtualCamera& HintCamera() const { return *vCam; }

    /// A cancelled wait is cut short, and the hint still tidies up after itself.
    Task<> Linger(double seconds, CancellationToken token);

private:
    void OnHintQuestItem(const HintQuestItem& item);

    Ref<VirtualCamera> vCam;
    /// Seconds for which the camera is live. The way back takes half as long again.
    float waitTime = 3;

    HintQuestItem goal;
    bool active = false;
};

}  // namespace zarv
