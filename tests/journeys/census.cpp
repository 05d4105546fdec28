/*
 * Collects two sets of type names, registered and serving, over several calls, then compares them
 * with a list of exceptions read from disk. Take and TakeContent add names and remove none, so a
 * type made in one run still counts after later runs. The comparison uses non-fatal checks, so one
 * pass reports each mismatch rather than stopping at the first.
 */
#include "journeys/census.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "engine/scene/application.h"
#include "engine/scene/content_survey.h"

namespace zarv {
namespace {

namespace fs = std::filesystem;

/// The components that may be registered and yet serve nothing, each with its reason, as `Name: why`.
std::map<std::string, std::string> Allowed() {
    std::map<std::string, std::string> allowed;
    std::ifstream file(fs::canonical(Application::ShippedContentFolder()).parent_path() /
                       "tests/journeys/unused_components.txt");
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line.starts_with('#')) continue;
        const auto colon = line.find(':');
        // Without a colon, find gives npos and substr takes the whole line as the name; the reason
        // is then empty and the check below fails. `Foo: old saves` gives the name `Foo` and a
        // reason with its leading space.
        const std::string name = line.substr(0, colon);
        const std::string reason = colon == std::string::npos ? "" : line.substr(colon + 1);
        EXPECT_NE(reason.find_first_not_of(' '), std::string::npos) << name << " is listed without a reason";
        EXPECT_TRUE(allowed.emplace(name, reason).second) << name << " is listed twice";
    }
    return allowed;
}

}  // namespace

void Census::Take() {
    for (const auto& [name, type] : Application::GetRegistry().Types()) {
        registered.insert(name);
        if (type->created > 0) serving.insert(name);
    }
}

void Census::TakeContent() {
    for (const auto& [name, uses] : SurveyContent().componentUses)
        if (uses > 0) serving.insert(name);
}

void Census::ExpectEveryComponentServesOrIsListed() const {
    const std::map<std::string, std::string> allowed = Allowed();
    for (const std::string& name : registered) {
        const bool serves = serving.contains(name);
        const bool listed = allowed.contains(name);
        EXPECT_TRUE(serves || listed) << name << " is registered, but no content holds it and the game never made one";
        EXPECT_FALSE(serves && listed) << name << " now serves: take it off the list";
    }
    for (const auto& [name, reason] : allowed)
        EXPECT_TRUE(registered.contains(name)) << name << " is listed but no longer registered";
}

}  // namespace zarv
