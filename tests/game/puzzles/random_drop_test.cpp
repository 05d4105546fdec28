#include <gtest/gtest.h>

#include "game/puzzles/breakable/random_drop_selector.h"

namespace zarv {
namespace {

std::vector<ItemDropChange> Table(std::initializer_list<float> weights) {
    std::vector<ItemDropChange> table;
    double value = 1;
    for (const float weight : weights) table.push_back({.currencyValue = value++, .itemDropChance = weight});
    return table;
}

/// The value of the entry drawn, 0 for none.
double Drawn(const std::vector<ItemDropChange>& table, float draw) {
    const std::optional<ItemDropChange> item = RandomDropSelector::PickAt(table, draw);
    return item ? item->currencyValue : 0;
}

TEST(RandomDropSelectorTest, TheFirstEntryWhoseRunningSumReachesTheDrawIsTaken) {
    const std::vector<ItemDropChange> table = Table({10, 0, 30});
    EXPECT_EQ(RandomDropSelector::GetTotalDropChance(table), 40);
    struct Case {
        float draw;
        double value;
    };
    // An entry of weight 0 is taken only by a draw exactly on the sum before it, which the one before takes first.
    for (const Case& it : {Case{0, 1}, Case{10, 1}, Case{10.01f, 3}, Case{40, 3}}) {
        EXPECT_EQ(Drawn(table, it.draw), it.value) << it.draw;
    }
    EXPECT_EQ(Drawn(Table({0, 0}), 0), 1) << "with no weight at all the first is taken";
    EXPECT_EQ(Drawn({}, 0), 0) << "an empty table gives nothing";
}

TEST(RandomDropSelectorTest, RandomDrawsStayWithinTheTable) {
    const std::vector<ItemDropChange> table = Table({1, 3});
    for (int i = 0; i < 200; ++i) EXPECT_TRUE(RandomDropSelector::GetRandomItem(table).has_value());
}

}  // namespace
}  // namespace zarv
