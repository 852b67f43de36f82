"""Data kind: the menus' constant data (menus/data/).

captions_<file>.tsv has one row per id (a range row stands for every id up to its last id):
id, sub-table, form, caption and the form's one value (see the files' heads). caption_blocks.tsv
names each block of the lists with its stated count. menu_nodes.tsv holds the node list of each
module of the built-in menu, action_images.tsv the default image index of action ids.

The output is one sorted constant array per caption sub-table, which the lookups search by id,
the array of blocks that the data test counts against, the node lists in menu order and the
action images sorted by id.
"""
import re

from gen_record_definitions import HEADER_NOTE, DataError, data_lines

NAME = "menu captions"
DATA_DIR = "menus/data"
OUTPUT_DIR = "menus/generated"
CAPTIONS_GLOB = "captions_*.tsv"
BLOCKS_FILE = "caption_blocks.tsv"
OUTPUT_FILE = "menu_caption_rows.cpp"
NODES_FILE = "menu_nodes.tsv"
NODES_OUTPUT = "menu_node_lists.cpp"
IMAGES_FILE = "action_images.tsv"
IMAGES_OUTPUT = "action_image_rows.cpp"
KINDS = {"F": "FileView", "J": "Journal", "I": "Inquiry", "R": "Report", "U": "Run", "S": "Setup",
         "A": "Analysis", "C": "Calendar"}
NODE_TOKEN = re.compile(r"([0-2])([gFJIRUSAC])([0-9A-F]{5})(?:-([0-9A-F]{5}))?")
LEVELS = ("NodeLevel0", "NodeLevel1", "NodeLevel2")

SUB_TABLES = {"main": "kMainCaptions", "payroll": "kPayrollCaptions",
              "command": "kCommandCaptions", "ribbon": "kRibbonCaptions"}
FORMS = {"plain", "range", "vacation", "dim3", "catalogue", "ours"}
HEX = re.compile(r"0x[0-9A-F]{5}")


def hex_id(text, where):
    if not HEX.fullmatch(text):
        raise DataError(f"{where}: bad id {text!r}")
    return int(text, 16)


def literal(text):
    return 'u"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def read_caption_file(path):
    rows = []
    for number, cols in data_lines(path):
        where = f"{path.name}:{number}"
        if len(cols) != 5:
            raise DataError(f"{where}: expected 5 columns, found {len(cols)}")
        id_text, sub, form, caption, value = cols
        first = hex_id(id_text, where)
        if sub not in SUB_TABLES or form not in FORMS or caption == "":
            raise DataError(f"{where}: bad sub-table {sub!r}, form {form!r} or empty caption")
        row = {"id": first, "last": first, "sub": sub, "form": form, "caption": caption,
               "second": "", "rule": "", "message": 0, "file": path.stem[len("captions_"):]}
        if form == "range":
            row["last"] = hex_id(value, where)
            if row["last"] <= first:
                raise DataError(f"{where}: the range ends before it starts")
        elif form == "vacation":
            if value in ("", "-"):
                raise DataError(f"{where}: a vacation-home row needs its second caption")
            row["second"] = value
        elif form == "dim3":
            if value not in ("A", "B"):
                raise DataError(f"{where}: a dimension-3 rule is A or B")
            row["rule"] = value
        elif form == "catalogue":
            if not value.isdigit():
                raise DataError(f"{where}: bad message id {value!r}")
            row["message"] = int(value)
        elif value != "-":
            raise DataError(f"{where}: form {form} takes no value")
        rows.append(row)
    return rows


def read_blocks(path):
    blocks = []
    for number, cols in data_lines(path):
        where = f"{path.name}:{number}"
        if len(cols) != 6:
            raise DataError(f"{where}: expected 6 columns, found {len(cols)}")
        file, first, last, label, count, sub = cols
        start = hex_id(first, where)
        end = start + 0xFFF if last == "-" else hex_id(last, where)
        if sub not in SUB_TABLES or not count.isdigit():
            raise DataError(f"{where}: bad sub-table {sub!r} or count {count!r}")
        blocks.append({"file": file, "first": start, "last": end,
                       "label": "" if label == "-" else label, "count": int(count), "sub": sub})
    return blocks


FORM_CODES = {"plain": "kPlain", "range": "kRange", "vacation": "kVacationHome",
              "catalogue": "kCatalogue", "ours": "kOurs"}


def row_text(row):
    form = FORM_CODES.get(row["form"]) or ("kDim3RuleA" if row["rule"] == "A" else "kDim3RuleB")
    second = literal(row["second"]) if row["second"] else "nullptr"
    return (f"    {{0x{row['id']:05X}, 0x{row['last']:05X}, TMenuCaptionForm::{form}, "
            f"{row['message']}, {literal(row['caption'])}, {second}}},\n")


def generate(root):
    data = root / DATA_DIR
    rows = [r for path in sorted(data.glob(CAPTIONS_GLOB)) for r in read_caption_file(path)]
    blocks = read_blocks(data / BLOCKS_FILE)
    files = {path.stem[len("captions_"):] for path in data.glob(CAPTIONS_GLOB)}
    for block in blocks:
        if block["file"] not in files:
            raise DataError(f"{BLOCKS_FILE}: no captions file for {block['file']!r}")
    out = [HEADER_NOTE.format(source=f"{DATA_DIR}/{CAPTIONS_GLOB} and {BLOCKS_FILE}")]
    out.append('#include "menus/caption_rows.h"\n\nnamespace brennic {\nnamespace {\n')
    for sub, name in SUB_TABLES.items():
        own = sorted((r for r in rows if r["sub"] == sub), key=lambda r: r["id"])
        for a, b in zip(own, own[1:]):
            if b["id"] <= a["last"]:
                raise DataError(f"id 0x{b['id']:05X} twice in the {sub} sub-table")
        out.append(f"\nconstexpr TMenuCaptionRow {name}[] = {{\n")
        out.extend(row_text(r) for r in own)
        out.append("};\n")
    out.append("\nconstexpr TMenuCaptionBlock kBlocks[] = {\n")
    for b in blocks:
        out.append(f"    {{{literal(b['file'])}, 0x{b['first']:05X}, 0x{b['last']:05X}, "
                   f"{literal(b['label'])}, {b['count']}, TMenuCaptionTable::k{b['sub'].title()}}},\n")
    out.append("};\n\n}  // namespace\n\n")
    out.append("std::span<const TMenuCaptionRow> MenuCaptionRows(TMenuCaptionTable table) {\n"
               "  switch (table) {\n")
    for sub, name in SUB_TABLES.items():
        out.append(f"    case TMenuCaptionTable::k{sub.title()}:\n      return {name};\n")
    out.append("  }\n  return {};\n}\n\n"
               "std::span<const TMenuCaptionBlock> MenuCaptionBlocks() { return kBlocks; }\n\n"
               "}  // namespace brennic\n")
    return {f"{OUTPUT_DIR}/{OUTPUT_FILE}": "".join(out),
            f"{OUTPUT_DIR}/{NODES_OUTPUT}": node_lists(data / NODES_FILE),
            f"{OUTPUT_DIR}/{IMAGES_OUTPUT}": action_images(data / IMAGES_FILE)}


def id_range(first, last, where):
    start = int(first, 16)
    end = start if last is None else int(last, 16)
    if end < start:
        raise DataError(f"{where}: the range {first}-{last} ends before it starts")
    return range(start, end + 1)


def read_node_lists(path):
    lists = []
    for number, cols in data_lines(path):
        where = f"{path.name}:{number}"
        if len(cols) != 4:
            raise DataError(f"{where}: expected 4 columns, found {len(cols)}")
        module, name, count, tokens = cols
        nodes = []
        for token in tokens.split(" "):
            m = NODE_TOKEN.fullmatch(token)
            if not m:
                raise DataError(f"{where}: bad node {token!r}")
            level, kind, first, last = m.groups()
            for id_ in id_range(first, last, where):
                nodes.append((int(level), kind, id_))
        if not count.isdigit():
            raise DataError(f"{where}: bad node count {count!r}")
        lists.append((hex_id(module, where), name, int(count), nodes))
    return lists


def node_lists(path):
    out = [HEADER_NOTE.format(source=f"{DATA_DIR}/{NODES_FILE}")]
    out.append('#include "menus/menu_node_lists.h"\n\nnamespace brennic {\nnamespace {\n\n'
               "using N = TvqNodeType;\nusing L = TvqNodeLevel;\nusing A = TvqActionType;\n")
    lists = read_node_lists(path)
    for module, _, _, nodes in lists:
        out.append(f"\nconstexpr TvqNodeDataRec kNodes{module:05X}[] = {{\n")
        for level, kind, id_ in nodes:
            node_type, action = ("MenuGroup", "Group") if kind == "g" else ("MenuAction", KINDS[kind])
            out.append(f"    {{N::{node_type}, L::{LEVELS[level]}, 0x{id_:05X}, A::{action}, 0, 0}},\n")
        out.append("};\n")
    out.append("\nconstexpr TMenuNodeList kLists[] = {\n")
    for module, name, count, _ in lists:
        out.append(f"    {{0x{module:05X}, {literal(name)}, {count}, kNodes{module:05X}}},\n")
    out.append("};\n\n}  // namespace\n\n"
               "std::span<const TMenuNodeList> BuiltInMenuNodeLists() { return kLists; }\n\n"
               "}  // namespace brennic\n")
    return "".join(out)


def action_images(path):
    images = {}
    for number, cols in data_lines(path):
        where = f"{path.name}:{number}"
        if len(cols) != 2 or not cols[0].isdigit():
            raise DataError(f"{where}: expected an image index and its ids")
        for item in cols[1].split(" "):
            first, _, last = item.partition("-")
            for id_ in id_range(first, last or None, where):
                if id_ in images:
                    raise DataError(f"{where}: id {id_:05X} has an image already")
                images[id_] = int(cols[0])
    out = [HEADER_NOTE.format(source=f"{DATA_DIR}/{IMAGES_FILE}")]
    out.append('#include "menus/action_image_rows.h"\n\nnamespace brennic {\nnamespace {\n\n'
               "constexpr TActionImageRow kRows[] = {\n")
    out.extend(f"    {{0x{id_:05X}, {images[id_]}}},\n" for id_ in sorted(images))
    out.append("};\n\n}  // namespace\n\n"
               "std::span<const TActionImageRow> ActionImageRows() { return kRows; }\n\n"
               "}  // namespace brennic\n")
    return "".join(out)
