#pragma once

#include "platform/base/named_enum.h"
#include "platform/content/asset_name.h"

namespace fm {

template <class T>
class Type;

/// From `Egg` on, the props of the teaser.
NAMED_ENUM(RewardItemNames, Coin, Stungun, Egg, Cake, BurgerBomb, ElectricShock, Cockroaches, IceBucket, Rat,
           RevolvingChair, Dance, GiftBoxWithPunch, HoneyBeeHive, FacePaint, SlingShot);

/// A daily gift, or a prize of the fortune wheel.
struct RewardItem {
  static void Describe(Type<RewardItem>& type);

  RewardItemNames name = RewardItemNames::Coin;
  int rewardQuantity = 0;
  Picture rewardThumbnail;
};

}  // namespace fm
