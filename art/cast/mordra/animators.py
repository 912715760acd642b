"""Mordra's state machines."""

from cast.rig.animator import flow_list, states, write_animator

# In the order of Enemy_States and Enemy_Face_States.
STATES = """Idle Walk Run Work Attack Sit LookAround HandStuckInMouseTrap Yawn BowlPrankDetected BowlPankSuccessful
TvBreakReaction GrabItemGroundSingleHand GrabItemGroundBothHands GrabItemStandingSingleHand GrabItemStandingBothHands
GrabItemSitSingleHand GrabItemSitBothHands PlaceItemOnGroundSingleHand PlaceItemOnGroundBothHands
PlaceItemStandingSingleHand PlaceItemStandingBothHands PlaceItemSitSingleHand PlaceItemSitBothHands SitOnPinReaction Yelling
SitForBlownCandle DetectPrankStanding EatCakeStanding WatchPortrait SeeingNails LookIntoMirror ReactionOnSpiderAttack
SitAndReadBook GangamDance SnakeDance HeadSpinDance HappyToWatchTV SadToWatchTV FootStepInAnimalTrap EatWhileStanding
Excercise OilSlip MakeUp SitAndShievering SitAndSleep BrushHair SetHair FallFromPoolChair RelaxOnPoolChair
TurnOnTvForceFully FixTV SitDrinkTeaAndPlaceCup SitGrabCupAndDrinkTea Dusting CakeHitOnFaceReaction CakeHitOnBodyReaction
ItemHitInBelly""".split()
FACES = "IdleFace AngryFace HappyFace ScaredFace ShockedFace PainFace LowHitOnFace".split()
MATCH_STATES = "Idle Walk Run Crouch Attack TvBreakReaction Carry".split()  # AnimController's AnimState.


def write_animators(clips):
    write_animator("mordra", "mordra", f"""
# AnimationEvents, SituationSounds and Footsteps take the events.
model: cast/mordra
parameters: {{State: Int, FaceState: Int, CupInHand: Bool, Angry: Trigger, Pain: Trigger, Fear: Trigger, Shock: Trigger}}
layers:
  - name: MainLayer
    select:
      by: State
      states: {flow_list(STATES)}
    states:{states(clips[name] for name in STATES)}

  - name: OneArmLayer
    weight: 0
    mask: [RightShoulder]
    states: {{Carry: {{}}, HoldCup: {{clip: SitDrinkTeaAndPlaceCup, speed: 0}}}}
    transitions:
      - {{from: Carry, to: HoldCup, when: CupInHand}}
      - {{from: HoldCup, to: Carry, when: not CupInHand}}

  - name: TwoArmLayer
    weight: 0
    mask: [LeftShoulder, RightShoulder]
    start: Carry

  - name: FaceLayer
    weight: 0
    fade: 0.15
    mask: [morphs, LeftGaze, RightGaze]
    select:
      by: FaceState
      states: {flow_list(FACES)}

  - name: PassingFaces
    fade: 0.15
    mask: [morphs, LeftGaze, RightGaze]
    states:
      Calm: still
      AngryFace: {{next: Calm}}
      PainFace: {{next: Calm}}
      ScaredFace: {{next: Calm}}
      ShockedFace: {{next: Calm}}
    transitions:
      - {{to: AngryFace, when: Angry}}
      - {{to: PainFace, when: Pain}}
      - {{to: ScaredFace, when: Fear}}
      - {{to: ShockedFace, when: Shock}}

  - {{name: Effects, start: Effects}}
""")
    write_animator("mordra_match", "mordra", f"""
# For an avatar. It raises no events.
model: cast/mordra
parameters: {{State: Int, BoxCollected: Bool}}
layers:
  - select:
      by: State
      states: {flow_list(MATCH_STATES)}
    states:{states((clips[name] for name in MATCH_STATES), events=False)}
""")
