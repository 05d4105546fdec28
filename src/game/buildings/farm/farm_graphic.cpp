/*
 * Switches the farm's objects on and off to match its state.
 */
#include "game/buildings/farm/farm_graphic.h"

namespace zarv {

void FarmGraphic::Describe(Fields& fields) {
    BaseGraphic::Describe(fields);
    fields("body", body)("uiBody", uiBody)("extensions", extensions);
}

void FarmGraphic::SetBody(bool isBuilt) {
    body->SetActive(isBuilt);
    uiBody->SetActive(isBuilt);
}

// Level 0 shows no extension, level 2 shows the first two, and a level beyond the list shows them
// all.
void FarmGraphic::ShowLevel(int level) {
    for (int index = 0; index < std::ssize(extensions); ++index) extensions[index]->SetActive(index < level);
}

}  // namespace zarv
