/*
 * Feeds segment configurations written as JSON to SegmentTargeting for one fixed player, a
 * non-buyer at level 4, and checks what comes of them. Matches are read back as segments on a
 * local ad network, and the ways of ending without a match are told apart by the log. The network
 * belongs to the fixture, so the Apply calls of one test share it and the next test gets a new
 * one.
 */
#include "game/ads/segment_targeting.h"

#include "platform/ads/local_ad_network.h"
#include "support/engine_test.h"

namespace zarv {
namespace {

class SegmentTargetingTest : public EngineTest {
protected:
    void Apply(std::string_view configuration) {
        SegmentTargeting::Apply(configuration, {{"isBuyer", false}, {"level", 4.0}}, network);
    }
    bool Logged(std::string_view text) {
        return std::ranges::any_of(log.TakeInfos(),
                                   [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    LocalAdNetwork network{LocalAdNetworkSettings{}};
};

TEST_F(SegmentTargetingTest, EachGroupWithAMatchBecomesOneSegmentOfItsMatchedCategoriesInOrder) {
    // isBuyer is false, so the first group keeps category 2 alone; level 4 is not above 10, so
    // group 2 drops out; and 4 passes both level > 3 and level >= 0, which gives group 4 the
    // values 5 and 6.
    Apply(R"([
        {"name": "spender", "segment_id": 1, "categories": [
            {"name": "buyer", "category_id": 1, "condition": "isBuyer"},
            {"name": "non_buyer", "category_id": 2, "condition": "!isBuyer"}]},
        {"name": "nobody", "segment_id": 2, "categories": [
            {"name": "high", "category_id": 1, "condition": "level > 10"}]},
        {"name": "empty", "segment_id": 3, "categories": []},
        {"name": "progress", "segment_id": 4, "categories": [
            {"name": "blank", "category_id": 9, "condition": "  "},
            {"name": "past_three", "category_id": 5, "condition": "level > 3"},
            {"name": "any", "category_id": 6, "condition": "level >= 0"}]}])");
    EXPECT_EQ(network.Segments(),
              (std::vector<MediationSegment>{{.id = 1, .values = {2}}, {.id = 4, .values = {5, 6}}}))
        << "a group matching nothing adds no segment, and an empty condition is skipped, not taken as true";
}

TEST_F(SegmentTargetingTest, NoMatchAMissingConfigurationOrAFaultSetsNothing) {
    Apply(
        R"([{"name": "g", "segment_id": 1, "categories": [{"name": "c", "category_id": 1, "condition": "isBuyer"}]}])");
    EXPECT_TRUE(Logged("No matching categories found for user in any segment group"));
    Apply("");
    EXPECT_TRUE(Logged("Invalid segment configuration"));
    Apply("[]");
    EXPECT_TRUE(Logged("Invalid segment configuration"));
    // The second group's condition asks for a value the player has not: the whole step ends, the first match too.
    Apply(R"([{"name": "a", "segment_id": 1, "categories": [{"name": "c", "category_id": 1, "condition": "level > 1"}]},
              {"name": "b", "segment_id": 2, "categories": [{"name": "c", "category_id": 1, "condition": "spend > 1"}]}])");
    EXPECT_EQ(log.TakeErrors().size(), 1);
    // Level 4 satisfies group a, so an empty list shows that no match is handed over before the
    // later group has been evaluated. It covers the earlier calls too, as they used the same
    // network.
    EXPECT_TRUE(network.Segments().empty());
}

}  // namespace
}  // namespace zarv
