/*
 * Declares the one call that registers the linear quest components.
 */
#pragma once

namespace zarv {

class Registry;

void RegisterLinearQuests(Registry& registry);

}  // namespace zarv
