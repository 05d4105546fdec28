#include "platform/publisher/condition_evaluator.h"

#include <gtest/gtest.h>
#include <string>

#include "engine/core/errors.h"

namespace zarv {
namespace {

const ConditionEvaluator::Context kPlayer{{"isBuyer", false}, {"level", 7.0}, {"ltv", 0.25}, {"timespend", 42.0}};

TEST(ConditionEvaluator, ComparesJoinsAndNegatesOverThePlayersValues) {
    const struct {
        const char* condition;
        bool expected;
    } cases[] = {
        {"level >= 7", true},
        {"level > 7", false},
        {"level < 7.5 && ltv >= 0.25", true},
        {"isBuyer", false},
        {"!isBuyer", true},
        {"isBuyer == false", true},
        {"isBuyer != true && level != 3", true},
        // "and" binds tighter than "or", and brackets change it.
        {"level == 1 && isBuyer || timespend > 40", true},
        {"level == 1 && (isBuyer || timespend > 40)", false},
        {"!(level <= 5)", true},
        {"ltv > -1", true},
        // A truth is never equal to a number.
        {"isBuyer == 0", false},
    };
    for (const auto& [condition, expected] : cases) {
        EXPECT_EQ(ConditionEvaluator::Evaluate(condition, kPlayer), expected) << condition;
    }
}

TEST(ConditionEvaluator, AConditionThatCannotBeReadOrAsksForAnUnknownValueThrows) {
    for (const char* condition : {"spend > 5", "level >", "(level > 1", "level > 1 )", "isBuyer < true", ""}) {
        EXPECT_THROW(ConditionEvaluator::Evaluate(condition, kPlayer), FormatError) << condition;
    }
    // Remote text nested past any real condition is refused rather than read down the whole stack.
    for (const char opener : {'(', '!'}) {
        const std::string deep = std::string(100'000, opener) + "isBuyer";
        EXPECT_THROW(ConditionEvaluator::Evaluate(deep, kPlayer), FormatError) << opener;
    }
    EXPECT_TRUE(ConditionEvaluator::Evaluate(std::string(20, '(') + "level == 7" + std::string(20, ')'), kPlayer));
}

}  // namespace
}  // namespace zarv
