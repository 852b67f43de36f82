"""Data kind: the least table classes (tables/data/least_table_classes.tsv).

Per module a header of thin classes over records/base_tables/bound_table.h in
tables/<module>/generated/, and one list (tables/generated/least_table_classes.cpp) that
registers them all and describes each row for the test that walks it.
"""
import re

from gen_record_definitions import DATA_DIR as RECORDS_DIR, HEADER_NOTE, DataError, data_lines

NAME = "least table classes"
DATA_FILE = "tables/data/least_table_classes.tsv"
OUTPUT_DIR = "tables/generated"
OUTPUT_GLOB = "tables/*/generated"
AREAS = ("COMPANY", "SYSTEM", "COMMON")


def record_modules(root):
    """Record-definition class -> the module whose generated header declares it."""
    modules = {}
    for path in sorted((root / RECORDS_DIR).glob("*.tsv")):
        for _, cols in data_lines(path):
            if len(cols) == 7:
                modules[cols[0]] = path.stem
    return modules


def read_rows(path, modules):
    rows = []
    for number, cols in data_lines(path):
        where = f"{path.name}:{number}"
        if len(cols) != 6:
            raise DataError(f"{where}: expected 6 columns, found {len(cols)}")
        module, cls, constant, area, per_company, record = cols
        if not re.fullmatch(r"[a-z]+", module) or not cls.startswith("_TTable"):
            raise DataError(f"{where}: bad module {module!r} or class {cls!r}")
        if area not in AREAS or per_company not in ("yes", "no"):
            raise DataError(f"{where}: bad data area {area!r} or per-company flag")
        if record not in modules:
            raise DataError(f"{where}: no record definition {record}")
        rows.append((module, cls, constant, area, per_company == "yes", record))
    return rows


def module_header(module, rows, modules):
    out = [HEADER_NOTE.format(source=DATA_FILE)]
    out.append(f"// The least table classes of tables/{module}.\n#pragma once\n\n")
    out.append('#include "db/table_ids.h"\n#include "records/base_tables/bound_table.h"\n')
    for inc in sorted({modules[r[5]] for r in rows}):
        out.append(f'#include "records/definitions/generated/{inc}_records.h"\n')
    out.append("\nnamespace brennic {\n")
    for _, cls, constant, area, per_company, record in rows:
        cxx = cls[1:]
        body = "" if per_company == (area == "COMPANY") else \
            f" UseCompany = {'true' if per_company else 'false'}; "
        out.append(f"\nclass {cxx} : public TBoundTable<{record}> {{\n public:\n"
                   f"  {cxx}() : TBoundTable(u\"{area}\", {constant}) {{{body}}}\n\n"
                   f" protected:\n  String ClassName() const override {{ return u\"{cls}\"; }}\n"
                   "};\n")
    out.append("\n}  // namespace brennic\n")
    return "".join(out)


def list_source(rows):
    out = [HEADER_NOTE.format(source=DATA_FILE)]
    out.append('#include "tables/least_table_classes.h"\n\n#include "db/table_class_registry.h"\n')
    for module in sorted({r[0] for r in rows}):
        out.append(f'#include "tables/{module}/generated/least_tables.h"\n')
    out.append("\nnamespace brennic {\nnamespace {\n\nconstexpr LeastTableClass kClasses[] = {\n")
    for module, cls, constant, area, per_company, record in rows:
        out.append(f"    {{u\"{cls}\", {constant}, u\"{area}\", {'true' if per_company else 'false'}, "
                   f"u\"{record}\", &NewTable<{cls[1:]}>}},\n")
    out.append("};\n\n"
               "// A second class over the same file is found by its name only: the id keeps naming\n"
               "// the first class of the list that has it.\n"
               "bool IdTakenByAnEarlierRow(const LeastTableClass& row) {\n"
               "  for (const LeastTableClass* p = kClasses; p != &row; ++p) {\n"
               "    if (p->tableId == row.tableId) return true;\n  }\n  return false;\n}\n\n"
               "}  // namespace\n\n"
               "std::span<const LeastTableClass> LeastTableClasses() { return kClasses; }\n\n"
               "void RegisterLeastTableClasses() {\n"
               "  for (const LeastTableClass& row : kClasses) {\n"
               "    RegisterTableClass(\n"
               "        {String(row.name), IdTakenByAnEarlierRow(row) ? 0 : row.tableId, row.create});\n"
               "  }\n}\n\n"
               "}  // namespace brennic\n")
    return "".join(out)


def written_by_hand(root):
    """Class names defined in the hand-written headers under tables/ (not the generated ones)."""
    pattern = re.compile(r"^class (TTable\w+)(?: final)? *[:{]", re.M)
    names = set()
    for path in sorted((root / "tables").rglob("*.h")):
        if "generated" in path.parts:
            continue
        names.update(pattern.findall(path.read_text(encoding="utf-8")))
    return names


def check_not_written_by_hand(rows, root):
    # A class kept both as a least row and by hand is two definitions of one name: the build
    # keeps either, and the rules of the hand-written one can silently go missing.
    both = sorted(r[1] for r in rows if r[1][1:] in written_by_hand(root))
    if both:
        raise DataError(f"{DATA_FILE}: written by hand as well, delete the rows: {', '.join(both)}")


def generate(root):
    modules = record_modules(root)
    rows = read_rows(root / DATA_FILE, modules)
    check_not_written_by_hand(rows, root)
    outputs = {f"{OUTPUT_DIR}/least_table_classes.cpp": list_source(rows)}
    for module in sorted({r[0] for r in rows}):
        mine = [r for r in rows if r[0] == module]
        outputs[f"tables/{module}/generated/least_tables.h"] = module_header(module, mine, modules)
    return outputs
