#include "engine/async/completion_source.h"
#include "engine/ui/canvas.h"
#include "game/app/bridges/progress_flags.h"
#include "game/app/queue/pop_up_queue_system.h"
#include "game/app/queue/queue_task_service.h"
#include "game/app/shell_test.h"
#include "game/app/widgets/message_turns.h"
#include "game/app/zones/zone_manager.h"

namespace zarv {

namespace {

/// What holds the message turn in the test: any address will do.
constexpr int kSpeakingScreen = 0;

// Counts how often it was shown apart from whether it is open now, so a second showing is noticed
// even after the pop-up has been hidden.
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
        // The doubled call and the second pass of the loop show that starting again while a pop-up
        // is open neither shows it twice nor brings up the next.
        PopUpQueueSystem::StartQueue();
        Seconds(0.3);
    }
    EXPECT_EQ(Shown(), (std::array{1, 0, 0}));
    popUps[0].Close();
    Seconds(0.3);
    popUps[1].Close();
    // A third pop-up is still registered, and a full second is far more than the 0.3 seconds that
    // sufficed for the others, so its count of 0 means it was dropped and not merely late.
    Seconds(1);
    EXPECT_EQ(Shown(), (std::array{1, 1, 0}));
    EXPECT_FALSE(popUps[1].open);
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(TakeReports("iap_popup_shown").size(), 2);
}

TEST_F(PopUpQueue, APopUpThatIsClosedOrCancelledDuringTheWaitIsNotShown) {
    PopUpQueueSystem::StartQueue();
    Seconds(0.1);
    // After 0.1 seconds the first pop-up is still waiting, so the close comes before it was ever
    // shown. The second has not come up 0.2 seconds later either, and the cancel then ends its
    // wait.
    popUps[0].Close();
    Seconds(0.2);
    PopUpQueueSystem::CancelQueue();
    Seconds(1);
    EXPECT_EQ(Shown(), (std::array{0, 0, 0}));
}

TEST_F(PopUpQueue, APopUpWaitsForTheQueuesNextRunWhileSomethingHoldsThePlayer) {
    Make<QueueTaskService>("{}");
    Make<ZoneManager>("{}");
    const auto coveringScreen = [this] {
        Spawn(R"({"name": "Screen", "canvas": 10, "children": [{"name": "Dim", "image": {"blocksTouches": true}}]})");
        return [] { Destroy(*FindInScenes<ScreenCanvas>()); };
    };
    const auto tutorial = [] {
        *TutorialFlag::isTutorial = true;
        return [] { *TutorialFlag::isTutorial = false; };
    };
    const auto cinematic = [] {
        FindInScenes<ZoneManager>()->ChangeZone(ZoneTypes::Tutorial);
        return [] { FindInScenes<ZoneManager>()->ChangeZone(ZoneTypes::Default); };
    };
    const auto longMessage = [] {
        MessageTurns::Hold(&kSpeakingScreen);
        return [] { MessageTurns::Release(&kSpeakingScreen); };
    };
    int expectedShown = 0;
    // A case is a function that puts the obstacle in place and returns the function that takes it
    // away again, so one loop can run the same steps for four unlike obstacles.
    for (const auto& [name, hold] : std::vector<std::pair<std::string, std::function<std::function<void()>()>>>{
             {"a screen over the game", coveringScreen},
             {"the tutorial", tutorial},
             {"a cinematic", cinematic},
             {"a screen that speaks at length", longMessage}}) {
        SCOPED_TRACE(name);
        const std::function<void()> letGo = hold();
        Frames(1);
        PopUpQueueSystem::StartQueue();
        Seconds(1);
        EXPECT_EQ(popUps[0].shown, expectedShown) << "nothing comes up over it";
        letGo();
        Frames(1);
        EXPECT_EQ(popUps[0].shown, expectedShown) << "letting go is no run of the queue";

        PopUpQueueSystem::StartQueue();
        Seconds(0.3);
        EXPECT_EQ(popUps[0].shown, ++expectedShown) << "the next run shows it";
        // The next case needs the same pop-up waiting again: it is hidden, what is left of the run
        // is cancelled, and it is added anew. Its counter is not reset, which is why expectedShown
        // grows from 1 to 4 over the cases.
        popUps[0].HideView();
        PopUpQueueSystem::CancelQueue();
        PopUpQueueSystem::AddToQueue(popUps[0]);
    }
}

// Writes its name into the story when it starts and then waits on its own completion source, so
// the test decides when and how it ends. The story is held by reference and has to outlive the
// task.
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
    // The first task starts as soon as it is added, so the later ones with key A do not get ahead
    // of it. The key Z is not in the priority list, and the adding brings one warning.
    for (Cinematic* task : {&failing, &unknown, skipped.get(), vanishing.get()}) service.AddTask(task);
    EXPECT_EQ(log.TakeWarnings().size(), 1);

    // This task is destroyed while it waits, the next but one while it runs. Neither may stop the
    // queue: the first never enters the story, and the second is given up within two frames
    // although nothing completes it.
    skipped.reset();
    failing.end.SetError(std::make_exception_ptr(InvalidOperationError("broken")));
    EXPECT_EQ(log.TakeErrors().size(), 1);
    vanishing.reset();
    Frames(2);
    unknown.end.SetResult();
    // A plus is written as each task starts, and the minus only when the queue is empty. The
    // unknown key runs last, although its task was added before the one with key A.
    EXPECT_EQ(story, "+failing+vanishing+unknown-");
}

}  // namespace

}  // namespace zarv
