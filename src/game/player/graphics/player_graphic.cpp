/*
 * Dresses the body for a market level and flashes it when it is hurt. A skin change picks the
 * ornaments, then one set of materials for all parts, then the extras for the tentacle types held.
 * Both the skin and the flash work on the renderers' materials, so a change of skin first ends the
 * flash.
 */
#include "game/player/graphics/player_graphic.h"

#include "engine/tween/tween.h"
#include "game/app/events/player_events.h"

namespace zarv {

namespace {

constexpr float kFlashInSeconds = 0.05f;
constexpr float kFlashOutSeconds = 0.25f;

// Reads and writes whatever material the renderer has at that moment. The renderer is also the
// tween's target, by which tween::Kill finds it.
Tween TweenEmission(Renderer* renderer, Color color, float seconds) {
    return tween::To(
        renderer, [renderer] { return renderer->GetMaterial().GetColor(Material::kEmission); },
        [renderer](Color value) { renderer->GetMaterial().SetColor(Material::kEmission, value); }, color, seconds);
}

void ShowSpecialGraphics(const TentacleGraphics& part) {
    for (const TentacleSpecialGraphic& special : part.tentacleSpecialGraphics) {
        if (!special.tentacleController->Holds(special.tentacleType)) continue;
        special.tentacleTypeObj->GetObject().SetActive(true);
        special.tentacleTypeObj->SetMaterial(special.tentacleTypeMaterial);
    }
}

}  // namespace

void PlayerGraphic::Describe(Fields& fields) {
    fields("visualConfigs", visualConfigs)("eyeRenderers", eyeRenderers)("bodyRenderers", bodyRenderers);
}

void PlayerGraphic::ChangeSkinToLevel(int level) {
    // The first part sets the range for all. With 4 levels, level 6 becomes 3; with an empty list
    // the highest is -1, which is raised to 0 below. There must be at least one part, or at()
    // throws.
    const int highest = static_cast<int>(bodyRenderers.at(0)->levelGraphics.size()) - 1;
    const int skin = std::max(0, std::min(level, highest));
    ShowOrnaments(skin);

    bool coloured = false;
    for (const Ref<TentacleGraphics>& part : bodyRenderers) {
        for (const TentacleLevelGraphic& graphic : part->levelGraphics) {
            // The first entry for this skin decides the colour of the whole body. The flag is not
            // touched until the level matches, because && stops before it.
            if (graphic.level == skin && !std::exchange(coloured, true)) ChangeTo(graphic.color);
        }
        if (!part->levelGraphics.empty()) ShowSpecialGraphics(*part);
    }
    // Sends the limited skin number, not the level that was asked for.
    EventManager::Player::OnSkinChanged.Invoke(skin);
}

/// An object that several levels list is shown when any of them is the chosen one.
void PlayerGraphic::ShowOrnaments(int level) {
    std::set<Ref<Object>> shown;
    for (const Ref<TentacleGraphics>& part : bodyRenderers) {
        for (const TentacleLevelGraphic& graphic : part->levelGraphics) {
            for (const Ref<Object>& ornament : graphic.tentacleLevelObj) {
                if (graphic.level == level) shown.insert(ornament);
                // With skin 1, an object listed by levels 1 and 2 is shown at the first and kept
                // at the second, as it is already in the set. With skin 2 it is hidden first and
                // then shown.
                ornament->SetActive(shown.contains(ornament));
            }
        }
    }
}

void PlayerGraphic::ChangeTo(VisualsType type) {
    const VisualSettings* settings = visualConfigs->GetSettingsByType(type);
    // A type without settings leaves the present materials as they are.
    if (!settings) return;
    for (const Ref<Renderer>& eye : eyeRenderers) eye->SetMaterial(settings->eyeMaterial);
    for (Renderer* renderer : SkinRenderers()) {
        // A flash still running would go on writing its emission into the new material.
        tween::Kill(renderer);
        renderer->SetMaterial(settings->bodyMaterial);
    }
}

void PlayerGraphic::OnDamage() {
    for (Renderer* renderer : SkinRenderers()) {
        // White within 0.05 s, then black over 0.25 s. The second tween starts when the first
        // completes, so the two never write the colour at the same time.
        TweenEmission(renderer, kWhite, kFlashInSeconds).OnComplete([renderer] {
            TweenEmission(renderer, kBlack, kFlashOutSeconds);
        });
    }
}

std::vector<Renderer*> PlayerGraphic::SkinRenderers() const {
    std::vector<Renderer*> renderers;
    for (const Ref<TentacleGraphics>& part : bodyRenderers) {
        for (const Ref<Renderer>& renderer : part->tentacleRenderers) renderers.push_back(&*renderer);
    }
    return renderers;
}

}  // namespace zarv
