#pragma once

#include <string_view>

#include "core/state/constant.h"
#include "platform/base/named_enum.h"

namespace fm {

/// The values of her animator's parameter "State". Each clip puts it back to `None` as it begins.
NAMED_ENUM(TeaserModeAnimations, None, IDLE, SlapFromLeft, SlapFromRight, PunchOnFace, PunchOnBelly, LeftFootLowHit,
           LeftFootHighHit, RightFootLowHit, RightFootHighHit, ChalkOnFace, ChalkOnBody, PaperOnFace, PaperOnBody,
           EggOnFace, EggOnBody, CakeOnFace, CakeOnBody, BombReaction, DefibrillatorReaction, CockroachReaction, Fall,
           YourTimeIsOver, SeeingNails, Yawn, IceBucketReaction, Dance1, Dance2, Dance3, RatReaction, FacePaintReaction,
           GiftBoxRection, HoneyBeeReaction, SlingShotReactionOnFace, RevolvingChairReaction, SlingShotReactionOnBody,
           Knock);

/// What she is hit with: from 0, a place in her two lists of reactions to props.
enum class PropIndex {
  Hand = -1,
  Chalk,
  Paper,
  Egg,
  Cake,
  Bomb,
  Defibrillator,
  Cockroaches,
  IceBucket,
  Dance1,
  Dance2,
  Dance3,
  Rats,
  FacePaint,
  PunchBox,
  BeeHive,
  SlingShot,
  RevolvingChair,
  Count
};

enum class BodyPart { None, Face, Body, LeftLeg, RightLeg };

/// The part that a collider with this tag stands for.
constexpr BodyPart BodyPartOf(std::string_view tag) {
  if (tag == Constant::TAG::FACE) return BodyPart::Face;
  if (tag == Constant::TAG::BODY) return BodyPart::Body;
  if (tag == Constant::TAG::LEFTLEG) return BodyPart::LeftLeg;
  return tag == Constant::TAG::RIGHTLEG ? BodyPart::RightLeg : BodyPart::None;
}

constexpr bool IsLeg(BodyPart part) { return part == BodyPart::LeftLeg || part == BodyPart::RightLeg; }

}  // namespace fm
