"""Times a whole command the same way for every reader: started RUNS times after WARMUP runs
that do not count, each run's wall time from start to exit and its peak resident memory as the
kernel accounts it for the child and what it waited for (what /usr/bin/time reports as %M).
Usage: timed.py RUNS WARMUP COMMAND [ARG...]
Prints median_ms=, min_ms=, max_ms=, peak_mb= (the median of the runs' peaks) and runs=, one a
line; the command's own output goes to build/bench/timed.log."""
import os
import statistics
import subprocess
import sys
import time


def run_once(command, log):
    start = time.monotonic()
    child = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=log, stderr=log)
    _, status, usage = os.wait4(child.pid, 0)
    wall = time.monotonic() - start
    child.returncode = os.waitstatus_to_exitcode(status)
    if child.returncode != 0:
        sys.exit(f"{command[0]} failed with {child.returncode}")
    return wall * 1000, usage.ru_maxrss / 1024


def main():
    runs, warmup, command = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3:]
    os.makedirs("build/bench", exist_ok=True)
    with open("build/bench/timed.log", "a") as log:
        for _ in range(warmup):
            run_once(command, log)
        results = [run_once(command, log) for _ in range(runs)]
    times = [ms for ms, _ in results]
    print(f"median_ms={statistics.median(times):.1f}")
    print(f"min_ms={min(times):.1f}")
    print(f"max_ms={max(times):.1f}")
    print(f"peak_mb={statistics.median(mb for _, mb in results):.1f}")
    print(f"runs={runs}")


main()
