"""What the fault tests share. Each is run as `NAME_test.py BUILD_FOLDER [--long]`; see docs/faults.md."""

import argparse
import contextlib
import os
import sqlite3
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
PLAYTHROUGHS = ROOT / "tests/playthroughs"
AT_THE_MENU = f"include {PLAYTHROUGHS}/menu/_at_the_menu.play\n"


def options(**numbers):
    """The command line. Each keyword is one more option, with its default in the short run and in the long one."""
    parser = argparse.ArgumentParser(description=sys.modules["__main__"].__doc__)
    parser.add_argument("build", type=lambda folder: Path(folder).resolve())
    parser.add_argument("--long", action="store_true")
    parser.add_argument("--jobs", type=int, default=2)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--only", default="", help="runs only the cases whose name holds this")
    for name in numbers:
        parser.add_argument(f"--{name}", type=int)
    given = parser.parse_args()
    for name, defaults in numbers.items():
        if getattr(given, name) is None:
            setattr(given, name, defaults[given.long])
    return given


@contextlib.contextmanager
def scratch():
    with tempfile.TemporaryDirectory(prefix="frightmark-faults.") as folder:
        yield Path(folder)


def run(command, script="", env=None, **how):
    return subprocess.run([str(word) for word in command], input=script, capture_output=True, text=True,
                          errors="replace", env={**os.environ, **(env or {})}, timeout=1800, **how)


def play(build, script, *arguments, through=(), **how):
    return run([*through, build / "playtest", *arguments, "-"], script, **how)


def must_play(build, script, *arguments, **how):
    """The log of a script that has to run through."""
    result = play(build, script, *arguments, **how)
    assert result.returncode == 0, f"exit {result.returncode}\n{result.stderr[-5000:]}"
    return result.stdout


def read_profile(folder):
    with contextlib.closing(sqlite3.connect(folder / "profile.db")) as database:
        database.text_factory = lambda text: text.decode(errors="replace")
        assert database.execute("PRAGMA integrity_check").fetchall() == [("ok",)], "the profile is damaged"
        return dict(database.execute("SELECT key, value FROM settings"))


def write_profile(folder, values):
    """Past the game, so that it can hold what the game never would write."""
    with contextlib.closing(sqlite3.connect(folder / "profile.db")) as database, database:
        database.execute("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value)")
        database.executemany("INSERT OR REPLACE INTO settings VALUES (?, ?)", values.items())


def check_all(given, cases):
    """Runs the named cases side by side, and reports those that raise. True when none did."""

    def passes(name):
        try:
            cases[name]()
            if given.long:  # the long forms take hours; this shows how far they are
                print(f"ok {name}", flush=True)
            return True
        except (AssertionError, sqlite3.Error, subprocess.TimeoutExpired) as failure:
            print(f"FAILED {name}: {failure}\n", flush=True)
            return False

    with ThreadPoolExecutor(given.jobs) as pool:
        results = list(pool.map(passes, [name for name in cases if given.only in name]))
    print(f"{sum(results)} of {len(results)} cases passed")
    return bool(results) and all(results)
