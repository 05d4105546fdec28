/*
 * Keeps the amounts of the main currencies, one double member for each, and ties them to the
 * currency types. Describe passes every member by name, while CurrencyMapping picks a single
 * member at run time for code that knows only a CurrencyType. A new main currency therefore needs
 * three matching edits: the member, its line in Describe and its case in CurrencyMapping.
 */
#pragma once

#include "engine/core/fields.h"
#include "game/vocabulary/currency_type.h"

namespace zarv::inline GAME::inline DAL {

/// The amounts of the main currencies. An amount of 0 is left out of the save.
struct CurrencyData {
    // The initial 0 matters to the save as well: it is the value that gets left out, so a fresh
    // object must start there for a missing amount to mean the same when it is read back. A double
    // counts whole units exactly up to 2^53, about 9.0e15; above that, adding 1 may change
    // nothing.
    double Fishbone = 0;
    double DeepBone = 0;
    double Pearl = 0;
    double ShellBlue = 0;
    double ShellGreen = 0;
    double ShellPurple = 0;
    double BottlePurple = 0;
    double BottleTurquoise = 0;
    double BottleWhite = 0;
    double BottleRed = 0;
    double Fusion = 0;
    // Reached through c_fusioncell_totalConverted, whereas Fusion belongs to c_fusioncell. The
    // other Tc members pair up in the same way.
    double FusionTc = 0;
    double IceCrystal = 0;
    double IceCrystalTc = 0;
    double ElectricCell = 0;
    double ElectricCellTc = 0;
    double EsncGreen = 0;
    double EsncRed = 0;
    double EsncPurple = 0;
    double SharkTooth = 0;
    double Bomb = 0;
    double GorvanthEye = 0;
    double Energy = 0;
    double KeyFishbone = 0;
    // An amount and not a flag, because CurrencyMapping returns a pointer to a double member and a
    // bool could not be returned through it.
    double KeyFishboneInf = 0;
    double KeyShellBlue = 0;
    double KeyShellBlueInf = 0;
    double KeyBottle = 0;
    double KeyBottleInf = 0;
    double KeyDeepbone = 0;
    double KeyDeepboneInf = 0;
    double KeyBomb = 0;
    double KeyBombInf = 0;
    double KeyEsnc = 0;
    double KeyEsncInf = 0;
    double AtlantisSpear = 0;
    double SummerUnicorn = 0;
    double DirtyBarrel = 0;
    double Furiosea = 0;
    double HeroPanties = 0;
    double PirateHook = 0;
    double HalloweenCandycorn = 0;
    double ChristmasPresent = 0;

    // A member without a line here would still work in memory, but its amount would never reach
    // the save. With Fishbone at 12 and everything else at 0, Fishbone is the only entry written.
    void Describe(Fields& fields) {
        // The option applies to this one field, so each line has to repeat it; a line without it
        // would write its 0 too.
        fields("Fishbone", Fishbone, {.omitDefault = true});
        fields("DeepBone", DeepBone, {.omitDefault = true});
        fields("Pearl", Pearl, {.omitDefault = true});
        fields("ShellBlue", ShellBlue, {.omitDefault = true});
        fields("ShellGreen", ShellGreen, {.omitDefault = true});
        fields("ShellPurple", ShellPurple, {.omitDefault = true});
        fields("BottlePurple", BottlePurple, {.omitDefault = true});
        fields("BottleTurquoise", BottleTurquoise, {.omitDefault = true});
        fields("BottleWhite", BottleWhite, {.omitDefault = true});
        fields("BottleRed", BottleRed, {.omitDefault = true});
        fields("Fusion", Fusion, {.omitDefault = true});
        fields("FusionTc", FusionTc, {.omitDefault = true});
        fields("IceCrystal", IceCrystal, {.omitDefault = true});
        fields("IceCrystalTc", IceCrystalTc, {.omitDefault = true});
        fields("ElectricCell", ElectricCell, {.omitDefault = true});
        fields("ElectricCellTc", ElectricCellTc, {.omitDefault = true});
        fields("EsncGreen", EsncGreen, {.omitDefault = true});
        fields("EsncRed", EsncRed, {.omitDefault = true});
        fields("EsncPurple", EsncPurple, {.omitDefault = true});
        fields("SharkTooth", SharkTooth, {.omitDefault = true});
        fields("Bomb", Bomb, {.omitDefault = true});
        fields("GorvanthEye", GorvanthEye, {.omitDefault = true});
        fields("Energy", Energy, {.omitDefault = true});
        fields("KeyFishbone", KeyFishbone, {.omitDefault = true});
        fields("KeyFishboneInf", KeyFishboneInf, {.omitDefault = true});
        fields("KeyShellBlue", KeyShellBlue, {.omitDefault = true});
        fields("KeyShellBlueInf", KeyShellBlueInf, {.omitDefault = true});
        fields("KeyBottle", KeyBottle, {.omitDefault = true});
        fields("KeyBottleInf", KeyBottleInf, {.omitDefault = true});
        fields("KeyDeepbone", KeyDeepbone, {.omitDefault = true});
        fields("KeyDeepboneInf", KeyDeepboneInf, {.omitDefault = true});
        fields("KeyBomb", KeyBomb, {.omitDefault = true});
        fields("KeyBombInf", KeyBombInf, {.omitDefault = true});
        fields("KeyEsnc", KeyEsnc, {.omitDefault = true});
        fields("KeyEsncInf", KeyEsncInf, {.omitDefault = true});
        fields("AtlantisSpear", AtlantisSpear, {.omitDefault = true});
        fields("SummerUnicorn", SummerUnicorn, {.omitDefault = true});
        fields("DirtyBarrel", DirtyBarrel, {.omitDefault = true});
        fields("Furiosea", Furiosea, {.omitDefault = true});
        fields("HeroPanties", HeroPanties, {.omitDefault = true});
        fields("PirateHook", PirateHook, {.omitDefault = true});
        fields("HalloweenCandycorn", HalloweenCandycorn, {.omitDefault = true});
        fields("ChristmasPresent", ChristmasPresent, {.omitDefault = true});
    }
};

/// The field that holds a main currency, or null for any other currency.
double CurrencyData::* CurrencyMapping(CurrencyType type);

}  // namespace zarv::inline GAME::inline DAL
