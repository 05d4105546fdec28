#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "driver/driver.h"
#include "engine/ui/screen_query.h"
#include "support/log_watch.h"
#include "support/temporary_folder.h"

namespace zarv {

/// Plays the real game on its shipped content, by touches and time. It fails on any logged error that it does not take.
class Journey : public testing::Test {
protected:
    Journey() { options.dataFolder = dataFolder.Path(); }

    /// Starts the game on whatever the data folder holds and runs until it is ready. Set `options` first.
    void Start();
    void Restart(double secondsClosed = 0) { game->Restart(secondsClosed); }
    void Wait(double seconds) { game->Wait(seconds); }

    /// The foremost item whose path ends with that name, or whose text is exactly that.
    static std::optional<ScreenItem> OnScreen(std::string_view nameOrText);
    /// Taps the button whose path ends with that name or that bears that text, once it can be pressed.
    /// Throws when it still cannot after a few seconds.
    void Press(std::string_view nameOrText);
    /// Closes the timed deals' panels that the game shows as it starts, as a player who came to play does.
    void CloseDealPanels();

    /// The lines of analytics.jsonl that are that event.
    std::vector<std::string> Analytics(std::string_view event) const;

    LogWatch log;
    TemporaryFolder dataFolder;
    Driver::Options options;
    std::optional<Driver> game;
};

}  // namespace zarv
