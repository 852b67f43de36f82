#!/usr/bin/env python3
"""Writes tools/sample/definitions/<module>.tsv once from the record definitions' data.

The files are committed and edited as data afterwards; this script only gives them their first
form. Types and sizes follow the kernel's own leading groups, then the names' documented defaults.
"""
import pathlib
import re

ROOT = pathlib.Path(__file__).resolve().parents[2]
RECORDS = ROOT / "records" / "definitions" / "data"
OUT = ROOT / "tools" / "sample" / "definitions"

# table: (record-definition class, area, order, indexes [(number, fields, unique)]); the table
# ids come from the table registry.
TABLES = {
    "USERS": ("UserObject", "SYSTEM", 1, [(1, ["UserId"], True)]),
    "CTRLVALU": ("ControlValuesObject", "SYSTEM", 2,
                 [(1, ["Key", "UserId", "ComputerName", "CompanyId"], True)]),
    "WEBSITES": ("WebSiteObject", "SYSTEM", 3, [(1, ["SystemId", "CountryCode"], False)]),
    "COUNTRY": ("CountryObject", "COMMON", 10,
                [(1, ["ISO2"], True), (2, ["ISO3"], False), (3, ["LocalName"], False)]),
    "STADGR": ("StadgreidsluforsendurObject", "COMMON", 11, [(1, ["Ar"], True)]),
    "CUPACREF": ("CustomPackagingReferenceObject", "COMMON", 12, [(1, ["PackType", "Code"], True)]),
    "GECOMP": ("GeCompanyObject", "COMPANY", 100, [(1, ["CompanyId"], True)]),
    "GECTRLN": ("GeControlNumbersObject", "COMPANY", 101, [(1, ["Key"], True)]),
    "GECTRLS": ("GeControlStringsObject", "COMPANY", 102, [(1, ["Key"], True)]),
    "GECTRLU": ("GeUsersControlValuesObject", "COMPANY", 103, [(1, ["Key", "UserId"], True)]),
    "GENUMBER": ("GeNumbersObject", "COMPANY", 104, [(1, ["Key"], True)]),
    "GEPERIOD": ("GeAccountPeriodObject", "COMPANY", 105,
                 [(1, ["PeriodId"], True), (2, ["FromDate"], False), (3, ["ToDate"], False)]),
    "PRYEAR": ("PrYearObject", "COMPANY", 106, [(1, ["Year"], True)]),
    "IDRLINKS": ("RSKLinkObject", "COMPANY", 107, [(1, ["PeriodId", "RSKNumber"], False)]),
    "IDALINKS": ("AccountLinkObject", "COMPANY", 108, [(1, ["PeriodId", "RSKNumber"], False)]),
    "APVEND": ("APVendorObject", "COMPANY", 109, [(1, ["Number"], True)]),
    "ARVCARD": ("ArVirtualCardObject", "COMPANY", 110, [(1, ["VirtualCardnumber"], True)]),
    "PRFISTRP": ("PRFishingTripsObject", "COMPANY", 111, [(1, ["TripNumber"], True)]),
    "PRKAUPTR": ("PrKauptryggingObject", "COMPANY", 112, [(1, ["Code"], True)]),
    "ORPJHEAD": ("ORJournalHeadObject", "COMPANY", 113, [(1, ["BatchId"], False)]),
    "ORGRANT": ("ORGrantObject", "COMPANY", 114, [(1, ["FundCode", "Grant"], True)]),
    "PRCOLENT": ("PrCollectorEntityObject", "COMPANY", 115, [(1, ["EntityType", "Code"], True)]),
    "GECERT": ("GECertObject", "COMPANY", 116, [(1, ["KeyId", "Seq"], True)]),
    "GLRS2045": ("GLRS2045Object", "COMPANY", 117,
                 [(1, ["Year", "Shareholder"], False), (2, ["Name"], False)]),
}

# What the kernel's tables and the main road fix, before any default by name.
LEADING = {
    "RecordId": (1004, 4), "RecordCreator": (1018, 21), "RecordCreated": (1026, 8),
    "RecordModifier": (1018, 21), "RecordModified": (1026, 8), "LineCounter": (1000, 4),
    "HeadType": (1000, 4), "HeadId": (1000, 4), "LineType": (1000, 1),
    "SumLineIdFrom": (1000, 4), "SumLineIdTo": (1000, 4), "InUse": (1023, 1),
    "InUseBy": (1017, 21), "SequenceNumber": (1000, 4),
}
FIXED_FILLER = {"standard": 40, "head": 14, "typed-head": 14, "line": 27}
STATED = {
    ("*", "Key"): (1018, 41), ("GECTRLN", "Number"): (1000, 4),
    ("GECTRLN", "FloatNumber"): (1011, 8), ("GENUMBER", "Number"): (1000, 4), ("*", "PeriodId"): (1018, 5),
    ("*", "Year"): (1018, 5), ("*", "Ar"): (1018, 5), ("*", "UserId"): (1018, 21),
    ("*", "CompanyId"): (1018, 9),
    # Control strings hold service endpoints.
    ("GECTRLS", "Text"): (1018, 256),
    # Cipher texts of stored passwords.
    ("USERS", "EncryptedSMTPPassword"): (1018, 256), ("USERS", "EncryptedEmailPassword"): (1018, 256),
    ("PRCOLENT", "EncryptedPassword"): (1018, 256),
    # A membership company's labour-union number is a 32-bit integer, 0 for none.
    ("MEMBCOMP", "LaborUnionNumber"): (1000, 4),
    # A line's or an account's job phase and task are the phase and task tables' text keys: the
    # line copies them into the job line's text fields and empties them, where its amount is zeroed.
    ("*", "PjPhaseId"): (1018, 11), ("*", "PjTaskId"): (1018, 11),
}
# GECOMP's record is 781 bytes: its last text field takes up the difference.
FIXED_LENGTH = {"GECOMP": 781}

NUMERIC = re.compile(r"(Amount|Price|Rate|Percent|Prosent|prosent|Quantity|Cost|Exchange|Ratio)")
FLAG = re.compile(r"^(Is|Use|Has)[A-Z]|Closed$|^Inactive$|^Deleted$")


def field_type(table, name):
    if name in LEADING:
        return LEADING[name]
    for key in ((table, name), ("*", name)):
        if key in STATED:
            return STATED[key]
    if "Date" in name and not name.endswith("Time"):
        return (1022, 4)
    if NUMERIC.search(name):
        return (1011, 8)
    if FLAG.search(name):
        return (1023, 1)
    if re.search(r"(Id|ID|Type|Status)$", name) or name == "Count":
        return (1000, 4)
    if name.endswith("Time"):
        return (1036, 4)
    if name == "Filler":
        return (1018, 21)
    return (1018, 41)


def registry_ids():
    text = (ROOT / "db" / "table_registry_rows.cpp").read_text(encoding="utf-8")
    ids = {}
    for number, name in re.findall(r'\{(\d+), u"[A-Z0-9_]+", u"([A-Z0-9_]+)"', text):
        ids.setdefault(name, int(number))
    return ids


def read_records():
    classes, groups = {}, {}
    for path in sorted(RECORDS.glob("*.tsv")):
        for line in path.read_text(encoding="utf-8").splitlines():
            if not line or line.startswith("#"):
                continue
            cols = line.split("\t")
            if path.stem == "leading_groups":
                groups[cols[0]] = cols[1].split(",")
            else:
                classes[cols[0]] = (path.stem, cols[4], cols[6].split(","))
    return classes, groups


def main():
    classes, groups = read_records()
    ids = registry_ids()
    modules = {}
    for table, (cls, area, _, indexes) in TABLES.items():
        module, group, fields = classes[cls]
        rows = [f"table\t{table}\t{cls}\t{area}\t{ids[table]}"]
        sized = []
        for name in groups.get(group, []) + fields:
            if name == "TheMemo":
                continue
            code, size = (1006, FIXED_FILLER[group]) if name == "FixedFiller" else field_type(table, name)
            sized.append([name, code, size])
        if table in FIXED_LENGTH:
            fit_length(sized, FIXED_LENGTH[table] - int(re.sub(r"\D", "", open_filler(cls)) or 0))
        rows += [f"field\t{table}\t{n}\t{c}\t{s}" for n, c, s in sized]
        rows.append(f"index\t{table}\t0\tRecordId\tauto")
        rows += [f"index\t{table}\t{n}\t{','.join(f)}\t{'unique' if u else 'duplicates'}"
                 for n, f, u in indexes]
        modules.setdefault(module, []).extend(rows)
    OUT.mkdir(parents=True, exist_ok=True)
    header = ("# Sample-installation definitions: table rows (table, record-definition class, area,"
              " table id),\n# field rows in record order (table, field, type code, size), index rows"
              " (table, number, fields, auto|unique|duplicates).\n")
    for module, rows in modules.items():
        (OUT / f"{module}.tsv").write_text(header + "\n".join(rows) + "\n", encoding="utf-8")


def fit_length(sized, length):
    """Shortens the default texts until the fields fit, then gives the rest to the last text."""
    texts = [f for f in sized if f[1] == 1018 and f[2] == 41]
    for width in (41, 31, 21, 11):
        for f in texts:
            f[2] = width
        if sum(f[2] for f in sized) <= length:
            break
    texts[-1][2] += length - sum(f[2] for f in sized)


def open_filler(cls):
    for path in RECORDS.glob("*.tsv"):
        for line in path.read_text(encoding="utf-8").splitlines():
            cols = line.split("\t")
            if cols[0] == cls:
                return cols[2]
    return ""


if __name__ == "__main__":
    main()
