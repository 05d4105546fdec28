#pragma once

namespace zarv {

class Registry;

/// The reminders shown while the game is closed.
void RegisterNotifications(Registry& registry);

}  // namespace zarv
