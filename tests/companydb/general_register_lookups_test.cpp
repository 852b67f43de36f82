// The general registers' lookups that do more than one search, over table files of a small
// installation: activity links by type, employees by status and identity number, time-clock
// transactions from today on, dimension-1 ratios, value changes and allergies.
#include <gtest/gtest.h>

#include <functional>

#include "companydb/generated/ge_tables.h"
#include "companydb/generated/me_tables.h"
#include "companydb/planned_company_fixture.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "support/pinned_clock.h"
#include "support/raised_message.h"

namespace brennic::test {
namespace {

// Fills the registers in the constructor and then puts each question to the database, comparing
// answers turned into text. Rows go in through Add, Employee and Stamp with the clock already
// pinned to this day, so dates before, on and after it are fixed. The cases run in the order
// listed and a few write rows or settings of their own before they ask. A second test checks the
// state a lookup leaves on its table.
constexpr uint32_t kPinnedDay = PackDateRec(2026, 12, 18);

class GeneralRegisterLookups : public PlannedCompanyTest {
 protected:
  GeneralRegisterLookups()
      : PlannedCompanyTest({u"GEACTLNK", u"GEEMPL", u"GETCTRNS", u"GEDIMRAT", u"GEVALUEC",
                            u"MEALLERG", u"GEMEMO", u"GEDEFREC", u"GEDEFHEA", u"NATION",
                            u"GEEMPLD2", u"GEPAYBAT", u"GEPAYBAL"}) {
    Add(IDTABLEGEACTIVITYLINK, {{u"ActivityID", Variant::Integer(7)},
                                {u"ActivityLinkType", Variant::Integer(1)},
                                {u"LinkNumber", Variant::Str(u"1001")},
                                {u"LineId", Variant::Integer(3)}});
    // Status 0 is an active employee. Numbers 11 and 12 are two active ones with the same identity
    // number, 13 and 14 pair one who left with an active one, and 15 and 16 are both inactive, so
    // each pair leads to a different outcome when duplicates are checked.
    Employee(u"10", u"0101302989", 0);
    Employee(u"11", u"1212802019", 0);
    Employee(u"12", u"1212802019", 0);
    Employee(u"13", u"0505704419", 2);
    Employee(u"14", u"0505704419", 0);
    Employee(u"15", u"0909904409", 1);
    Employee(u"16", u"0909904409", 3);
    // One day before, the day itself and two days after: the first falls outside "from today on"
    // and the other two inside.
    Stamp(u"10", DateRecSubDays(kPinnedDay, 1));
    Stamp(u"11", kPinnedDay);
    Stamp(u"12", DateRecAddDays(kPinnedDay, 2));
    // The row's own id is kept because the duplicate test leaves out the row with the id it is
    // given. With this id nothing is left, and with the id plus one the row counts as another's.
    ownRatio = Add(IDTABLEGEDIMENSION1RATIO, {{u"Dim1", Variant::Str(u"D1")},
                                             {u"AccountPeriod", Variant::Str(u"2026")}});
    Add(IDTABLEGEVALUECHANGE, {{u"TableID", Variant::Integer(10250)},
                               {u"KeyFieldName", Variant::Str(u"Number")},
                               {u"ValueType", Variant::Integer(1)},
                               {u"KeyValue", Variant::Str(u"10")}});
    // Two rows for one member let the second test tell a full walk through the table from a
    // narrowed one.
    Add(IDTABLEMEALLERG, {{u"MemberNumber", Variant::Str(u"M1")}});
    Add(IDTABLEMEALLERG, {{u"MemberNumber", Variant::Str(u"M1")}});
    InsertRowInto(tables::GeEmployeeDim2LinkTable(*database),
                  {{u"Employee", Variant::Str(u"10")}, {u"Dim2", Variant::Str(u"V1")}});
    // The type is on the batch and LinkID on its line, joined by HeadId. A lookup for 55 has to go
    // from the line to its batch to see that type 1 fits and type 2 does not.
    const int32_t batch = Add(IDTABLEGEPAYMENTBATCH, {{u"BatchNumber", Variant::Str(u"B1")},
                                                      {u"BatchType", Variant::Integer(1)}});
    Add(IDTABLEGEPAYMENTBATCHLINE, {{u"HeadId", Variant::Integer(batch)},
                                    {u"SequenceNumber", Variant::Integer(1)},
                                    {u"LinkID", Variant::Integer(55)}});
  }
  // Makes the table from its id, for registers that are written here without a named accessor.
  int32_t Add(int32_t tableId, FieldValues values) {
    return InsertRowInto(*database->Factory(tableId, u"COMPANY"), values);
  }
  void Employee(const String& number, const String& ssNumber, int32_t status) {
    InsertRowInto(tables::GeEmployeeTable(*database), {{u"Number", Variant::Str(number)},
                                                       {u"SSNumber", Variant::Str(ssNumber)},
                                                       {u"Status", Variant::Integer(status)}});
  }
  void Stamp(const String& employee, uint32_t date) {
    Add(IDTABLEGETIMECLOCKTRANSACTIONS,
        {{u"Employee", Variant::Str(employee)}, {u"StampInDate", Variant::UInt32(date)}});
  }
  // Reads whichever row the shared employee table stands on, so it must be called right after the
  // lookup whose choice is being checked. Trim takes away blanks around the stored number.
  String EmployeeOnRow() {
    return Trim(tables::GeEmployeeTable(*database).vqFieldByName(u"Number")->GetAsString());
  }

  // A quarter of a day past midnight, so 06:00. As a member it is set up before the constructor's
  // body runs, and the rows are therefore written under the pinned time.
  test_support::PinnedClock clock{DateRecToDate(kPinnedDay) + 0.25};
  int32_t ownRatio = 0;
};

TEST_F(GeneralRegisterLookups, EachAnswersAsItsRowsSay) {
  TvqDefaultDatabase& db = *database;
  const auto raised = [](const std::function<void()>& call) { return RaisedMessage(call); };
  const auto yes = [](bool answer) { return String(answer ? u"yes" : u"no"); };
  struct Case {
    const char* what;
    std::function<String()> answer;
    String expected;
  };
  // The functions run later, in the loop at the end. GeEmployeeSSNExists takes two flags: the
  // first raises when nobody has the number, the second when several do and no single one can be
  // chosen, so the same number 121280-2019 raises with it and answers yes without it.
  const Case cases[] = {
      {"an activity link of the type and number gives its line id",
       [&] { return IntToStr(static_cast<int32_t>(db.GeActivityLinksExists(7, 1, u"1001", false))); },
       u"3"},
      {"no link of that type gives 0",
       [&] { return IntToStr(static_cast<int32_t>(db.GeActivityLinksExists(7, 2, u"1001", false))); },
       u"0"},
      {"a missing link raises with the activity id",
       [&] { return raised([&] { db.GeActivityLinksExists(8, 1, u"1001", true); }); },
       u"Linkur fyrir aðgerð \"8\" er ekki til."},
      {"a missing employee's status", [&] { return IntToStr(db.GeEmployeeStatus(u"99", false)); },
       u"0"},
      {"a status is found without the leading blanks",
       [&] { return IntToStr(db.GeEmployeeStatus(u"  13", false)); }, u"2"},
      {"a missing employee's status raises",
       [&] { return raised([&] { db.GeEmployeeStatus(u"99", true); }); },
       u"Staða starfsmanns: \"99\" er ekki til."},
      {"an identity number with a hyphen finds the one stored without",
       [&] { return yes(db.GeEmployeeSSNExists(u"010130-2989", false, true)); }, u"yes"},
      {"a missing identity number raises with the number as given",
       [&] { return raised([&] { db.GeEmployeeSSNExists(u"111111-1119", true, false); }); },
       u"Starfsmaður kt: \"111111-1119\" er ekki til."},
      {"two active employees of one number",
       [&] { return raised([&] { db.GeEmployeeSSNExists(u"121280-2019", false, true); }); },
       u"Það eru 2 virkir launþegar sem hafa kennitöluna 121280-2019."},
      {"two of one number raise only when asked",
       [&] { return yes(db.GeEmployeeSSNExists(u"121280-2019", false, false)); }, u"yes"},
      {"two inactive employees of one number",
       [&] { return raised([&] { db.GeEmployeeSSNExists(u"0909904409", false, true); }); },
       u"Það eru 2 launþegar (óvirkir/hættir) sem hafa kennitöluna 0909904409."},
      {"of one active and one who left the active one is chosen",
       [&] {
         // The returned bool is left aside; what matters is that the lookup leaves the table on
         // employee 14, the active one, and not on 13, who has the same number.
         db.GeEmployeeSSNExists(u"050570-4419", false, true);
         return EmployeeOnRow();
       },
       u"14"},
      {"a transaction dated yesterday (UTC) is not one from today on",
       [&] { return yes(db.GeTcHasTransaction(u"10", false)); }, u"no"},
      {"a transaction dated today", [&] { return yes(db.GeTcHasTransaction(u"11", false)); },
       u"yes"},
      {"a transaction dated later", [&] { return yes(db.GeTcHasTransaction(u"12", false)); },
       u"yes"},
      {"no transaction from today on raises",
       [&] { return raised([&] { db.GeTcHasTransaction(u"10", true); }); },
       u"Færsla fyrir starfsmann með númer: \"10\" er ekki til."},
      {"a ratio that is the caller's own row is no duplicate",
       [&] { return yes(db.GeDim1RatioWithSamePeriodIdExists(u"D1", u"2026", ownRatio)); }, u"no"},
      {"a ratio of another row is a duplicate",
       [&] { return yes(db.GeDim1RatioWithSamePeriodIdExists(u"D1", u"2026", ownRatio + 1)); },
       u"yes"},
      {"a value change of the key", [&] {
         return yes(db.GeValueChangeExists(10250, 1, u"Number", u"10", false));
       }, u"yes"},
      {"a missing value change raises its own text without the key",
       [&] { return raised([&] { db.GeValueChangeExists(10250, 1, u"Number", u"11", true); }); },
       u"Fann ekki færslu í gildisbreytingartöflu"},
      {"a scan tag is found without the leading blanks", [&] {
         // Written inside the case, so employee 17 exists from here on and not for the cases
         // above.
         InsertRowInto(tables::GeEmployeeTable(db), {{u"Number", Variant::Str(u"17")},
                                                     {u"ScanTag", Variant::Str(u"TAG7")}});
         return yes(db.GeEmployeeScanTagExists(u"  TAG7", false));
       }, u"yes"},
      {"an employee's dimension-2 links", [&] { return yes(db.GeEmployeeDim2LinkExists(u"10", false)); },
       u"yes"},
      {"an employee without dimension-2 links raises",
       [&] { return raised([&] { db.GeEmployeeDim2LinkExists(u"11", true); }); },
       u"Starfsmaður-verkefni \"11\" er ekki til."},
      {"a line of a batch of the type",
       [&] { return yes(db.GePaymentBatchLineExists(TComboBox_GePaymentBatchType(1), 55)); }, u"yes"},
      {"a line only in a batch of another type",
       [&] { return yes(db.GePaymentBatchLineExists(TComboBox_GePaymentBatchType(2), 55)); }, u"no"},
      {"a stored control string", [&] {
         // Storing the value first is what makes 95 exist. The next case asks for 96, which
         // nothing here stores, and a default value does not count as existing.
         db.SetGeCtrlString(95, u"/skjol/");
         return yes(db.GeControlStringExists(95, false));
       }, u"yes"},
      {"a control string with only its default raises with its id",
       [&] { return raised([&] { db.GeControlStringExists(96, true); }); },
       u"Stýristrengur \"96\" er ekki til."},
      {"a member's allergies", [&] { return yes(db.MeAllergyExists(u"M1", false)); }, u"yes"},
      {"a member without allergies raises the plain text",
       [&] { return raised([&] { db.MeAllergyExists(u"M2", true); }); }, u"Villa við sérfæði"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.answer(), c.expected) << c.what;
}

// The order of the two questions matters. A range left over from M1 would still show both rows,
// but one left over from M2, asked last, would show none, and the count of 2 would fail.
TEST_F(GeneralRegisterLookups, TheAllergyTestLeavesNoRangeOnItsTable) {
  EXPECT_TRUE(database->MeAllergyExists(u"M1", false));
  EXPECT_FALSE(database->MeAllergyExists(u"M2", false));
  TvqTable& allergies = tables::MEAllergiesTable(*database);
  int32_t rows = 0;
  // Walks the table without setting a range or key of its own, so the count depends on the state
  // the lookups left.
  for (allergies.First(); !allergies.Eof(); allergies.Next()) ++rows;
  EXPECT_EQ(rows, 2);
}

}  // namespace
}  // namespace brennic::test
