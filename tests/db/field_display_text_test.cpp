// Display texts of field values by type code, the edit texts and value-list settings of a field,
// and its string-list, CSV and HTML views.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "db/database.h"
#include "db/enum_values.h"
#include "db/field/field.h"
#include "db/field/field_json.h"
#include "fake_field_table.h"
#include "foundation/packed_dates.h"
#include "foundation/time_stamp.h"
#include "platform/exception.h"
#include "support/enum_value_source_guard.h"
#include "support/scoped_country.h"

namespace brennic {
namespace {

using ::testing::HasSubstr;

// List 7: 0 "Opið", 1 "Lokað", 2 without a text.
class DoorValueList : public EnumValueSource {
 public:
  // Value 2 falls through to an empty text, which lets the display cases check the fallback to the
  // number. Requests for short texts and for lists other than 7 also get an empty text.
  String Text(int32_t listType, int32_t value, bool shortText) const override {
    if (listType != 7 || shortText) return String();
    if (value == 0) return u"Opið";
    if (value == 1) return u"Lokað";
    return String();
  }
  // A list number other than 7 answers -1, which keeps an unknown list apart from a known list
  // with no values.
  int32_t Count(int32_t listType) const override { return listType == 7 ? 2 : -1; }
};

// Hands a new list to the caller, since SetComboStringList takes ownership. A line's position is
// its value: 0 is "Rauður", 1 is "Grænn".
std::unique_ptr<StringList> Colours() {
  auto list = std::make_unique<StringList>();
  list->Add(u"Rauður");
  list->Add(u"Grænn");
  return list;
}

// Member order matters here. Members are destroyed in reverse, so the guard goes before fLists,
// whose address the constructor body registers once the members exist.
class FieldDisplayText : public ::testing::Test {
 protected:
  FieldDisplayText() {
    // The month names count from zero, so index 2 is March. The month cases below turn "3" into
    // this name.
    FormatSettings.LongMonthNames[2] = u"mars";
    SetEnumValueSource(&fLists);
  }

  // The expected texts depend on this country: point between thousands, comma before decimals,
  // day.month.year dates, and "Já" and "Nei" for booleans.
  test_support::ScopedCountry fIceland{u"IS"};
  DoorValueList fLists;
  test_support::EnumValueSourceGuard fVocabulary;  // set back before the lists go
};

// One row of the display table. The code and size build the field, setUp gives it settings and a
// value, and what names the row when its text differs.
struct DisplayCase {
  const char* what;
  int32_t code;
  int32_t size;
  std::function<void(TvqField&)> setUp;
  String shown;
};

// Each row sends the field's own variant back through GetDisplayTextForValue, so the stored form
// and the formatting are checked together. Rows with an empty setUp show what an untouched,
// cleared field displays.
TEST_F(FieldDisplayText, ShowsTheFormOfEachCode) {
  const double march5 = EncodeDate(2024, 3, 5);
  // Date-times are day numbers with the time as a fraction of a day, so adding the two gives 5
  // March 2024 14:07:09. march5 alone is midnight, which is why its row shows no time.
  const double afternoon = march5 + EncodeTime(14, 7, 9, 0);
  const DisplayCase cases[] = {
      {"integer with one blank", 1000, 4, [](TvqField& f) { f.SetAsInteger(42); }, u"42 "},
      {"negative integer", 1004, 4, [](TvqField& f) { f.SetAsInteger(-7); }, u"-7 "},
      {"integer in its display format", 1000, 4,
       [](TvqField& f) {
         // The comma in the mask only asks for grouping; the separator shown is the country's
         // point. With a mask the blank that otherwise follows an integer is gone.
         f.DisplayFormat = u"#,##0";
         f.SetAsInteger(1234567);
       },
       u"1.234.567"},
      {"year and month", 1008, 4,
       [](TvqField& f) {
         // The integer holds year * 100 + month: 202403 splits into 2024 and 03.
         f.IsYearMonthfield = true;
         f.SetAsInteger(202403);
       },
       u"2024-03"},
      {"positive amount ends with a blank", 1011, 8, [](TvqField& f) { f.SetAsFloat(1234.5); },
       u"1.234,50 "},
      {"negative amount ends with a minus", 1010, 4,
       [](TvqField& f) {
         // One decimal instead of the default two, so -2.5 shows as "2,5-". The trailing minus
         // takes the place of the blank after a positive amount.
         f.Decimals = 1;
         f.SetAsFloat(-2.5);
       },
       u"2,5-"},
      {"short text right-justified", 1017, 10,
       [](TvqField& f) {
         // Justified text carries leading blanks in storage; the display drops them again.
         f.StringRJust = true;
         f.SetAsString(u"   abc");
       },
       u"abc"},
      {"identity number with its dash", 1024, 11, [](TvqField& f) { f.SetAsString(u"1203456789"); },
       u"120345-6789"},
      {"empty identity number", 1025, 11, [](TvqField&) {}, u""},
      {"empty date", 1022, 4, [](TvqField&) {}, u""},
      {"packed date", 1046, 4, [](TvqField& f) { f.SetAsDate(PackDateRec(2024, 3, 5)); },
       u"05.03.2024"},
      {"packed date in its display format", 1022, 4,
       [](TvqField& f) {
         // A mask of the field's own takes precedence over the country's date form.
         f.DisplayFormat = u"yyyy-mm-dd";
         f.SetAsDate(PackDateRec(2024, 3, 5));
       },
       u"2024-03-05"},
      {"date-time at midnight shows the date", 1040, 8,
       [&](TvqField& f) { f.SetAsDateTime(march5); }, u"05.03.2024"},
      {"date-time with a time of day", 1040, 8, [&](TvqField& f) { f.SetAsDateTime(afternoon); },
       u"05.03.2024 14:07:09"},
      {"empty date-time", 1040, 8, [](TvqField&) {}, u""},
      {"true", 1023, 1, [](TvqField& f) { f.SetAsBoolean(true); }, u"Já"},
      {"false", 1034, 4, [](TvqField& f) { f.SetAsBoolean(false); }, u"Nei"},
      {"time stamp", 1026, 8, [&](TvqField& f) { f.SetAsDateTime(afternoon); },
       u"05.03.2024 14:07:09"},
      {"empty time stamp", 1026, 8, [](TvqField&) {}, u""},
      {"packed time", 1036, 4, [](TvqField& f) { f.SetAsTime(PackTimeRec(14, 7, 9, 50)); },
       u"14:07:09"},
      {"empty packed time", 1036, 4, [](TvqField&) {}, u""},
      {"vocabulary text", 1029, 4,
       [](TvqField& f) {
         f.SetComboKey(7);
         f.SetAsInteger(1);
       },
       u"Lokað"},
      {"vocabulary value without a text", 1029, 4,
       [](TvqField& f) {
         // List 7 has no text for 2, so the field falls back to the plain integer form, with its
         // trailing blank.
         f.SetComboKey(7);
         f.SetAsInteger(2);
       },
       u"2 "},
      {"own list line", 1029, 4,
       [](TvqField& f) {
         f.SetComboStringList(Colours());
         f.SetAsInteger(1);
       },
       u"Grænn"},
      {"own list beyond the last line", 1029, 4,
       [](TvqField& f) {
         f.SetComboStringList(Colours());
         f.SetAsInteger(2);
       },
       u"2 "},
      {"own list before the first line", 1029, 4,
       [](TvqField& f) {
         // The lower bound needs its own check: -1 is below the line count, so a test against the
         // count alone would let it through.
         f.SetComboStringList(Colours());
         f.SetAsInteger(-1);
       },
       u"-1 "},
      {"password", 1032, 9, [](TvqField& f) { f.SetAsString(u"leyndo"); }, u"**********"},
      {"eight digits in two groups", 1038, 11, [](TvqField& f) { f.SetAsString(u"12345678"); },
       u"1234-5678"},
      {"ten digits cut to two groups", 1038, 11, [](TvqField& f) { f.SetAsString(u"1234567890"); },
       u"1234-5678"},
      {"seven-character code", 1051, 8, [](TvqField& f) { f.SetAsString(u"1234567"); },
       u"123456-7"},
      {"month name", 1018, 4,
       [](TvqField& f) {
         f.IsMonthfield = true;
         f.SetAsString(u"3");
       },
       u"mars"},
      {"no month 13", 1018, 4,
       [](TvqField& f) {
         // There is no thirteenth month name, so the text is shown as it was stored.
         f.IsMonthfield = true;
         f.SetAsString(u"13");
       },
       u"13"},
      {"year and month name", 1018, 10,
       [](TvqField& f) {
         // Only the part after the dash is replaced: "2024-03" keeps its year and becomes
         // "2024-mars".
         f.IsYearMonthfield = true;
         f.SetAsString(u"2024-03");
       },
       u"2024-mars"},
      {"plain text", 1043, 10, [](TvqField& f) { f.SetAsString(u"Þór"); }, u"Þór"},
  };
  for (const DisplayCase& c : cases) {
    // A new field for each row keeps flags, masks and lists set by one row from reaching the next.
    auto field = MakeBufferField(c.code, c.size);
    c.setUp(*field);
    EXPECT_EQ(field->GetDisplayTextForValue(field->GetAsVariant()), c.shown) << c.what;
  }
}

// The text comes from the variant passed in, not from the field's bytes, which stay untouched
// here. Empty and null count as false, and a nonzero integer such as 3 counts as true.
TEST_F(FieldDisplayText, BooleansShowNeiForEmptyAndNull) {
  auto field = MakeBufferField(1027, 1);
  EXPECT_EQ(field->GetDisplayTextForValue(Variant()), u"Nei");
  EXPECT_EQ(field->GetDisplayTextForValue(Variant::Null()), u"Nei");
  EXPECT_EQ(field->GetDisplayTextForValue(Variant::Integer(3)), u"Já");
}

// A time field accepts two variant forms: a date-time, whose day part decides whether a date is
// shown, and an integer holding a packed time.
TEST_F(FieldDisplayText, DateVariantsOfTimeFields) {
  auto field = MakeBufferField(1036, 4);
  // EncodeTime alone gives a fraction below 1, so there is no day to show.
  EXPECT_EQ(field->GetDisplayTextForValue(Variant::Date(EncodeTime(8, 5, 0, 0))), u"08:05:00");
  const double day = EncodeDate(2024, 3, 5) + EncodeTime(8, 5, 0, 0);
  EXPECT_EQ(field->GetDisplayTextForValue(Variant::Date(day)), u"05.03.2024 08:05:00");
  field->DisplayFormat = u"hh:nn";
  EXPECT_EQ(field->GetDisplayTextForValue(Variant::Integer(PackTimeRec(8, 5, 0, 0))), u"08:05");
}

// Conversion errors do not leave the display and CSV calls as exceptions; their message is
// returned as the text. A caller therefore can't tell a failure from a value by catching.
TEST_F(FieldDisplayText, FailuresBecomeTheText) {
  auto integer = MakeBufferField(1000, 4);
  EXPECT_EQ(integer->GetDisplayTextForValue(Variant::Str(u"abc")),
            u"Invalid variant type conversion");
  auto stamp = MakeBufferField(1026, 8);
  EXPECT_THAT(ToUtf8(stamp->GetDisplayTextForValue(Variant::Double(-1.0))),
              HasSubstr("not a valid timestamp"));
  auto refused = MakeBufferField(1019, 4);
  EXPECT_THAT(ToUtf8(refused->AsCsvString()), HasSubstr("Can't access field"));
}

// The handler may call GetDisplayTextForValue on the same field. That works because the handler is
// set aside while it runs and put back afterwards, on the failure path too.
TEST_F(FieldDisplayText, HandlerReplacesTheTextWithoutRecursion) {
  auto field = MakeBufferField(1000, 4);
  field->SetAsInteger(42);
  int calls = 0;
  field->OnGetDisplayTextForValue = [&](const TvqField& f, const Variant& v) {
    ++calls;
    // The inner call must yield the standard text "42 ". Were the handler still in place it would
    // call itself without end, and calls would pass 1.
    return u"[" + f.GetDisplayTextForValue(v) + u"]";
  };
  EXPECT_EQ(field->GetText(true), u"[42 ]");
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(field->OnGetDisplayTextForValue) << "restored after the call";

  field->OnGetDisplayTextForValue = [](const TvqField&, const Variant&) -> String {
    // An exception from the handler is shown by its message, like a failed conversion.
    throw EConvertError(u"Ekkert");
  };
  EXPECT_EQ(field->GetText(true), u"Ekkert");
  EXPECT_TRUE(field->OnGetDisplayTextForValue) << "restored after a failure";

  // The throwing handler is still installed, yet the result is "<n/a>", so hiding the view
  // outranks the handler's text.
  field->SetViewHidden(true);
  EXPECT_EQ(field->GetText(true), u"<n/a>");
}

// GetText(false) gives the text for editing and GetText(true) the one for display. The edit text
// ignores DisplayFormat, so a user edits the full date while the display shows "5.3.24".
TEST_F(FieldDisplayText, GetTextEditsOrDisplays) {
  auto date = MakeBufferField(1022, 4);
  date->SetAsDate(PackDateRec(2024, 3, 5));
  date->DisplayFormat = u"d.m.yy";
  EXPECT_EQ(date->GetText(false), u"05.03.2024");
  EXPECT_EQ(date->GetText(true), u"5.3.24");

  auto combo = MakeBufferField(1029, 4);
  combo->SetComboKey(7);
  // No value was set, so the cleared buffer reads as 0, the first value of list 7.
  EXPECT_EQ(combo->GetText(false), u"Opið") << "a value-list field always shows its text";

  auto justified = MakeBufferField(1018, 10);
  justified->StringRJust = true;
  justified->SetAsString(u"42");
  // Ten bytes include one length byte, which leaves nine characters: seven blanks and "42".
  // Editing keeps the blanks; display drops them.
  EXPECT_EQ(justified->GetText(false), u"       42");
  EXPECT_EQ(justified->GetText(true), u"42");

  justified->SetSystemState(SystemStateBit(sfsNOTVisible));
  EXPECT_EQ(justified->GetText(true), u"");
  EXPECT_EQ(justified->AsCsvString(), u"");
}

// SetText goes the other way, from text to value. Matching ignores case. An unknown text stores 0
// with a vocabulary but -1 with an own list, where 0 would mean the first line.
TEST_F(FieldDisplayText, SetTextStoresTheValueOfAListText) {
  struct Case {
    const char* what;
    bool ownList;
    String text;
    int32_t stored;
  } cases[] = {
      {"vocabulary text", false, u"lokað", 1},
      {"vocabulary number", false, u"5", 5},
      {"text of no vocabulary value", false, u"Hálfopið", 0},
      {"own list text", true, u"grænn", 1},
      {"text not in the own list", true, u"Blár", -1},
  };
  for (const Case& c : cases) {
    auto field = MakeBufferField(1029, 4);
    if (c.ownList) {
      field->SetComboStringList(Colours());
    } else {
      field->SetComboKey(7);
    }
    // No row expects 9, so a SetText that stored nothing would be noticed.
    field->SetAsInteger(9);
    field->SetText(c.text);
    EXPECT_EQ(field->GetAsInteger(), c.stored) << c.what;
  }

  auto listless = MakeBufferField(1029, 4);
  listless->SetComboStringList(nullptr);
  listless->SetAsInteger(9);
  listless->SetText(u"Rauður");
  EXPECT_EQ(listless->GetAsInteger(), 9) << "nothing is stored without the list";

  auto date = MakeBufferField(1022, 4);
  date->SetText(u"05.03.2024");
  EXPECT_EQ(date->GetAsDate(), PackDateRec(2024, 3, 5));
}

// Setting a value list turns an integer field into code 1029. Other fields refuse it and keep
// their code and key.
TEST_F(FieldDisplayText, ValueListsOnlyOnIntegerFields) {
  auto text = MakeBufferField(1018, 10);
  text->SetComboKey(7);
  EXPECT_EQ(text->InternalDataType(), 1018);
  EXPECT_EQ(text->ComboKey(), 0);
  auto list = Colours();
  // std::move only offers the list. A refusal leaves the pointer with the caller, and the same
  // list is handed to another field further down.
  EXPECT_FALSE(text->SetComboStringList(std::move(list)));
  ASSERT_NE(list, nullptr) << "the caller keeps a refused list";
  EXPECT_FALSE(text->IsComboStringlist());

  auto number = MakeBufferField(1004, 4);
  // Key 0 stands for no list, so the field keeps its integer code.
  number->SetComboKey(0);
  EXPECT_EQ(number->InternalDataType(), 1004);
  number->SetComboKey(7);
  EXPECT_EQ(number->InternalDataType(), 1029);
  EXPECT_EQ(number->ComboKey(), 7);
  EXPECT_FALSE(number->IsComboStringlist());

  auto small = MakeBufferField(1003, 2);
  EXPECT_TRUE(small->SetComboStringList(std::move(list)));
  EXPECT_EQ(small->InternalDataType(), 1029);
  // With an own list the key reads -1, which sets it apart from 0, no list, and from a vocabulary
  // number.
  EXPECT_EQ(small->ComboKey(), -1);
  EXPECT_TRUE(small->IsComboStringlist());
  small->SetComboKey(7);
  EXPECT_FALSE(small->IsComboStringlist()) << "a vocabulary key replaces the own list";
}

TEST_F(FieldDisplayText, AsStringListIsFilledAnew) {
  auto combo = MakeBufferField(1029, 4);
  combo->SetComboStringList(Colours());
  // The first call's result is dropped on purpose. If the second call appended instead of starting
  // over, each colour would appear twice.
  combo->AsStringList();
  EXPECT_EQ(combo->AsStringList().Lines(), (std::vector<String>{u"Rauður", u"Grænn"}));

  auto text = MakeBufferField(1018, 10);
  text->SetAsString(u"Jón");
  // The returned list can be changed by the caller, but the addition is lost at the next call,
  // which fills the list from the field again.
  text->AsStringList().Add(u"extra");
  EXPECT_EQ(text->AsStringList().Lines(), std::vector<String>{u"Jón"});
}

// Amounts are padded on the left to 14 characters: "-1.234,56" has 9, so 5 blanks precede it.
// Without decimals the value rounds to "-1.235", 6 characters after 8 blanks.
TEST_F(FieldDisplayText, CsvAmountsInWidth14) {
  FakeFieldTable table;
  TvqField& amount = table.AddDataField(u"Amount", 1011, 8);
  amount.SetAsFloat(-1234.56);
  EXPECT_EQ(amount.AsCsvString(), String(5, u' ') + u"-1.234,56");
  amount.Decimals = 0;
  EXPECT_EQ(amount.AsCsvString(), String(8, u' ') + u"-1.235");
  amount.SetSystemState(SystemStateBit(sfsNOTVisible));
  EXPECT_EQ(amount.AsCsvString(), String(13, u' ') + u"0") << "a hidden amount reads as zero";

  TvqField& flag = table.AddDataField(u"Flag", 1023, 1, 8);
  flag.SetAsBoolean(true);
  // The padding belongs to amounts; a boolean comes out at its own length.
  EXPECT_EQ(flag.AsCsvString(), u"Já");
}

// AsJsonString carries what a user would see, while AsJsonValue keeps the stored number for a
// value-list field.
TEST_F(FieldDisplayText, JsonStringsAreDisplayTexts) {
  auto id = MakeBufferField(1024, 11);
  id->SetAsString(u"1203456789");
  EXPECT_EQ(*AsJsonString(*id), nlohmann::json("120345-6789"));
  auto combo = MakeBufferField(1029, 4);
  combo->SetComboKey(7);
  combo->SetAsInteger(1);
  EXPECT_EQ(*AsJsonValue(*combo), nlohmann::json(1));
  EXPECT_EQ(*AsJsonString(*combo), nlohmann::json("Lokað"));
}

class TableWithDatabase : public FakeFieldTable {
 public:
  // Borrowed, not owned: the databases must outlive the table. Null is a case of its own in the
  // HTML test.
  const TvqDatabase* database = nullptr;
  const TvqDatabase* FieldTableDatabase() const override { return database; }
};

// Without a database the field behaves as with an encoding one; only HTMLEncodeStrings = false
// switches the conversion off, in both directions.
TEST_F(FieldDisplayText, HtmlTextFollowsTheDatabase) {
  TvqDatabase encoding;
  TvqDatabase plain;
  plain.HTMLEncodeStrings = false;
  struct Case {
    const char* what;
    const TvqDatabase* database;
    String read;
    String stored;
  } cases[] = {
      {"encoding database", &encoding, u"&THORN;&oacute;r&nbsp;&amp;&nbsp;Co", u"Þór & Co"},
      {"plain database", &plain, u" Þór & Co", u"&THORN;&oacute;r"},
      {"no database", nullptr, u"&THORN;&oacute;r&nbsp;&amp;&nbsp;Co", u"Þór"},
  };
  for (const Case& c : cases) {
    TableWithDatabase table;
    table.database = c.database;
    TvqField& field = table.AddDataField(u"Name", 1018, 20);
    // The outer blanks tell the two paths apart. The encoded text loses both, while the plain one
    // keeps the leading blank and loses the trailing one.
    field.SetAsString(u" Þór & Co ");
    EXPECT_EQ(field.AsHTMLString(), c.read) << c.what;
    // The plain database stores the entities as they are, and the field holds 19 characters. The
    // short form has 16 and fits; the longer one, with 25, fits only once decoded.
    field.SetAsHTMLString(c.database == &encoding ? u"&THORN;&oacute;r &amp; Co"
                                                  : u"&THORN;&oacute;r");
    EXPECT_EQ(field.GetAsString(), c.stored) << c.what;
  }
}

}  // namespace
}  // namespace brennic
