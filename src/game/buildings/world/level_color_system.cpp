/*
 * Gives the fog and the water the look of a level, at once through Apply or as a timed blend.
 * DoWaterColorToLevel starts tweens for colours and numbers, then applies the full look at 80
 * percent of the duration, which is when the texture changes. The tweens all belong to this
 * object, so a new transition can stop those of the last, and a counter tells a waiting task
 * whether it is still the newest.
 */
#include "game/buildings/world/level_color_system.h"

#include <algorithm>

#include "engine/render/atmosphere.h"

namespace zarv {

namespace {

/// Textures cannot blend, so they switch at this share of a transition.
constexpr float kJumpShare = 0.8f;

}  // namespace

void ColorSet::Describe(Fields& fields) {
    fields("fogColor", fogColor)("fogStart", fogStart)("fogEnd", fogEnd);
    fields("deepColor", deepColor)("deepColorLerpMultiplier", deepColorLerpMultiplier)("deepColorDelay",
                                                                                       deepColorDelay);
    fields("shallowColor", shallowColor)("horizonColor", horizonColor);
    fields("underWaterCausticTexture", underWaterCausticTexture)("underWaterBrightness", underWaterBrightness);
}

const ColorSet& ColorSetSo::ForLevel(int level) const {
    // Levels count from 1 and are held within the list: with four sets, level 0 gives the first,
    // level 3 the third and level 9 the fourth. The list must not be empty, or the index wraps
    // round and at() throws.
    return waterColorSet.at(std::min<std::size_t>(std::max(level, 1), waterColorSet.size()) - 1);
}

void LevelColorSystem::Describe(Fields& fields) {
    fields("colorSetSo", colorSetSo)("waterRenderer", waterRenderer)("colorEase", colorEase);
}

void LevelColorSystem::Construct(ILevelSystem& levels) {
    levelSystem = levels;
    Run(Init());
}

Task<> LevelColorSystem::Init() {
    // The current level is not asked for until all levels have loaded, so the first colouring
    // waits for that.
    co_await Until(LevelSystem::IsAllLevelLoaded);
    levelSystem->SetActiveScene();
    SetColorCurrentLevel();
}

void LevelColorSystem::SetColorCurrentLevel() {
    Apply(colorSetSo->ForLevel(levelSystem->CurrentLevelNo()));
}

Task<> LevelColorSystem::DoWaterColorToLevel(int level, float duration) {
    // A copy, which stays valid across the wait below whatever happens to the list.
    const ColorSet look = colorSetSo->ForLevel(level);
    // Stopping the tweens does not stop an older call that is still waiting, so each call takes a
    // number. If call 4 wakes to find the counter at 5, it leaves the look to call 5.
    const int transition = ++transitionsStarted;
    tween::Kill(this);
    BlendTo(look, duration);
    // A transition of 2 seconds makes its jump after 1.6.
    co_await Delay(kJumpShare * duration, Clock::Scaled);
    if (transition == transitionsStarted) Apply(look);
}

void LevelColorSystem::Apply(const ColorSet& look) {
    Atmosphere& air = Atmosphere::Current();
    air.fogColor = look.fogColor;
    air.fogStart = look.fogStart;
    air.fogEnd = look.fogEnd;

    Material& water = waterRenderer->GetMaterial();
    water.SetColor(WaterRenderer::kDeepColor, look.deepColor);
    water.SetColor(WaterRenderer::kShallowColor, look.shallowColor);
    water.SetColor(WaterRenderer::kHorizonColor, look.horizonColor);
    water.SetTexture(WaterRenderer::kCausticsTexture, look.underWaterCausticTexture);
    water.SetFloat(WaterRenderer::kCausticsBrightness, look.underWaterBrightness);
}

void LevelColorSystem::BlendTo(const ColorSet& look, float duration) {
    Atmosphere& air = Atmosphere::Current();
    // With a duration of 2 and a multiplier of 0.5, the deep colour takes 1 second once its delay
    // is over. The fog colour shares this time, delay and ease, so the two change together.
    const float deepSeconds = duration * look.deepColorLerpMultiplier;
    tween::To(this, air.fogColor, look.fogColor, deepSeconds).Ease(Ease::InOutSine).Delay(look.deepColorDelay);
    tween::To(this, air.fogStart, look.fogStart, duration).Ease(Ease::InOutSine);
    tween::To(this, air.fogEnd, look.fogEnd, duration).Ease(Ease::InOutSine);

    BlendWater(WaterRenderer::kDeepColor, look.deepColor, deepSeconds).Ease(Ease::InOutSine).Delay(look.deepColorDelay);
    BlendWater(WaterRenderer::kShallowColor, look.shallowColor, duration).Ease(colorEase);
    BlendWater(WaterRenderer::kHorizonColor, look.horizonColor, duration).Ease(colorEase);
    // The material offers no variable to tween, so the start value is read now and the callback
    // writes each step back.
    const float brightness = waterRenderer->GetMaterial().GetFloat(WaterRenderer::kCausticsBrightness);
    tween::Value(this, brightness, look.underWaterBrightness, duration, [this](float value) {
        waterRenderer->GetMaterial().SetFloat(WaterRenderer::kCausticsBrightness, value);
    });
}

Tween LevelColorSystem::BlendWater(std::string_view property, Color color, float seconds) {
    // The callback keeps a view of the name, not a copy, so the characters must outlive the tween,
    // as those of a constant do. The blend starts from the colour the water has now, which lets it
    // take over from an interrupted one without a jump.
    return tween::Value(this, waterRenderer->GetMaterial().GetColor(property), color, seconds,
                        [this, property](Color value) { waterRenderer->GetMaterial().SetColor(property, value); });
}

}  // namespace zarv
