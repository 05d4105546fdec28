/*
 * Builds an application on temporary folders and moves it by hand, one fixed frame at a time. The
 * wall clock advances together with each step, so game time and calendar time agree.
 */
#include "support/engine_test.h"

#include <cmath>

#include "engine/core/date_time.h"
#include "engine/core/random.h"
#include "engine/scene/template.h"
#include "game/root/game_registry.h"

namespace zarv {

EngineTest::EngineTest() : registry(GameRegistry()) {
    // Restart reads the current time and sets it again, so the virtual clock has to be in place
    // before it.
    WallClock::UseVirtual(DateTime::Parse("2027-03-01 10:00:00"));
    Restart();
}

EngineTest::~EngineTest() {
    app.reset();
}

void EngineTest::Restart() {
    const DateTime now = DateTime::Now();
    if (app) app->TryQuit();
    app.reset();
    app.emplace(Application::Settings{
        registry, {contentFolder.Path(), Application::ShippedContentFolder()}, dataFolder.Path()});
    WallClock::UseVirtual(now);
    Random::Seed(1);
}

void EngineTest::WriteContent(const std::string& path, const std::string& text) {
    contentFolder.Write(path, text);
}

Object& EngineTest::Spawn(const std::string& json, Transform* parent) {
    // A new number for each spawn keeps one template's file from replacing another's.
    const std::string address = fmt::format("spawned{}", ++spawnCount);
    WriteContent(fmt::format("templates/{}.json", address), json);
    return Template(address).Instantiate(parent);
}

void EngineTest::Frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        WallClock::Advance(kFrame);
        app->Step(kFrame);
    }
}

// Rounds to the nearest frame: 0.99 seconds is 59.4 frames and runs 59.
void EngineTest::Seconds(double seconds) {
    Frames(static_cast<int>(std::lround(seconds / kFrame)));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, double limitSeconds) {
    // The condition is tested before the first frame, so one that already holds takes no time.
    for (double waited = 0; !condition(); waited += kFrame) {
        if (waited >= limitSeconds) return false;
        Frames();
    }
    return true;
}

}  // namespace zarv
