"""Data kind: the enumerated types of the shared vocabulary (vocabulary/data/enumerated_types.tsv).

One row per type, tab-separated: type name, number of values, value list or "-", the header that
declares the type when it is declared elsewhere (or "-"), and the value names from ordinal 0,
separated by blanks. Lines beginning with "#" are comments.

The output is one header with an enum class per type declared here and its traits (the type's
row in the name table, its value list and number of values), and one source with the name table
of every type, those declared elsewhere included.
"""
import pathlib
import re
import textwrap

from gen_record_definitions import CPP_KEYWORDS, HEADER_NOTE, IDENTIFIER, DataError, data_lines

NAME = "enumerated types"
DATA_FILE = "vocabulary/data/enumerated_types.tsv"
OUTPUT_DIR = "vocabulary/enumerations"
MAX_VALUES = 256  # the ordinals are stored as one byte


def code_name(name):
    # A name that C++ reserves (underscore and a capital letter) drops the underscore in code.
    return name[1:] if re.match(r"^_[A-Z]", name) else name


def read_types(path):
    types, seen = [], set()
    for number, cols in data_lines(path):
        where = f"{path.name}:{number}"
        if len(cols) != 5:
            raise DataError(f"{where}: expected 5 columns, found {len(cols)}")
        name, count, value_list, declared_in, names = cols
        values = names.split(" ")
        if not IDENTIFIER.match(name) or name in seen:
            raise DataError(f"{where}: bad or repeated type name {name!r}")
        if not count.isdigit() or int(count) != len(values) or not 0 < len(values) <= MAX_VALUES:
            raise DataError(f"{where}: {count!r} values stated, {len(values)} named")
        if value_list != "-" and not value_list.isdigit():
            raise DataError(f"{where}: bad value list {value_list!r}")
        for value in values:
            if not IDENTIFIER.match(value) or code_name(value) in CPP_KEYWORDS:
                raise DataError(f"{where}: bad value name {value!r}")
        if len({code_name(v) for v in values}) != len(values):
            raise DataError(f"{where}: a value name is repeated")
        seen.add(name)
        types.append({"name": name, "values": values, "declared_in": declared_in,
                      "value_list": int(value_list) if value_list != "-" else 0})
    return types


def header_source(types):
    out = [HEADER_NOTE.format(source=DATA_FILE)]
    out.append("// The enumerated types of the vocabulary. Persistent: stored data holds the ordinals,\n"
               "// and code names the values. Types marked in the data as declared elsewhere have\n"
               "// their names in the table but no declaration here.\n"
               "#pragma once\n\n#include <cstdint>\n\nnamespace brennic {\n\n")
    for t in types:
        if t["declared_in"] != "-":
            continue
        names = ", ".join(code_name(v) for v in t["values"])
        body = textwrap.fill(names, width=100, initial_indent="  ", subsequent_indent="  ")
        out.append(f"enum class {t['name']} : uint8_t {{\n{body}\n}};\n")
    out.append("\n// The type's row in EnumeratedTypes(), the value list whose texts its values carry (0 for\n"
               "// none) and its number of values.\n"
               "template <class E>\nstruct EnumeratedTypeTraits;\n\n")
    for index, t in enumerate(types):
        if t["declared_in"] != "-":
            continue
        out.append(f"template <>\nstruct EnumeratedTypeTraits<{t['name']}> {{\n"
                   f"  static constexpr int kRow = {index};\n"
                   f"  static constexpr int32_t kValueList = {t['value_list']};\n"
                   f"  static constexpr int kValueCount = {len(t['values'])};\n}};\n")
    out.append("\n}  // namespace brennic\n")
    return "".join(out)


def table_source(types):
    out = [HEADER_NOTE.format(source=DATA_FILE)]
    out.append("#include \"vocabulary/enumerated_type_names.h\"\n\nnamespace brennic {\nnamespace {\n\n"
               "constexpr std::u16string_view kValueNames[] = {\n")
    rows, offset = [], 0
    for t in types:
        out.append(f"    // {t['name']}\n")
        out.extend(f"    u\"{v}\",\n" for v in t["values"])
        rows.append(f"    {{u\"{t['name']}\", {t['value_list']}, "
                    f"std::span(kValueNames + {offset}, {len(t['values'])})}},\n")
        offset += len(t["values"])
    out.append("};\n\nconstexpr EnumeratedType kTypes[] = {\n")
    out.extend(rows)
    out.append("};\n\n}  // namespace\n\n"
               "std::span<const EnumeratedType> EnumeratedTypes() { return kTypes; }\n\n"
               "}  // namespace brennic\n")
    return "".join(out)


def generate(root):
    types = read_types(pathlib.Path(root) / DATA_FILE)
    return {
        f"{OUTPUT_DIR}/enumerated_types.h": header_source(types),
        f"{OUTPUT_DIR}/enumerated_type_table.cpp": table_source(types),
    }
