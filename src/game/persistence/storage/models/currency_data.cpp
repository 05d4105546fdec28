/*
 * Translates a currency type into the CurrencyData member that stores its amount. The result is a
 * pointer to member, so it names a slot and needs a CurrencyData object before anything can be
 * read or written. No state is kept, and the same type gives the same answer on every call.
 */
#include "game/persistence/storage/models/currency_data.h"

namespace zarv::inline GAME::inline DAL {

// Example: for c_pearl the result is &CurrencyData::Pearl, and `data.*field += 5` turns a Pearl of
// 10 into 15. Applying a null result is undefined behaviour, so the check has to come before the
// first use.
double CurrencyData::* CurrencyMapping(CurrencyType type) {
    // Every member of CurrencyData has exactly one case. Two types that returned the same member
    // would spend from and add to a single amount.
    switch (type) {
        case CurrencyType::c_fishbone: return &CurrencyData::Fishbone;
        case CurrencyType::c_deep_bone: return &CurrencyData::DeepBone;
        case CurrencyType::c_pearl: return &CurrencyData::Pearl;
        case CurrencyType::c_shell_blue: return &CurrencyData::ShellBlue;
        case CurrencyType::c_shell_green: return &CurrencyData::ShellGreen;
        case CurrencyType::c_shell_purple: return &CurrencyData::ShellPurple;
        case CurrencyType::c_bottle_purple: return &CurrencyData::BottlePurple;
        case CurrencyType::c_bottle_turquoise: return &CurrencyData::BottleTurquoise;
        case CurrencyType::c_bottle_white: return &CurrencyData::BottleWhite;
        case CurrencyType::c_bottle_red: return &CurrencyData::BottleRed;
        case CurrencyType::c_fusioncell: return &CurrencyData::Fusion;
        // The converted total has a member of its own, so spending the current amount leaves the
        // total as it is.
        case CurrencyType::c_fusioncell_totalConverted: return &CurrencyData::FusionTc;
        case CurrencyType::c_icecrsytal: return &CurrencyData::IceCrystal;
        case CurrencyType::c_icecrsytal_totalConverted: return &CurrencyData::IceCrystalTc;
        case CurrencyType::c_electriccell: return &CurrencyData::ElectricCell;
        case CurrencyType::c_electriccell_totalConverted: return &CurrencyData::ElectricCellTc;
        case CurrencyType::c_esnc_green: return &CurrencyData::EsncGreen;
        case CurrencyType::c_esnc_red: return &CurrencyData::EsncRed;
        case CurrencyType::c_esnc_purple: return &CurrencyData::EsncPurple;
        case CurrencyType::c_sharktooth: return &CurrencyData::SharkTooth;
        case CurrencyType::c_bomb: return &CurrencyData::Bomb;
        case CurrencyType::c_gorvanth_eye: return &CurrencyData::GorvanthEye;
        case CurrencyType::key_fishbone: return &CurrencyData::KeyFishbone;
        // The infinite variant is stored apart from the plain key, so granting one does not change
        // the count of the other.
        case CurrencyType::key_fishbone_infinite: return &CurrencyData::KeyFishboneInf;
        case CurrencyType::key_shell_blue: return &CurrencyData::KeyShellBlue;
        case CurrencyType::key_shell_blue_infinite: return &CurrencyData::KeyShellBlueInf;
        case CurrencyType::key_bottle: return &CurrencyData::KeyBottle;
        case CurrencyType::key_bottle_infinite: return &CurrencyData::KeyBottleInf;
        case CurrencyType::e_atlantis_spear: return &CurrencyData::AtlantisSpear;
        case CurrencyType::e_summer_unicorn: return &CurrencyData::SummerUnicorn;
        case CurrencyType::e_dirty_barrel: return &CurrencyData::DirtyBarrel;
        case CurrencyType::e_furiosea_glasses: return &CurrencyData::Furiosea;
        case CurrencyType::e_hero_panties: return &CurrencyData::HeroPanties;
        case CurrencyType::e_pirates_hook: return &CurrencyData::PirateHook;
        case CurrencyType::e_halloween_candycorn: return &CurrencyData::HalloweenCandycorn;
        case CurrencyType::e_christmas_present: return &CurrencyData::ChristmasPresent;
        case CurrencyType::c_energy: return &CurrencyData::Energy;
        case CurrencyType::key_deepbone: return &CurrencyData::KeyDeepbone;
        case CurrencyType::key_deepbone_infinite: return &CurrencyData::KeyDeepboneInf;
        case CurrencyType::key_bomb: return &CurrencyData::KeyBomb;
        case CurrencyType::key_bomb_infinite: return &CurrencyData::KeyBombInf;
        case CurrencyType::key_esnc: return &CurrencyData::KeyEsnc;
        case CurrencyType::key_esnc_infinite: return &CurrencyData::KeyEsncInf;
        // Currencies that land here belong in the Quest list of CurrencyDataModel. Because of this
        // default, a new type without a case still compiles and is simply treated as one of those.
        default: return nullptr;
    }
}

}  // namespace zarv::inline GAME::inline DAL
