/*
 * Holds both repositories in statics so that callers need no instance, which means that Construct
 * must have run before the other methods dereference them.
 */
#include "game/mainquest/chutulu/chutulu_quest_manager.h"

namespace zarv {

void ChutuluQuestManager::Construct(RDataCthulhu& dataCthulhu, RDataCthulhuStatue& dataCthulhuStatue) {
    *_dataCthulhu = dataCthulhu;
    *_dataCthulhuStatue = dataCthulhuStatue;
}

CthulhuData ChutuluQuestManager::GetChutuluData() {
    return (*_dataCthulhu)->GetData();
}

void ChutuluQuestManager::SetChutuluData(CthulhuData data) {
    (*_dataCthulhu)->SetData(data);
}

bool ChutuluQuestManager::IsRised() {
    return !(*_dataCthulhuStatue)->DidChutuluStatueRised();
}

}  // namespace zarv
