/*
 * Passes the fire zone's saved state to and from two repositories through static references, so
 * callers need no manager instance. Construct sets both references for every caller and has to run
 * before the other calls; only GetConverterData tests its reference first.
 */
#include "game/mainquest/firezone/fire_zone_quest_manager.h"

namespace zarv {

void FireZoneQuestManager::Construct(RDataConverter& dataConverter, RDataSeismograph& dataSeismograph) {
    *_dataConverter = dataConverter;
    *_dataSeismograph = dataSeismograph;
}

SeismographData FireZoneQuestManager::GetSeismographData() {
    return (*_dataSeismograph)->GetData();
}

void FireZoneQuestManager::SetSeismographData(SeismographData data) {
    (*_dataSeismograph)->SetData(data);
}

SeismographPortalData FireZoneQuestManager::GetSeismographPortalData() {
    return (*_dataSeismograph)->GetPortalData();
}

void FireZoneQuestManager::SetSeismographPortalData(SeismographPortalData data) {
    (*_dataSeismograph)->SetPortalData(data);
}

std::shared_ptr<ConverterData> FireZoneQuestManager::GetConverterData(ConverterType type) {
    // Lets a site ask for its converter during scene building and take null as not ready yet.
    if (!*_dataConverter) return nullptr;
    return (*_dataConverter)->GetData(type);
}

void FireZoneQuestManager::SetConverterData(ConverterType type, std::shared_ptr<ConverterData> data) {
    (*_dataConverter)->SetData(type, std::move(data));
}

}  // namespace zarv
