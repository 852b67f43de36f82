#!/usr/bin/env python3
"""Writes the C++ sources that are generated from the repository's own data files.

Every data kind is a module with NAME and generate(root) -> {relative path: text}; it reads
nothing but files under root. A new kind is one more module in KINDS.

  generate_sources.py            write the generated files
  generate_sources.py --check    compare them with what is committed; exit 1 when any differs
"""
import argparse
import pathlib
import sys

sys.dont_write_bytecode = True  # run from ctest: leave nothing behind in the source tree
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import gen_record_definitions  # noqa: E402
import gen_vocabulary  # noqa: E402
import gen_enumerated_types  # noqa: E402
import gen_table_getters  # noqa: E402
import gen_value_objects  # noqa: E402
import gen_lookup_members  # noqa: E402
import gen_least_tables  # noqa: E402
import gen_menu_captions  # noqa: E402
import gen_web_service_contracts  # noqa: E402

KINDS = [gen_record_definitions, gen_vocabulary, gen_enumerated_types, gen_table_getters,
         gen_value_objects, gen_lookup_members, gen_least_tables, gen_menu_captions]
KINDS.append(gen_web_service_contracts)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="compare instead of writing")
    parser.add_argument("--root", default=str(pathlib.Path(__file__).resolve().parent.parent))
    args = parser.parse_args()
    root = pathlib.Path(args.root)
    stale = []
    for kind in KINDS:
        outputs = kind.generate(root)
        expected_dir = root / kind.OUTPUT_DIR
        for rel, text in sorted(outputs.items()):
            path = root / rel
            current = path.read_text(encoding="utf-8") if path.exists() else None
            if current == text:
                continue
            if args.check:
                stale.append(rel)
            else:
                path.parent.mkdir(parents=True, exist_ok=True)
                path.write_text(text, encoding="utf-8")
        produced = {(root / rel).resolve() for rel in outputs}
        dirs = {expected_dir} | set(root.glob(getattr(kind, "OUTPUT_GLOB", kind.OUTPUT_DIR)))
        for path in sorted(p for d in sorted(dirs) for p in d.glob("*")):
            if path.resolve() not in produced:
                if args.check:
                    stale.append(str(path.relative_to(root)) + " (not generated any more)")
                else:
                    path.unlink()
    if stale:
        print("Generated sources differ from their data; run tools/generate_sources.py:")
        for rel in stale:
            print("  " + rel)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
