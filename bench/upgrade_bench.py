#!/usr/bin/env python3
"""The upgrade at scale: for each size, a sample installation with that many benchmark records
(as many in ALFA's synchronised tables and again as work rows of FORN, which runs every converting
step from 246), then the time of a full upgrade against two floors: `cp -r` of the whole folder,
and a compiled rebuild (bench/rebuild_floor, on the SQLite library the upgrade links, with the
record manager's storage settings) of just the record files the upgrade writes, each read whole
and written to a new file. Both are printed with the upgrade's ratio to each, with the number of
files the upgrade wrote, the cost per work row and the upgrade's peak memory. The copy, the upgrade
and the rebuild each run three times on a fresh copy of the sample, and each is given as the best
of its three with their spread (the slowest over the best): one timing of a loaded machine's disk
can be off by a factor of three. With perf on the
PATH, a second upgrade of the same files runs under `perf record` and the ten steps that took the
most processor time are listed with their seconds and cost per work row (the time a step waits
for the disk is not in them). Usage: upgrade_bench.py BUILD_DIR [SIZE ...]"""
import os
import re
import resource
import shutil
import subprocess
import sys
import tempfile
import time

LIMIT_PER_RECORD_GROWTH = 12  # the largest size costs at most this many times the one before
LIMIT_OVER_FLOOR = 3          # the upgrade of the largest size against the compiled rebuild
LIMIT_RSS_MB = 256
LIMIT_KEY_CHECK_SHARE = 0.2   # the upgrade of the largest size against the same without key checks


def run_timed(command):
    """Seconds and peak resident memory (MB) of one child process; fails on a non-zero exit."""
    before = time.monotonic()
    child = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    _, status, usage = os.wait4(child.pid, 0)
    seconds = time.monotonic() - before
    if os.waitstatus_to_exitcode(status) != 0:
        raise SystemExit(f"{command[0]} failed: {child.stderr.read().decode(errors='replace')}")
    return seconds, usage.ru_maxrss / 1024


def data_files(root):
    for folder, _, names in os.walk(root):
        for name in names:
            if name.upper().endswith(".DAT"):
                yield os.path.join(folder, name)


def file_stamps(root):
    """Each record file under root by its path relative to root: (size, modification time)."""
    stamps = {}
    for path in data_files(root):
        info = os.stat(path)
        stamps[os.path.relpath(path, root)] = (info.st_size, info.st_mtime_ns)
    return stamps


def compiled_rebuild(build, sources, target):
    """Seconds of the compiled floor over the given record files, written into target."""
    floor = os.path.join(build, "bench", "tools", "sqlite_rebuild_floor")
    before = time.monotonic()
    subprocess.run([floor, target], input="\n".join(sources) + "\n", text=True, check=True,
                   stdout=subprocess.DEVNULL)
    return time.monotonic() - before


PERF_SAMPLES = 20_000  # about this many samples of a profiled run, at most 250 a second
# A step's procedure (upgrade/steps/built_steps.h) and the table synchronisation between versions.
STEP_SYMBOL = re.compile(r"brennic::Step(\d+)\w*$|TCompanyDatabase::(SyncDatabaseTables)$")


def slowest_steps(program, ini, work, seconds):
    """The processor seconds of one upgrade run under perf, and its ten steps with the most of them:
    [(name, seconds)], a step's time with everything it calls; (0, []) without perf. seconds: how
    long a run takes."""
    if shutil.which("perf") is None:
        return 0, []
    frequency = max(10, min(250, int(PERF_SAMPLES / max(seconds, 1))))
    data = os.path.join(work, "perf.data")
    subprocess.run(["perf", "record", "-q", "-F", str(frequency), "--call-graph", "dwarf,16384",
                    "-o", data, program, f"-U:{ini}"],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    report = subprocess.run(["perf", "report", "-i", data, "--no-inline", "--children", "--stdio",
                             "-g", "none", "--sort", "symbol", "-F", "overhead_children,sample,symbol"],
                            check=True, capture_output=True, text=True).stdout
    os.remove(data)
    rows = []
    for line in report.splitlines():
        # "  54.61%   0  [.] brennic::...::SyncDatabaseTables   -   -"
        fields = line.split(None, 3)
        if len(fields) < 4 or not fields[0].endswith("%") or not fields[1].isdigit():
            continue
        rows.append((float(fields[0].rstrip("%")), int(fields[1]), fields[3].split("  ")[0].strip()))
    total = sum(samples for _, samples, _ in rows)  # every sample is some symbol's own
    steps = {}
    for children, _, symbol in rows:
        match = STEP_SYMBOL.search(symbol)
        if not match:
            continue
        name = f"step {match.group(1)}" if match.group(1) else "table synchronisation"
        steps[name] = max(steps.get(name, 0.0), children / 100 * total / frequency)
    return total / frequency, sorted(steps.items(), key=lambda item: -item[1])[:10]


ROUNDS = 3  # each measure is the best of this many runs, with their spread


def best_and_spread(seconds):
    """The best of the runs' seconds and the slowest over it, in per cent."""
    best = min(seconds)
    return best, (max(seconds) - best) / best * 100 if best > 0 else 0.0


def measure(build, records):
    work = tempfile.mkdtemp(prefix="brennic-bench.")
    try:
        sample = os.path.join(work, "sample")
        run_timed([os.path.join(build, "tools", "brennic-sample"), sample, "--records", str(records)])
        program = os.path.join(build, "upgrade", "brennic")
        copies, upgrades, floors, unchecked, rss, written, files = [], [], [], [], 0.0, [], 0
        for run in range(ROUNDS):
            installation = os.path.join(work, f"run{run}")
            before = time.monotonic()
            subprocess.run(["cp", "-r", sample, installation], check=True)
            copies.append(time.monotonic() - before)
            before_upgrade = file_stamps(installation)
            files = len(before_upgrade)
            seconds, peak = run_timed([program, f"-U:{installation}/vq.ini"])
            upgrades.append(seconds)
            rss = max(rss, peak)
            # The files the upgrade wrote, each as it was before (the sample), or as the upgrade
            # made it where it made a new one.
            written = [name for name, stamp in file_stamps(installation).items()
                       if before_upgrade.get(name) != stamp]
            sources = [os.path.join(sample if name in before_upgrade else installation, name)
                       for name in sorted(written)]
            target = os.path.join(work, "rebuilt")
            os.mkdir(target)
            floors.append(compiled_rebuild(build, sources, target))
            shutil.rmtree(target)
            shutil.rmtree(installation)
            # The same upgrade without the key checks of the tables it opens, on a copy of its own,
            # tells their cost.
            installation = os.path.join(work, f"unchecked{run}")
            subprocess.run(["cp", "-r", sample, installation], check=True)
            seconds, _ = run_timed([os.path.join(build, "bench", "tools",
                                                 "brennic_without_key_checks"),
                                    f"-U:{installation}/vq.ini"])
            unchecked.append(seconds)
            shutil.rmtree(installation)
        # Last, as it writes the sample itself.
        steps = slowest_steps(program, os.path.join(sample, "vq.ini"), work, min(upgrades))
        return (best_and_spread(upgrades), best_and_spread(copies), best_and_spread(floors),
                len(written), files, rss, steps, best_and_spread(unchecked))
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main():
    if len(sys.argv) < 2:
        raise SystemExit(__doc__)
    build = sys.argv[1]
    sizes = [int(s) for s in sys.argv[2:]] or [10_000, 100_000, 1_000_000]
    print(f"each the best of {ROUNDS} runs; +%: the slowest of them over the best")
    print(f"{'records':>10} {'upgrade s':>10} {'+%':>4} {'cp -r s':>9} {'+%':>4} {'floor s':>9} "
          f"{'+%':>4} {'upg/cp':>7} {'upg/floor':>9} {'written':>13} {'us/record':>10} "
          f"{'max RSS MB':>10}")
    results = []
    unchecked_times = []
    for records in sizes:
        (upgrade, upgrade_spread), (copy, copy_spread), (floor, floor_spread), written, files, rss, \
            (processor, steps), (unchecked, unchecked_spread) = measure(build, records)
        results.append((records, upgrade, floor, rss))
        unchecked_times.append(unchecked)
        print(f"{records:>10} {upgrade:>10.2f} {upgrade_spread:>4.0f} {copy:>9.2f} {copy_spread:>4.0f} "
              f"{floor:>9.2f} {floor_spread:>4.0f} {upgrade / copy:>7.2f} {upgrade / floor:>9.2f} "
              f"{f'{written}/{files}':>13} {upgrade / records * 1e6:>10.1f} {rss:>10.0f}", flush=True)
        print(f"{'':>10}   without the key checks: {unchecked:.2f} s (+{unchecked_spread:.0f}%); "
              f"the checks cost {upgrade - unchecked:.2f} s "
              f"({(upgrade - unchecked) / unchecked * 100:.0f}%)", flush=True)
        if processor:
            print(f"{'':>10}   profiled: {processor:.2f} processor s of a run's best {upgrade:.2f} s; "
                  f"the steps that took the most:", flush=True)
        for name, seconds in steps:
            print(f"{'':>10}   {name:<24} {seconds:>7.2f} CPU s {seconds / records * 1e6:>8.1f} us/work row",
                  flush=True)
    verdicts = []
    if len(results) >= 2:
        (small, small_time, _, _), (large, large_time, _, _) = results[-2], results[-1]
        verdicts.append((f"{large} records cost at most {LIMIT_PER_RECORD_GROWTH}x {small}",
                         large_time <= LIMIT_PER_RECORD_GROWTH * small_time))
    largest = results[-1]
    verdicts.append((f"the upgrade of {largest[0]} records takes at most {LIMIT_OVER_FLOOR}x the"
                     " compiled rebuild of the files it writes",
                     largest[1] <= LIMIT_OVER_FLOOR * largest[2]))
    verdicts.append((f"the upgrade of {largest[0]} records takes at most "
                     f"{1 + LIMIT_KEY_CHECK_SHARE:.1f}x its time without the key checks",
                     largest[1] <= (1 + LIMIT_KEY_CHECK_SHARE) * unchecked_times[-1]))
    verdicts.append((f"peak memory under {LIMIT_RSS_MB} MB at every size",
                     all(r[3] < LIMIT_RSS_MB for r in results)))
    for text, met in verdicts:
        print(f"{'met' if met else 'NOT MET'}: {text}")


if __name__ == "__main__":
    main()
