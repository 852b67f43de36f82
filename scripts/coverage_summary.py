#!/usr/bin/env python3
"""Each top folder's line and function coverage from gcovr's JSON report, then the functions of the
folders whose rules decide stored values, refusals and messages that no test ran, by file and
line. Usage: coverage_summary.py COVERAGE_JSON"""
import json
import sys
from collections import defaultdict

# The folders whose never-run functions are listed.
LISTED = ("tables/", "companydb/", "documents/", "upgrade/", "db/")


def main():
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    with open(sys.argv[1], encoding="utf-8") as report:
        files = json.load(report)["files"]
    lines = defaultdict(lambda: [0, 0])      # folder: [run, all]
    functions = defaultdict(lambda: [0, 0])
    never_run = []
    for entry in sorted(files, key=lambda f: f["file"]):
        path = entry["file"]
        folder = path.split("/", 1)[0] if "/" in path else "."
        for line in entry["lines"]:
            if line.get("gcovr/noncode"):
                continue
            lines[folder][1] += 1
            lines[folder][0] += line["count"] > 0
        # A function compiled into several units (an inline one) is one function, run when any
        # unit ran it.
        counts = defaultdict(int)
        for function in entry.get("functions", []):
            counts[(function["lineno"], function["name"])] += function["execution_count"]
        for (lineno, name), count in sorted(counts.items()):
            functions[folder][1] += 1
            functions[folder][0] += count > 0
            if count == 0 and path.startswith(LISTED):
                never_run.append(f"{path}:{lineno} {short(name)}")
    print(f"{'folder':<14} {'lines run':>16} {'':>7} {'functions run':>16} {'':>7}")
    for folder in sorted(set(lines) | set(functions)):
        run_lines, all_lines = lines[folder]
        run_functions, all_functions = functions[folder]
        print(f"{folder:<14} {f'{run_lines}/{all_lines}':>16} {percent(run_lines, all_lines):>7} "
              f"{f'{run_functions}/{all_functions}':>16} {percent(run_functions, all_functions):>7}")
    print(f"\nFunctions of {', '.join(LISTED)} that no test runs ({len(never_run)}):")
    for function in never_run:
        print(f"  {function}")


# The standard library's long spellings of the project's text types, as the names are read.
SHORT_NAMES = (
    ("std::__cxx11::basic_string<char16_t, std::char_traits<char16_t>, std::allocator<char16_t> >",
     "String"),
    ("std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >",
     "std::string"),
    ("[abi:cxx11]", ""),
)


def short(name):
    for long_name, short_name in SHORT_NAMES:
        name = name.replace(long_name, short_name)
    return name


def percent(part, whole):
    return f"{100 * part / whole:.1f}%" if whole else "-"


if __name__ == "__main__":
    main()
