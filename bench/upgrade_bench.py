#!/usr/bin/env python3
"""The upgrade at scale: for each size, a sample installation with that many benchmark records,
then the time of a full upgrade, of `cp -r` of the same folder, and of a plain SQLite program that
reads every record of the same files and writes them to new files (the floor of a rebuild), with
the ratios and the upgrade's peak memory. Usage: upgrade_bench.py BUILD_DIR [SIZE ...]"""
import os
import resource
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import time

LIMIT_PER_RECORD_GROWTH = 12  # the largest size costs at most this many times the one before
LIMIT_OVER_SQLITE = 4         # the upgrade of the largest size against the plain SQLite rebuild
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
        upgrade_seconds, rss = run_timed(
            [os.path.join(build, "upgrade", "brennic"), f"-U:{installation}/vq.ini"])
        return upgrade_seconds, copy_seconds, sqlite_seconds, rss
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
        upgrade, copy, floor, rss = measure(build, records)
        results.append((records, upgrade, floor, rss))
        print(f"{records:>10} {upgrade:>10.2f} {copy:>9.2f} {floor:>9.2f} {upgrade / copy:>7.1f} "
              f"{upgrade / floor:>10.1f} {upgrade / records * 1e6:>10.1f} {rss:>10.0f}", flush=True)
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
