/*
 * Lists what can be bought for real money and the kinds of product a store knows. Because a
 * member's name forms the store identifier, its spelling is part of the contract with the store:
 * keyfishbone1 and keyfishbones are two different products, and renaming either would ask for
 * another identifier. The two enums are independent, as neither says which kind a given product
 * is.
 */
#pragma once

#include "engine/core/enum.h"

namespace zarv {

/// The store's products. A member's name forms its store identifier.
ZARV_ENUM(IAPNames, onetimeoffer, bundlesmall, bundlemedium, bundlelarge, pearlhandful, pearlbunch, pearlpile,
          pearlpouch, pearlbag, pearlcrate, keyfishbone1, keyfishbone2, keyfishbones, keyshellblue1, keyshellblue2,
          keyshellblues, keybottle1, keybottle2, keybottles, weekly, monthly, annually, offerdealdeepneeds,
          offerdealevolutionmadness, offerdealkillthesharks, offerdealcrazyzarvoffer, offerdealluckyoffersmall,
          offerdealluckyoffermedium, offerdealluckyofferlarge, offerdealluckyofferall, offerdealplusonecelebration,
          eventmarketatlantis1, eventmarketatlantis2, eventmarketatlantis3, eventmarketatlantis4, eventmarketpirates1,
          eventmarketpirates2, eventmarketpirates3, eventmarketpirates4, eventmarketsummer1, eventmarketsummer2,
          eventmarketsummer3, eventmarketsummer4, eventmarkethero1, eventmarkethero2, eventmarkethero3,
          eventmarkethero4, eventmarketdirtyhuman1, eventmarketdirtyhuman2, eventmarketdirtyhuman3,
          eventmarketdirtyhuman4, eventmarketfuriosea1, eventmarketfuriosea2, eventmarketfuriosea3,
          eventmarketfuriosea4, eventmarkethalloween1, eventmarkethalloween2, eventmarkethalloween3,
          eventmarkethalloween4, eventmarketchristmas1, eventmarketchristmas2, eventmarketchristmas3,
          eventmarketchristmas4, keyfishbone3, keyshellblue3, keybottle3, keydeepbone1, keydeepbone2, keydeepbone3,
          keydeepbones, keybomb1, keybomb2, keybomb3, keybombs, keyescn1, keyescn2, keyescn3, keyesncs,
          offerdealkingofthemonsters, offerdealghostcatcher, offerdealindustrialrevolution, offerdealdeepseaavenger,
          bundlesmall2, bundlemedium2, bundlelarge2, onetimeoffer2, offerdealarchenemy, offerdealgreenharvest,
          offerdealquickstart);

// The usual store kinds: a consumable can be bought again once used up, a non-consumable is bought
// once and kept, and a subscription lasts for a paid period.
ZARV_ENUM(ProductType, Consumable, NonConsumable, Subscription);

}  // namespace zarv
