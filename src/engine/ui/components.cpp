/*
 * Hands the UI over to a Registry in a single call: its component types, short keys for some of
 * them, its functions for the layout phase and the check for the text folder. The work itself
 * stays with the types named.
 */
#include "engine/ui/components.h"

#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_slot.h"
#include "engine/ui/mask.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/shine.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/text_sprites.h"
#include "engine/ui/toggle.h"
#include "engine/ui/tween_animation.h"
#include "engine/ui/ui_view.h"
#include "engine/ui/world_label.h"

namespace zarv {

void RegisterUi(Registry& registry) {
    registry.Add<ScreenCanvas, WorldCanvas, RectTransform, CanvasGroup, Mask, UiView>()
        .Add<Image, Text, Shine>()
        .Add<Button, Toggle, Slider, ScrollView, Scrollbar>()
        .Add<HorizontalLayout, VerticalLayout, GridLayout, LayoutElement>()
        .Add<WorldLabel, KeepClear, LabelKeepOut, LayoutSlot, SlotClaim>()
        .Add<TweenAnimation>();

    // Ties a short key to a type and one of its fields: "row" goes with HorizontalLayout and its
    // "spacing". Fields are named by strings, so the compiler does not notice when a field is
    // renamed in its type but not here.
    registry.AddShorthand<ScreenCanvas>("canvas", "order")
        .AddShorthand<WorldCanvas>("worldCanvas", "order")
        .AddShorthand<RectTransform>("rect", "size")
        .AddShorthand<UiView>("view", "animation")
        .AddShorthand<Image>("image", "sprite")
        .AddShorthand<Text>("text", "text")
        .AddShorthand<Button>("button", "onClick")
        .AddShorthand<HorizontalLayout>("row", "spacing")
        .AddShorthand<VerticalLayout>("column", "spacing")
        .AddShorthand<GridLayout>("grid", "cellSize")
        .AddShorthand<LayoutElement>("grow", "grow")
        .AddShorthand<WorldLabel>("worldLabel", "importance")
        .AddShorthand<LayoutSlot>("slot", "name")
        .AddShorthand<SlotClaim>("takesSlot", "slot");

    // All four share one phase, so their order is told only by this sequence: canvases are fitted,
    // widgets animated, layout flushed, then labels arranged.
    registry.AddSystem(Phase::Layout, &ScreenCanvas::FitAll)
        .AddSystem(Phase::Layout, &Widget::AnimateAll)
        .AddSystem(Phase::Layout, &Widget::FlushLayout)
        .AddSystem(Phase::Layout, &WorldLabel::ArrangeAll)
        .AddContentFolder("text", &TextSprites::Check);
}

}  // namespace zarv
