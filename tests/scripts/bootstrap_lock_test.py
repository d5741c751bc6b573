#!/usr/bin/env python3
"""scripts/bootstrap while another package manager holds apt's locks, with
stand-ins for apt-get, dpkg-query and sudo on the PATH: a lock that is
released is waited for (and the wait is said), the install asks apt to wait
for dpkg's lock, and any other failure still fails at once."""
import os
import shutil
import stat
import subprocess
import sys
import tempfile
from pathlib import Path

SOURCE = Path(__file__).resolve().parents[2]

# Prints nothing: every package is missing.
DPKG_QUERY = "#!/bin/sh\nexit 0\n"
SUDO = '#!/bin/sh\nexec "$@"\n'
# The first UPDATE_FAILURES updates fail with UPDATE_ERROR; an install
# without a lock timeout fails as apt does while dpkg's lock is held.
APT_GET = r"""#!/bin/bash
echo "$*" >> "$FAKE_LOG"
case " $* " in
  *" update "*)
    n=$(cat "$FAKE_STATE" 2>/dev/null || echo 0)
    echo $((n + 1)) > "$FAKE_STATE"
    if [ "$n" -lt "$UPDATE_FAILURES" ]; then echo "$UPDATE_ERROR" >&2; exit 100; fi
    exit 0 ;;
  *" install "*)
    case "$*" in *DPkg::Lock::Timeout=*) exit 0 ;; esac
    echo "E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 4242 (apt-get)" >&2
    exit 100 ;;
esac
exit 0
"""

LISTS_LOCKED = "E: Could not get lock /var/lib/apt/lists/lock. It is held by process 4242 (apt-get)"
NO_NETWORK = "E: Failed to fetch http://deb.debian.org/debian/dists/bookworm/InRelease  Temporary failure resolving"

# (what, update failures, their message, exit code, the wait said, updates tried)
CASES = [
    ("a lock held for a while", 2, LISTS_LOCKED, 0, True, 3),
    ("no lock held", 0, LISTS_LOCKED, 0, False, 1),
    ("another failure", 1, NO_NETWORK, 1, False, 1),
]


def write(path, text, executable=False):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text)
    if executable:
        path.chmod(path.stat().st_mode | stat.S_IXUSR | stat.S_IXGRP | stat.S_IXOTH)


def run_case(folder, what, failures, error, expected_code, waits, updates):
    tree = folder / what.replace(" ", "_")
    (tree / "scripts").mkdir(parents=True)
    shutil.copy(SOURCE / "scripts" / "bootstrap", tree / "scripts" / "bootstrap")
    # The browser tests' packages are up to date, so npm is not asked.
    web = tree / "host" / "web" / "tests"
    write(web / "package-lock.json", "{}")
    write(web / "node_modules" / ".package-lock.json", "{}")
    os.utime(web / "package-lock.json", (1, 1))
    fake = tree / "bin"
    write(fake / "dpkg-query", DPKG_QUERY, True)
    write(fake / "sudo", SUDO, True)
    write(fake / "apt-get", APT_GET, True)
    log = tree / "apt.log"
    env = dict(os.environ, PATH=f"{fake}:{os.environ['PATH']}", FAKE_LOG=str(log), FAKE_STATE=str(tree / "state"),
               UPDATE_FAILURES=str(failures), UPDATE_ERROR=error)
    done = subprocess.run(["bash", str(tree / "scripts" / "bootstrap")], env=env, capture_output=True, text=True,
                          timeout=120)
    calls = log.read_text().splitlines() if log.exists() else []
    problems = []
    if done.returncode != expected_code:
        problems.append(f"exit code {done.returncode}, not {expected_code}")
    said = "waiting up to 600 s for it" in done.stderr
    if said != waits:
        problems.append("the wait was " + ("said" if said else "not said"))
    tried = sum(1 for c in calls if " update" in f" {c}")
    if tried != updates:
        problems.append(f"{tried} updates, not {updates}")
    installs = [c for c in calls if " install " in f" {c} "]
    if expected_code == 0 and not (len(installs) == 1 and "-o DPkg::Lock::Timeout=600" in installs[0]):
        problems.append(f"the install does not wait for dpkg's lock: {installs}")
    if expected_code != 0 and "apt-get update' failed" not in done.stderr:
        problems.append("no line saying the update failed")
    return [f"{what}: {p}\n{done.stdout}{done.stderr}" for p in problems]


def main():
    with tempfile.TemporaryDirectory(prefix="lastwall-bootstrap-") as folder:
        failures = []
        for case in CASES:
            failures += run_case(Path(folder), *case)
    for failure in failures:
        print("FAILED:", failure)
    print("bootstrap lock test:", "passed" if not failures else "failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
