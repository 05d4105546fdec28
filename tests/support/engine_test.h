#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "engine/scene/application.h"
#include "engine/scene/object.h"
#include "support/log_watch.h"
#include "support/temporary_folder.h"

namespace zarv {

/// A fresh application with every component registered and the shipped content at hand, but no scene loaded.
/// The seed and the wall clock are fixed. The test fails on any logged error that it does not take.
class EngineTest : public testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    EngineTest();
    ~EngineTest() override;

    /// Makes a test's own components known to content. Call it before anything else: it restarts the application.
    template <class... T>
    void Register() {
        registry.Add<T...>();
        Restart();
    }

    /// Adds or replaces a file of content, such as "templates/clam.json", for this test.
    void WriteContent(const std::string& path, const std::string& text);
    /// Makes an object from a template's JSON text.
    Object& Spawn(const std::string& json, Transform* parent = nullptr);

    void Frames(int count = 1);
    void Seconds(double seconds);
    /// Runs frames until the condition holds; false when it still does not after the limit.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double limitSeconds = 10);
    /// Quits, and starts a new application on the same data folder.
    void Restart();

    LogWatch log;
    TemporaryFolder dataFolder;
    TemporaryFolder contentFolder;
    std::optional<Application> app;

private:
    Registry registry;
    int spawnCount = 0;
};

}  // namespace zarv
