/*
 * Shows floating texts for experience, damage and new levels. Each public method settles the
 * words, the template and the place, and leaves the rest to `Show`. That takes a text from the
 * pool, sets its look and words anew, and starts an animation which gives the text back when it
 * completes.
 */
#include "game/economy/effects/text_manager.h"

#include "engine/core/format.h"
#include "engine/core/numbers.h"
#include "engine/core/random.h"
#include "engine/core/static.h"
#include "engine/scene/object_pool.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/economy/configs_container.h"
#include "game/economy/effects/text_manager_configs.h"
#include "game/framework/extensions/currency_format.h"

namespace zarv {

namespace {

constexpr float kNearestScatter = 2.5f;
constexpr float kFarthestScatter = 3.5f;
constexpr float kLevelTextHeight = 6;

struct TextLook {
    // In steps of `fontSizeUnit`: with a unit of 10, a size of 7 becomes a font size of 70.
    float size;
    Color color;
};

std::optional<TextLook> LookOf(TextFontSize fontSize, const TextManagerConfigs& configs) {
    switch (fontSize) {
        case TextFontSize::Small: return TextLook{5, kWhite};
        case TextFontSize::Big: return TextLook{10, Color{0, 1, 0, 1}};
        case TextFontSize::Damage: return TextLook{6, Color{1, 0, 0, 1}};
        case TextFontSize::RizidDamage: return TextLook{10, configs.rizidColor};
        case TextFontSize::ClawsDamage: return TextLook{7, configs.clawsColor};
    }
    // Only a value outside the enum gets here, and the caller then leaves the size and colour as
    // they are.
    return std::nullopt;
}

float PlayerHeight() {
    static Static<Ref<Object>> player;
    // The search by tag runs only while the cached reference is empty. If no player is found, the
    // height counts as 0.
    if (!*player) *player = FindObjectTagged("Player");
    return *player ? (*player)->GetTransform().Position().y : 0;
}

// Picks a point on a flat ring around the anchor, at the same height and never on the anchor
// itself. An angle of 90 degrees and a radius of 3 shift it by (0, 0, 3).
Vec3 GetRandomPosition(Vec3 anchor) {
    const float angle = glm::radians(Random::Range(0.f, 360.f));
    const float radius = Random::Range(kNearestScatter, kFarthestScatter);
    return anchor + radius * Vec3(std::cos(angle), 0, std::sin(angle));
}

void UpdateTextSettings(Text& text, TextFontSize fontSize) {
    const TextManagerConfigs& configs = ConfigsContainer::TextManagerConfigs();
    if (const std::optional<TextLook> look = LookOf(fontSize, configs)) {
        text.SetFontSize(look->size * configs.fontSizeUnit);
        text.SetColor(look->color);
    } else {
        // The last fade left a reused text at alpha 0. In the other branch `SetColor` sets the
        // alpha along with the colour.
        text.SetAlpha(1);
    }
}

void PopAndFade(Text& text) {
    const TextManagerConfigs& configs = ConfigsContainer::TextManagerConfigs();
    Transform& body = text.GetTransform();
    const float tilt = Random::Range(-configs.punchRotateRate, configs.punchRotateRate);
    // Both punches run together, then the fade and the rise. With 0.3 seconds for the punch and
    // 0.7 for the fade, the text goes back after 1 second. The target height is worked out now, so
    // the text must already be in its place.
    Sequence(&text)
        .Append(tween::PunchScale(body, Vec3(configs.punchScaleRate), configs.punchDuration).Ease(configs.punchEase))
        .Join(tween::PunchRotation(body, kForward * tilt, configs.punchDuration).Ease(configs.punchEase))
        .Append(tween::Fade(text, 0, configs.fadeDuration).Ease(configs.fadeEase))
        .Join(tween::MoveY(body, body.Position().y + configs.fadeMove, configs.fadeDuration).Ease(configs.fadeEase))
        .OnComplete([&text] { ObjectPool::Despawn(text.GetObject()); });
}

void Show(const Template& source, std::string words, TextFontSize fontSize, Vec3 position) {
    Text& text = ObjectPool::Spawn(source, position, kNoRotation)->Require<Text>();
    UpdateTextSettings(text, fontSize);
    text.SetText(std::move(words));
    PopAndFade(text);
}

}  // namespace

void TextManager::ShowExperienceText(std::pair<float, TextFontSize> expInfo, Vec3 worldPosition) {
    const auto [amount, fontSize] = expInfo;
    const TextManagerConfigs& configs = ConfigsContainer::TextManagerConfigs();
    const Vec3 anchor(worldPosition.x, PlayerHeight() + configs.worldOffset, worldPosition.z);
    // Ties go to the even digit, so 12.25 is shown as 12.2.
    Show(configs.experiencePrefab, Format("+{0} exp", RoundHalfEven(amount, 1)), fontSize, GetRandomPosition(anchor));
}

void TextManager::ShowDamageText(std::pair<float, TextFontSize> damageInfo, Vec3 worldPosition) {
    const auto [amount, fontSize] = damageInfo;
    const TextManagerConfigs& configs = ConfigsContainer::TextManagerConfigs();
    const std::string icon = fontSize == TextFontSize::RizidDamage ? "<sprite index=0>" : "";
    // Damage shares the template of the experience texts and differs in words, size and colour.
    Show(configs.experiencePrefab, icon + "-" + ToCurrencyFormat(amount, 0) + " HP", fontSize,
         GetRandomPosition(worldPosition + kUp * configs.worldOffset));
}

void TextManager::ShowLevelText(const std::pair<std::string, TextFontSize>& levelInfo, Vec3 worldPosition) {
    // The height is fixed and there is no scatter, so only x and z of the position count.
    Show(ConfigsContainer::TextManagerConfigs().levelPrefab, "Level Up", levelInfo.second,
         {worldPosition.x, kLevelTextHeight, worldPosition.z});
}

}  // namespace zarv
