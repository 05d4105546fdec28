#pragma once

namespace zarv {

class Registry;

/// The daily and weekly tasks, their milestone track, the play days and the mailbox.
void RegisterTasks(Registry& registry);

}  // namespace zarv
