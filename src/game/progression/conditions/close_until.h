#pragma once

#include "engine/async/wait.h"
#include "engine/scene/object.h"
#include "game/vocabulary/quest_details.h"

namespace zarv::inline GAME::inline BusinessLogic::inline CloseUntil {

/// Keeps an object out of sight during the second version of the tutorial, until a step of it has happened.
class CloseUntilForTutorial : public Component {
public:
    void Describe(Fields& fields) override {
        fields("isTutorialObject", isTutorialObject)("go", go)("standIn", standIn);
    }
    void OnStart() override;

protected:
    /// Subscribes to the step that brings the object back.
    virtual void Listen() = 0;
    virtual void Open();
    /// Hides the object a second from now, unless it has been opened by then.
    virtual void Close() { Run(HideLater()); }

private:
    bool CanInitialize();
    Task<> HideLater();
    void Show(bool shown);

    /// The object exists only for that tutorial, and stays hidden without it.
    bool isTutorialObject = false;
    Ref<Object> go;
    /// Optional. Shown in its place meanwhile.
    Ref<Object> standIn;
    bool didOpened = false;
};

class CloseUntilTargetQuestDone : public CloseUntilForTutorial {
public:
    void Describe(Fields& fields) override;

private:
    void Listen() override;
    void OnQuestRemoved(const std::shared_ptr<QuestDetails>& quest);

    QuestNameLibrary targetQuest{};
};

class CloseUntilTutorialDone : public CloseUntilForTutorial {
public:
    void Describe(Fields& fields) override;

private:
    void Listen() override;
    void Open() override;
    void Close() override;

    /// More to hide, and without the delay.
    std::vector<Ref<Object>> objects;
};

class CloseUntilTutorialInBaseDone : public CloseUntilForTutorial {
    void Listen() override;
};

class CloseUntilUpgradeHudClosed : public CloseUntilForTutorial {
    void Listen() override;
};

}  // namespace zarv::inline GAME::inline BusinessLogic::inline CloseUntil
