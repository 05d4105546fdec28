/*
 * Offers the one call that registers the indicator components.
 */
#pragma once

namespace zarv {

class Registry;

void RegisterIndicators(Registry& registry);

}  // namespace zarv
