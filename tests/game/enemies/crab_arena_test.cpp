/*
 * Draws prizes from a crab arena through the puzzle interface and checks that each draw removes
 * its rows from the puzzle's own table. Repeated calls therefore share state: four rows give three
 * prizes, then one, then none.
 */
#include "game/enemies/bosses/crab_boss_controller.h"
#include "support/engine_test.h"

namespace zarv {
namespace {

/// The physical puzzle's side of the seam: a prize table that the arena takes rows from.
class TablePuzzle : public Component, public IPhysicalPuzzle {
public:
    std::vector<ItemDropChange>* GetRandomItemList() override { return &table; }
    int GetDropCount() const override { return dropCount; }

    std::vector<ItemDropChange> table;
    int dropCount = 0;
};

class CrabArena : public EngineTest {
protected:
    // The component must be registered before Spawn, which looks it up by name in the JSON.
    CrabArena() { Register<TablePuzzle>(); }
};

TEST_F(CrabArena, DrawsTakeDistinctRowsOutOfThePuzzlesOwnTableUntilItIsBare) {
    // The path "." points the controller at its own object, where the puzzle sits too.
    Object& arena =
        Spawn(R"({ "components": { "TablePuzzle": {}, "CrabBossController": { "physicalPuzzle": "." } } })");
    auto& puzzle = arena.Require<TablePuzzle>();
    puzzle.dropCount = 3;
    // The chances are not weighed: a row of chance 0 is drawn as readily as any.
    puzzle.table = {{CurrencyType::c_pearl, 10, 0},
                    {CurrencyType::c_deep_bone, 500, 0.5f},
                    {CurrencyType::c_shell_blue, 3, 0.9f},
                    {CurrencyType::c_fishbone, 70, 0.1f}};
    auto& controller = arena.Require<CrabBossController>();

    const std::vector<CurrencyAmount> first = controller.GetRandomList();
    ASSERT_EQ(first.size(), 3U);
    std::vector<CurrencyType> types;
    for (const CurrencyAmount& prize : first) types.push_back(prize.currencyType);
    // Sorted first because unique only collapses neighbours.
    std::ranges::sort(types);
    EXPECT_EQ(std::ranges::unique(types).begin(), types.end()) << "a row is drawn once";
    ASSERT_EQ(puzzle.table.size(), 1U);
    const CurrencyAmount left{puzzle.table[0].currencyType, puzzle.table[0].currencyValue};

    // Fewer rows than dropCount is no error: the draw hands out what is left. The empty table
    // after it logs the single warning.
    EXPECT_THAT(controller.GetRandomList(), testing::ElementsAre(left));
    EXPECT_TRUE(controller.GetRandomList().empty());
    EXPECT_THAT(log.TakeWarnings(), testing::ElementsAre(testing::HasSubstr("tempList")));
}

}  // namespace
}  // namespace zarv
