#include "engine/async/completion_source.h"
#include "game/app/queue/pop_up_queue_system.h"
#include "game/app/queue/queue_task_service.h"
#include "game/app/shell_test.h"

namespace zarv {

namespace {

struct PopUp : Tracked, IQueuable {
    int shown = 0;
    bool open = false;

    std::string PanelName() const override { return "Deal"; }
    void ShowView() override {
        ++shown;
        open = true;
    }
    void HideView() override { open = false; }
};

class PopUpQueue : public ShellTest {
protected:
    PopUpQueue() {
        for (PopUp& popUp : popUps) PopUpQueueSystem::AddToQueue(popUp);
        PopUpQueueSystem::OnDidPopUpQueueFinished.Add(nullptr, [this] { ++finished; });
    }

    std::array<int, 3> Shown() const { return {popUps[0].shown, popUps[1].shown, popUps[2].shown}; }

    std::array<PopUp, 3> popUps;
    int finished = 0;
};

TEST_F(PopUpQueue, ShowsTwoOnceEachAndDropsTheRest) {
    for (int i = 0; i < 2; ++i) {
        PopUpQueueSystem::StartQueue();
        PopUpQueueSystem::StartQueue();
        Seconds(0.3);
    }
    EXPECT_EQ(Shown(), (std::array{1, 0, 0}));
    popUps[0].Close();
    Seconds(0.3);
    popUps[1].Close();
    Seconds(1);
    EXPECT_EQ(Shown(), (std::array{1, 1, 0}));
    EXPECT_FALSE(popUps[1].open);
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(TakeReports("iap_popup_shown").size(), 2);
}

TEST_F(PopUpQueue, APopUpThatIsClosedOrCancelledDuringTheWaitIsNotShown) {
    PopUpQueueSystem::StartQueue();
    Seconds(0.1);
    popUps[0].Close();
    Seconds(0.2);
    PopUpQueueSystem::CancelQueue();
    Seconds(1);
    EXPECT_EQ(Shown(), (std::array{0, 0, 0}));
}

struct Cinematic : Tracked, IQueueTask {
    Cinematic(std::string& story, std::string name, std::string key) : story(story), name(name), key(key) {}

    std::string Priority() const override { return key; }
    Task<> RunQueued() override {
        story += name;
        co_await end.GetTask();
    }

    std::string& story;
    std::string name;
    std::string key;
    CompletionSource<> end;
};

using QueuedTasks = ShellTest;

TEST_F(QueuedTasks, RunByPriorityAndOutliveOnesThatFailOrVanish) {
    auto& service = Make<QueueTaskService>(R"({"priorityKeyList": ["A", "DEFAULT"]})");
    std::string story;
    service.OnRunningStateChanged.Add(nullptr, [&](bool running) { story += running ? "+" : "-"; });
    Cinematic failing(story, "failing", "DEFAULT");
    Cinematic unknown(story, "unknown", "Z");
    auto skipped = std::make_unique<Cinematic>(story, "skipped", "A");
    auto vanishing = std::make_unique<Cinematic>(story, "vanishing", "A");
    for (Cinematic* task : {&failing, &unknown, skipped.get(), vanishing.get()}) service.AddTask(task);
    EXPECT_EQ(log.TakeWarnings().size(), 1);

    skipped.reset();
    failing.end.SetError(std::make_exception_ptr(InvalidOperationError("broken")));
    EXPECT_EQ(log.TakeErrors().size(), 1);
    vanishing.reset();
    Frames(2);
    unknown.end.SetResult();
    EXPECT_EQ(story, "+failing+vanishing+unknown-");
}

}  // namespace

}  // namespace zarv
