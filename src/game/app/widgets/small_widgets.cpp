/*
 * Writes the level number once the level system is supplied, and switches an offer's decline
 * button off when one is set.
 */
#include "game/app/widgets/small_widgets.h"

namespace zarv {

void LevelText::Construct(ILevelSystem& levels) {
    levelSystem = levels;
    UpdateText();
}

void LevelText::UpdateText() {
    if (Text* text = Find<Text>()) text->SetText(fmt::format("LEVEL {}", levelSystem->CurrentLevelNo()));
}

void NoThanksUI::HideButton() {
    if (noThanksButton) noThanksButton->SetActive(false);
}

}  // namespace zarv
