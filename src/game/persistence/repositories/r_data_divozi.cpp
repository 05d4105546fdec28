/*
 * Reads and sets one flag in the main quest model.
 */
#include "game/persistence/repositories/r_data_divozi.h"

#include "game/persistence/storage/r_storage.h"

namespace zarv::inline GAME::inline DAL {
namespace {

MainQuestDataModel& Model() {
    return *RStorage::Instance().MainQuestDataModel;
}

}  // namespace

bool RDataDivozi::DidDivoziVisited() {
    return Model().IsDivoziVisited;
}

void RDataDivozi::SetDivoziVisited() {
    Model().IsDivoziVisited = true;
    // Raised after the flag is stored, so listeners reading it back see true; a repeated call
    // raises it again.
    OnDivoziVisited.Invoke();
}

}  // namespace zarv::inline GAME::inline DAL
