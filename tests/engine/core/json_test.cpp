/*
 * Checks how records that describe their own members are written as JSON, read back and copied,
 * and how texts are parsed into a Json value. A record names its members in Describe, and writing,
 * reading and copying all go through that one description. The first tests cover leniency, error
 * paths, member order, nesting and numbers that are not finite. The last compares the two ways of
 * writing, straight to text and by way of a Json value, which must agree to the byte over many
 * kinds of value.
 */
#include "engine/core/json.h"
#include "engine/core/json_members.h"

#include <gmock/gmock.h>
#include <cstring>
#include <nlohmann/json.hpp>
#include <numeric>
#include <random>

namespace zarv {
namespace {

// The values are -1, 0, 4, 5 and 6: Spring follows High, and Any is 4 | 2. Expressions in the
// declaration must come out as the compiler sees them.
ZARV_ENUM(Tide, Low = -1, Slack, High = 1 << 2, Spring, Any = High | 2);

struct Dive {
    void Describe(Fields& fields) {
        fields("tide", tide)("depth", depth)("stamp", stamp)("name", name)("marks", marks);
        // A null note and a count of 0 are left out of the text, while a null next is written as
        // null.
        fields("next", next)("note", note, {.omitNull = true})("count", count, {.omitDefault = true});
    }

    Tide tide = Tide::Spring;
    float depth = 0.1f;
    // Lies beyond 2^53, where a double cannot hold each whole number, so the final 1 is lost if
    // the value ever passes through one.
    std::int64_t stamp = 133'000'000'000'000'001;
    std::string name = "reef";
    std::map<Tide, int> marks;
    std::shared_ptr<Dive> next;
    std::optional<std::string> note;
    int count = 0;
};

/// A record with more members than most, one for each of its fish.
struct Shoal {
    void Describe(Fields& fields) {
        // Built once, on the first call, and kept for the whole run.
        static const std::vector<std::string> names = [] {
            std::vector<std::string> numbered;
            for (std::size_t index = 0; index < kFish; ++index) numbered.push_back(fmt::format("fish{}", index));
            return numbered;
        }();
        for (std::size_t index = 0; index < kFish; ++index) fields(names[index], fish[index]);
    }

    static constexpr std::size_t kFish = 100;
    std::array<int, kFish> fish{};
};

TEST(Enum, ReadsNamesAndValuesFromItsDeclaration) {
    // Tide(9) has no name and is written as its number.
    EXPECT_EQ(fmt::format("{} {} {} {}", Tide::Slack, Tide::Spring, Tide::Any, Tide(9)), "Slack Spring Any 9");
    EXPECT_EQ(ParseEnum<Tide>("low", LetterCase::Ignore), Tide::Low);
    EXPECT_EQ(ParseEnum<Tide>("low"), std::nullopt);
}

TEST(Json, WritesMembersInOrderWithExactNumbersAndCutsLoops) {
    const auto dive = std::make_shared<Dive>();
    dive->marks[Tide::High] = 2;
    // The record points to itself, so the writer must stop when it meets a record it is already
    // inside; it writes null there.
    dive->next = dive;
    // The option turns the tide into 5, but a map key stays the name "High".
    EXPECT_EQ(ToJson(*dive, {.enumsAsNumbers = true}),
              R"({"tide":5,"depth":0.1,"stamp":133000000000000001,"name":"reef","marks":{"High":2},"next":null})");
    // Breaks the ring of shared pointers, which would otherwise keep the record alive for good.
    dive->next.reset();
}

TEST(Json, FillsAnExistingRecordLeniently) {
    Dive dive;
    // Reads names and enum values in any case and a number given as text, skips the unknown
    // member, and makes the missing next record. Its stamp is 2^53 + 1, which a double would
    // round.
    FillFromJson(R"({"TIDE": "high", "count": "7", "stranger": 1, "next": {"stamp": 9007199254740993}})", dive);
    EXPECT_EQ(dive.tide, Tide::High);
    EXPECT_EQ(dive.count, 7);
    EXPECT_EQ(dive.name, "reef");
    EXPECT_EQ(dive.next->stamp, 9007199254740993);

    const Dive copy = DeepCopy(dive);
    // The copy owns a next record of its own and does not share the first one's.
    EXPECT_NE(copy.next, dive.next);
    EXPECT_EQ(ToJson(copy), ToJson(dive));
}

TEST(Json, ACopyReachesEveryMemberOfARecordHoweverMany) {
    Shoal shoal;
    std::iota(shoal.fish.begin(), shoal.fish.end(), 1);
    EXPECT_EQ(DeepCopy(shoal).fish, shoal.fish);
}

TEST(Json, ReadingReachesEveryMemberOfARecordHoweverMany) {
    // The first members are gathered apart from the rest: read some on either side, by name and ignoring case.
    Shoal shoal;
    // fish31 and fish32 stand on either side of the split. fish100 is one past the last member and
    // is ignored here, but refused by the strict reading below.
    FillFromJson(R"({"fish0": 1, "fish31": 2, "FISH32": 3, "fish99": 4, "fish100": 5})", shoal);
    std::array<int, Shoal::kFish> expected{};
    expected[0] = 1;
    expected[31] = 2;
    expected[32] = 3;
    expected[99] = 4;
    EXPECT_EQ(shoal.fish, expected);
    EXPECT_THAT([] { FromJson<Shoal>(R"({"fish99": 1, "fish100": 2})", {.strict = true}); },
                testing::ThrowsMessage<JsonError>(testing::HasSubstr("unknown field \"fish100\"")));
}

TEST(Json, AnErrorNamesTheMember) {
    // The path leads through nested records, as in "next.count". 3000000000 is whole but above the
    // largest int, 2147483647.
    for (const auto& [text, message] : std::vector<std::pair<std::string, std::string>>{
             {R"({"next": {"count": 3000000000}})", "next.count: expected a number in range"},
             {R"({"count": 1.5})", "count: expected a whole number"},
             {R"({"tide": "Neap"})", "tide: \"Neap\" is not a member of Tide"},
             {R"({"depth": null})", "depth: expected a number"},
             {R"({"depth": )", "parse error"}}) {
        EXPECT_THAT([&] { FromJson<Dive>(text); }, testing::ThrowsMessage<JsonError>(testing::HasSubstr(message)));
    }
}

TEST(Json, ParsingKeepsTheOrderOfMembersAndTheLastOfARepeatedName) {
    // A repeated name keeps its first place and takes its last value: z stays in front with -3,
    // and k changes from a list to "again".
    const std::string text = R"({"z": 1, "a": {"k": [1, {"n": null}], "k": "again", "b": 2.5}, "z": -3, /* note */
        "m": [true, false, "x", 18446744073709551615, {}], "e": {}, "q": 0, "r": 0, "s": 0, "t": 0})";
    const Json parsed = ParseJson(text);
    // The arguments after the text mean no callback, exceptions on errors, and comments skipped.
    EXPECT_EQ(parsed, Json::parse(text, nullptr, true, true));
    EXPECT_EQ(parsed.dump(), R"({"z":-3,"a":{"k":"again","b":2.5},"m":[true,false,"x",18446744073709551615,{}],)"
                             R"("e":{},"q":0,"r":0,"s":0,"t":0})");
}

TEST(Json, AMemberIsFoundOrAddedAtTheEndAsByIndexing) {
    Json grown;
    Json indexed;
    for (int round = 0; round < 3; ++round) {
        // 7 and 23 share no factor, so the first 23 steps add 23 different names and the rest of
        // that round meets them again. The later rounds only overwrite, with strides of 2 and 3.
        for (int index = 0; index < 40; index += 1 + round) {
            const std::string name = fmt::format("m{}", (index * 7) % 23);
            Member(grown, name) = Json::array({index, Json::object({{"deep", name}})});
            indexed[name] = Json::array({index, Json::object({{"deep", name}})});
        }
    }
    EXPECT_EQ(grown.dump(), indexed.dump());
    Json list = Json::array();
    // A list has no named members, and Member throws the library's own error for it.
    EXPECT_THROW(Member(list, "a"), Json::type_error);
}

TEST(Json, NestingDeeperThanAnyFileOfOursIsRefusedAndShallowerIsRead) {
    const auto nested = [](int depth, std::string_view open, std::string_view close) {
        std::string text;
        for (int level = 0; level < depth; ++level) text += open;
        for (int level = 0; level < depth; ++level) text += close;
        return text;
    };
    EXPECT_EQ(ParseJson(nested(150, "[", "]")).dump().size(), 300);
    // The first text never closes its brackets, so the depth has to be refused on the way down,
    // before the missing ends are noticed. 201 levels are refused as well, though 150 are read.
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
    // A member that is not finite is left out, and a vector goes as a whole if one part is not. In
    // a list it becomes 0, so the other entries keep their places. The text "NaN" is no number and
    // stays.
    EXPECT_EQ(saved, R"({"depths":[0,2.0],"name":"NaN"})");
    EXPECT_THAT(ToJson(spot), testing::HasSubstr(R"("depth":"-Infinity")"));

    const JsonReadOptions asSave{.onBadMember = [](const JsonError&) {}, .finiteOnly = true};
    // 1e39 is beyond the largest float. Both bad members go to the handler, which lets them pass,
    // and so they keep the values the record started with.
    const auto loaded = FromJson<Spot>(R"({"place": {"x": "NaN"}, "depth": 1e39})", asSave);
    EXPECT_EQ(loaded.place, Vec3(1, 2, 3));
    EXPECT_EQ(loaded.depth, 4);
}

/// Writes itself as null, false, zero or a number, as its value says.
struct Tally {
    int value = 0;
    void ReadJson(const Json& json) { value = json.get<int>(); }
    void WriteJson(Json& json) const {
        // 0 gives null, 1 gives false, 2 gives 0.0, and from 3 on the value itself is written. The
        // clamp keeps the index within these four forms.
        const std::array forms{Json(), Json(false), Json(0.0), Json(value)};
        json = forms[std::clamp(value, 0, 3)];
    }
};

/// The value as a plain member, as each kind of member that may be left out, and as one written by name.
template <class T>
struct Members {
    void Describe(Fields& fields) {
        fields("plain", plain)("omitNull", omitNull, {.omitNull = true})("omitDefault", omitDefault,
                                                                         {.omitDefault = true});
        fields("asName", asName, {.enumAsName = true});
    }
    T plain, omitNull, omitDefault, asName;
};

/// The compact text is written straight, and must be byte for byte the dump of the written Json.
template <class T>
void ExpectTheTextOfTheJson(T value) {
    Members<T> members{value, value, value, value};
    for (const bool enumsAsNumbers : {false, true}) {
        for (const bool finiteOnly : {false, true}) {
            const JsonWriteOptions options{.enumsAsNumbers = enumsAsNumbers, .finiteOnly = finiteOnly};
            // Tries the value both alone and as a member, where the rules for leaving out come in.
            // With the two options that makes eight comparisons for each value.
            for (const Field field : {FieldOf(value), FieldOf(members)}) {
                Json json;
                WriteField(json, field, options);
                // Compact, with bytes beyond ASCII kept and invalid UTF-8 replaced; the default
                // handler would throw on the broken texts below.
                EXPECT_EQ(WriteFieldText(field, options), json.dump(-1, ' ', false, Json::error_handler_t::replace));
            }
        }
    }
}

template <class T>
std::vector<T> OfRandomBits(std::size_t count) {
    // The fixed seed draws the same values in each run, so a failure can be repeated.
    std::mt19937_64 bits(7);
    std::vector<T> values(count);
    for (T& value : values) {
        const auto drawn = bits();
        // Takes the first bytes of the draw as they are, so NaN, infinities and subnormal numbers
        // can come up too. T must be no larger than the eight bytes drawn.
        std::memcpy(&value, &drawn, sizeof(T));
    }
    return values;
}

TEST(Json, TheTextOfEveryKindIsTheDumpOfItsJson) {
    for (const bool flag : {false, true}) ExpectTheTextOfTheJson(flag);
    for (const std::int64_t number : {std::int64_t{0}, std::int64_t{-7}, std::numeric_limits<std::int64_t>::min(),
                                      std::numeric_limits<std::int64_t>::max()}) {
        ExpectTheTextOfTheJson(number);
    }
    for (const Tide tide : {Tide::Low, Tide::Slack, Tide::Any, Tide(9)}) ExpectTheTextOfTheJson(tide);
    // Includes both zeros, whose signs must survive, and 1e-45f, which becomes the smallest float
    // above zero.
    for (const float number : {0.f, -0.f, 0.1f, 1e-5f, 1234567.f, 1e16f, 3e38f, 1e-45f, NAN, -INFINITY}) {
        ExpectTheTextOfTheJson(number);
    }
    for (const double number : {0.0, 1.0 / 3, 1e15, 1e16, 1e-5, -2.5e-300, double(INFINITY)}) {
        ExpectTheTextOfTheJson(number);
    }
    ExpectTheTextOfTheJson(OfRandomBits<float>(2000));
    ExpectTheTextOfTheJson(OfRandomBits<double>(2000));

    std::string ascii;
    // Starts at 1, as a zero byte is tried on its own in "a\0b", which needs its length given.
    for (int character = 1; character < 128; ++character) ascii += static_cast<char>(character);
    // A record kept as a text in the preferences has a quote every few bytes, and one more level of them when saved.
    std::map<std::string, std::string> record{{"a\tb", "\"c\\"}};
    std::string recordText = WriteFieldText(FieldOf(record), {});
    // The literal with \xc3\xb1 is split because the "a" after it would be read as one more hex
    // digit.
    for (const std::string& text : {std::string(), ascii, std::string("a\0b", 3),
                                    std::string("se\xc3\xb1"
                                                "al \"x\""),
                                    std::string("\xff\xfe\n"), recordText, WriteFieldText(FieldOf(recordText), {}),
                                    "\"\x1f" + std::string(40, 'q') + "\xc3\xb1"}) {
        ExpectTheTextOfTheJson(text);
        ExpectTheTextOfTheJson(std::map<std::string, std::string>{{text, text}, {"b", ""}});
    }
    // Texts are gone through eight bytes at a time: every byte that needs escaping, or that is beyond ASCII, is
    // tried at each place in a word and in the bytes left over after the last one.
    std::mt19937 draws(11);
    // The length is given because the last of the twelve characters is a zero byte, at which the
    // view would otherwise end.
    constexpr std::string_view kAlphabet("ab\"\\\n\x01\x1f\x20\x7f\xc3\xb1\0", 12);
    std::vector<std::string> drawn;
    // Lengths up to 40 give none to five whole words, with each possible number of bytes left
    // over.
    for (std::size_t length = 0; length <= 40; ++length) {
        for (int each = 0; each < 20; ++each) {
            std::string text;
            for (std::size_t index = 0; index < length; ++index) {
                // Mostly plain letters, so that many words have nothing to escape.
                const bool plain = draws() % 4 != 0;
                // Three draws in four pick one of the first two letters, and the rest pick from
                // all twelve.
                text += kAlphabet[plain ? draws() % 2 : draws() % kAlphabet.size()];
            }
            drawn.push_back(std::move(text));
        }
    }
    ExpectTheTextOfTheJson(drawn);

    ExpectTheTextOfTheJson(Vec3(1, -0.f, 2.5f));
    ExpectTheTextOfTheJson(Vec4(1, 2, NAN, 4));
    ExpectTheTextOfTheJson(Vec2());
    ExpectTheTextOfTheJson(FromEuler({10, 20, 30}));
    // std::vector<bool> packs its entries into bits, so there is no plain bool in it to refer to.
    ExpectTheTextOfTheJson(std::vector<bool>{true, false});
    ExpectTheTextOfTheJson(std::vector<Vec2>{{1, NAN}, {}});
    // Empty, holding zero, and holding NaN: the first two must not be taken for each other when
    // members are left out.
    for (const std::optional<float> number : {std::optional<float>(), std::optional<float>(0.f), std::optional(NAN)}) {
        ExpectTheTextOfTheJson(number);
    }
    ExpectTheTextOfTheJson(std::map<Tide, float>{{Tide::High, 1.5f}, {Tide(9), INFINITY}});
    ExpectTheTextOfTheJson(std::vector<std::vector<int>>{{}, {0, 1}});
    for (const int value : {0, 1, 2, 3}) ExpectTheTextOfTheJson(Tally{value});
    ExpectTheTextOfTheJson(std::shared_ptr<Dive>());

    const auto dive = std::make_shared<Dive>();
    dive->marks = {{Tide::Low, 0}, {Tide::Spring, 3}};
    // The two records point to each other, so the way back to the first has to be cut the same in
    // both ways of writing.
    dive->next = std::make_shared<Dive>(Dive{.name = "", .next = dive, .note = "deep", .count = 2});
    ExpectTheTextOfTheJson(dive);
    // One link is enough to open the ring, and both records are then freed.
    dive->next.reset();
}

}  // namespace
}  // namespace zarv
