/*
 * Lists the rocket's described fields; the counts and the saved flag are left out, because
 * RocketController::GetData works them out anew.
 */
#include "game/mainquest/rocket/rocket_local_data.h"

#include "game/buildings/frame/base_interaction.h"
#include "game/mainquest/rocket/rocket_graphic.h"
#include "game/mainquest/rocket/rocket_hud.h"

namespace zarv {

void RocketConfigs::Describe(Fields& fields) {
    fields("neededCurrencies", neededCurrencies)("title", title);
    fields("description", description)("completedDescription", completedDescription);
}

void RocketLocalData::Describe(Fields& fields) {
    // OnCompleted is left out too, being a reference bound when the struct is built.
    fields("configs", configs)("hud", hud)("camera", camera)("graphic", graphic)("interaction", interaction);
}

}  // namespace zarv
