"""Every stored key gets wrong types, absurd numbers and broken JSON. The game must start and play."""

import functools
import random
import re
import sys

from harness import ROOT, check_all, must_play, options, scratch, write_profile

given = options(mixes=(2, 150))
WRONG = [2**31 - 1, -2**31, -1, 0, 99, 2**62, 3e38, -3e38, 1e300, "", "text", b"\xff\x00", None,
         "9999-12-31 23:59:59", "0001-01-01 00:00:00", '[{"doorIndex":1,"Name":"Eg', "[" * 5000, "{}", "[null,[],1.5]"]
# These parse, and have the right shape.
for number in [2**31 - 1, -2**31, -1, 1e300]:
    entry = ",".join(f'"{name}":{number}' for name in
                     ["doorIndex", "doorkeyColor", "windowIndex", "index", "quantity", "price"])
    WRONG += [f'[{{"Name":"Egg","isPlaceTrap":true,{entry}}},{number}]', f'{{"BEAR_TRAP":{number},"GONG":{number}}}',
              f'[{{"Name":"Egg","index":0,"quantity":{number},"price":{number}}}]']
# What gets a player in without a tutorial or a fee, for the keys that a case leaves alone.
SOUND = {"is_privacy_policy_shown": 1, "is_Game_Played_First_Time": 0, "ITLP0": 1, "CURRENTBALANCE": 900,
         "LevelLocked1": 4, "TeaserModeFirstEntry": 0}


def names_in(file, pattern):
    return re.findall(pattern, (ROOT / "src" / file).read_text())


def every_key():
    accessors = "core/state/preference_manager.cpp"
    keys = names_in(accessors, r'"(\w{3,})"')
    keys += [f"{word}{number}" for word in names_in(accessors, r'Numbered\("(\w+)"') for number in range(14)]
    keys += [f"{item}:itemCount" for item in names_in("interaction/items/item_name.h", r"\b[A-Z][A-Z_0-9]+\b(?!\()")]
    keys += names_in("core/tutorials/tutorial_type.h", r"\b[A-Z][A-Z_]+\b(?!\()")
    keys += ["1Level1coins", "FirstTimeGiftPopUpShown", "PendingReminders", "SofaStarC"]
    keys += names_in("front_end/ads/ads_handler.cpp", r'Key = "(\w+)"')
    keys += names_in("teaser/props/revolving_chair_action.cpp", r'kHintShown = "(\w+)"')
    return sorted(set(keys))


def plays(values, seed):
    for journey in ["start\nroam 60 here\n", "start\nenter 1 1\nroam 30 here\n",
                    "trial GamePlayTeaserMode\nroam 40 here\n"]:
        with scratch() as profile:
            write_profile(profile, values)
            must_play(given.build, journey, "--profile", profile, "--seed", seed, "--fps", 30)


keys = every_key()
cases = {}
for seed, value in enumerate(WRONG):
    if given.long or seed in [0, 1, 10, 15, 19]:
        cases[f"every key {value!r:.60}"] = functools.partial(plays, dict.fromkeys(keys, value), seed)
for seed in range(given.seed, given.seed + given.mixes):
    chance = random.Random(seed)
    spoilt = {key: chance.choice(chance.choice([WRONG, WRONG[:5]])) for key in keys if chance.random() < 0.5}
    cases[f"mix #{seed}"] = functools.partial(plays, SOUND | spoilt, seed)
passed = check_all(given, cases)
print(f"{len(keys)} keys, {len(WRONG)} wrong values")
sys.exit(not passed)
