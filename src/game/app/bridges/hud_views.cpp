/*
 * Passes requests to show or hide a view on to the installed view system. One made before Install
 * is lost, not repeated once a system is there.
 */
#include "game/app/bridges/hud_views.h"

#include "engine/core/static.h"

namespace zarv {
namespace {

Static<Ref<IViewSystem>> installed;

}  // namespace

void HudViews::Install(Ref<IViewSystem> views) {
    *installed = views;
}

void HudViews::ShowLevelUpView() {
    if (IViewSystem* views = installed->Get()) views->ShowLevelUpView();
}

void HudViews::ShowUpgradeButtonView() {
    if (IViewSystem* views = installed->Get()) views->ShowUpgradeButtonView();
}

void HudViews::HideUpgradeButtonView() {
    if (IViewSystem* views = installed->Get()) views->HideUpgradeButtonView();
}

}  // namespace zarv
