"""Data kind: the value lists of the shared vocabulary (vocabulary/data/*.tsv).

value_lists.tsv has one row per value list: number, role, choice-list size ("no count",
"computed" or a number), the "texts for" note, "*" or "-". value_texts*.tsv have one row per
value: list, value ("-1" to "255", "all" for one rule over every value, "id" for the table-id
list), form, short text, long text, source, message id or "-". Both are tab-separated; lines
beginning with "#" are comments.

The output is one constant table: the lists sorted by number, each with its count and its run of
entries, the entries of a list sorted by value byte (so -1, the byte 255, comes last).
"""
import pathlib

from gen_record_definitions import HEADER_NOTE, DataError, data_lines

NAME = "value lists"
DATA_DIR = "vocabulary/data"
OUTPUT_DIR = "vocabulary/generated"
CATALOGUE_FILE = "value_lists.tsv"
TEXTS_GLOB = "value_texts*.tsv"

FORMS = {"pair", "one", "long", "empty", "short", "ours", "computed"}
SOURCES = {
    "fixed": "kFixed",
    "catalogue": "kCatalogue",
    "catalogue-lf": "kCatalogueLineFeed",
    "safeformat-cr": "kSafeFormatCarriageReturn",
    "format": "kPlainFormat",
    "table-file": "kTableFileName",
}
CATALOGUE_SOURCES = {"catalogue", "catalogue-lf"}


def read_catalogue(path):
    lists = {}
    for number, cols in data_lines(path):
        where = f"{path.name}:{number}"
        if len(cols) != 5:
            raise DataError(f"{where}: expected 5 columns, found {len(cols)}")
        list_number, _role, size, _note, mark = cols
        if not list_number.isdigit() or int(list_number) in lists:
            raise DataError(f"{where}: bad or repeated list number {list_number!r}")
        if size in ("no count", "computed"):
            count = -1
        elif size.isdigit() and int(size) >= 1:
            count = int(size) - 1
        else:
            raise DataError(f"{where}: bad choice-list size {size!r}")
        if mark not in ("*", "-"):
            raise DataError(f"{where}: the mark must be '*' or '-'")
        lists[int(list_number)] = {"count": count, "computed": size == "computed", "entries": []}
    return lists


def check_texts(form, short, long, where):
    expected = {
        "one": short == long != "",
        "pair": short != "" and long != "" and short != long,
        "long": short == "" and long != "",
        "short": short != "" and long == "",
        "empty": short == long == "",
        "computed": short == long == "",
        "ours": long != "",
    }
    if not expected[form]:
        raise DataError(f"{where}: the texts do not fit the form {form!r}")


def read_entry(cols, where):
    if len(cols) != 7:
        raise DataError(f"{where}: expected 7 columns, found {len(cols)}")
    _, value, form, short, long, source, message_id = cols
    if form not in FORMS or source not in SOURCES:
        raise DataError(f"{where}: unknown form {form!r} or source {source!r}")
    check_texts(form, short, long, where)
    if (source in CATALOGUE_SOURCES) != message_id.isdigit() or (
            not message_id.isdigit() and message_id != "-"):
        raise DataError(f"{where}: a catalogue text needs a message id, any other text none")
    if value in ("all", "id"):
        byte = 0
    elif value.lstrip("-").isdigit() and -1 <= int(value) <= 255:
        byte = int(value) & 0xFF
    else:
        raise DataError(f"{where}: bad value {value!r}")
    if any(len(text) > 255 for text in (short, long)):
        raise DataError(f"{where}: a text longer than 255 characters")
    return {
        "value": value, "byte": byte, "source": source,
        # One text for both forms: the short form is the long one, formatted the same way.
        "short_is_long": form in ("one", "computed"),
        "short": "" if form == "one" else short, "long": long,
        "message_id": int(message_id) if message_id.isdigit() else 0,
    }


def read_texts(path, lists):
    for number, cols in data_lines(path):
        where = f"{path.name}:{number}"
        if not cols[0].isdigit() or int(cols[0]) not in lists:
            raise DataError(f"{where}: list {cols[0]!r} is not in {CATALOGUE_FILE}")
        entry = read_entry(cols, where)
        lst = lists[int(cols[0])]
        rule = entry["value"] in ("all", "id")
        if (entry["value"] == "id") != lst["computed"]:
            raise DataError(f"{where}: the table-id rule belongs to the computed list alone")
        if lst["entries"] and (rule or lst["entries"][0]["value"] in ("all", "id")):
            raise DataError(f"{where}: a rule row must be the only row of its list")
        if lst["entries"] and int(entry["value"]) <= int(lst["entries"][-1]["value"]):
            raise DataError(f"{where}: values of a list must rise")
        lst["entries"].append(entry)


def cpp_text(text):
    escaped = text.replace("\\", "\\\\").replace('"', '\\"')
    escaped = escaped.replace("\n", "\\n").replace("\r", "\\r").replace("\t", "\\t")
    return 'u"' + escaped + '"'


def select_of(entries):
    if entries and entries[0]["value"] == "all":
        return "kEveryValue"
    if entries and entries[0]["value"] == "id":
        return "kTableId"
    return "kByValue"


def table_source(lists, sources):
    out = [HEADER_NOTE.format(source=", ".join(sources))]
    out.append("#include \"vocabulary/value_list_table.h\"\n\nnamespace brennic {\nnamespace {\n\n"
               "using enum TextSource;\n\nconstexpr ValueTextEntry kEntries[] = {\n")
    rows = []
    offset = 0
    for number, lst in sorted(lists.items()):
        entries = sorted(lst["entries"], key=lambda e: e["byte"])
        if entries:
            out.append(f"    // {number}\n")
        for e in entries:
            out.append(f"    {{{e['byte']}, {SOURCES[e['source']]}, "
                       f"{'true' if e['short_is_long'] else 'false'}, {e['message_id']}, "
                       f"{cpp_text(e['short'])}, {cpp_text(e['long'])}}},\n")
        rows.append(f"    {{{number}, {lst['count']}, ValueSelect::{select_of(entries)}, "
                    f"{offset}, {len(entries)}}},\n")
        offset += len(entries)
    out.append("};\n\nconstexpr ValueListRow kLists[] = {\n")
    out.extend(rows)
    out.append("};\n\n}  // namespace\n\n"
               "std::span<const ValueListRow> ValueListRows() { return kLists; }\n"
               "std::span<const ValueTextEntry> ValueTextEntries() { return kEntries; }\n\n"
               "}  // namespace brennic\n")
    return "".join(out)


def generate(root):
    data_dir = pathlib.Path(root) / DATA_DIR
    lists = read_catalogue(data_dir / CATALOGUE_FILE)
    text_files = sorted(data_dir.glob(TEXTS_GLOB))
    for path in text_files:
        read_texts(path, lists)
    sources = [f"{DATA_DIR}/{path.name}" for path in [data_dir / CATALOGUE_FILE] + text_files]
    return {f"{OUTPUT_DIR}/value_lists.cpp": table_source(lists, sources)}
