"""The game without what it needs: a missing or damaged file, a sound card, a display; and what its terminal shows."""

import functools
import os
import random
import shutil
import subprocess
import sys
import time
from pathlib import Path

from harness import PLAYTHROUGHS, ROOT, check_all, options, play, run, scratch

given = options(scribbles=(0, 20))
# A file of each kind. The shipped program reads these on its way to the first screen,
AT_THE_START = ["assets/fonts/main.ttf", "assets/pictures/illustrations/app_icon.png", "assets/pictures/ui/panel.png",
                "assets/pictures/slices.yaml", "content/scenes/splash.yaml",
                "content/settings/addresses.yaml", "content/templates/app/toast.yaml"]
# and these have been read when level 1 is drawn.
IN_A_LEVEL = ["assets/models/house/facade.glb", "assets/models/house/facade_day.png", "assets/models/cast/mordra.glb",
              "assets/models/items/mousetrap.glb", "assets/sounds/music/menu.ogg",
              "content/animators/mordra.yaml", "content/materials/cast.yaml",
              "content/levels/episode1/level01.yaml", "content/settings/layers.yaml", "content/settings/physics.yaml"]
NOTHING_SHOWN = {"SDL_VIDEODRIVER": "offscreen", "ALSOFT_DRIVERS": "null"}
DAMAGES = {
    "missing": lambda data: None,
    "empty": lambda data: b"",
    "garbage": lambda data: random.Random(1).randbytes(len(data)),
    # Cut anywhere else, YAML and Ogg are just shorter.
    "cut short": lambda data: data[:len(data) // 2] + b"\n[" if data.isascii() else data[:min(len(data) // 2, 3000)],
}


def scribble(number, data):
    """A few wrong bytes, mostly near the beginning, where a file says how to read the rest."""
    chance = random.Random(number)
    data = bytearray(data)
    for _ in range(chance.choice([1, 3, 20])):
        at = int(len(data) * chance.random() ** 3)
        data[at] = chance.choice(b"0123456789") if data[at:at + 1].isdigit() else chance.randrange(256)
    return data


def run_with(file, damage):
    with scratch() as folder:
        for top in ["assets", "content"]:
            shutil.copytree(ROOT / top, folder / top, copy_function=os.symlink)
        (folder / file).unlink()
        if (damaged := damage((ROOT / file).read_bytes())) is not None:
            (folder / file).write_bytes(damaged)
        env = {**NOTHING_SHOWN, "FRIGHTMARK_DATA": str(folder), "XDG_DATA_HOME": str(folder),
               "XDG_STATE_HOME": str(folder)}
        if file in AT_THE_START and damage in DAMAGES.values():
            return run(["timeout", 60, given.build / "frightmark"], env=env)
        script = f"include {PLAYTHROUGHS}/core/_in_level_1.play\nshot level\n"
        return play(given.build, script, "--shots", folder, env=env)


def check_one_line(result, word):
    lines = result.stderr.splitlines()
    assert result.returncode in (1, 2) and len(lines) == 1 and word in lines[0].lower(), \
        f"exit {result.returncode}, expected one line with '{word}':\n{result.stderr[:3000]}"


def is_named(file, damage):
    # A scene or a template that is not there is missed by its name.
    check_one_line(run_with(file, damage), Path(file).stem if damage is DAMAGES["missing"] else file)


def does_not_crash(file, number):
    """Such damage may go unnoticed, or show in a file that refers to this one."""
    result = run_with(file, functools.partial(scribble, number))
    if result.returncode != 0 and "FAILED at" not in result.stderr:
        check_one_line(result, "")


SILENT = "frightmark: No sound device could be opened, so the game plays silently."
# What stands in for the sound card, the options, and what the terminal is to show: standard error, and whether
# standard output holds the debug log.
TERMINALS = {
    "no sound card": ({"ALSOFT_DRIVERS": "alsa", "ALSA_CONFIG_PATH": "/dev/null"}, [], [SILENT], False),
    "a sound device that does not open": ({"ALSOFT_DRIVERS": "wave"}, [], [SILENT], False),  # it has no file
    "the null driver, verbose": ({"ALSOFT_DRIVERS": "null"}, ["--verbose"], [], True),
}


def terminal(sound, arguments, errors, verbose):
    """The debug log goes to its file, and to the terminal only when asked; the sound libraries say nothing there."""
    with scratch() as folder:
        env = {**os.environ, **NOTHING_SHOWN, **sound, "XDG_DATA_HOME": str(folder), "XDG_STATE_HOME": str(folder)}
        log = folder / "frightmark/frightmark.log"
        with subprocess.Popen([given.build / "frightmark", *arguments], env=env, stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE, text=True) as game:
            deadline = time.monotonic() + 120
            while not (log.exists() and "event Is:: GDPRPanel:Show" in log.read_text()):
                assert game.poll() is None and time.monotonic() < deadline, "it does not reach the first screen"
                time.sleep(0.2)
            game.terminate()
            output, error = game.communicate()
        assert game.returncode == 0, f"exit {game.returncode}"
        assert error.splitlines() == errors, f"the terminal shows:\n{error}"
        assert ("event Is:: GDPRPanel:Show" in output) == verbose, f"standard output holds:\n{output[:3000]}"
        if sound.get("ALSOFT_DRIVERS") == "alsa":
            assert "ALSA: " in log.read_text(), "the sound library's lines are not kept in the log"


def no_display(*variables):
    with scratch() as folder:
        command = ["timeout", 60, "env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER", *variables]
        env = {**NOTHING_SHOWN, "XDG_DATA_HOME": str(folder), "XDG_STATE_HOME": str(folder)}
        result = run([*command, given.build / "frightmark"], env=env)
        assert result.returncode == 1 and "No usable display" in result.stderr, result.stderr


cases = {"no display": no_display, "a display that does not answer": functools.partial(no_display, "DISPLAY=:4711")}
cases.update({f"terminal: {name}": functools.partial(terminal, *case) for name, case in TERMINALS.items()})
for index, file in enumerate(AT_THE_START + IN_A_LEVEL):
    for name in DAMAGES if given.long else [list(DAMAGES)[index % len(DAMAGES)]]:
        cases[f"{file}: {name}"] = functools.partial(is_named, file, DAMAGES[name])
    for number in range(given.seed, given.seed + given.scribbles):
        cases[f"{file}: scribble #{number}"] = functools.partial(does_not_crash, file, number)
sys.exit(not check_all(given, cases))
