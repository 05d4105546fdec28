/*
 * Groups the canvases, so that one component hands them their data and refreshes them.
 */
#pragma once

#include "game/mainquest/quests/quest_man_canvas_screen.h"
#include "game/mainquest/quests/quest_man_canvas_world.h"

namespace zarv {

/// The three canvases of a quest giver.
class QuestManHUD : public QuestManComponent {
public:
    void Describe(Fields& fields) override { fields("world", world)("worldInfo", worldInfo)("screen", screen); }

    // The canvases keep a pointer to the data, which must therefore outlive them.
    void Initialise(QuestManLocalData& data) override;
    void InitialiseCanvas();
    void UpdateCanvas();

    Ref<QuestManCanvasWorld> world;
    Ref<QuestManCanvasWorldInfo> worldInfo;
    // The world canvas reaches the panel through this reference to open it.
    Ref<QuestManCanvasScreen> screen;
};

}  // namespace zarv
