/*
 * Declares the single call that registers animation components and their content.
 */
#pragma once

namespace zarv {

class Registry;

void RegisterAnimation(Registry& registry);

}  // namespace zarv
