/*
 * Declares the single call that registers the whole main quest.
 */
#pragma once

namespace zarv {

class Registry;

void RegisterMainQuest(Registry& registry);

}  // namespace zarv
