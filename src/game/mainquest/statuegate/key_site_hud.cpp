/*
 * Draws one key's row in a site's list. Held and missing both go through Draw, which sets sprite,
 * tint, label and tick anew each time.
 */
#include "game/mainquest/statuegate/key_site_hud.h"

#include "game/economy/wallet/currency_manager.h"

namespace zarv {
namespace {

constexpr Color kMissingTint{0.5f, 0.5f, 0.5f, 0.75f};

}  // namespace

void KeySiteStatueUI::ShowHeld(const std::string& label, std::optional<Color> labelColor) {
    if (labelColor) text->SetColor(*labelColor);
    Draw(label, kWhite, /*isHeld=*/true);
}

void KeySiteStatueUI::ShowMissing() {
    Draw("0/1", kMissingTint, /*isHeld=*/false);
}

void KeySiteStatueUI::Draw(const std::string& label, Color tint, bool isHeld) {
    image->SetSprite(CurrencyManager::GetIconByType(type));
    image->SetColor(tint);
    text->SetText(label);
    // Comes after any new label colour, so the tint's alpha wins.
    text->SetAlpha(tint.a);
    if (tick) tick->SetActive(isHeld);
}

}  // namespace zarv
