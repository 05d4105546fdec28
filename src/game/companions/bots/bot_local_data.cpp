/*
 * Lists the bot fields that can be set in the template; the rest, such as the target and the
 * state, are set in code.
 */
#include "game/companions/bots/bot_local_data.h"

#include "game/companions/bots/bot_agent.h"
#include "game/companions/bots/bot_ui.h"
#include "game/companions/bots/capacity_system.h"

namespace zarv {

void BotLocalData::Describe(Fields& fields) {
    fields("botConfig", botConfig)("skin_v1", skin_v1)("skin_v2", skin_v2)("agentSpeed", agentSpeed);
    fields("catchRadius", catchRadius)("showComponents", showComponents)("botUI", botUI)("botAgent", botAgent);
    fields("sellCapacity", sellCapacity);
}

}  // namespace zarv
