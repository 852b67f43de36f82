// The free procedures of the table classes: open tables on a database, tables by registry id,
// bounds checks, key padding, masters by id, field display and the small helpers.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <string>

#include "db/field/field.h"
#include "db/field_padding.h"
#include "db/table/table.h"
#include "db/table_open_procedures.h"
#include "db/table_test_support.h"
#include "engine/engine_codes.h"
#include "foundation/messages.h"
#include "foundation/time_stamp.h"

namespace brennic {
namespace {

using test::ErrorOf;

// Most tests here pair sample table files, written by the fixture into Dir(), with a connected
// database, call one free procedure and then look at the table it left behind. The padding,
// display and helper tests need no file, since a bare TvqField with its own buffer, or a plain
// text, is enough. Refusals are read through ErrorOf, which gives a number and a message, with
// number 0 when the call passes. The open procedures take the table variable by reference, so who
// frees the table, and when the variable is cleared, is part of what is tested.
class SampleTable : public TvqTable {
 public:
  SampleTable() { SetTableName(u"SAMPLE.DAT"); }
};

class OpenProcedures : public test::TableTest {};

TEST_F(OpenProcedures, ATableOfAnotherDatabaseIsRebound_AnOpenOneIsReturnedAsItIs) {
  CreateSample(2);
  TvqDatabase other;
  other.SetDirectory(Dir());
  other.SetTableDefPath(Dir());
  other.SetConnected(true);
  // Null asks the procedure to create the table; the later calls pass the same variable filled,
  // which asks for reuse.
  SampleTable* table = nullptr;
  OpenTableForDatabase(&other, table, false);
  ASSERT_NE(table, nullptr);
  SampleTable* first = table;
  {
    // The spy sees the engine calls of this block only. A count of zero opens shows that the
    // second call returned the table as it was, not closed and opened again.
    test::CallSpy spy;
    EXPECT_EQ(OpenTableForDatabase(&other, table, false), first);
    EXPECT_EQ(spy.Count(engine::kOpOpen), 0);
  }
  // Another database and another mode are asked for at once. The object must stay the same while
  // its owner, and its mode, change.
  OpenTableForDatabase(&db, table, true);
  EXPECT_EQ(table, first);
  EXPECT_EQ(table->Database(), &db);
  EXPECT_TRUE(table->Active());
  EXPECT_EQ(table->OpenMode(), omREADONLY);
  // By now the table belongs to db, so disconnecting its former database must leave it alone.
  other.SetConnected(false);
  // The variable starts with the old pointer to show that CreateAndOpenTable replaces it where
  // OpenTableForDatabase would reuse it. The old table is not freed by the call, so first is the
  // pointer that can still release it.
  SampleTable* fresh = table;
  CreateAndOpenTable(&db, fresh);
  EXPECT_NE(fresh, first);
  delete first;  // the caller frees the earlier one
  EXPECT_NE(fresh, nullptr);
}

TEST_F(OpenProcedures, ADatabaseThatGoesClearsTheVariableItsTableWasCreatedIn) {
  CreateSample(1);
  // Declared outside the block because it must outlive the database, which writes null into it
  // while being destroyed.
  SampleTable* table = nullptr;
  {
    TvqDatabase other;
    other.SetDirectory(Dir());
    other.SetTableDefPath(Dir());
    other.SetConnected(true);
    OpenTableForDatabase(&other, table, false);
    ASSERT_NE(table, nullptr);
  }
  EXPECT_EQ(table, nullptr);
}

TEST_F(OpenProcedures, ATableByIdTakesItsFolderFromTheDataPathAndItsSharedDefinition) {
  db.SetConnected(false);
  db.SetCountryDependentCode(u"IS");
  db.SetConnected(true);
  // One symbolic path and the settings it must lead to: company and country are the expected
  // folder flags, fileName and definition the names derived from the id.
  struct Case {
    int32_t id;
    const char16_t* path;
    bool readOnly;
    bool company;
    bool country;
    const char16_t* fileName;
    const char16_t* definition;
  };
  // Id 12035 runs with three paths and keeps USERS.DAT each time, so the path decides only the
  // flags: COMMON sets the country one, COMPANY the company one, SYSTEM neither. Id 8983 shows
  // that data file and definition may have different names.
  for (const Case& c : {Case{12035, u"COMMON", false, false, true, u"USERS.DAT", u"USERS"},
                        Case{12035, u"SYSTEM", true, false, false, u"USERS.DAT", u"USERS"},
                        Case{12035, u"COMPANY", false, true, false, u"USERS.DAT", u"USERS"},
                        // The posted sales heads of this kind are read with the heads' definition.
                        Case{8983, u"COMPANY", true, true, false, u"SOPHBQ.DAT", u"SOHEAD"}}) {
    SCOPED_TRACE(ToUtf8(c.path) + " " + std::to_string(c.id));
    TvqTable* table = nullptr;
    // No such file here: the table stays configured in the variable.
    EXPECT_ANY_THROW(OpenTableById(&db, table, c.id, c.path, c.readOnly));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->UseCompany, c.company);
    EXPECT_EQ(table->CountryDependent(), c.country);
    EXPECT_EQ(table->TableID(), c.id);
    EXPECT_EQ(table->TableName(), c.fileName);
    EXPECT_EQ(table->TableDefFileName(), c.definition);
    EXPECT_EQ(table->OpenMode() == omREADONLY, c.readOnly);
    // The database clears the variable when it frees the table: the table goes before the
    // variable does.
    delete table;
  }
}

TEST_F(OpenProcedures, IndexChecksPassOnlyTheirRange) {
  CreateSample(1);
  auto table = NewTable();
  table->Open();
  // The checks need the field only for the text of the error, where its name and its table appear.
  const TvqField& field = *table->vqFieldByName(u"Grp");
  IndexSet all;
  all.set();
  // Each check is held as a function so that ErrorOf can run it later and catch what it throws.
  // The lambdas refer to field and all, which therefore have to outlive the loop.
  struct Case {
    const char* label;
    std::function<void()> check;
    bool passes;
  };
  // Periods run from 0 to 12 but months from 1 to 12, so 0 tells the two checks apart. For sets,
  // 255 is the last possible index: 256 is refused even when every bit is set, and 3 is refused
  // because only 4 is in the set.
  const Case cases[] = {
      {"period 0", [&] { CheckPeriodIndex(0, field); }, true},
      {"period 12", [&] { CheckPeriodIndex(12, field); }, true},
      {"period 13", [&] { CheckPeriodIndex(13, field); }, false},
      {"month 0", [&] { CheckMonthIndex(0, field); }, false},
      {"month 1", [&] { CheckMonthIndex(1, field); }, true},
      {"month 13", [&] { CheckMonthIndex(13, field); }, false},
      {"set 255", [&] { CheckIndexInSet(255, field, all); }, true},
      {"set 256 of a full set", [&] { CheckIndexInSet(256, field, all); }, false},
      {"set 3 not in it", [&] { CheckIndexInSet(3, field, IndexSet().set(4)); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // The three kinds of check share error number 10013.
    const auto [number, message] = ErrorOf(c.check);
    EXPECT_EQ(number, c.passes ? 0 : 10013);
    if (!c.passes) {
      EXPECT_NE(message.find(u"out of range for field \"Grp\" in table \"" + Dir() + u"SAMPLE.DAT\""),
                String::npos)
          << ToUtf8(message);
    }
  }
}

// The bounds are exactly the doubles of these IEEE patterns (a 4-byte field holds them as
// singles).
TEST(KeyPadding, LowAndHighValuesByTypeCode) {
  // The bounds are given as bit patterns, not decimal literals, so no rounding of a written number
  // can enter the comparison.
  struct Case {
    int32_t code;
    int32_t size;
    uint64_t low, high;
  };
  // For 1010 and 1011 the two bounds differ only in the sign bit. Code 1040 shares the high bound
  // of 1011 but starts at zero.
  const Case floats[] = {{1010, 4, 0xC7EFF933C78CDFADull, 0x47EFF933C78CDFADull},
                         {1011, 8, 0xFFEE42D130773B76ull, 0x7FEE42D130773B76ull},
                         {1040, 8, 0, 0x7FEE42D130773B76ull}};
  for (const Case& c : floats) {
    SCOPED_TRACE(c.code);
    TvqField field;
    field.SetInternalDataType(c.code);
    field.MakeHolder(ifkBuffer, c.size);
    // A 4-byte field loses the lower bits of the double when it is stored. The expected value
    // takes the same trip through float, or the exact comparison would fail.
    const auto expected = [&](uint64_t bits) {
      const double value = std::bit_cast<double>(bits);
      return c.size == 4 ? static_cast<double>(static_cast<float>(value)) : value;
    };
    SetFieldLowValue(field);
    EXPECT_EQ(field.GetAsFloat(), expected(c.low));
    SetFieldHighValue(field);
    EXPECT_EQ(field.GetAsFloat(), expected(c.high));
  }
  // The filler is one character shorter than the field but stops at 20: size 6 gives 5 characters,
  // while size 31 gives 20 and not 30.
  for (int32_t size : {31, 6}) {
    TvqField text;
    text.SetInternalDataType(1018);
    text.MakeHolder(ifkBuffer, size);
    SetFieldHighValue(text);
    EXPECT_EQ(text.GetAsString(), String(size == 31 ? 20 : 5, u'\u00FF'));
  }
  TvqField stamp;
  stamp.SetInternalDataType(1026);
  stamp.MakeHolder(ifkBuffer, 8);
  // The highest stamp is the start of the last day, with a time of 0, and not its last moment.
  SetFieldHighValue(stamp);
  const TTimeStamp high = stamp.GetAsTimeStamp();
  EXPECT_EQ(high.Time, 0);
  EXPECT_EQ(high.Date, DateTimeToTimeStamp(EncodeDate(9999, 12, 31)).Date);
}

// The stored bytes of the integer forms (little-endian, the field's data size), and of dates and
// times, which are packed integers; a descending segment's low end is its highest value.
TEST(KeyPadding, IntegerDateTimeAndBooleanBoundsAndDescendingSegments) {
  // The code alone does not fix the bounds: 1000 and 1003 appear with two sizes each, and the size
  // decides the range. Both bounds are held as int64_t and cut to the field's size by bytesOf.
  struct Case {
    const char* name;
    int32_t code, size;
    bool autoInc, descending;
    int64_t low, high;
  };
  const int64_t int32Min = std::numeric_limits<int32_t>::min();
  const int64_t int32Max = std::numeric_limits<int32_t>::max();
  // Year in the upper 16 bits, then month, then day: 9999-12-31 becomes 0x270F0C1F, stored as the
  // bytes 1F 0C 0F 27. In this order a later date is also a larger integer.
  const uint32_t highDate = (9999u << 16) | (12u << 8) | 31u;
  // Hour, minute, second and hundredths take one byte each from the top, so 23:59:59.99 becomes
  // 0x173B3B63.
  const uint32_t highTime = (23u << 24) | (59u << 16) | (59u << 8) | 99u;
  const Case cases[] = {
      {"integer", 1000, 4, false, false, int32Min, int32Max},
      {"one-byte integer", 1000, 1, false, false, -128, 127},
      {"autoincrement", 1029, 4, true, false, 0, int32Max},
      {"unsigned", 1001, 4, false, false, 0, int32Max},
      {"small integer", 1003, 2, false, false, -32768, 32767},
      {"one-byte small integer", 1003, 1, false, false, -128, 127},
      {"byte", 1002, 1, false, false, -128, 127},
      {"large integer", 1005, 8, false, false, std::numeric_limits<int64_t>::min(),
       std::numeric_limits<int64_t>::max()},
      {"unsigned byte", 1006, 1, false, false, 0, 255},
      {"word", 1007, 2, false, false, 0, 65535},
      {"date", 1022, 4, false, false, 0, highDate},
      {"time", 1036, 4, false, false, 0, highTime},
      {"descending integer", 1000, 4, false, true, int32Max, int32Min},
      {"descending date", 1022, 4, false, true, highDate, 0},
  };
  // Takes the lowest bytes of the value, which come first on a little-endian machine: -128 in one
  // byte is 80, 32767 in two is FF 7F. The min keeps the copy inside the eight bytes of the
  // source.
  const auto bytesOf = [](int64_t value, int32_t size) {
    FieldBytes bytes(static_cast<size_t>(size), 0);
    std::memcpy(bytes.data(), &value, std::min<size_t>(bytes.size(), sizeof value));
    return bytes;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TvqField field;
    field.SetInternalDataType(c.code);
    field.MakeHolder(ifkBuffer, c.size);
    // Both flags have to be in place before the bounds are set, as the bounds are worked out at
    // the time of the call.
    field.IsAutoInc = c.autoInc;
    field.KeyDescending = c.descending;
    SetFieldLowValue(field);
    EXPECT_EQ(field.ReadValueBytes(), bytesOf(c.low, c.size));
    SetFieldHighValue(field);
    EXPECT_EQ(field.ReadValueBytes(), bytesOf(c.high, c.size));
  }
  // False sorts before true, so an ascending low end is false and a descending one true; the
  // expected low value is thus the flag itself.
  for (const bool descending : {false, true}) {
    SCOPED_TRACE(descending ? "descending boolean" : "boolean");
    TvqField flag;
    flag.SetInternalDataType(1034);
    flag.MakeHolder(ifkBuffer, 1);
    flag.KeyDescending = descending;
    SetFieldLowValue(flag);
    EXPECT_EQ(flag.GetAsBoolean(), descending);
    SetFieldHighValue(flag);
    EXPECT_EQ(flag.GetAsBoolean(), !descending);
  }
}

TEST_F(OpenProcedures, AMasterByIdZeroIsEmptiedAndAnEditedOneRefused) {
  CreateSample(3);
  auto master = NewTable();
  master->Open();
  // A particular index is selected so that the later checks can show that neither a hit nor a miss
  // changes it.
  master->SetIndexNumber(1);
  EXPECT_TRUE(FindMasterRecordById(2, *master));
  EXPECT_EQ(master->vqFieldByName(u"RecordId")->GetAsInteger(), 2);
  EXPECT_EQ(master->IndexNumber(), 1);
  // A miss is told, and the master shows no record to be taken for the one sought.
  EXPECT_FALSE(FindMasterRecordById(9, *master));
  EXPECT_TRUE(master->IsEmpty());
  EXPECT_EQ(master->IndexNumber(), 1);
  EXPECT_TRUE(FindMasterRecordById(2, *master));
  // Id 0 counts as no master: the result is false and the field reads 0, so the record 2 found
  // just before is no longer shown.
  EXPECT_FALSE(FindMasterRecordById(0, *master));
  EXPECT_EQ(master->vqFieldByName(u"RecordId")->GetAsInteger(), 0);
  // The pending insert would be lost if the lookup moved the table, so the call must fail with
  // number 4.
  master->Insert();
  EXPECT_EQ(ErrorOf([&] { FindMasterRecordById(2, *master); }).first, 4);
}

TEST(FieldDisplay, HidingDropsTheOtherMarks_ShowingKeepsThem) {
  TvqField field;
  // Hiding replaces the whole state, so these two marks are gone for good and the later ShowField
  // ends at 0. Showing removes only its own bit, which is why sfsReadOnly survives in the second
  // half.
  field.SetSystemState(SystemStateBit(sfsMandatory) | SystemStateBit(sfsReadOnly));
  HideField(&field);
  EXPECT_EQ(field.SystemState(), SystemStateBit(sfsNOTVisible));
  ShowField(&field);
  EXPECT_EQ(field.SystemState(), 0);
  field.SetSystemState(SystemStateBit(sfsNOTVisible) | SystemStateBit(sfsReadOnly));
  ShowField(&field);
  EXPECT_EQ(field.SystemState(), SystemStateBit(sfsReadOnly));
  HideField(nullptr);
}

TEST(SmallHelpers, AlphanumericsIsoTextsAndTranslation) {
  EXPECT_EQ(KeepAlphanumerics("120354-2389"), "1203542389");
  // The space after the second escape also ends it; with the 9 directly behind, the compiler would
  // read a longer hex number.
  EXPECT_EQ(KeepAlphanumerics("a-Z \xE1\xF0 9"), "aZ9");  // accented letters go too
  struct Iso {
    const char16_t* text;
    bool matches;
  };
  // Time, seconds, milliseconds and zone may be left out, but the digit counts are fixed: three
  // fraction digits pass and four fail, and a one-digit month fails.
  for (const Iso& c : {Iso{u"2024-02-29", true}, Iso{u"2024-02-29T13:05", true},
                       Iso{u"2024-02-29T13:05:07.123Z", true}, Iso{u"2024-02-29T13:05:07+01:00", true},
                       Iso{u"2024-02-29T13:05:07.1234", false}, Iso{u"2024-2-29", false},
                       Iso{u"29.02.2024", false}}) {
    EXPECT_EQ(IsIsoDateTimeText(c.text), c.matches) << ToUtf8(c.text);
  }
}

// The system texts and the dictionaries keep their stored texts; any other table's text goes
// through the translation layer with its language and text id.
TEST(SmallHelpers, TranslateTextSkipsOnlyTheTablesNeverTranslated) {
  // The hook is shared by the whole program. Its reset sits in a destructor so that it also runs
  // when the test is left early.
  struct HookReset {
    ~HookReset() { TranslateByIdHook = nullptr; }
  } reset;
  // Joins its arguments into the result, so one comparison shows that language, text id and text
  // all arrived.
  TranslateByIdHook = [](const String& language, int32_t textId, const String& text) {
    return language + u":" + IntToStr(textId) + u":" + text;
  };
  for (int32_t tableId : {12086, 12128, 12129, 12130}) {
    EXPECT_EQ(TranslateText(tableId, u"is", 3054682, u"as stored"), u"as stored") << tableId;
  }
  // 12085 and 12131 lie directly beside skipped ids, which would expose a range check that is off
  // by one.
  for (int32_t tableId : {12035, 12085, 12131}) {
    EXPECT_EQ(TranslateText(tableId, u"is", 3054682, u"as stored"), u"is:3054682:as stored")
        << tableId;
  }
}

}  // namespace
}  // namespace brennic
