/*
 * Adds the framework's scene and screen components to the registry that the caller passes in.
 */
#include "game/framework/components.h"

#include "engine/scene/registry.h"
#include "game/framework/project_properties.h"
#include "game/framework/scene/child_arrangers.h"
#include "game/framework/scene/offset_tracker.h"
#include "game/framework/scene/z_resetter.h"
#include "game/framework/screen/canvas_raycast_updater.h"
#include "game/framework/screen/fade_out_screen_text.h"
#include "game/framework/screen/game_finish_collection_updater.h"
#include "game/framework/screen/layout_sizers.h"
#include "game/framework/screen/progress_updater.h"
#include "game/framework/screen/simple_slider.h"
#include "game/framework/screen/ui_text_updater.h"

namespace zarv {

// Each Add names its components as template arguments, so a new component needs both its header
// included above and its type listed in one of these calls. The groups differ only in how the
// types are listed; all go to the same registry.
void RegisterFramework(Registry& registry) {
    registry.Add<ProjectPropertySelector>();
    registry.Add<MakeChildrenGoFurther, OffsetTracker, RandomChildSelector, ZResetter>();
    registry.Add<CanvasRaycastUpdater, FadeOutScreenText, GridContentSizer, SimpleSlider, VerticalLayoutSizer>();
    registry.Add<GameFinishCollectionUpdater, ProgressUpdater, UITextUpdater>();
}

}  // namespace zarv
