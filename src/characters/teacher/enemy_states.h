#pragma once

#include "platform/base/named_enum.h"

namespace fm {

/// What the teacher's body does: the animator's integer "State".
NAMED_ENUM(Enemy_States, Idle, Walk, Run, Work, Attack, Sit, LookAround, HandStuckInMouseTrap, Yawn, BowlPrankDetected,
           BowlPankSuccessful, TvBreakReaction, GrabItemGroundSingleHand, GrabItemGroundBothHands,
           GrabItemStandingSingleHand, GrabItemStandingBothHands, GrabItemSitSingleHand, GrabItemSitBothHands,
           PlaceItemOnGroundSingleHand, PlaceItemOnGroundBothHands, PlaceItemStandingSingleHand,
           PlaceItemStandingBothHands, PlaceItemSitSingleHand, PlaceItemSitBothHands, SitOnPinReaction, Yelling,
           SitForBlownCandle, DetectPrankStanding, EatCakeStanding, WatchPortrait, SeeingNails, LookIntoMirror,
           ReactionOnSpiderAttack, SitAndReadBook, GangamDance, SnakeDance, HeadSpinDance, HappyToWatchTV, SadToWatchTV,
           FootStepInAnimalTrap, EatWhileStanding, Excercise, OilSlip, MakeUp, SitAndShievering, SitAndSleep, BrushHair,
           SetHair, FallFromPoolChair, RelaxOnPoolChair, TurnOnTvForceFully, FixTV, SitDrinkTeaAndPlaceCup,
           SitGrabCupAndDrinkTea, Dusting, CakeHitOnFaceReaction, CakeHitOnBodyReaction, ItemHitInBelly);

/// The animator's integer "FaceState".
NAMED_ENUM(Enemy_Face_States, IdleFace, AngryFace, HappyFace, ScaredFace, ShockedFace, PainFace, LowHitOnFace);

/// The layers of her animator, in order.
NAMED_ENUM(AnimationLayerNames, MainLayer, OneArmLayer, TwoArmLayer, FaceLayer);

/// What she can hold or wear: the places in `AnimationEvents::holdingItemsList`.
NAMED_ENUM(EnemyHoldingItems, newsPaper, mouseTrap, swellFingers, bowlWithCereals, MatchBox, MatchStick, FireCracker,
           CakePiece, OpenBook, bowlWithCereals2, pin, Dress1, Dress2, Dress, HairBrush, MakeUpBase, MakeUpStick, Spoon,
           StarsOnHead, BowlToDrop, RedCandleCake, BlueCandleCake, GreenCandleCake, CupInHand, spider, spiderOnFace,
           DustingCloth, BearTrapInFoot, BowlWithKetchup, OpenBookToDrop, TearsInEyes, Puke, SmokeFromEars,
           SnoringParticles);

}  // namespace fm
