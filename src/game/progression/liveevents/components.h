#pragma once

namespace zarv {

class Registry;

/// The live events: the schedule, their screens and ranking, and their place in the sea.
void RegisterLiveEvents(Registry& registry);

}  // namespace zarv
