/*
 * Checks that ReportNetworkVersions reads a JSON list of ad networks and sets each one's Android
 * version as a crash key under its lower-cased name. A list that is missing, unparsable or lacks
 * an Android version sets no key and logs one warning. The keys are stored in a file, which lets
 * them survive Restart and also means the table test has to delete it between cases.
 */
#include "game/ads/mediation_version_reporter.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/crash/crash_report_keys.h"
#include "platform/publisher/storage_service.h"
#include "support/engine_test.h"

namespace zarv {
namespace {

using MediationVersionReporterTest = EngineTest;

TEST_F(MediationVersionReporterTest, TheShippedListPutsTheLocalAdaptersVersionIntoTheCrashKeysThatOutliveTheRun) {
    MediationVersionReporter::ReportNetworkVersions();
    const std::map<std::string, std::string> expected{{"localadnetwork", "1.0.0"}};
    EXPECT_EQ(CrashReportKeys::Get().Keys(), expected);
    Restart();
    EXPECT_EQ(CrashReportKeys::Get().Keys(), expected);
}

TEST_F(MediationVersionReporterTest, EachListSetsItsNetworksKeysOrOnlyWarnsAndSetsNothing) {
    struct Case {
        const char* name;
        std::optional<std::string> text;  // none: the list is missing
        std::map<std::string, std::string> keys;
    };
    // The last list has a good network ahead of the faulty one, yet expects no keys: a list counts
    // as a whole or not at all.
    const Case cases[] = {
        {"two networks",
         R"({"networks": {"Lantern": {"android": "4.2.1", "ios": "4.3.0"},
                                          "Brine Media": {"android": "7.0.0", "ios": "7.1.0"}}})",
         {{"lantern", "4.2.1"}, {"brine media", "7.0.0"}}},
        {"missing", std::nullopt, {}},
        {"unparsable", "{ \"networks\": ", {}},
        {"no android version", R"({"networks": {"Lantern": {"android": "4.2.1"}, "Undertow": {"ios": "2.0.0"}}})", {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        CrashReportKeys::Install(std::make_unique<LocalCrashReportKeys>());
        // The case's index gives it a path of its own, so the missing list cannot find one written
        // earlier.
        const std::string path = std::string("ads/versions_") + std::to_string(&test - cases) + ".json";
        if (test.text) WriteContent(path, *test.text);
        MediationVersionReporter::ReportNetworkVersions(path);
        EXPECT_EQ(CrashReportKeys::Get().Keys(), test.keys);
        EXPECT_EQ(log.TakeWarnings().size(), test.keys.empty() ? 1U : 0U);
        EXPECT_TRUE(log.TakeErrors().empty());
        StorageService::Get().DeleteFile(LocalCrashReportKeys::FileName);
    }
}

}  // namespace
}  // namespace zarv
