#!/usr/bin/env python3
"""Autoplay for many hours of game time (meant for the AddressSanitizer build) while sampling the resident memory;
memory must stay flat once the islands are built: the last quarter may not grow past the first by more than the
allowance."""
import argparse
import subprocess
import sys
import tempfile
import time

import game_store as gs


def resident_mb(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
    return 0.0


def soak_env():
    # AddressSanitizer keeps freed blocks in a quarantine (256 MB by default) that fills up over minutes and reads
    # as growth; a small one still catches late uses and leaves the resident figure to the game.
    env = gs.sanitizer_env()
    env["ASAN_OPTIONS"] = env["ASAN_OPTIONS"] + ":quarantine_size_mb=16"
    return env


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--game", required=True)
    parser.add_argument("--seconds", type=int, default=36000, help="game seconds (default: 10 hours)")
    parser.add_argument("--allowance", type=float, default=0.15, help="allowed growth, as a share")
    args = parser.parse_args()
    samples = []
    with tempfile.TemporaryDirectory(prefix="crowd-soak-") as tmp, open(f"{tmp}/game.log", "w+") as log:
        proc = subprocess.Popen([args.game, "--headless", "--fast", "--autoplay", "--seed", "11", "--seconds",
                                 str(args.seconds), "--prefs", f"{tmp}/prefs.sqlite3"], stdout=log, stderr=log,
                                env=soak_env())
        while proc.poll() is None:
            try:
                samples.append(resident_mb(proc.pid))
            except OSError:
                break
            time.sleep(1.0)
        log.seek(0)
        output = log.read()
    try:
        gs.check_no_crash("soak", proc.returncode, output)
        if proc.returncode != 0:
            raise gs.Failure(f"soak: exited {proc.returncode}\n{output[-2000:]}")
    except gs.Failure as failure:
        print(failure, file=sys.stderr)
        return 1
    quarter = max(1, len(samples) // 4)
    early = max(samples[quarter:2 * quarter] or samples)
    late = max(samples[-quarter:])
    print(f"soak: {args.seconds} game seconds, {len(samples)} samples, resident {early:.0f} MB after the first "
          f"quarter, {late:.0f} MB at the end")
    if late > early * (1 + args.allowance):
        print(f"soak FAILED: memory grew from {early:.0f} MB to {late:.0f} MB", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
