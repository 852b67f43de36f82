#!/usr/bin/env python3
"""The upgrade at scale: for each size, a sample installation with that many benchmark records
(as many in ALFA's synchronised tables and again as work rows of FORN, which runs every converting
step from 246), then the time of a full upgrade, of `cp -r` of the same folder, and of a plain
SQLite program that reads every record of the same files and writes them to new files (the floor
of a rebuild), with the ratios, the cost per work row and the upgrade's peak memory. With perf on
the PATH, a second upgrade of the same files runs under `perf record` and the ten steps that took
the most processor time are listed with their seconds and cost per work row (the time a step waits
for the disk is not in them). Usage: upgrade_bench.py BUILD_DIR [SIZE ...]"""
import os
import re
import resource
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import time

LIMIT_PER_RECORD_GROWTH = 12  # the largest size costs at most this many times the one before
LIMIT_OVER_SQLITE = 3         # the upgrade of the largest size against the plain SQLite rebuild
LIMIT_RSS_MB = 256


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


def sqlite_rebuild(root, target):
    """Every table of every record file read and written to a new file, one transaction each."""
    before = time.monotonic()
    for index, path in enumerate(data_files(root)):
        try:
            source = sqlite3.connect(f"file:{path}?mode=ro", uri=True)
            schema = source.execute(
                "SELECT name, sql FROM sqlite_master WHERE type = 'table' AND sql IS NOT NULL").fetchall()
        except sqlite3.DatabaseError:
            continue  # not a record file
        copy = sqlite3.connect(os.path.join(target, f"{index}.db"))
        with copy:
            for name, sql in schema:
                copy.execute(sql)
                rows = source.execute(f'SELECT * FROM "{name}"')
                width = len(rows.description)
                copy.executemany(f'INSERT INTO "{name}" VALUES ({",".join("?" * width)})', rows)
        copy.close()
        source.close()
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


def measure(build, records):
    work = tempfile.mkdtemp(prefix="brennic-bench.")
    try:
        installation = os.path.join(work, "s")
        run_timed([os.path.join(build, "tools", "brennic-sample"), installation, "--records", str(records)])
        before = time.monotonic()
        subprocess.run(["cp", "-r", installation, os.path.join(work, "copy")], check=True)
        copy_seconds = time.monotonic() - before
        target = os.path.join(work, "sqlite")
        os.mkdir(target)
        sqlite_seconds = sqlite_rebuild(os.path.join(work, "copy"), target)
        shutil.rmtree(target)
        program = os.path.join(build, "upgrade", "brennic")
        upgrade_seconds, rss = run_timed([program, f"-U:{installation}/vq.ini"])
        # The copy was only read: the same files as the upgrade's before it ran.
        steps = slowest_steps(program, os.path.join(work, "copy", "vq.ini"), work, upgrade_seconds)
        return upgrade_seconds, copy_seconds, sqlite_seconds, rss, steps
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main():
    if len(sys.argv) < 2:
        raise SystemExit(__doc__)
    build = sys.argv[1]
    sizes = [int(s) for s in sys.argv[2:]] or [10_000, 100_000, 1_000_000]
    print(f"{'records':>10} {'upgrade s':>10} {'cp -r s':>9} {'sqlite s':>9} {'upg/cp':>7} "
          f"{'upg/sqlite':>10} {'us/record':>10} {'max RSS MB':>10}")
    results = []
    for records in sizes:
        upgrade, copy, floor, rss, (processor, steps) = measure(build, records)
        results.append((records, upgrade, floor, rss))
        print(f"{records:>10} {upgrade:>10.2f} {copy:>9.2f} {floor:>9.2f} {upgrade / copy:>7.1f} "
              f"{upgrade / floor:>10.1f} {upgrade / records * 1e6:>10.1f} {rss:>10.0f}", flush=True)
        if processor:
            print(f"{'':>10}   profiled: {processor:.2f} processor s of the run's {upgrade:.2f} s; "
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
    verdicts.append((f"the upgrade of {largest[0]} records takes at most {LIMIT_OVER_SQLITE}x the SQLite rebuild",
                     largest[1] <= LIMIT_OVER_SQLITE * largest[2]))
    verdicts.append((f"peak memory under {LIMIT_RSS_MB} MB at every size",
                     all(r[3] < LIMIT_RSS_MB for r in results)))
    for text, met in verdicts:
        print(f"{'met' if met else 'NOT MET'}: {text}")


if __name__ == "__main__":
    main()
