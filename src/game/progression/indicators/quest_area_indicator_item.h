#pragma once

#include "game/progression/indicators/quest_indicator_item.h"

namespace zarv {

class QuestArea;

/// The hunting ground of a running quest, with the item that is wanted from it. Sits on the `QuestArea`'s object.
class QuestAreaIndicatorItem : public QuestIndicatorItem {
    void Init() override;
    std::optional<Color> ChooseColor() override;
    Sprite ChooseIcon() const override;

    Ref<QuestArea> area;
};

}  // namespace zarv
