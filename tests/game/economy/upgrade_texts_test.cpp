#include <gtest/gtest.h>

#include "game/economy/panel/upgrade_texts.h"

namespace zarv {
namespace {

struct RowWords {
    UpgradeVoice voice;
    std::optional<std::string> next;
    int level;
    const char* description;
    const char* levelText;
};

// The lodges' screens close what they colour and keep a space before the mark; the cards leave theirs open, so the
// tags are checked to the letter.
TEST(UpgradeTexts, EachVoiceWritesItsRowsAndTheLastLevelEndsOnTheMark) {
    const RowWords cases[] = {
        {UpgradeVoice::Sentence, "2", 1, "Speed from 1 to <color=#ADFF2FFF>2", "<color=#ADFF2FFF>Level 1/4"},
        {UpgradeVoice::Sentence, {}, 4, "Speed by 1<color=#ADFF2FFF>(MAX)", "<color=#ADFF2FFF>Level 4/4"},
        {UpgradeVoice::Shout, "2", 0, "Speed FROM 1 TO <color=#ADFF2FFF>2</color>",
         "<color=#ADFF2FFF>LEVEL 0/4</color>"},
        {UpgradeVoice::Shout, {}, 4, "Speed BY 1<color=#ADFF2FFF> (MAX)", "<color=#ADFF2FFF>LEVEL 4/4</color>"},
    };
    for (const RowWords& row : cases) {
        EXPECT_EQ(upgrade_texts::Description(row.voice, "Speed", "1", row.next), row.description);
        EXPECT_EQ(upgrade_texts::LevelText(row.voice, row.level, 4), row.levelText);
    }
    EXPECT_EQ(upgrade_texts::MaxMark(), "<color=#ADFF2FFF>(MAX)");
}

}  // namespace
}  // namespace zarv
