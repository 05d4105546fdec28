/*
 * Grows a mark over an attack's wind-up, as a coroutine that the caller can await and cancel. The
 * circle scales up a disc, the line stretches one sprite, and the tile row moves a leading tile
 * forward while a second sprite behind it lengthens. Each tests its token after a tween, so a
 * cancelled run leaves before it reaches the code that hides the mark. The tile row alone keeps
 * state between calls, because it has to give its row back the size it found.
 */
#include "game/enemies/core/enemy_telegraphs.h"

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"

namespace zarv {

namespace {

constexpr int kLeadingTile = 0;
constexpr int kTilesBehind = 1;

SpriteRenderer& SpriteOfChild(const Object& parent, int child) {
    return parent.GetTransform().Child(child).Require<SpriteRenderer>();
}

void SetHeight(SpriteRenderer& sprite, float height) {
    sprite.SetSize({sprite.Size().x, height});
}

void SetAlpha(SpriteRenderer& sprite, float alpha) {
    sprite.GetMaterial().color.a = alpha;
}

}  // namespace

Task<> EnemyCircleTelegraph::Activate(CircleTelegraphData data, CancellationToken token) {
    data.circleObj->SetActive(true);
    data.circleObj->GetTransform().SetLocalScale(data.targetScale);
    Transform& disc = data.circleObj->GetTransform().Child(0);
    disc.SetLocalScale(Vec3(0));
    co_await tween::Scale(disc, 1, data.duration).Ease(Ease::Linear).Wait(token);
    token.ThrowIfCancelled();
    if (data.circleObj) data.circleObj->SetActive(false);
}

Task<> EnemyLineTelegraph::Activate(LineTelegraphData data, CancellationToken token) {
    data.line->SetActive(true);
    if (SpriteRenderer* sprite = data.line->Find<SpriteRenderer>()) {
        SetHeight(*sprite, 0);
        co_await tween::Value(sprite, 0.f, data.length, data.duration, [sprite](float height) {
            SetHeight(*sprite, height);
        }).Wait(token);
        token.ThrowIfCancelled();
    }
    if (data.line) data.line->SetActive(false);
}

Task<> EnemySpriteTileTelegraph::Activate(SpriteTileTelegraphData data, CancellationToken token) {
    // A cancelled run leaves its row out, so that row gets its size back before `row` and
    // `rowSize` are overwritten.
    PutAway();
    row = data.renderer;
    row->SetActive(true);
    rowSize = SpriteOfChild(*row, kTilesBehind).Size();

    // The count stays fractional and the last part is laid as a whole tile: a length of 2 gives
    // about 2.9, so tiles 0, 1 and 2 are laid and the row ends 2.07 long.
    const float count = data.length / kTileStep;
    for (float tile = 0; tile < count; ++tile) {
        SpriteRenderer* leading = &SpriteOfChild(*row, kLeadingTile);
        Transform& place = leading->GetTransform();
        place.SetLocalPosition({0, tile * kTileStep * place.LocalScale().y, 0});
        const auto fadeIn = [leading](float alpha) { SetAlpha(*leading, alpha); };
        co_await tween::Value(leading, 0.f, 1.f, data.duration / count, fadeIn).Ease(Ease::Linear).Wait(token);
        token.ThrowIfCancelled();
        if (!row) co_return;
        SetHeight(SpriteOfChild(*row, kTilesBehind), (tile + 1) * kTileStep);
    }
    PutAway();
}

// Clearing `row` makes a second call do nothing, so this may run both before and after a row is
// laid.
void EnemySpriteTileTelegraph::PutAway() {
    if (!row) return;
    SpriteOfChild(*row, kTilesBehind).SetSize(rowSize);
    std::exchange(row, nullptr)->SetActive(false);
}

}  // namespace zarv
