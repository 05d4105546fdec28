/*
 * Keeps a list of the enabled drawables and has each one on the wanted layers submit itself to the
 * render queue. A drawable remembers its slot, so disabling only empties that slot, and the list
 * is closed up on a later enabling.
 */
#include "engine/render/renderer.h"

#include "engine/core/static.h"

namespace zarv {
namespace {

/// In the order of enabling, which settles ties in the drawing order. Disabling leaves a gap, closed up later.
struct Drawables {
    std::vector<Drawable*> slots;
    std::size_t gaps = 0;
    bool submitting = false;
};

Static<Drawables> drawables;

}  // namespace

void Drawable::OnEnable() {
    std::vector<Drawable*>& slots = drawables->slots;
    // Waits until over half the slots are gaps, and until no walk is under way, since moving
    // entries would make SubmitAll skip some.
    if (drawables->gaps > slots.size() / 2 && !drawables->submitting) {
        std::erase(slots, nullptr);
        for (std::size_t i = 0; i < slots.size(); ++i) slots[i]->slot = i;
        drawables->gaps = 0;
    }
    slot = slots.size();
    slots.push_back(this);
}

void Drawable::OnDisable() {
    if (slot == kNotListed) return;
    drawables->slots[std::exchange(slot, kNotListed)] = nullptr;
    ++drawables->gaps;
}

void Drawable::SubmitAll(RenderQueue& queue, LayerMask layers) {
    drawables->submitting = true;
    // Goes by index and reads the size each time, because a Submit may enable others and make the
    // vector grow.
    for (std::size_t i = 0; i < drawables->slots.size(); ++i) {
        Drawable* drawable = drawables->slots[i];
        if (drawable && layers.Contains(drawable->GetObject().Layer()))
            drawable->Guard([&] { drawable->Submit(queue); });
    }
    drawables->submitting = false;
}

void Renderer::Describe(Fields& fields) {
    fields("material", material)("color", material.color);
}

}  // namespace zarv
