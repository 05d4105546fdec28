#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/enemies/core/enemy_collection.h"
#include "game/enemies/spawning/spawner_system.h"
#include "game/hud/hud_test.h"
#include "game/mainquest/quests/quest_area.h"

namespace zarv {
namespace {

/// A reference unit is half a pixel at 540x960, the smallest screen that the game is judged at.
constexpr float kSmallestTextSize = 24;

class LogbookTest : public HudTest {
protected:
    LogbookTest() {
        Press("StatButton");
        Wait(0.5);
    }

    /// The name under each picture of the prey page, in reading order.
    static std::vector<Text*> Names() {
        std::vector<Text*> names;
        for (Text* text : The<Transform>("FishTab").FindAllInChildren<Text>()) {
            if (text->GetObject().Name() == "Name") names.push_back(text);
        }
        return names;
    }

    /// The picture beside the name that the logbook gives a creature.
    static const Sprite& PictureOf(std::string_view creature) {
        for (const Text* name : Names()) {
            if (name->PlainText() != creature) continue;
            return Ref(name->GetTransform().Parent()->FindDescendant("Icon"))->Require<Image>().GetSprite();
        }
        throw std::out_of_range(fmt::format("the logbook has no {}", creature));
    }
};

TEST_F(LogbookTest, EveryNameIsReadableWholeAndClearOfItsNeighbours) {
    const std::vector<Text*> names = Names();
    ASSERT_EQ(names.size(), 28u);
    for (const Text* name : names) {
        EXPECT_GE(name->FontSize(), kSmallestTextSize) << name->PlainText();
        EXPECT_LE(name->PreferredSize().x, RectTransform::Of(*name).Width() + 0.5f)
            << name->PlainText() << " is shrunk";
    }
    // A long name may reach past its picture, but never into the next one's name.
    for (size_t index = 1; index < names.size(); ++index) {
        const Transform* row = names[index]->GetTransform().Parent()->Parent();
        if (row != names[index - 1]->GetTransform().Parent()->Parent()) continue;
        const float leftEnds = RectTransform::Of(*names[index - 1]).WorldCorners()[2].x;
        const float rightStarts = RectTransform::Of(*names[index]).WorldCorners()[0].x;
        EXPECT_LT(leftEnds, rightStarts) << names[index - 1]->PlainText() << " runs into " << names[index]->PlainText();
    }
}

// Saved quests and spawners keep only names and ids, so the hunting grounds may change what lives in them.
TEST_F(LogbookTest, AQuestHuntsTheCreatureThatItsHintAndTheLogbookName) {
    struct Hunt {
        std::string_view area;
        std::string_view creature;
    };
    for (const auto& [area, creature] : {Hunt{"AbyssArea", "Sardine"}, Hunt{"TheDealArea", "Bass"}}) {
        const auto areas = FindAllInScenes<QuestArea>(Search::IncludeInactive);
        const auto ground =
            std::ranges::find_if(areas, [&](const QuestArea* one) { return one->GetObject().Name() == area; });
        ASSERT_NE(ground, areas.end()) << area;
        const EnemyType hunted = Ref((*ground)->GetSpawner())->GetEnemyType();
        const EnemyConfigs* kind = EnemyExtensions::GetEnemyCollection()->GetEnemy(hunted);
        ASSERT_NE(kind, nullptr) << area;
        EXPECT_EQ(kind->enemySprite.Address(), PictureOf(creature).Address()) << area;
    }
}

}  // namespace
}  // namespace zarv
