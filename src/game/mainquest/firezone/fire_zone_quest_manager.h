#pragma once

#include <memory>

#include "engine/core/static.h"
#include "game/framework/r_behaviour.h"
#include "game/persistence/repositories/r_data_converter.h"
#include "game/persistence/repositories/r_data_seismograph.h"
#include "game/vocabulary/main_quest_sites.h"

namespace zarv {

/// Where the seismograph, its portal and the converters read and write what they save. Each read is a fresh copy,
/// which changes nothing until it is written back. The container builds it before the sites that use it.
class FireZoneQuestManager : public RBehaviour {
public:
    void Construct(RDataConverter& dataConverter, RDataSeismograph& dataSeismograph);

    static SeismographData GetSeismographData();
    static void SetSeismographData(SeismographData data);
    static SeismographPortalData GetSeismographPortalData();
    static void SetSeismographPortalData(SeismographPortalData data);
    /// Null before the container has built the scene; after that, a converter without a record gets a fresh one.
    static std::shared_ptr<ConverterData> GetConverterData(ConverterType type);
    static void SetConverterData(ConverterType type, std::shared_ptr<ConverterData> data);

private:
    static inline Static<Ref<RDataConverter>> _dataConverter;
    static inline Static<Ref<RDataSeismograph>> _dataSeismograph;
};

}  // namespace zarv
