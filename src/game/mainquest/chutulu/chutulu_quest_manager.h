#pragma once

#include "engine/core/static.h"
#include "game/framework/r_behaviour.h"
#include "game/persistence/repositories/r_data_cthulhu.h"
#include "game/persistence/repositories/r_data_cthulhu_statue.h"

namespace zarv {

/// Where the Chutulu statue's site reads and writes its state.
class ChutuluQuestManager : public RBehaviour {
public:
    void Construct(RDataCthulhu& dataCthulhu, RDataCthulhuStatue& dataCthulhuStatue);

    static CthulhuData GetChutuluData();
    static void SetChutuluData(CthulhuData data);
    /// Mind the name: true while the statue has NOT risen yet. The arrows keep quiet in the Deep Sea while it is.
    static bool IsRised();

private:
    static inline Static<Ref<RDataCthulhu>> _dataCthulhu;
    static inline Static<Ref<RDataCthulhuStatue>> _dataCthulhuStatue;
};

}  // namespace zarv
