"""Where the art scripts read and write."""

from pathlib import Path

ART = Path(__file__).resolve().parent.parent
ROOT = ART.parent
ASSETS = ROOT / "assets"
CACHE = ART / ".cache"  # Previews and work files; not committed.


def writable(path):
    """Returns the path, with its folder made."""
    Path(path).parent.mkdir(parents=True, exist_ok=True)
    return Path(path)


def model_path(name):
    return writable(ASSETS / "models" / f"{name}.glb")


def picture_path(name):
    return writable(ASSETS / "pictures" / f"{name}.png")


def report(text):
    """Prints a line that build.py shows even when it hides the tools' chatter."""
    print(f"## {text}", flush=True)
