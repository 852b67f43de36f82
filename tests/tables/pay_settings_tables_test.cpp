// An employee's pay settings: fixed pay codes that take the employee's dimensions and their pay
// code's description, absences with their checks and shown fields, estimated salaries and the
// guaranteed wage of seamen.
#include <gtest/gtest.h>

#include <vector>

#include "companydb/database_cache.h"
#include "db/database_error.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/messages.h"
#include "records/definitions/generated/pr_records.h"
#include "support/collected_validation.h"
#include "support/field_values.h"
#include "tables/control_settings.h"
#include "tables/planned_tables_fixture.h"
#include "tables/pr/pay_settings_tables.h"
#include "tables/validation_refusal.h"
#include "vocabulary/install_vocabulary.h"

namespace brennic::test {
namespace {

using test_support::I;
using test_support::S;

// Checks the tables for an employee's pay settings by inserting rows, setting fields and comparing
// either the values filled in or the messages raised. The constructor stores one employee, one pay
// code, one wage year and one calendar type, which the tests refer to by E1, 100, 2024 and VEIK;
// values outside these serve as the unknown ones. Messages carry their id through a global hook
// that is set before the rows are added and cleared in the destructor. Which dimensions are in use
// is kept in the database's cache and is switched by the test that needs it.
class PaySettingsTables : public PlannedTablesTest {
 protected:
  PaySettingsTables()
      : PlannedTablesTest({u"PRFXDPC", u"PREMPWP", u"PREMPAB", u"PRESEMPL", u"PRKAUPTR",
                           u"PRGENPC", u"PRYEAR", u"GECALTYP", u"GEEMPL", u"GEDEFREC", u"NATION",
                           u"GEMEMO", u"GEDIM1", u"GEDIM2", u"GEDIM3", u"GECTRLN", u"GECTRLS",
                           u"USERS"}) {
    MessageFormatHook = [](const String& text, const FormatArgs& args, int32_t id) {
      return SafeFormat(text, args) + u" #" + FromUtf8(std::to_string(id));
    };
    // The employee has both dimensions filled in, so an empty dimension on a new pay code comes
    // from the dimension being out of use and not from a missing value.
    employee = AddClassRow(IDTABLEGEEMPLOYEES,
                           {{u"Number", S(u"E1")}, {u"Name", S(u"Jón")}, {u"Dim1", S(u"20")},
                            {u"Dim2", S(u"P7")}});
    AddPlainRow(IDTABLEPRGENERALPAYMENTCODES, {{u"Code", S(u"100")}, {u"Description", S(u"Dagvinna")}});
    AddPlainRow(IDTABLEPRYEAR, {{u"Year", S(u"2024")}});
    // Colour 255 and absence type 2 are stored as text here and come back on the absence as the
    // number 255 and the word Veikindi.
    AddPlainRow(IDTABLEGECALENDARTYPES, {{u"CalendarType", S(u"VEIK")}, {u"ColorCode", S(u"255")},
                                         {u"TypeOfAbsence", S(u"2")}});
  }
  ~PaySettingsTables() override { MessageFormatHook = nullptr; }

  // Dimension 2 is switched off whatever the argument, so that the employee's P7 should never
  // appear on a new row.
  void SwitchDimension1On(bool on) {
    database->DatabaseCache().PutVisibleMap(kGeDim1, on);
    database->DatabaseCache().PutVisibleMap(kGeDim2, false);
  }

  // The number of the employee's row, used as HeadId of the fixed pay codes.
  int32_t employee = 0;
};

TEST_F(PaySettingsTables, ANewFixedPayCodeTakesTheEmployeesDimensionsInUse) {
  struct Case {
    const char* name;
    bool dim1On;
    const char16_t* preset;
    const char16_t* dim1;
  };
  // The employee's 20 is taken when the dimension is in use and nothing is preset. A preset 30
  // wins over it, and with the dimension out of use the field stays empty.
  for (const Case& c : {Case{"in use and empty", true, u"", u"20"},
                        Case{"in use and preset", true, u"30", u"30"},
                        Case{"not in use", false, u"", u""}}) {
    SCOPED_TRACE(c.name);
    SwitchDimension1On(c.dim1On);
    // Opened after the switch, so each case works with a table that has seen its own setting.
    auto codes = Open<TTablePrFixedPaymentCodes>();
    // The values for a new record have to be given before Insert, which is the step that applies
    // them and looks up the employee's dimensions.
    codes->Obj()->HeadId()->SetNewRecordValue(I(employee));
    // An empty preset is passed as an empty Variant and not as an empty string.
    codes->Obj()->Dim1()->SetNewRecordValue(*c.preset ? S(c.preset) : Variant());
    codes->Insert();
    EXPECT_EQ(codes->Obj()->Dim1()->GetAsString(), c.dim1);
    // The second dimension is not in use.
    EXPECT_EQ(codes->Obj()->Dim2()->GetAsString(), u"");
    codes->Cancel();
  }
}

TEST_F(PaySettingsTables, AFixedPayCodeBringsItsDescriptionAndAnUnknownOneNone) {
  auto codes = Open<TTablePrFixedPaymentCodes>();
  codes->Insert();
  codes->Obj()->GeneralPaymentCode()->SetAsString(u"100");
  EXPECT_EQ(codes->Obj()->Description()->GetAsString(), u"Dagvinna");
  // The field already holds Dagvinna from the known code, so this shows that an unknown code
  // clears the old description and does not leave it standing.
  codes->Obj()->GeneralPaymentCode()->SetAsString(u"999");
  EXPECT_EQ(codes->Obj()->Description()->GetAsString(), u"");
  codes->Cancel();
}

TEST_F(PaySettingsTables, AnAbsenceNeedsAnEmployeeAKindUnlessStampedAndAPeriodInOrder) {
  auto absences = Open<TTablePrEmployeeAbsence>();
  // The labels are read from the fields and built into the expected messages, so the test does not
  // depend on their wording.
  const String employeeLabel = absences->Obj()->Employee()->DisplayLabel();
  const String typeLabel = absences->Obj()->CalendarType()->DisplayLabel();
  const String fromLabel = absences->Obj()->DateFrom()->DisplayLabel();
  const String toLabel = absences->Obj()->DateTo()->DisplayLabel();
  struct Case {
    const char* name;
    TypedFieldValues values;
    std::vector<String> messages;
  };
  // The checks run in the order employee, kind, start, end, period, and the first failure ends
  // them. A row without an employee therefore gives one message, although its kind is missing and
  // its dates are reversed. The stamped row runs from the 9th to the 9th, so a period of a single
  // day is in order.
  const Case cases[] = {
      {"a whole absence",
       {{u"Employee", u"E1"}, {u"CalendarType", u"VEIK"}, {u"DateFrom", u"09.03.2024"},
        {u"DateTo", u"10.03.2024"}},
       {}},
      {"no employee, whatever the dates", {{u"DateFrom", u"10.03.2024"}, {u"DateTo", u"09.03.2024"}},
       {u"Nauðsynlegt að fylla út " + employeeLabel + u" #3025483"}},
      {"a stamp without a kind",
       {{u"Employee", u"E1"}, {u"TimeClockEvent", u"True"}, {u"DateFrom", u"09.03.2024"},
        {u"DateTo", u"09.03.2024"}},
       {}},
      {"no kind, whatever the dates", {{u"Employee", u"E1"}, {u"DateTo", u"09.03.2024"}},
       {u"Nauðsynlegt að fylla út " + typeLabel + u" #3025484"}},
      {"no start", {{u"Employee", u"E1"}, {u"CalendarType", u"VEIK"}},
       {u"Nauðsynlegt að fylla út " + fromLabel + u" #3025485"}},
      {"no end", {{u"Employee", u"E1"}, {u"CalendarType", u"VEIK"}, {u"DateFrom", u"09.03.2024"}},
       {u"Nauðsynlegt að fylla út " + toLabel + u" #3025486"}},
      {"from the 10th to the 9th",
       {{u"Employee", u"E1"}, {u"CalendarType", u"VEIK"}, {u"DateFrom", u"10.03.2024"},
        {u"DateTo", u"09.03.2024"}},
       {u"Dagsetning frá verður að vera á undan dagsetningu til #3025487"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    absences->Insert();
    // A new absence starts with Options at 1, before the case fills in its own values.
    EXPECT_EQ(absences->Obj()->Options()->GetAsInteger(), 1);
    Fill(*absences, c.values);
    const CollectedValidation collected = CollectValidation(*database, *absences);
    absences->Cancel();
    // The whole list is compared, so a second message after the expected one would fail the case.
    EXPECT_EQ(CollectedMessages(collected.text), c.messages) << ToUtf8(collected.text);
  }
}

TEST_F(PaySettingsTables, AnAbsenceShowsTheEmployeeAndItsCalendarTypesColourAndKind) {
  InstallVocabulary();
  auto absences = Open<TTablePrEmployeeAbsence>();
  for (TvqField* shown : {absences->EmployeeName(), absences->Caption(), absences->LabelColor()}) {
    // The three fields are switched on before the first row is inserted and read.
    shown->SetActive(true);
  }
  struct Case {
    const char* name;
    const char16_t* calendarType;
    int32_t color;
    const char16_t* kind;
  };
  for (const Case& c : {Case{"a known calendar type", u"VEIK", 255, u"Veikindi"},
                        Case{"an unknown calendar type", u"HORFIN", 0, u""},
                        Case{"no calendar type", u"", 0, u""}}) {
    SCOPED_TRACE(c.name);
    absences->Insert();
    // The row is marked as a time clock stamp because Post would otherwise refuse the case without
    // a calendar type.
    Fill(*absences, {{u"Employee", u"E1"}, {u"Description", u"Flensa"},
                     {u"CalendarType", c.calendarType}, {u"TimeClockEvent", u"True"}});
    absences->Post();
    // Goes to the stored row, so that the shown fields are worked out for a row that is read and
    // not one being entered.
    absences->Last();
    EXPECT_EQ(absences->EmployeeName()->GetAsString(), u"Jón");
    EXPECT_EQ(absences->Caption()->GetAsString(), u"Jón - Flensa");
    // An unknown or empty calendar type gives colour 0 and an empty kind, without an error.
    EXPECT_EQ(absences->LabelColor()->GetAsInteger(), c.color);
    EXPECT_EQ(absences->TypeOfAbsence()->GetAsString(), c.kind);
    // Removes the row, so that Last finds the next case's row and no other.
    absences->Delete();
  }
  EXPECT_EQ(absences->TypeOfAbsence()->DisplayLabel(), u"Tegund fjarvistar #3053098");
}

TEST_F(PaySettingsTables, EstimatedSalariesAndTheGuaranteedWageHoldTheirAmounts) {
  auto salaries = Open<TTablePrEstimatedSalaries>();
  // An amount counts as negative only beyond a small tolerance: -0,00005 is accepted and -0,001 is
  // refused. An empty message means that the row is accepted.
  ExpectRefusals(*salaries,
                 {{"a year", {{u"Year", u"2024"}, {u"JanuaryIncomeTaxBase", u"-0,00005"}}, u""},
                  {"no year", {{u"Year", u" "}}, u"Slá verður inn launaár. #3011382"},
                  {"an unknown year", {{u"Year", u"2023"}}, u"Valið launaár er ekki til. #3011383"},
                  {"a negative month", {{u"Year", u"2024"}, {u"JanuaryIncomeTaxBase", u"-0,001"}},
                   u"Upphæð má ekki vera negatíf. #3011386"}});
  // Collected: the year and the first negative month only, on the year.
  salaries->Insert();
  // March and May are both negative, yet one message about a negative amount is expected beside
  // the one about the year.
  Fill(*salaries, {{u"Year", u"2023"}, {u"MarchIncomeTaxBase", u"-1"}, {u"MayIncomeTaxBase", u"-1"}});
  const CollectedValidation collected = CollectValidation(*database, *salaries);
  salaries->Cancel();
  EXPECT_EQ(CollectedMessages(collected.text),
            (std::vector<String>{u"Valið launaár er ekki til. #3011383",
                                 u"Upphæð má ekki vera negatíf. #3011386"}));
  EXPECT_EQ(collected.focus, u"Year");
  EXPECT_EQ(salaries->MonthField(12)->FieldName(), u"DesemberIncomeTaxBase");
  // Months run from 1 to 12, so 0 and 13 are the nearest values outside on either side, and both
  // must raise error 10013.
  for (const int32_t month : {0, 13}) {
    try {
      salaries->MonthField(month);
      // Reached only if MonthField returned without raising, which would otherwise pass unnoticed.
      ADD_FAILURE() << "month " << month << " has a field";
    } catch (const EvqDatabaseError& e) {
      EXPECT_EQ(e.ErrorNumber(), 10013);
    }
  }

  auto wages = Open<TTablePrKauptrygging>();
  // The smallest amounts are told apart here as well: 0,01 is a wage, while 0,0001 is treated as
  // no amount. A code of one blank counts as no code.
  ExpectRefusals(*wages,
                 {{"a wage", {{u"Code", u"K2"}, {u"MonthlyAmount", u"0,01"}}, u""},
                  {"too small a wage", {{u"Code", u"K2"}, {u"MonthlyAmount", u"0,0001"}},
                   u"Slá verður upphæð kauptryggingar. #3041285"},
                  {"no code", {{u"Code", u" "}, {u"MonthlyAmount", u"100"}},
                   u"Slá verður inn númer. #3041284"}});
}

}  // namespace
}  // namespace brennic::test
