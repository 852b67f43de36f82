"""Data kind: the table properties of the company database (companydb/data/table_getters.tsv).

One constant slot table (property, class, backing field, flags, the field's index) and, per module
group, a small header and source of accessors in namespace brennic::tables: a class listed in
typed_table_classes.tsv is returned as itself, every other one as TvqTable. Properties that name
the same backing field share its index.
"""
from gen_record_definitions import HEADER_NOTE, DataError, data_lines

NAME = "table getters"
DATA_DIR = "companydb/data"
OUTPUT_DIR = "companydb/generated"
GETTERS_FILE = "table_getters.tsv"
TYPED_FILE = "typed_table_classes.tsv"
FLAGS = {"nocalc": "kGetterDoNotCalcFields", "nolink": "kGetterNoLink"}
METHOD_GROUP = "method"


def read_getters(path):
    rows = []
    seen = set()
    for number, cols in data_lines(path):
        where = f"{path.name}:{number}"
        if len(cols) != 5:
            raise DataError(f"{where}: expected 5 columns, found {len(cols)}")
        group, prop, cls, field, flags = cols
        if prop in seen:
            raise DataError(f"{where}: property {prop} repeated")
        seen.add(prop)
        if not cls.startswith("_TTable") or not field.startswith("f"):
            raise DataError(f"{where}: bad class {cls!r} or field {field!r}")
        names = [] if flags == "-" else flags.split(",")
        for name in names:
            if name not in FLAGS:
                raise DataError(f"{where}: unknown flag {name!r}")
        rows.append((group, prop, cls, field, names))
    return rows


def read_typed(path):
    typed = {}
    for number, cols in data_lines(path):
        if len(cols) != 3:
            raise DataError(f"{path.name}:{number}: expected 3 columns")
        typed[cols[0]] = (cols[1], cols[2])
    return typed


def u(text):
    return f'u"{text}"'


def slot_table(rows, field_index, source):
    out = [HEADER_NOTE.format(source=source)]
    out.append('#include "companydb/table_getters.h"\n\nnamespace brennic {\nnamespace {\n\n')
    out.append("constexpr TableGetterSlot kSlots[] = {\n")
    for group, prop, cls, field, flags in rows:
        flag_text = " | ".join(FLAGS[f] for f in flags) or "0"
        out.append(f"    {{{u(group)}, {u(prop)}, {u(cls)}, {u(field)}, {field_index[field]}, "
                   f"{flag_text}}},\n")
    out.append("};\n\n}  // namespace\n\n")
    out.append("std::span<const TableGetterSlot> TableGetterSlots() { return kSlots; }\n\n")
    out.append(f"size_t TableGetterFieldCount() {{ return {len(field_index)}; }}\n\n")
    out.append("}  // namespace brennic\n")
    return "".join(out)


def group_files(group, members, typed, source):
    header = [HEADER_NOTE.format(source=source)]
    header.append(f"// The table properties of the {group} group.\n#pragma once\n\nnamespace brennic {{\n\n")
    header.append("class TvqDefaultDatabase;\nclass TvqTable;\n")
    classes = sorted({typed[cls][0] for _, _, cls in members if cls in typed})
    for name in classes:
        header.append(f"class {name};\n")
    header.append("\nnamespace tables {\n\n")
    source_text = [HEADER_NOTE.format(source=source)]
    source_text.append(f'#include "companydb/generated/{group}_tables.h"\n\n')
    includes = sorted({typed[cls][1] for _, _, cls in members if cls in typed})
    source_text.append('#include "companydb/default_database.h"\n')
    for inc in includes:
        source_text.append(f'#include "{inc}"\n')
    source_text.append("\nnamespace brennic::tables {\n\n")
    for slot, prop, cls in members:
        if cls in typed:
            cxx = typed[cls][0]
            header.append(f"{cxx}& {prop}(TvqDefaultDatabase& database);\n")
            source_text.append(f"{cxx}& {prop}(TvqDefaultDatabase& database) {{\n"
                               f"  return database.TypedTableOfSlot<{cxx}>({slot});\n}}\n")
        else:
            header.append(f"TvqTable& {prop}(TvqDefaultDatabase& database);\n")
            source_text.append(f"TvqTable& {prop}(TvqDefaultDatabase& database) {{\n"
                               f"  return database.TableOfSlot({slot});\n}}\n")
    header.append("\n}  // namespace tables\n}  // namespace brennic\n")
    source_text.append("\n}  // namespace brennic::tables\n")
    return "".join(header), "".join(source_text)


def generate(root):
    data = root / DATA_DIR
    rows = read_getters(data / GETTERS_FILE)
    typed = read_typed(data / TYPED_FILE)
    field_index = {}
    for _, _, _, field, _ in rows:
        field_index.setdefault(field, len(field_index))
    source = f"{DATA_DIR}/{GETTERS_FILE}"
    outputs = {f"{OUTPUT_DIR}/table_getter_slots.cpp": slot_table(rows, field_index, source)}
    groups = {}
    for slot, (group, prop, cls, _, _) in enumerate(rows):
        if group != METHOD_GROUP:
            groups.setdefault(group, []).append((slot, prop, cls))
    for group, members in groups.items():
        header, text = group_files(group, members, typed, source)
        outputs[f"{OUTPUT_DIR}/{group}_tables.h"] = header
        outputs[f"{OUTPUT_DIR}/{group}_tables.cpp"] = text
    return outputs
