/*
 * Gives static access to configuration assets that are loaded into an instance. Describe exposes
 * the instance's own set, Construct copies that set into shared storage, and the getters read only
 * the shared copy.
 */
#pragma once

#include "engine/core/static.h"
#include "game/framework/r_behaviour.h"

namespace zarv {

// Declared without their contents, so including this header stays cheap; code that reads a
// configuration's members includes its definition itself.
struct CurrencyManagerConfigs;
struct DropCollection;
struct ExperienceManagerConfigs;
struct GeneralUpgradeCollections;
struct StatCollection;
struct TextManagerConfigs;
struct VFXManagerConfigs;

/// Publishes the economy's shared configuration. It is injected before every manager that reads it; until then each
/// getter throws. Features above the economy hold their assets themselves.
class ConfigsContainer : public RBehaviour {
public:
    // The return type needs `zarv::` because inside the class the plain name means the getter.
    static zarv::CurrencyManagerConfigs& CurrencyManagerConfigs() { return *published->currencyManagerConfigs; }
    static zarv::DropCollection& DropCollection() { return *published->dropCollection; }
    static zarv::VFXManagerConfigs& VFXManagerConfigs() { return *published->vfxManagerConfigs; }
    static zarv::GeneralUpgradeCollections& GeneralUpgradeCollections() {
        return *published->generalUpgradeCollections;
    }
    static zarv::ExperienceManagerConfigs& ExperienceManagerConfigs() { return *published->experienceManagerConfigs; }
    static zarv::TextManagerConfigs& TextManagerConfigs() { return *published->textManagerConfigs; }
    static zarv::StatCollection& StatCollection() { return *published->statCollection; }

    void Describe(Fields& fields) override;
    // Copies the whole set at once, so when several containers are constructed the last one
    // decides what the getters return.
    void Construct() { *published = configured; }

private:
    struct Assets {
        Asset<zarv::CurrencyManagerConfigs> currencyManagerConfigs;
        Asset<zarv::DropCollection> dropCollection;
        Asset<zarv::VFXManagerConfigs> vfxManagerConfigs;
        Asset<zarv::GeneralUpgradeCollections> generalUpgradeCollections;
        Asset<zarv::ExperienceManagerConfigs> experienceManagerConfigs;
        Asset<zarv::TextManagerConfigs> textManagerConfigs;
        Asset<zarv::StatCollection> statCollection;
    };

    static inline Static<Assets> published;

    Assets configured;
};

}  // namespace zarv
