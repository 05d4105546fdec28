/*
 * Checks the analytics file line by line and the publisher's times across a restart. The services
 * write into the test's data folder, and the expected text is compared exactly, so a change in the
 * order of keys or in spacing fails here.
 */
#include "platform/publisher/analytics_service.h"
#include "engine/core/date_time.h"
#include "platform/publisher/publisher_time.h"
#include "support/engine_test.h"

namespace zarv {

namespace {

using LocalPublisher = EngineTest;

// The lines take 40, 41 and 40 bytes. The first two make 81 and fit the limit of 100; the third
// would make 121, so the file moves to log.1 first. Each event has a service of its own, so the
// size has to come from the file already there.
TEST_F(LocalPublisher, TheAnalyticsFileIsRotatedAtItsLimitAcrossRuns) {
    for (const char* event : {"first", "second", "third"})
        LocalAnalyticsService(dataFolder.Path() / "log", 100).SendEvent(event, 1, {});
    EXPECT_EQ(dataFolder.Read("log"), "{\"event\":\"third\",\"level\":1,\"params\":{}}\n");
    EXPECT_THAT(dataFolder.Read("log.1"), testing::HasSubstr("first"));
}

TEST_F(LocalPublisher, EachLineIsInTheFileAtOnceAndTheHeldFileFollowsARotation) {
    LocalAnalyticsService service(dataFolder.Path() / "log", 100);
    service.SendEvent("first", 1, {});
    EXPECT_EQ(dataFolder.Read("log"), "{\"event\":\"first\",\"level\":1,\"params\":{}}\n");
    service.SendEvent("second", 1, {});
    EXPECT_THAT(dataFolder.Read("log"), testing::EndsWith("\"second\",\"level\":1,\"params\":{}}\n"));
    service.SendEvent("third", 1, {});
    EXPECT_EQ(dataFolder.Read("log"), "{\"event\":\"third\",\"level\":1,\"params\":{}}\n");
    // A file handle kept open across the renaming would still write to the renamed file, and the
    // third line would land here.
    EXPECT_THAT(dataFolder.Read("log.1"), testing::Not(testing::HasSubstr("third")));
}

TEST_F(LocalPublisher, AnAdEventsRecordIsWrittenAsAnObjectOfItsLine) {
    LocalAnalyticsService service(dataFolder.Path() / "log");
    // A record that parses as JSON is embedded as it is, and any other text becomes a JSON string.
    // Ad events carry no level and get -1.
    service.SendAdEvent("OnInterstitialLoadedEvent", R"({"eCPM":6.5,"adUnitName":null})");
    service.SendAdEvent("OnAdFailedEvent", "not json");
    EXPECT_EQ(dataFolder.Read("log"),
              "{\"event\":\"OnInterstitialLoadedEvent\",\"level\":-1,\"record\":{\"eCPM\":6.5,\"adUnitName\":null}}\n"
              "{\"event\":\"OnAdFailedEvent\",\"level\":-1,\"record\":\"not json\"}\n");
}

TEST_F(LocalPublisher, AnUnwritableAnalyticsFileIsToldOnce) {
    // A plain file stands where the log's folder should be, so opening the log beneath it fails.
    dataFolder.Write("file", "");
    LocalAnalyticsService service(dataFolder.Path() / "file" / "log");
    service.SendEvent("one", 1, {{"text", "not UTF-8: \xff"}});
    service.SendEvent("two", 1, {});
    EXPECT_EQ(log.TakeErrors().size(), 1);

    // Once the way is clear, the lines reach the file again.
    std::filesystem::remove(dataFolder.Path() / "file");
    std::filesystem::create_directory(dataFolder.Path() / "file");
    service.SendEvent("three", 1, {});
    // The two lines sent while the file could not be written are not made up for later.
    EXPECT_EQ(dataFolder.Read("file/log"), "{\"event\":\"three\",\"level\":1,\"params\":{}}\n");
    EXPECT_THAT(log.TakeInfos(), testing::Contains("Saving works again for analytics"));
}

TEST_F(LocalPublisher, TheInstallTimeAndTheTimeSpentOutliveARun) {
    LocalPublisherTime first;
    Seconds(2);
    first.Record();
    Restart();
    WallClock::Advance(60);
    const LocalPublisherTime second;
    Seconds(1);
    EXPECT_EQ(second.FirstInstallTime(), first.FirstInstallTime());
    // 2 seconds of play, 60 closed and 1 more make 63,000 ms since the install. The time spent
    // leaves out the 60 and comes to 3000.
    EXPECT_NEAR(second.Timestamp() - second.FirstInstallTime(), 63'000, 20);
    EXPECT_NEAR(second.TotalTimeSpent(), 3000, 20);
}

}  // namespace

}  // namespace zarv
