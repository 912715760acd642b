"""A full disk, a read-only disk and a damaged profile: the game plays on, says so once, and loses no old data that
can still be read."""

import functools
import os
import random
import resource
import sys

from harness import AT_THE_MENU, check_all, must_play, options, read_profile, scratch, write_profile

given = options(damages=(6, 300))
OLD = {"CURRENTBALANCE": 500, "is_privacy_policy_shown": 1, "is_Game_Played_First_Time": 0,
       **{f"Filler{number}": "x" * 100 for number in range(100)}}  # so that it has several pages
BUYS = """tap SuppliesButton
wait 0.1
tap LOCKPICK_Cell/Buy
back
"""
# The refusal comes from another thread, so the first wait is for the wall clock.
PLAYS_UNSAVED = f"""start
until text "cannot be saved" within 20000
until not text "cannot be saved" within 10
{BUYS}expect stored CURRENTBALANCE 450
wait 1
expect not text "cannot be saved"
enter 1 1
expect not text "cannot be saved"
"""


def with_room_for(size):
    """No file may grow beyond that. Python ignores the signal for it, and the game inherits that."""
    return {"preexec_fn": lambda: resource.setrlimit(resource.RLIMIT_FSIZE, (size, size)), "restore_signals": False}


def full_disk(room):
    with scratch() as profile:
        write_profile(profile, OLD)
        must_play(given.build, PLAYS_UNSAVED, "--profile", profile, **with_room_for(room))
        assert read_profile(profile) == OLD, "the old data has changed"


def read_only_disk():
    with scratch() as profile:
        write_profile(profile, OLD)
        (profile / "profile.db").chmod(0o444)
        profile.chmod(0o555)
        # Root may write anywhere, unless it gives that up.
        humbled = ["setpriv", "--bounding-set=-dac_override", "--inh-caps=-dac_override"] if os.getuid() == 0 else []
        must_play(given.build, PLAYS_UNSAVED, "--profile", profile, through=humbled)
        assert read_profile(profile) == OLD, "the old data has changed"


def damage(data, number):
    chance = random.Random(number)
    at = chance.randrange(len(data))
    page = at - at % 4096
    return [chance.randbytes(len(data)),
            data[:at],
            data[:page] + bytes(4096) + data[page + 4096:],
            data[:page] + chance.randbytes(16) + data[page + 16:],
            data[:at] + chance.randbytes(200) + data[at + 200:],
            data[:at % 100] + chance.randbytes(1) + data[at % 100 + 1:]][number % 6]


def damaged_profile(number):
    with scratch() as profile:
        write_profile(profile, OLD)
        damaged = damage((profile / "profile.db").read_bytes(), number)
        (profile / "profile.db").write_bytes(damaged)
        (profile / "profile.db.damaged").write_text("an earlier one")
        log = must_play(given.build, "start\nwait 0.5\nprint ui\n", "--profile", profile)
        aside = profile / "profile.db.damaged2"
        assert (profile / "profile.db.damaged").read_text() == "an earlier one"
        assert aside.exists() == ("saved game was damaged" in log), "the player is not told"
        if aside.exists():
            assert aside.read_bytes() == damaged, "what was set aside has changed"
            carried = read_profile(profile)
            kept = {key: carried[key] for key in OLD.keys() & carried.keys() if key != "is_privacy_policy_shown"}
            kind = number % 6
            if kind in (1, 2):  # cut short, or a page zeroed: what is left reads as it was written
                assert all(OLD[key] == value for key, value in kept.items()), "a carried value has changed"
            # A page holds some 35 of these rows; a damaged header costs none.
            assert kind not in (2, 5) or len(kept) >= len(OLD) - (1 if kind == 5 else 40), \
                f"only {len(kept)} of {len(OLD)} settings were carried into the new profile"
        else:
            assert read_profile(profile).keys() >= OLD.keys(), "the damage went unnoticed"
        must_play(given.build, f"set CURRENTBALANCE 50\n{AT_THE_MENU}{BUYS}", "--profile", profile)
        assert read_profile(profile).get("LOCKPICK:itemCount") == 1, "nothing is saved any more"


cases = {"read-only disk": read_only_disk,
         "a header that forbids writing": functools.partial(damaged_profile, 287)}
for room in [0, 6000]:
    cases[f"full disk, {room} bytes of room"] = functools.partial(full_disk, room)
for number in range(given.seed, given.seed + given.damages):
    cases[f"damaged profile #{number}"] = functools.partial(damaged_profile, number)
sys.exit(not check_all(given, cases))
