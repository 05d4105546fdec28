/*
 * Writes small JSON files, then builds objects and records from them to check the path from file
 * to live component: a template is expanded with its bases and parameters, its objects are built,
 * and their fields are filled through Describe. The fixture's oyster template and its two tuning
 * files serve several of the tests, and errors are matched by the file and place they name. The
 * last two tests cover finding files and sharing the records read from them.
 */
#include <nlohmann/json.hpp>

#include "engine/scene/asset.h"
#include "engine/scene/bound_call.h"
#include "engine/scene/content_expansion.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"

namespace zarv {
namespace {

using testing::AllOf;
using testing::HasSubstr;

struct Tuning {
    void Describe(Fields& fields) { fields("speed", speed)("size", size); }

    float speed = 1;
    float size = 1;
};

struct Oyster : Component {
    void Describe(Fields& fields) override {
        fields("lid", lid)("pearls", pearls)("tuning", tuning)("young", young)("onOpen", onOpen)("clock", clock);
    }
    // Content names operations by text, as in Oyster.Grow(2); a call to a name not listed here is
    // an error when the object is built.
    void DescribeOperations(Operations& operations) override { operations("Grow", this, &Oyster::Grow); }
    void Grow(int count) { pearls += count; }

    Ref<Transform> lid;
    int pearls = 0;
    Asset<Tuning> tuning;
    Template young;
    BoundCalls onOpen;
    Clock clock = Clock::Scaled;
};

class ContentTest : public EngineTest {
protected:
    ContentTest() {
        Register<Oyster>();
        WriteContent("config/slow.json", R"({"speed": 0.5, "size": 3})");
        WriteContent("config/small.json", R"({"extends": "slow", "size": 0.25})");
        // A parameter standing alone, as in $pearls, keeps its type and gives the number 1, while
        // ${kind} is put into text. @Lid finds the child by name though it lies a level down,
        // under Body.
        WriteContent("templates/oyster.json", R"json({ // a comment
            "params": {"pearls": 1, "kind": "slow"},
            "components": {"Oyster": {"lid": "@Lid", "pearls": "$pearls", "tuning": "${kind}",
                                      "onOpen": [".:Oyster.Grow(2)", "Body/Lid:Transform.SetActive(false)"]}},
            "children": [{"name": "Body", "children": [{"name": "Lid", "position": [0, 1, 0]}]}]})json");
    }
};

TEST_F(ContentTest, TemplatesExtendAndOverride) {
    // A child named by a path changes the one the base already has, so Body/Lid gets its scale and
    // keeps its position. The two Weeds are new, and equal names do not merge them: Body + 2 = 3
    // children.
    WriteContent("templates/rich.json", R"({"extends": "oyster", "with": {"pearls": 5},
        "children": [{"name": "Body/Lid", "scale": 2}, {"name": "Weed"}, {"name": "Weed"}]})");
    // The rich template declares no kind, yet the argument goes on to the oyster below it and
    // picks config/small.json, which takes speed 0.5 from slow and has its own size.
    const Object& object = Spawn(R"({"extends": "rich", "with": {"kind": "small"}})");
    const Oyster& oyster = object.Require<Oyster>();
    EXPECT_EQ(oyster.pearls, 5);
    EXPECT_EQ(oyster.tuning->speed, 0.5f);
    EXPECT_EQ(oyster.tuning->size, 0.25f);
    EXPECT_EQ(oyster.lid->LocalPosition(), Vec3(0, 1, 0));
    EXPECT_EQ(oyster.lid->LocalScale(), Vec3(2));
    EXPECT_EQ(object.GetTransform().ChildCount(), 3);
    // Null takes an inherited component away.
    EXPECT_EQ(Spawn(R"({"extends": "rich", "components": {"Oyster": null}})").Find<Oyster>(), nullptr);
}

TEST_F(ContentTest, ACopysReferencesAndCallsPointIntoTheCopyAndAssetsAreShared) {
    const Oyster& first = Template("oyster").Instantiate().Require<Oyster>();
    const Oyster& second = Instantiate(first.GetObject()).Require<Oyster>();
    // Runs Grow(2) on the copy, 1 + 2 = 3, and switches the copy's own lid off; calls still bound
    // to the first would change that one instead.
    second.onOpen.Invoke();
    EXPECT_EQ(first.pearls, 1);
    EXPECT_EQ(second.pearls, 3);
    EXPECT_TRUE(first.lid->GetObject().ActiveSelf());
    EXPECT_FALSE(second.lid->GetObject().ActiveSelf());
    EXPECT_EQ(first.tuning.Get(), second.tuning.Get());
}

TEST_F(ContentTest, ABrokenFileGivesAnErrorThatNamesFileAndPath) {
    const auto inShell = [](const std::string& components) {
        return R"({"name": "Bed", "children": [{"name": "Shell", "components": )" + components + "}]}";
    };
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({"name": )", "line 1"},
        {"[]", "one JSON object"},
        {R"({"children": [7]})", "expected an object"},
        {R"({"name": "Bed", "colour": 1})", "Bed: unknown field \"colour\""},
        {R"({"extends": "SELF"})", "extends or contains itself"},
        {R"({"children": [{"extends": "SELF"}]})", "extends or contains itself"},
        {R"({"extends": "../project"})", "no content file"},
        {R"({"extends": "oyster", "with": {"perls": 2}})", "unknown parameter \"perls\""},
        {R"({"extends": "oyster", "children": [{"name": "Body/Hinge"}]})", "no child \"Body/Hinge\""},
        {inShell(R"({"Oister": {}})"), "Bed/Shell: unknown component \"Oister\""},
        {inShell(R"({"Oyster": {"perls": 1}})"), "Bed/Shell:Oyster: unknown field \"perls\""},
        {inShell(R"({"Oyster": {"clock": "Sand"}})"), "Bed/Shell:Oyster: clock: expected a member of Clock"},
        {inShell(R"({"Oyster": {"lid": "../Lid"}})"), "Bed/Shell:Oyster: lid: there is no object at \"../Lid\""},
        {inShell(R"({"Oyster": {"tuning": "fast"}})"), "Bed/Shell:Oyster: tuning: config/fast.json"},
        {inShell(R"({"Oyster": {"young": "spat"}})"), "young: there is no template \"spat\""},
        {inShell(R"({"Oyster": {"onOpen": ".:Oyster.Shrink"}})"), "no operation \"Shrink\""},
        {inShell(R"({"Oyster": {"onOpen": ".:Oyster.Grow"}})"), "Grow takes an argument"},
    };
    // Built beforehand so that whatever its prototype keeps alive is in the count below and is not
    // taken for a leak of a failed build.
    Template("oyster").Prototype();
    const int objectsBefore = Tracked::LiveCount();
    for (int index = 0; auto [text, message] : cases) {
        const std::string address = fmt::format("broken{}", index++);
        // SELF stands for the case's own address: the fifth file, broken4, says that it extends
        // broken4.
        if (const auto self = text.find("SELF"); self != std::string::npos) text.replace(self, 4, address);
        WriteContent("templates/" + address + ".json", text);
        EXPECT_THAT([&] { Template(address).Instantiate(); },
                    testing::ThrowsMessage<ContentError>(AllOf(HasSubstr(address + ".json"), HasSubstr(message))));
    }
    // Builds that failed halfway must have taken down what they had made.
    EXPECT_EQ(Tracked::LiveCount(), objectsBefore);
}

TEST_F(ContentTest, ParametersAreSpokenThroughoutAFileAndANullOneLeavesItsPlaceOut) {
    // A null parameter drops the field or list entry that names it, but a null written in the file
    // stays: the list of $gap, 1, null and x${n} becomes 1, null and x3. In longer text the form
    // ${n} is replaced and $n is not, so pay $n {now} stands. The children come last in the
    // result, wherever the file has them.
    WriteContent("templates/reef.json", R"({"params": {"side": "left", "gap": null, "shape": {"r": 2}, "n": 3},
        "name": "Reef", "gap": "$gap", "${side}Arm": "$shape", "leftArm": 1, "keep": null, "list": ["$gap", 1, null, "x${n}"],
        "children": [{"name": "Fish${n}", "length": "$n", "fins": ["$gap", "$gap"], "note": "$notAParameter"}],
        "signs": ["pay $n {now}", "$", "}${n}{"]})");
    EXPECT_EQ(ExpandTemplate("reef").dump(),
              R"({"name":"Reef","leftArm":1,"keep":null,"list":[1,null,"x3"],"signs":["pay $n {now}","$","}3{"],)"
              R"("children":[{"name":"Fish3","length":3,"fins":[],"note":"$notAParameter"}]})");
}

/// Where a file is found, worked out through the library's paths.
std::optional<std::filesystem::path> LocatedThroughPaths(std::string_view text) {
    const std::filesystem::path path(text);
    // A .. anywhere is refused, even where the path would end inside the folder again; a name such
    // as ...json is not one.
    if (!path.is_relative() || std::find(path.begin(), path.end(), "..") != path.end()) return std::nullopt;
    for (const std::filesystem::path& folder : Application::ContentFolders()) {
        std::error_code ignored;
        if (std::filesystem::is_regular_file(folder / path, ignored)) return folder / path;
    }
    return std::nullopt;
}

TEST_F(ContentTest, AFileIsFoundWhereTheLibrarysPathsFindItAndNowhereOutside) {
    int found = 0;
    for (const std::string_view path :
         {"templates/oyster.json", "config/slow.json", "scenes/game.json", "templates//oyster.json",
          "./templates/oyster.json", "templates/./oyster.json", "templates/../templates/oyster.json",
          "../content/scenes/game.json", "/etc/hostname", "templates", "templates/", "", ".", "..", "a/..", "...json",
          "templates/nothere.json"}) {
        const std::optional<std::filesystem::path> expected = LocatedThroughPaths(path);
        // Compared as text, since two paths that differ just in a doubled slash are equal as
        // paths.
        EXPECT_EQ(Content::Locate(path).value_or("").native(), expected.value_or("").native()) << path;
        found += expected.has_value();
    }
    // The first six; without a count, two lookups that find nothing at all would also agree.
    EXPECT_EQ(found, 6);
}

/// Another record that the same files fit.
struct Pace {
    void Describe(Fields& fields) { fields("speed", speed)("size", size); }

    float speed = 0;
    float size = 0;
};

TEST_F(ContentTest, ASharedRecordIsOnePerFileAndTypeAndOneThatFailsIsReadAgain) {
    WriteContent("config/deep/slow.json", R"({"speed": 4})");
    const std::shared_ptr<Tuning> slow = Content::Load<Tuning>("config", "slow");
    EXPECT_EQ(Content::Load<Tuning>("config", "slow"), slow);
    EXPECT_EQ(slow->speed, 0.5f);
    EXPECT_NE(static_cast<void*>(Content::Load<Pace>("config", "slow").get()), static_cast<void*>(slow.get()));
    EXPECT_EQ(Content::Load<Pace>("config", "slow")->size, 3);
    // One file, however its path is split.
    const std::shared_ptr<Tuning> deep = Content::Load<Tuning>("config", "deep/slow");
    EXPECT_EQ(deep->speed, 4);
    EXPECT_EQ(Content::Load<Tuning>("config/deep", "slow"), deep);
    EXPECT_NE(deep, slow);

    // Cut off in the middle: the failure must not be remembered, or the mended file would not be
    // read.
    WriteContent("config/late.json", R"({"speed": )");
    EXPECT_THROW(Content::Load<Tuning>("config", "late"), ContentError);
    WriteContent("config/late.json", R"({"speed": 7})");
    EXPECT_EQ(Content::Load<Tuning>("config", "late")->speed, 7);
}

}  // namespace
}  // namespace zarv
