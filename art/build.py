#!/usr/bin/python3
"""Rebuilds assets/ from the scripts under art/.

    art/build.py                 everything
    art/build.py cast/mordra     one target; a folder (`cast`) or a pattern (`'house/*room'`) picks several
    art/build.py --list          the names of the targets

Each package under art/ lists what it makes in its own targets.py; see kit/targets.py.
"""

import argparse
import concurrent.futures
import difflib
import fnmatch
import importlib
import os
import subprocess
import sys
import time

from kit.paths import ART


def all_targets():
    modules = sorted(path.parent.name for path in ART.glob("*/targets.py") if path.parent.name != "kit")
    return [target for name in modules for target in importlib.import_module(f"{name}.targets").TARGETS]


def choose(targets, patterns):
    def matches(target, pattern):
        return any(fnmatch.fnmatch(target.name, form) for form in (pattern, f"{pattern.rstrip('/')}/*", f"*/{pattern}"))

    for pattern in patterns:
        if not any(matches(target, pattern) for target in targets):
            nearest = difflib.get_close_matches(pattern, [target.name for target in targets], 1, 0)
            sys.exit(f"No target is called {pattern}. The nearest is {', '.join(nearest) or 'none'}.")
    return [target for target in targets if not patterns or any(matches(target, pattern) for pattern in patterns)]


def run(target, verbose):
    """Builds one target in a process of its own. Returns that process and the seconds it took."""
    started = time.monotonic()
    # Debian's Blender takes its Python from PATH, and finds numpy only with the system's.
    environment = {**os.environ, "PATH": "/usr/bin:/bin", "OPENBLAS_NUM_THREADS": "1"}
    process = subprocess.run(["nice", *target.command()], env=environment, text=True, stderr=subprocess.STDOUT,
                             stdout=None if verbose else subprocess.PIPE, check=False)
    return process, time.monotonic() - started


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("names", nargs="*", metavar="NAME")
    parser.add_argument("--list", action="store_true", help="name the targets and build nothing")
    parser.add_argument("-j", "--jobs", type=int, default=1, help="how many targets are built at once")
    parser.add_argument("-v", "--verbose", action="store_true", help="show all that the tools print")
    options = parser.parse_args()

    targets = choose(all_targets(), options.names)
    if options.list:
        print("\n".join(target.name for target in targets))
        return

    failed = []
    with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
        results = pool.map(lambda target: run(target, options.verbose), targets)
        for number, target in enumerate(targets, 1):
            print(f"[{number}/{len(targets)}] {target.name} ... ", end="", flush=True)
            process, seconds = next(results)
            print("FAILED" if process.returncode else f"{seconds:.1f} s")
            lines = (process.stdout or "").splitlines()
            if process.returncode:
                failed.append(target.name)
            for line in lines[-25:] if process.returncode else [line[3:] for line in lines if line.startswith("## ")]:
                print("    " + line)
    if failed:
        sys.exit("Failed: " + ", ".join(failed))


if __name__ == "__main__":
    main()
