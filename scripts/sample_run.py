"""What the scripts that drive a built sample run share: which build they run, the sanitizer
options every program they start runs with, and how much memory a process holds."""

import os
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent


def sanitizer_options():
    """The options of scripts/sanitizer.env, as scripts/test sets them."""
    options = {}
    for line in (ROOT / "scripts/sanitizer.env").read_text().splitlines():
        if line.strip() and not line.startswith("#"):
            name, value = line.split("=", 1)
            options[name.strip()] = value.strip()
    return options


# Set here, on import, so every program a script starts inherits them: the sample home's
# writer and the notification tool as much as the program. A build without sanitizers ignores
# them.
os.environ.update(sanitizer_options())


def build_dir():
    """The build the README's commands make: build-ci with CI=true, build-sanitize with
    SANITIZE=1, else build."""
    if os.environ.get("SANITIZE") == "1":
        return ROOT / "build-sanitize"
    return ROOT / ("build-ci" if os.environ.get("CI") == "true" else "build")


def rss_mb(pid, field="VmRSS"):
    """A memory figure of /proc/PID/status in MB (VmRSS, or RssAnon for its anonymous part)."""
    for line in Path(f"/proc/{pid}/status").read_text().splitlines():
        if line.startswith(field + ":"):
            return int(line.split()[1]) / 1024
    return 0.0
