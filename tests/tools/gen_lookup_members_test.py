"""The lookup-member generator refuses rows it cannot serve, naming the file and line."""
import pathlib
import shutil
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True
ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools"))

import gen_lookup_members  # noqa: E402
from gen_record_definitions import DataError  # noqa: E402

HEAD = "# A subject\n"
GOOD = "CustomerExists\tnumber:String raiseIfNot:bool\tARCustomerTable\t1\tnumber\tfound\t" \
       "\"Skuldunautur\" 3018199\t-\t-\n"


class Refusals(unittest.TestCase):
    def generate(self, rows):
        with tempfile.TemporaryDirectory() as tmp:
            root = pathlib.Path(tmp)
            data = root / "companydb" / "data"
            (data / "lookups").mkdir(parents=True)
            for name in ("table_getters.tsv", "typed_table_classes.tsv"):
                shutil.copy(ROOT / "companydb" / "data" / name, data / name)
            (data / "lookups" / "declared.tsv").write_text(
                "UserExists\tUsersTable\tuserId:String, raiseIfNot:bool\t-\n", encoding="utf-8")
            (data / "lookups" / "subject.tsv").write_text(HEAD + GOOD + rows, encoding="utf-8")
            return gen_lookup_members.generate(root)

    def test_rows_it_serves(self):
        rows = [
            "UserName\tnumber:String\t-\t-\tnumber\tvia UserExists Name String \"\"\tnone\t-\t-",
            # a sequence number of a line under its parent's record id
            "LineExists\tparent:String line:String raiseIfNot:bool\tARContactTable\t1\t@parent line"
            "\tsequence\tline\t-\tparent=CustomerExists:RecordId",
            "TheRangeExists\tnumber:String\tARContactTable\t1\tnumber\trange keep\tnone\t-\t-",
            "ThePrefixExists\tnumber:String raiseIfNot:bool\tARContactTable\t1\tnumber\tprefix"
            "\ttablename\t-\t-",
            "OtherThanMineExists\tnumber:String andNotThatRecordId:int32_t raiseIfNot:bool"
            "\tARContactTable\t1\tnumber\tfound\t\"Kind %s\" 1 number\tnumber \":\" number"
            "\tdup=RecordId:andNotThatRecordId",
            "KindExists\tkind:TComboBox_CurrencyRate raiseIfNot:bool\tARContactTable\t2\t8 kind"
            "\tfound\tvaluelist 161 kind\tkind\t-",
            # a name read from the current row when it already holds both key parts
            "ContactName\tcustomer:String number:String\t-\t-\tcustomer number"
            "\tvia ARContactExists Name String \"\"\tnone\t-\tcurrent=icelandic:Customer+Number",
            "ARContactExists\tcustomer:String number:String raiseIfNot:bool\tARContactTable\t1"
            "\tcustomer number\tfound\tnone\t-\t-",
            # a record id, a caption of two labels, an own message and a field that must match
            "HistoryExists\tmember:String dateFrom:date raiseIfNot:bool\tARContactTable\t1"
            "\tmember dateFrom\trecordid\tlabels Customer Number\tmember \" [\" dateFrom \"]\"\t-",
            "ByIdExists\tid:int32_t raiseIfNot:bool\tARContactTable\t0\tid\tfound"
            "\tmessage \"Id %s is missing\" 7 id\t-\t-",
            "InParentExists\tid:int32_t parent:String raiseIfNot:bool\tARContactTable\t0\tid"
            "\tfound\t\"In\" 8\tid\tsame=Customer:parent",
        ]
        outputs = self.generate("".join(row + "\n" for row in rows))
        text = outputs["companydb/lookups/generated/subject_members.cpp"]
        for call in ("lookups::LineCaption(table, 1, parent)", "RangeHoldsRow(table, 1,",
                     "FindByPrefix", "lookups::TableNameCaption(table)",
                     "!= andNotThatRecordId", "Variant::Integer(8)", "ValueListCaption(161",
                     "(lookups::OnCurrentRow(table, u\"Customer\", customer, true) && "
                     "lookups::OnCurrentRow(table, u\"Number\", number, true))",
                     "found ? lookups::FieldInteger(table, u\"RecordId\") : 0",
                     "FieldLabelsCaption(table, {u\"Customer\", u\"Number\"})",
                     "throw Exception(lookups::CatalogueCaption(u\"Id %s is missing\", 7, "
                     "{IntToStr(id)}))",
                     "CompareTextIcelandic(lookups::FieldText(table, u\"Customer\"), parent) == 0"):
            self.assertIn(call, text)

    def test_rows_it_refuses(self):
        cases = {
            "neither a row nor declared": "NoName\tnumber:String\t-\t-\tnumber\t"
                                          "via NoSuchExists Name String \"\"\tnone\t-\t-\n",
            "is not in table_getters.tsv": "XExists\tnumber:String raiseIfNot:bool\tNoSuchTable\t1\t"
                                           "number\tfound\t\"X\" 1\t-\t-\n",
            "is no parameter": "XExists\tnumber:String raiseIfNot:bool\tARCustomerTable\t1\t"
                               "code\tfound\t\"X\" 1\t-\t-\n",
            "expected 9 columns": "XExists\tnumber:String\n",
            "same= compares with a text parameter": "XExists\tid:int32_t other:int32_t\t"
                                                    "ARCustomerTable\t0\tid\tfound\tnone\t-\t"
                                                    "same=Number:other\n",
            "bad current-row flag": "XName\tnumber:String\t-\t-\tnumber\t"
                                    "via CustomerExists Name String \"\"\tnone\t-\t"
                                    "current=exact:Number+Name\n",
        }
        for message, row in cases.items():
            with self.subTest(message):
                with self.assertRaisesRegex(DataError, "subject.tsv:3: .*" + message):
                    self.generate(row)


if __name__ == "__main__":
    unittest.main()
