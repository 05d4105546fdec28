#include <gtest/gtest.h>

#include "game/mainquest/firezone/side_quest_site.h"

namespace zarv {
namespace {

/// A site of three side quests with the words of each stage, of which some may be left out.
class ThreeStoneSite : public SideQuestLocalData {
public:
    ThreeStoneSite() { configs.sideQuestsList.resize(3); }

    const SideQuestConfigs& Configs() const override { return configs; }
    void RaiseCompleted() override {}
    bool IsAnswered() const override { return answered; }

    SideQuestConfigs configs;
    bool answered = false;
};

TEST(SideQuestWords, TheSignAndThePanelSayHowFarTheSiteHasCome) {
    struct Case {
        int done;
        bool answered;
        std::string sign;
        std::string panel;
    };
    ThreeStoneSite site;
    site.configs.worldDescription = "Three stones are missing.";
    site.configs.worldDescriptionUnderWay = "{0} of {1} are back, {2} to go.";
    site.configs.worldDescriptionDone = "All back. Wake him!";
    site.configs.worldDescriptionAnswered = "He is awake.";
    site.configs.spaceDescription = "Bring my stones.";
    site.configs.spaceDescriptionDone = "I feel them all.";
    for (const Case& each : {Case{0, false, "Three stones are missing.", "Bring my stones."},
                             Case{2, false, "2 of 3 are back, 1 to go.", "Bring my stones."},
                             Case{3, false, "All back. Wake him!", "I feel them all."},
                             // Without words of its own, a stage says those of the one before.
                             Case{3, true, "He is awake.", "I feel them all."}}) {
        SCOPED_TRACE(each.sign);
        site.currentQuestIndex = each.done;
        site.answered = each.answered;
        EXPECT_EQ(site.WorldDescription(), each.sign);
        EXPECT_EQ(site.SpaceDescription(), each.panel);
    }

    // Content that gives only the first words keeps them throughout, and a stray brace is shown as written.
    ThreeStoneSite plain;
    plain.configs.worldDescription = "Stones {here";
    plain.currentQuestIndex = 2;
    EXPECT_EQ(plain.WorldDescription(), "Stones {here");
    plain.currentQuestIndex = 3;
    plain.answered = true;
    EXPECT_EQ(plain.WorldDescription(), "Stones {here");
}

}  // namespace
}  // namespace zarv
