#!/usr/bin/env python3
"""Autoplay for many hours of game time (meant for the AddressSanitizer build) while sampling the resident memory.
Memory must stay flat once the islands are built: over the second half of the run, the median of its last tenth may
not exceed the median of its first tenth by more than the allowance. Prints game hours, wall time and the resident
memory once started (5 wall seconds in), at the end and at its peak."""
import argparse
import statistics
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


def second_half_growth(samples):
    """(median at the start of the second half, median at its end), each over a tenth of the second half."""
    half = samples[len(samples) // 2:]
    tenth = max(1, len(half) // 10)
    return statistics.median(half[:tenth]), statistics.median(half[-tenth:])


def sample_until_exit(proc, every):
    samples = []
    while proc.poll() is None:
        try:
            samples.append(resident_mb(proc.pid))
        except OSError:
            break
        time.sleep(every)
    return samples


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--game", required=True)
    parser.add_argument("--seconds", type=int, default=36000, help="game seconds (default: 10 hours)")
    parser.add_argument("--allowance", type=float, default=0.03, help="allowed growth over the second half, as a share")
    parser.add_argument("--every", type=float, default=1.0, help="wall seconds between memory samples")
    args = parser.parse_args()
    started = time.monotonic()
    with tempfile.TemporaryDirectory(prefix="crowd-soak-") as tmp, open(f"{tmp}/game.log", "w+") as log:
        proc = subprocess.Popen([args.game, "--headless", "--fast", "--autoplay", "--seed", "11", "--seconds",
                                 str(args.seconds), "--prefs", f"{tmp}/prefs.sqlite3"], stdout=log, stderr=log,
                                env=soak_env())
        samples = sample_until_exit(proc, args.every)
        log.seek(0)
        output = log.read()
    wall = time.monotonic() - started
    try:
        gs.check_no_crash("soak", proc.returncode, output)
        if proc.returncode != 0:
            raise gs.Failure(f"soak: exited {proc.returncode}\n{output[-2000:]}")
        if len(samples) < 20:
            raise gs.Failure(f"soak: only {len(samples)} memory samples; too short a run to judge")
    except gs.Failure as failure:
        print(failure, file=sys.stderr)
        return 1
    half_start, half_end = second_half_growth(samples)
    loaded = samples[min(len(samples) - 1, int(5 / args.every))]
    print(f"soak: {args.seconds / 3600:.1f} game hours in {wall / 60:.1f} wall minutes, {len(samples)} samples; "
          f"resident {loaded:.0f} MB 5 s in, {samples[-1]:.0f} MB at the end, {max(samples):.0f} MB peak; "
          f"second half {half_start:.0f} -> {half_end:.0f} MB")
    if half_end > half_start * (1 + args.allowance):
        print(f"soak FAILED: memory grew over the second half from {half_start:.0f} MB to {half_end:.0f} MB "
              f"(allowed {args.allowance:.0%})", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
