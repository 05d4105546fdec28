#include "engine/core/json.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace zarv {
namespace {

ZARV_ENUM(Tide, Low = -1, Slack, High = 1 << 2, Spring, Any = High | 2);

struct Dive {
    void Describe(Fields& fields) {
        fields("tide", tide)("depth", depth)("stamp", stamp)("name", name)("marks", marks);
        fields("next", next)("note", note, {.omitNull = true})("count", count, {.omitDefault = true});
    }

    Tide tide = Tide::Spring;
    float depth = 0.1f;
    std::int64_t stamp = 133'000'000'000'000'001;
    std::string name = "reef";
    std::map<Tide, int> marks;
    std::shared_ptr<Dive> next;
    std::optional<std::string> note;
    int count = 0;
};

TEST(Enum, ReadsNamesAndValuesFromItsDeclaration) {
    EXPECT_EQ(fmt::format("{} {} {} {}", Tide::Slack, Tide::Spring, Tide::Any, Tide(9)), "Slack Spring Any 9");
    EXPECT_EQ(ParseEnum<Tide>("low", LetterCase::Ignore), Tide::Low);
    EXPECT_EQ(ParseEnum<Tide>("low"), std::nullopt);
}

TEST(Json, WritesMembersInOrderWithExactNumbersAndCutsLoops) {
    const auto dive = std::make_shared<Dive>();
    dive->marks[Tide::High] = 2;
    dive->next = dive;
    EXPECT_EQ(ToJson(*dive, {.enumsAsNumbers = true}),
              R"({"tide":5,"depth":0.1,"stamp":133000000000000001,"name":"reef","marks":{"High":2},"next":null})");
    dive->next.reset();
}

TEST(Json, FillsAnExistingRecordLeniently) {
    Dive dive;
    FillFromJson(R"({"TIDE": "high", "count": "7", "stranger": 1, "next": {"stamp": 9007199254740993}})", dive);
    EXPECT_EQ(dive.tide, Tide::High);
    EXPECT_EQ(dive.count, 7);
    EXPECT_EQ(dive.name, "reef");
    EXPECT_EQ(dive.next->stamp, 9007199254740993);

    const Dive copy = DeepCopy(dive);
    EXPECT_NE(copy.next, dive.next);
    EXPECT_EQ(ToJson(copy), ToJson(dive));
}

TEST(Json, AnErrorNamesTheMember) {
    for (const auto& [text, message] : std::vector<std::pair<std::string, std::string>>{
             {R"({"next": {"count": 3000000000}})", "next.count: expected a number in range"},
             {R"({"count": 1.5})", "count: expected a whole number"},
             {R"({"tide": "Neap"})", "tide: \"Neap\" is not a member of Tide"},
             {R"({"depth": null})", "depth: expected a number"},
             {R"({"depth": )", "parse error"}}) {
        EXPECT_THAT([&] { FromJson<Dive>(text); }, testing::ThrowsMessage<JsonError>(testing::HasSubstr(message)));
    }
}

TEST(Json, NestingDeeperThanAnyFileOfOursIsRefusedAndShallowerIsRead) {
    const auto nested = [](int depth, std::string_view open, std::string_view close) {
        std::string text;
        for (int level = 0; level < depth; ++level) text += open;
        for (int level = 0; level < depth; ++level) text += close;
        return text;
    };
    EXPECT_EQ(ParseJson(nested(150, "[", "]")).dump().size(), 300);
    for (const std::string& text : {std::string(100000, '['), nested(100000, R"({"a":)", "}"), nested(201, "[", "]")}) {
        EXPECT_THAT([&] { ParseJson(text); }, testing::ThrowsMessage<JsonError>(testing::HasSubstr("nested")));
    }
}

TEST(Json, ASaveHoldsNoNumberThatIsNotFinite) {
    struct Spot {
        void Describe(Fields& fields) { fields("place", place)("depths", depths)("depth", depth)("name", name); }
        Vec3 place{1, 2, 3};
        std::vector<double> depths{1, 2};
        float depth = 4;
        std::string name = "NaN";
    };
    Spot spot{.place = {1, NAN, 3}, .depths = {INFINITY, 2}, .depth = -INFINITY};
    const std::string saved = ToJson(spot, {.finiteOnly = true});
    EXPECT_EQ(saved, R"({"depths":[0,2.0],"name":"NaN"})");
    EXPECT_THAT(ToJson(spot), testing::HasSubstr(R"("depth":"-Infinity")"));

    const JsonReadOptions asSave{.onBadMember = [](const JsonError&) {}, .finiteOnly = true};
    const auto loaded = FromJson<Spot>(R"({"place": {"x": "NaN"}, "depth": 1e39})", asSave);
    EXPECT_EQ(loaded.place, Vec3(1, 2, 3));
    EXPECT_EQ(loaded.depth, 4);
}

}  // namespace
}  // namespace zarv
