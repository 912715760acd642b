"""The intruder's two models and their state machines."""

from cast.intruder import arms
from cast.intruder.clips import clips as CLIPS
from cast.intruder.figure import make_intruder as dressed
from cast.rig.animator import states, write_animator
from cast.rig.gltf import export_figure


def build():
    export_figure(dressed(), CLIPS.values(), "cast/intruder")
    write_animator("intruder", "intruder", f"""
# State is AnimController's AnimState up to 6; the rest are for screens that show the child.
model: cast/intruder
parameters: {{State: Int, BoxCollected: Bool}}
layers:
  - select:
      by: State
      states: [Idle, Walk, Run, Crouch, Throw, Caught, Carry, Win, Fail, Jump]
    states:{states(CLIPS.values())}

  - mask: [LeftShoulder, RightShoulder]
    states: {{Free: still}}
    transitions:
      - {{to: Carry, when: BoxCollected}}
      - {{to: Free, when: not BoxCollected}}
""")


def build_arms():
    export_figure(arms.make_arms(), arms.clips.values(), "cast/intruder_arms")
    write_animator("intruder_arms", "intruder", """
# PlayerModelController takes the footsteps.
model: cast/intruder_arms
parameters: {FORWARD: Float, TURN: Float, SINGLE_HAND: Bool, DOUBLE_HAND: Bool, JUMP: Bool, CROUCH: Bool, ONGROUND: Bool,
  THROW_SH: Trigger, THROW_DH: Trigger, FILLENERGY: Trigger}
layers:
  - name: Moving
    states:
      Idle: {}
      Stepping:
        blend: FORWARD
        clips: {0.5: Walk, 1: Run}
        events: {10%: FootStepsSound, 60%: FootStepsSound}
      # At half the pace of a walk, his steps come half as often.
      Sneaking:
        clip: Walk
        speed: 0.5
        events: {10%: FootStepsSound, 60%: FootStepsSound}
    transitions:
      - {from: [Idle, Stepping], to: Jump, when: [JUMP, not ONGROUND]}
      - {from: Jump, to: Idle, when: ONGROUND}
      - {from: [Idle, Stepping], to: Sneaking, when: [FORWARD > 0.1, CROUCH]}
      - {from: [Idle, Sneaking], to: Stepping, when: [FORWARD > 0.1, not CROUCH]}
      - {from: [Stepping, Sneaking], to: Idle, when: FORWARD < 0.1}

  - name: Holding
    fade: 0.15
    mask: [LeftShoulder, RightShoulder]
    states:
      Empty: still
      ThrowOne: {next: Empty, fade: 0.04}
      ThrowTwo: {next: Empty, fade: 0.04}
    transitions:
      - {to: ThrowTwo, when: [THROW_DH, THROW_SH]}
      - {to: ThrowOne, when: THROW_SH}
      - {from: [Empty, HoldOne], to: HoldTwo, when: DOUBLE_HAND}
      - {from: [Empty, HoldTwo], to: HoldOne, when: [SINGLE_HAND, not DOUBLE_HAND]}
      - {from: [HoldOne, HoldTwo], to: Empty, when: [not SINGLE_HAND, not DOUBLE_HAND]}
""")
