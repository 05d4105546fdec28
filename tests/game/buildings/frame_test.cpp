/*
 * Checks a building site spawned from inline JSON: which mark it displays, how wide its ring is,
 * and how showing or hiding it drives the world button and the panel tied to it. The tests act on
 * the components directly and read the outcome back from the scene objects.
 */
#include "game/buildings/frame/base_graphic.h"
#include "game/buildings/frame/base_interaction.h"
#include "game/buildings/frame/interactable_canvas.h"
#include "support/engine_test.h"

namespace zarv {
namespace {

using Site = EngineTest;

std::string ShownMarks(const Object& site) {
    std::string names;
    // The names of all active marks are joined, so a comparison with one name also fails when a
    // second mark stays active.
    for (const Transform* mark : site.GetTransform().FindChild("Marks")->Children()) {
        if (mark->GetObject().ActiveSelf()) names += mark->GetObject().Name();
    }
    return names;
}

TEST_F(Site, ShowsOneMarkAtMostAndARingAsWideAsItsReach) {
    Object& site = Spawn(R"({"extends": "buildings/site", "with": {"radius": 8}})");
    Frames();
    EXPECT_FLOAT_EQ(site.Require<BaseInteraction>().detectorIndicator->GetTransform().LocalScale().x, 2.5f);

    auto& graphic = site.Require<BaseGraphic>();
    for (const MarkType mark : {MarkType::WhiteQuestion, MarkType::YellowExclamation, MarkType::YellowQuestion}) {
        graphic.SetMark(mark);
        EXPECT_EQ(ShownMarks(site), EnumName(mark));
    }
    // YellowQuestion is still active from the loop's last pass, so a refused value must clear the
    // old mark as well as throw.
    EXPECT_THROW(graphic.SetMark(static_cast<MarkType>(5)), OutOfRangeError);
    EXPECT_EQ(ShownMarks(site), "");
}

TEST_F(Site, ItsGenericButtonFollowsItOpensThePanelAndMayBeDestroyed) {
    Object& object = Spawn(R"({"extends": "buildings/site", "components": {"InteractableBase": {}}, "children": [
        {"extends": "buildings/site_button", "name": "World", "components": {"InteractableCanvasWorld":
            {"interactableBase": "..", "view": ".", "spaceShowButton": "Button", "space": "../Space"}}},
        {"extends": "ui/modal", "name": "Space",
         "components": {"InteractableCanvasSpace": {"view": ".", "exitButton": "@Close"}}}]})");
    auto& site = object.Require<InteractableBase>();
    Transform& world = *object.GetTransform().FindChild("World");
    Transform& space = *object.GetTransform().FindChild("Space");

    site.Show();
    EXPECT_TRUE(world.Require<UiView>().IsShown());
    world.FindInChildren<Button>()->OnClick.Invoke();
    EXPECT_TRUE(space.Require<UiView>().IsShown());
    space.FindInChildren<Button>()->OnClick.Invoke();
    EXPECT_FALSE(space.Require<UiView>().IsShown());
    site.Hide();
    EXPECT_FALSE(world.Require<UiView>().IsShown());

    // The site outlives its button here. Both events must end up empty, or the next Show or Hide
    // would call a listener whose canvas is gone.
    Destroy(world.GetObject());
    Frames();
    EXPECT_TRUE(site.OnShow.Empty() && site.OnHide.Empty());
}

}  // namespace
}  // namespace zarv
