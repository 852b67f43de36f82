"""Data kind: the regular lookup members of the company database (companydb/data/lookups/*.tsv).

One file per subject, one row per member (overloads on rows of their own), tab-separated:
  method      the member's name
  parameters  "name:type" separated by blanks (String, int32_t, uint32_t, double, bool, date (a
              packed date, shown in the short date format) or a TComboBox_ value list, passed
              to the index by its ordinal)
  property    the table property searched (a row of companydb/data/table_getters.tsv), or "-"
              for a member that only goes through another one
  index       the index searched, or "-"
  key         the key parts in index order: parameter names, integers, or "quoted" texts
  result      found | field <Field> <type> <absent> | via <Member> <Field> <type> <absent>
              | sequence | range keep|cancel | prefix | recordid (the found row's RecordId, 0
              when there is none)
  caption     the not-found caption: "text" <id> [parameters put into it] | "text" noid
              | label <Field> | labels <Field> <Field> ... (joined by "/") | tablename
              | valuelist <list> <parameter> | member <call> | parent "text" <id> <parameter>
              | line | message "text" <id> [parameters] (raised as it stands, without the
              not-found frame) | none
  shown       the value the error shows: "-" for the one key parameter (the child key of a child
              form), else parameters and "quoted" texts joined in order
  flags       "-" or comma-separated: type=<Field><op><n>[/<bypass parameter>]
              | child=nearest:<parent field> | child=range | dup=<Field>:<own parameter>
              | current=exact:<Field>[+<Field>...] | current=icelandic:<Field>[+<Field>...]
              (the current row holds the first key parameters in those fields)
              | emptyabsent (an empty first key finds nothing, without a search)
              | barcodes (the items table's bar-code lookup is switched on before the search
              and left on)
              | trimleft (the first key is searched without its leading blanks)
              | parent=<Member>:<Field> (the line's parent test and the parent's id field)
              | same=<Field>:<parameter> (the found row's field must equal the text parameter
              by CompareTextIcelandic)

declared.tsv names the hand-written members: those that rows go through ("via", "parent=") with
the property whose row they leave positioned, and those declared with the rows (a return type
other than "-"); parameters are "name:C++ type" separated by commas.

Per subject one source and one header of declarations; lookup_members.h includes them all and is
itself included in the body of TvqDefaultDatabase.
"""
import re

from gen_record_definitions import HEADER_NOTE, DataError, data_lines
from gen_table_getters import DATA_DIR as GETTERS_DIR, GETTERS_FILE, TYPED_FILE, read_getters
from gen_table_getters import read_typed

NAME = "lookup members"
DATA_DIR = "companydb/data/lookups"
OUTPUT_DIR = "companydb/lookups/generated"
DECLARED_FILE = "declared.tsv"
ALL_HEADER = "lookup_members.h"

SCALARS = {"String": ("const String&", "Variant::Str({})", "{}"),
           "int32_t": ("int32_t", "Variant::Integer({})", "IntToStr({})"),
           "uint32_t": ("uint32_t", "Variant::UInt32({})", "IntToStr({})"),
           "double": ("double", "Variant::Double({})", None),
           "bool": ("bool", "Variant::Boolean({})", None),
           "date": ("int32_t", "Variant::Integer({})",
                    "FromAnsi(DateRecToStr(static_cast<uint32_t>({})))")}
READERS = {"String": "FieldText", "int32_t": "FieldInteger", "double": "FieldFloat",
           "bool": "FieldBoolean"}
TOKEN = re.compile(r'"[^"]*"|\S+')
TYPE_TEST = re.compile(r"^(\w+)(<=|>=|==|!=|<|>)(-?\d+)(?:/(\w+))?$")


def tokens(text):
    return [] if text == "-" else TOKEN.findall(text)


def quoted(token):
    return token.startswith('"') and token.endswith('"')


def u(text):
    return f'u"{text}"'


class Member:
    def __init__(self, where, cols):
        (self.name, params, self.property, index, key, result, caption, shown, flags) = cols
        self.where = where
        self.params = []
        for item in tokens(params):
            name, _, type_ = item.partition(":")
            if not name or not (type_ in SCALARS or type_.startswith("TComboBox_")):
                raise DataError(f"{where}: bad parameter {item!r}")
            self.params.append((name, type_))
        self.types = dict(self.params)
        self.index = None if index == "-" else int(index)
        self.key = tokens(key)
        self.result = tokens(result)
        self.caption = tokens(caption)
        self.shown = tokens(shown)
        self.flags = {}
        for flag in [] if flags == "-" else flags.split(","):
            name, _, value = flag.partition("=")
            self.flags[name] = value
        for token in self.key + self.shown:
            if not quoted(token) and not re.fullmatch(r"-?\d+", token) and token != "@parent" \
                    and token not in self.types:
                raise DataError(f"{where}: {token!r} is no parameter of {self.name}")
        if self.property == "-" and self.result[0] not in ("via",):
            raise DataError(f"{where}: {self.name} needs a table property")

    @property
    def raises(self):
        return "raiseIfNot" in self.types

    def return_type(self):
        kind = self.result[0]
        if kind in ("field", "via"):
            return self.result[-2]
        if kind == "recordid":
            return "int32_t"
        return "double" if kind == "sequence" else "bool"

    def signature(self, qualified):
        args = ", ".join(f"{cxx_type(t)} {n}" for n, t in self.params)
        prefix = "TvqDefaultDatabase::" if qualified else ""
        ret = cxx_type(self.return_type()).replace("const String&", "String")
        return f"{ret} {prefix}{self.name}({args})"


def cxx_type(type_):
    return SCALARS[type_][0] if type_ in SCALARS else type_


def read_subject(path):
    members = []
    for number, cols in data_lines(path):
        where = f"{path.name}:{number}"
        if len(cols) != 9:
            raise DataError(f"{where}: expected 9 columns, found {len(cols)}")
        members.append(Member(where, cols))
    return members


def read_declared(path):
    declared = []
    for number, cols in data_lines(path):
        if len(cols) != 4:
            raise DataError(f"{path.name}:{number}: expected 4 columns")
        name, prop, params, ret = cols
        params = [] if params == "-" else [p.strip().partition(":")[::2] for p in params.split(",")]
        declared.append((name, prop, params, ret))
    return declared


class Subject:
    """Writes one subject's members; knows every member of every subject for "via" rows."""

    def __init__(self, members, known, getters, typed):
        self.members = members
        self.known = known  # name -> (property, takes raiseIfNot, parameter types after the key)
        self.getters = getters
        self.typed = typed
        self.props = set()
        self.trims = False
        self.compares = False
        self.raises_own = False

    def table(self, prop):
        if prop not in self.getters:
            raise DataError(f"property {prop} is not in {GETTERS_FILE}")
        self.props.add(prop)
        return f"tables::{prop}(*this)"

    def value(self, m, token):
        if "trimleft" in m.flags and token == self.first_key(m):
            if m.types[token] != "String":
                raise DataError(f"{m.where}: only a text key loses its leading blanks")
            self.trims = True
            return f"Variant::Str(TrimLeftChar({token}, u' '))"
        if quoted(token):
            return f"Variant::Str(u{token})"
        if re.fullmatch(r"-?\d+", token):
            return f"Variant::Integer({token})"
        type_ = m.types[token]
        if type_ in SCALARS:
            return SCALARS[type_][1].format(token)
        return f"Variant::Integer(static_cast<int32_t>({token}))"

    def text(self, m, token):
        if quoted(token):
            return f"String(u{token})"
        type_ = m.types[token]
        if type_ in SCALARS:
            if SCALARS[type_][2] is None:
                raise DataError(f"{m.where}: a {type_} cannot be shown")
            return SCALARS[type_][2].format(token)
        return f"IntToStr(static_cast<int32_t>({token}))"

    def shown(self, m):
        parts = m.shown
        if not parts:
            params = [t for t in m.key if t in m.types and t != "@parent"]
            if "child" in m.flags or m.result[0] == "sequence":
                params = params[-1:]
            if len(params) != 1:
                raise DataError(f"{m.where}: {m.name} must say which value the error shows")
            parts = params
        return " + ".join(self.text(m, p) for p in parts)

    def caption(self, m):
        c = m.caption
        kind = c[0]
        if quoted(kind):
            if c[1] == "noid":
                return f"lookups::FixedCaption(u{kind})"
            args = "".join(f", {self.arg(m, a)}" for a in c[2:])
            if not args:
                return f"lookups::CatalogueCaption(u{kind}, {int(c[1])})"
            return f"lookups::CatalogueCaption(u{kind}, {int(c[1])}, {{{args[2:]}}})"
        if kind == "label":
            return f"lookups::FieldLabelCaption(table, {u(c[1])})"
        if kind == "labels":
            names = ", ".join(u(f) for f in c[1:])
            return f"lookups::FieldLabelsCaption(table, {{{names}}})"
        if kind == "tablename":
            return "lookups::TableNameCaption(table)"
        if kind == "valuelist":
            return f"lookups::ValueListCaption({int(c[1])}, static_cast<int32_t>({c[2]}))"
        if kind == "member":
            return " ".join(c[1:])
        if kind == "parent":
            return f"lookups::ParentCaption(u{c[1]}, {int(c[2])}, {self.text(m, c[3])})"
        if kind == "line":
            if m.result[0] != "sequence":
                raise DataError(f"{m.where}: the line caption is for sequence results")
            return f"lookups::LineCaption(table, {m.index}, {self.text(m, m.key_parent)})"
        raise DataError(f"{m.where}: unknown caption {kind!r}")

    def arg(self, m, token):
        type_ = m.types[token]
        return token if type_ in ("String", "int32_t", "double") else f"static_cast<int32_t>({token})"

    def key(self, m, parts):
        return "{" + ", ".join(self.value(m, t) for t in parts) + "}"

    def search(self, m, out):
        """The lines that set `found` for the row's search."""
        kind = m.result[0]
        key = self.key(m, m.key)
        child = m.flags.get("child")
        if child:
            if len(m.key) != 2:
                raise DataError(f"{m.where}: a child form has the key (parent, child)")
            parent, leaf = m.key
            if child == "range":
                anyone = f"lookups::RangeHoldsRow(table, {m.index}, {self.key(m, [parent])}, false)"
            elif child.startswith("nearest:"):
                anyone = (f"lookups::FindAnyChild(table, {m.index}, {self.text(m, parent)}, "
                          f"{u(child[8:])})")
            else:
                raise DataError(f"{m.where}: unknown child form {child!r}")
            out.append(f"  bool found = {leaf} == u\"***\" ? {anyone}\n"
                       f"                                : lookups::FindExact(table, {m.index}, "
                       f"{key});\n")
        elif kind == "range":
            keep = {"keep": "true", "cancel": "false"}[m.result[1]]
            out.append(f"  bool found = lookups::RangeHoldsRow(table, {m.index}, {key}, {keep});\n")
        elif kind == "prefix":
            out.append(f"  bool found = lookups::FindByPrefix(table, {m.index}, {key});\n")
        else:
            guard = f"!{self.first_key(m)}.empty() && " if "emptyabsent" in m.flags else ""
            out.append(f"  bool found = {guard}lookups::FindExact(table, {m.index}, {key});\n")
        test = m.flags.get("type")
        if test:
            match = TYPE_TEST.match(test)
            if not match:
                raise DataError(f"{m.where}: bad type test {test!r}")
            field, op, number, bypass = match.groups()
            if bypass and bypass not in m.types:
                raise DataError(f"{m.where}: {bypass} is no parameter")
            guard = f"found && !{bypass}" if bypass else "found"
            out.append(f"  if ({guard}) found = lookups::FieldInteger(table, {u(field)}) {op} "
                       f"{number};\n")
        same = m.flags.get("same")
        if same:
            field, _, param = same.partition(":")
            if m.types.get(param) != "String":
                raise DataError(f"{m.where}: same= compares with a text parameter")
            self.compares = True
            out.append(f"  if (found) found = CompareTextIcelandic(lookups::FieldText(table, "
                       f"{u(field)}), {param}) == 0;\n")
        dup = m.flags.get("dup")
        if dup:
            field, _, own = dup.partition(":")
            out.append(f"  if (found && {own} != 0) found = lookups::FieldInteger(table, "
                       f"{u(field)}) != {own};\n")

    def via_call(self, m, member):
        return self.known_call(m, member, [f"u{t}" if quoted(t) else t for t in m.key])

    def answer(self, m, out):
        result = "found"
        if m.result[0] == "recordid":
            result = "found ? lookups::FieldInteger(table, u\"RecordId\") : 0"
        if m.caption[0] == "none" or not m.raises:
            out.append(f"  return {result};\n")
            return
        if m.caption[0] == "message":
            text, id_ = m.caption[1], int(m.caption[2])
            args = ", ".join(self.text(m, a) for a in m.caption[3:])
            out.append(f"  if (!found && raiseIfNot) {{\n"
                       f"    throw Exception(lookups::CatalogueCaption(u{text}, {id_}, {{{args}}}));\n"
                       f"  }}\n  return {result};\n")
            self.raises_own = True
            return
        if result != "found":
            out.append(f"  ExistsAnswer(found, raiseIfNot, [&] {{ return {self.caption(m)}; }},\n"
                       f"               {self.shown(m)});\n  return {result};\n")
            return
        out.append(f"  return ExistsAnswer(found, raiseIfNot, [&] {{ return {self.caption(m)}; }},\n"
                   f"                      {self.shown(m)});\n")

    def body(self, m):
        out = [m.signature(True) + " {\n"]
        kind = m.result[0]
        current = m.flags.get("current")
        if "emptyabsent" in m.flags and kind in ("field", "via"):
            out.append(f"  if ({self.first_key(m)}.empty()) return {self.absent(m)};\n")
        if kind == "via":
            member, field, type_, _ = m.result[1:]
            prop, call = self.via_call(m, member)
            out.append(f"  TvqTable& table = {self.table(prop)};\n")
            if current:
                out.append(f"  if (!{self.current(m, current)} && !{call}) return {self.absent(m)};\n")
            else:
                out.append(f"  if (!{call}) return {self.absent(m)};\n")
            out.append(f"  return lookups::{READERS[type_]}(table, {u(field)});\n}}\n")
            return "".join(out)
        if kind == "sequence":
            return self.sequence(m, out)
        out.append(f"  TvqTable& table = {self.table(m.property)};\n")
        if kind == "field":
            field, type_, _ = m.result[1:]
            if current:
                out.append(f"  if (!{self.current(m, current)}) {{\n  ")
                self.search(m, out)
                out.append(f"    if (!found) return {self.absent(m)};\n  }}\n")
            else:
                self.search(m, out)
                out.append(f"  if (!found) return {self.absent(m)};\n")
            out.append(f"  return lookups::{READERS[type_]}(table, {u(field)});\n}}\n")
            return "".join(out)
        if current:
            raise DataError(f"{m.where}: the current-row shortcut is for name and value readers")
        if "barcodes" in m.flags:
            out.append("  lookups::SetLookupInBarcode(table, true);\n")
        self.search(m, out)
        self.answer(m, out)
        out.append("}\n")
        return "".join(out)

    @staticmethod
    def first_key(m):
        return next(t for t in m.key if t in m.types)

    def current(self, m, flag):
        how, _, fields = flag.partition(":")
        names = fields.split("+")
        keys = [t for t in m.key if t in m.types][:len(names)]
        if how not in ("exact", "icelandic") or not all(names) or len(keys) != len(names):
            raise DataError(f"{m.where}: bad current-row flag {flag!r}")
        tests = [f"lookups::OnCurrentRow(table, {u(field)}, {key}, "
                 f"{'true' if how == 'icelandic' else 'false'})" for field, key in zip(names, keys)]
        return tests[0] if len(tests) == 1 else "(" + " && ".join(tests) + ")"

    def absent(self, m):
        value = m.result[-1]
        if m.result[-2] == "String":
            if value != '""':
                raise DataError(f"{m.where}: a text is absent as \"\"")
            return "String()"
        return value

    def sequence(self, m, out):
        parent = m.flags.get("parent")
        if not parent or m.key[0] != "@parent":
            raise DataError(f"{m.where}: a sequence result names parent=<Member>:<Field> and "
                            "starts its key with @parent")
        member, _, id_field = parent.partition(":")
        parent_param = m.params[0][0]
        m.key_parent = parent_param
        prop, call = self.known_call(m, member, [parent_param])
        out.append(f"  TvqTable& table = {self.table(m.property)};\n")
        out.append("  double sequenceNumber = 0;\n")
        out.append(f"  if ({call}) {{\n")
        out.append(f"    const int32_t parentId = lookups::FieldInteger({self.table(prop)}, "
                   f"{u(id_field)});\n")
        key = "{Variant::Integer(parentId)" + "".join(", " + self.value(m, t) for t in m.key[1:]) + "}"
        out.append(f"    if (lookups::FindExact(table, {m.index}, {key})) {{\n"
                   f"      sequenceNumber = lookups::FieldFloat(table, u\"SequenceNumber\");\n"
                   f"    }}\n  }}\n")
        if m.raises:
            out.append(f"  if (sequenceNumber == 0 && raiseIfNot) {{\n"
                       f"    RaiseNotFound({self.caption(m)}, {self.shown(m)});\n  }}\n")
        out.append("  return sequenceNumber;\n}\n")
        return "".join(out)

    def known_call(self, m, member, keys):
        """The call of another member with the keys, its remaining flags False."""
        if member not in self.known:
            raise DataError(f"{m.where}: {member} is neither a row nor declared")
        prop, extra = self.known[member]
        return prop, f"{member}({', '.join(keys + ['false'] * extra)})"

    def includes(self):
        groups = sorted({self.getters[p][0] for p in self.props})
        headers = {f"companydb/generated/{g}_tables.h" for g in groups}
        headers |= {self.typed[self.getters[p][1]][1] for p in self.props
                    if self.getters[p][1] in self.typed}
        if self.trims:
            headers.add("foundation/text_helpers.h")
        if self.compares:
            headers.add("foundation/icelandic_collation.h")
        if self.raises_own:
            headers.add("platform/exception.h")
        return sorted(headers)


def body_of(subject, m):
    try:
        return subject.body(m)
    except DataError as error:
        text = str(error)
        raise DataError(text if text.startswith(m.where) else f"{m.where}: {text}") from None


def mark_unused(m, body):
    """Parameters a row leaves without effect (a RaiseIfNot of a member that never raises)."""
    head, _, rest = body.partition("{\n")
    unused = [n for n, _ in m.params if not re.search(rf"\b{n}\b", rest)]
    marks = "".join(f"  static_cast<void>({n});\n" for n in unused)
    return f"{head}{{\n{marks}{rest}"


def key_count(member):
    """How many of a member's parameters the key gives; the rest are its flags (raiseIfNot ...)."""
    return len([t for t in member.key if t in member.types])


def generate(root):
    data = root / DATA_DIR
    getters = {prop: (group, cls) for group, prop, cls, _, _ in
               read_getters(root / GETTERS_DIR / GETTERS_FILE)}
    typed = read_typed(root / GETTERS_DIR / TYPED_FILE)
    declared = read_declared(data / DECLARED_FILE)
    subjects = {}
    for path in sorted(data.glob("*.tsv")):
        if path.name != DECLARED_FILE:
            subjects[path.stem] = (path, read_subject(path))
    known = {}
    for name, prop, params, _ in declared:
        if prop != "-":
            known[name] = (prop, len([p for p in params if p[1] == "bool"]))
    for _, members in subjects.values():
        for m in members:
            if m.property != "-":
                known.setdefault(m.name, (m.property, len(m.params) - key_count(m)))
    outputs = {}
    all_header = [HEADER_NOTE.format(source=f"{DATA_DIR}/*.tsv")]
    all_header.append("// Included in the body of TvqDefaultDatabase: the lookup members of every "
                      "subject.\n")
    own = [(n, p, r) for n, _, p, r in declared if r != "-"]
    if own:
        all_header.append(f"// The hand-written lookup members ({DATA_DIR}/{DECLARED_FILE}).\n")
        for name, params, ret in own:
            args = ", ".join(f"{cxx_type(type_)} {pname}" for pname, type_ in params)
            all_header.append(f"{ret} {name}({args});\n")
    for stem, (path, members) in subjects.items():
        source = f"{DATA_DIR}/{path.name}"
        subject = Subject(members, known, getters, typed)
        bodies = [mark_unused(m, body_of(subject, m)) for m in members]
        header = [HEADER_NOTE.format(source=source)]
        header.append(f"// {title(path)}: declarations inside TvqDefaultDatabase.\n")
        header.extend(m.signature(False) + ";\n" for m in members)
        text = [HEADER_NOTE.format(source=source)]
        text.append('#include "companydb/default_database.h"\n#include "companydb/exists_lookup.h"\n')
        includes = set(subject.includes())
        if any(t == "date" for m in members for _, t in m.params):
            includes.add("foundation/date_texts.h")
        for inc in sorted(includes):
            text.append(f'#include "{inc}"\n')
        text.append('#include "companydb/lookups/lookup_shapes.h"\n'
                    '#include "companydb/lookups/not_found_captions.h"\n'
                    '#include "platform/numbers.h"\n\nnamespace brennic {\n\n')
        text.append("\n".join(bodies))
        text.append("\n}  // namespace brennic\n")
        outputs[f"{OUTPUT_DIR}/{stem}_members.h"] = "".join(header)
        outputs[f"{OUTPUT_DIR}/{stem}_members.cpp"] = "".join(text)
        all_header.append(f'#include "companydb/lookups/generated/{stem}_members.h"\n')
    outputs[f"{OUTPUT_DIR}/{ALL_HEADER}"] = "".join(all_header)
    return outputs


def title(path):
    first = path.read_text(encoding="utf-8").splitlines()[0]
    return first[1:].strip().rstrip(".") if first.startswith("#") else path.stem
