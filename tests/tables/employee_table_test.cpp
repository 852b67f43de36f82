// The employee register over a small sample installation: a new employee's payment mode, the
// values a change tidies, a legal entity's gender, the weekday hours and the checks of Validate.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <span>
#include <vector>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "platform/exception.h"
#include "records/definitions/generated/ge_records.h"
#include "support/raised_message.h"
#include "tables/ge/employee_table.h"
#include "tables/planned_tables_fixture.h"
#include "support/scoped_country.h"

namespace brennic::test {
namespace {

// Starts from one posted employee, E1, and exercises the employee table in three ways. Tests of
// field changes set a value on an unposted row and read the result at once; tests of Validate run
// lists of cases, each on a new row that is cancelled afterwards. The rest work on posted rows,
// field visibility or the lookup class. Checks that belong to a module go through
// CheckModuleCases, after AddRow has written the register rows that the cases refer to.
class Employees : public PlannedTablesTest {
 protected:
  Employees()
      : PlannedTablesTest({u"GEEMPL", u"COUNTYS", u"ISTARF95", u"GECTRLN", u"GECTRLS",
                           u"INITEMS", u"GEDIM1", u"GEDIM2", u"BANKS", u"PRPTHEAD", u"GEGROUPS",
                           u"NATION", u"GEMEMO", u"GEDEFREC", u"USERS", u"CURHEADS",
                           u"DOFUNDS", u"GERULEH"}) {}

  void SetUp() override {
    // E1 is the number already taken in the Validate cases and the row that the memo test searches
    // for. Status 1 is the value that the payroll cases treat as inactive.
    auto employees = Open<TTableGeEmpl>();
    employees->Insert();
    employees->Obj()->Number()->SetAsString(u"E1");
    employees->Obj()->Status()->SetAsInteger(1);
    employees->Post();
  }
};

TEST_F(Employees, ANewEmployeeIsPaidIntoABank) {
  auto employees = Open<TTableGeEmpl>();
  // The mode is there straight after Insert, before a field is set.
  employees->Insert();
  EXPECT_EQ(employees->Obj()->PaymentMode()->GetAsInteger(), 2);
  employees->Cancel();
}

TEST_F(Employees, AChangeTidiesCodesAndALegalEntityIsACompany) {
  struct Case {
    const char* name;
    const char16_t* field;
    const char16_t* value;
    const char16_t* result;  // the field's value after the change
    int32_t gender;          // Gender after the change (it starts at 0)
  };
  // The post code loses its outer blanks and is put in capitals but keeps the inner one, while the
  // country code loses the inner one too: " i s " gives IS. An Icelandic legal entity's number
  // begins with the day plus 40, so 41 stands for day 1 and sets Gender to 2; 31 is the highest
  // day of a person and leaves it at 0.
  const Case cases[] = {
      {"post code", u"ZipCode", u" 101 rvk ", u"101 RVK", 0},
      {"country", u"CountryCode", u" i s ", u"IS", 0},
      {"nationality", u"Nationality", u"dk", u"DK", 0},
      {"union", u"DefaultUnion", u"  F1", u"F1", 0},
      {"a legal entity", u"SSNumber", u"4101012345", u"4101012345", 2},
      {"a person born on the 31st", u"SSNumber", u"3101012345", u"3101012345", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto employees = Open<TTableGeEmpl>();
    employees->Insert();
    // Setting the value is what triggers the tidying and the gender rule, so the results are read
    // without Validate or Post.
    employees->vqFieldByName(c.field)->SetAsString(c.value);
    EXPECT_EQ(employees->vqFieldByName(c.field)->GetAsString(), c.result);
    EXPECT_EQ(employees->Obj()->Gender()->GetAsInteger(), c.gender);
    employees->Cancel();
  }
}

TEST_F(Employees, TheWeekdayHoursAreThoseOfDaysOneToSeven) {
  auto employees = Open<TTableGeEmpl>();
  employees->Insert();
  // Day 1 is Sunday and day 7 Saturday. Each day gets its own value, day plus a half, so swapped
  // days would show: Monday is day 2 and must read 2.5.
  for (int32_t day = 1; day <= 7; ++day) employees->SetWorkHours(day, day + 0.5);
  EXPECT_EQ(employees->Obj()->WorkTimeSunday()->GetAsFloat(), 1.5);
  EXPECT_EQ(employees->Obj()->WorkTimeMonday()->GetAsFloat(), 2.5);
  EXPECT_EQ(employees->Obj()->WorkTimeSaturday()->GetAsFloat(), 7.5);
  EXPECT_EQ(employees->GetWorkHours(4), 4.5);
  // 0 and 8 lie just outside the range at either end. The setter raises the same text as the
  // getter, with the day number filled in.
  EXPECT_EQ(RaisedMessage([&] { employees->GetWorkHours(0); }),
            u"Ekki er hægt að sækja vinnu tíma fyrir dag nr. 0");
  EXPECT_EQ(RaisedMessage([&] { employees->SetWorkHours(8, 1); }),
            u"Ekki er hægt að sækja vinnu tíma fyrir dag nr. 8");
  employees->Cancel();
}

struct FieldText {
  const char16_t* field;
  const char16_t* value;
};

TEST_F(Employees, ValidateChecksTheRegistersAndTheCodes) {
  struct Case {
    const char* name;
    std::initializer_list<FieldText> values;
    const char16_t* refusal;  // empty: passes
  };
  // Apart from the two cases about the number itself, each gives the unused number E2, so that the
  // other field is what decides. Gender 7 passes while 3 is refused, so the check is a set of
  // accepted codes and not an upper limit.
  const Case cases[] = {
      {"a plain employee", {{u"Number", u"E2"}}, u""},
      {"a company (gender 2)", {{u"Number", u"E2"}, {u"Gender", u"2"}}, u""},
      {"gender other (7)", {{u"Number", u"E2"}, {u"Gender", u"7"}}, u""},
      {"no number (3024691)", {{u"Number", u""}}, u"Slá verður inn númer."},
      {"a number taken (3028088)", {{u"Number", u"E1"}},
       u"Starfsmaður með auðkenni E1 er þegar til og er með stöðuna"},
      {"an unknown supervisor (3011185)", {{u"Number", u"E2"}, {u"Supervisor", u"E9"}},
       u"Umsjónarmaður er ekki til í starfsmannaskrá."},
      {"an unknown county (3011186)", {{u"Number", u"E2"}, {u"CountyCode", u"9999"}},
       u"Sveitarfélag er ekki til í sveitarfélagaskrá."},
      {"gender 3 (3011187)", {{u"Number", u"E2"}, {u"Gender", u"3"}}, u"Kódi kyns er rangur."},
      {"an unknown occupation (3011188)", {{u"Number", u"E2"}, {u"Istarf95", u"9999"}},
       u"Starfakódi ekki til í starfakódaskrá."},
      {"status 3 (3011189)", {{u"Number", u"E2"}, {u"Status", u"3"}}, u"Kódi stöðu er rangur."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto employees = Open<TTableGeEmpl>();
    employees->Insert();
    for (const FieldText& v : c.values) employees->vqFieldByName(v.field)->SetAsString(v.value);
    // Here Validate raises its refusal as an exception. RaisedMessage turns it into text and
    // returns kNothingRaised when there was none, which the passing cases compare with.
    const String raised = RaisedMessage([&] { employees->Validate(nullptr); });
    if (String(c.refusal).empty()) {
      EXPECT_EQ(raised, kNothingRaised);
    } else {
      EXPECT_NE(raised.find(c.refusal), String::npos) << ToUtf8(raised);
    }
    employees->Cancel();
  }
}

// A row written through a plain table of the file, without the rules of its own class.
void AddRow(TvqDefaultDatabase& database, const char16_t* file,
            std::initializer_list<FieldText> values) {
  TvqTable table;
  table.SetTableName(String(file) + u".DAT");
  // NATION and BANKS are kept in the common area and depend on the country; the other files belong
  // to the company. The flag drives the path, the company setting and the country setting
  // together, so a new common file must be added to this condition.
  const bool common = String(file) == u"NATION" || String(file) == u"BANKS";
  table.SetDatapath(common ? u"COMMON" : u"COMPANY");
  table.UseCompany = !common;
  table.SetCountryDependent(common);
  table.SetDatabase(&database);
  // Opened after the name, area, company, country and database are set, since these decide which
  // file is meant.
  table.Open();
  table.Insert();
  for (const FieldText& v : values) table.vqFieldByName(v.field)->SetAsString(v.value);
  table.Post();
}

// Each case sets its fields on a new employee and names the refusal it expects (empty: passes).
struct ModuleCase {
  const char* name;
  std::initializer_list<FieldText> values;
  const char16_t* refusal;
  const char16_t* notRefused = u"";  // a text that must not be among the refusals
};

// The base fields make a row that passes for the module, and each case changes what it is about.
// This keeps a refusal tied to the case's own values, provided that the base itself is accepted.
void CheckModuleCases(TvqDefaultDatabase& database, int32_t module,
                      std::initializer_list<FieldText> base, std::span<const ModuleCase> cases) {
  for (const ModuleCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto employees = database.Factory<TTableGeEmpl>();
    // Set before the row is begun and validated, because the module decides which checks Validate
    // makes.
    employees->fModule = module;
    employees->Insert();
    for (const FieldText& v : base) employees->vqFieldByName(v.field)->SetAsString(v.value);
    // Applied after the base so that a case can replace or blank a base value: Dim1 is D1 in the
    // payroll base, and a case with an empty Dim1 thereby tests a missing department.
    for (const FieldText& v : c.values) employees->vqFieldByName(v.field)->SetAsString(v.value);
    const String raised = RaisedMessage([&] { employees->Validate(nullptr); });
    if (String(c.refusal).empty()) {
      EXPECT_EQ(raised, kNothingRaised);
    } else {
      EXPECT_NE(raised.find(c.refusal), String::npos) << ToUtf8(raised);
    }
    // Guards against a second message that does not fit: a department that does not exist must not
    // also be reported as closed.
    if (!String(c.notRefused).empty()) {
      EXPECT_EQ(raised.find(c.notRefused), String::npos) << ToUtf8(raised);
    }
    employees->Cancel();
  }
}

TEST_F(Employees, TheProjectsModuleChecksItemCodesAndWeekdayHours) {
  // The items differ so that each can fail for one reason. S1 is an active service item, L1 has
  // class 0 and is refused as a stock item, and O1 has the same class as S1 but is inactive. X9,
  // used in the cases, is not added.
  AddRow(*database, u"INITEMS", {{u"ItemCode", u"S1"}, {u"ItemClass", u"1"}});
  AddRow(*database, u"INITEMS", {{u"ItemCode", u"L1"}, {u"ItemClass", u"0"}});
  AddRow(*database, u"INITEMS",
         {{u"ItemCode", u"O1"}, {u"ItemClass", u"1"}, {u"Inactive", u"1"}});
  // 25 hours on Monday are refused because the limit is 24, while 30 on Saturday pass because that
  // day is left out of the check.
  const ModuleCase cases[] = {
      {"a service item", {{u"ItemCodeForDayTime", u"S1"}}, u""},
      {"no item (3024622)", {{u"ItemCodeForDayPay", u"X9"}}, u"Vörunúmer \"X9\" fyrir"},
      {"an inactive item (3024623)", {{u"ItemCodeForOverTime", u"O1"}}, u"er óvirkt."},
      {"a stock item (3024624)", {{u"ItemCodeForDriveKm", u"L1"}}, u"er lagervara"},
      {"Monday above 24 hours (3024625)", {{u"WorkTimeMonday", u"25"}}, u"yfir 24 klst."},
      {"Saturday is not tested", {{u"WorkTimeSaturday", u"30"}}, u""},
  };
  CheckModuleCases(*database, TTableGeEmpl::kModuleProjects, {{u"Number", u"E2"}}, cases);
  // The same unknown X9 that the projects module refuses must pass with module 0.
  const ModuleCase otherModule[] = {
      {"another module leaves the items alone", {{u"ItemCodeForDayPay", u"X9"}}, u""},
  };
  CheckModuleCases(*database, 0, {{u"Number", u"E2"}}, otherModule);
}

TEST_F(Employees, ThePayrollModuleChecksIdentityDimensionsPayTablesAndPayment) {
  // Needs a name so that the object, and with it the country setting, lasts until the test ends.
  test_support::ScopedCountry iceland(u"IS");
  // The registers hold open and closed entries side by side: D1 and V1 are open, D2, P1 and V2
  // closed. Codes ending in 9 in the cases, such as D9 and P9, are not added and stand for missing
  // entries.
  AddRow(*database, u"GEDIM1", {{u"Number", u"D1"}});
  AddRow(*database, u"GEDIM1", {{u"Number", u"D2"}, {u"Closed", u"1"}});
  AddRow(*database, u"GEDIM2", {{u"Number", u"P1"}, {u"Closed", u"1"}});
  AddRow(*database, u"DOFUNDS", {{u"FundCode", u"V1"}});
  AddRow(*database, u"DOFUNDS", {{u"FundCode", u"V2"}, {u"Closed", u"1"}});
  AddRow(*database, u"GERULEH", {{u"IdCode", u"R1"}});
  AddRow(*database, u"BANKS", {{u"Code", u"0101"}});
  // The three pay tables cover three outcomes: T1 is a heading, T2 has InUse set and is the one
  // expected to be refused as closed, and T3 has neither mark and passes.
  AddRow(*database, u"PRPTHEAD", {{u"Number", u"T1"}, {u"IsTitle", u"1"}});
  AddRow(*database, u"PRPTHEAD", {{u"Number", u"T2"}, {u"InUse", u"1"}});
  AddRow(*database, u"PRPTHEAD", {{u"Number", u"T3"}});
  // The control numbers are set before CheckModuleCases creates its tables, so the dimensions are
  // already switched on when the first case runs.
  database->SetGeCtrlNumber(2, 1);   // dimension 1
  database->SetGeCtrlNumber(3, 1);   // dimension 2
  database->SetGeCtrlNumber(4, 1);   // dimension 3
  database->SetGeCtrlNumber(36, 2);  // "PR-CALCULATION"
  database->SetGeCtrlNumber(24965, 1);
  // The check digit of 1201741189 is its ninth. The first eight digits weighted 3, 2, 7, 6, 5, 4,
  // 3, 2 add up to 69; 69 leaves 3 when divided by 11, and 11 less 3 is 8. The refused number
  // differs in having 9 there. The account cases belong together: an empty account is refused, but
  // passes with status 1 or when an IBAN is given, even if the bank code is blank as well.
  const ModuleCase cases[] = {
      {"a whole row", {}, u""},
      {"a bad check digit (3025422)", {{u"SSNumber", u"1201741199"}},
       u"Kennitala stenst ekki vartölupróf"},
      {"no identification number (3011210)", {{u"SSNumber", u""}}, u"Kennitölu má ekki vanta."},
      {"no department (3011211, 3011212)", {{u"Dim1", u""}}, u"Deild verður að slá inn."},
      {"a missing department is not called closed (3011212)", {{u"Dim1", u"D9"}},
       u"Innslegin deild er ekki til.", u"lokuð"},
      {"a closed department (3011213)", {{u"Dim1", u"D2"}},
       u"Innslegin deild er lokuð fyrir bókun."},
      {"a missing project (3049379)", {{u"Dim2", u"P9"}}, u"Innslegið verkefni er ekki til."},
      {"a closed project (3049380)", {{u"Dim2", u"P1"}}, u"Innslegin verkefni er lokað"},
      {"a missing third dimension (3049381)", {{u"Dim3", u"V9"}},
       u"Innslegið viðfangsefni er ekki til.", u"lokað"},
      {"a closed third dimension (3049382)", {{u"Dim3", u"V2"}},
       u"Innslegin viðfangsefni er lokað fyrir bókun."},
      {"an open third dimension", {{u"Dim3", u"V1"}}, u""},
      {"a calculation rule", {{u"CalcRuleId", u"R1"}}, u""},
      {"a missing calculation rule", {{u"CalcRuleId", u"R9"}}, u"\"R9\" er ekki til."},
      {"a title pay table (3048024)", {{u"SalaryCode", u"T1"}}, u"af gerðinni fyrirsögn."},
      {"a closed pay table", {{u"SalaryCode", u"T2"}}, u"Athugið að valin launatafla er lokuð"},
      {"a pay table", {{u"SalaryCode", u"T3"}}, u""},
      {"no such pay table (3011214)", {{u"SalaryCode", u"T9"}},
       u"Innslegin launatafla er ekki til."},
      {"payment frequency 5 (3011215)", {{u"PaymentFrequency", u"5"}},
       u"Kódi fyrir útborgunartíðni er rangur."},
      {"payment mode 3 (3011216)", {{u"PaymentMode", u"3"}},
       u"Kódi fyrir útborgunarmáta er rangur."},
      {"an unknown bank (3011217)", {{u"BankCode", u"9999"}}, u"Innsleginn banki er ekki til."},
      {"no bank account (3011220)", {{u"BankAccount", u""}}, u"tilgreina bankareikning."},
      {"an inactive employee needs no account", {{u"BankAccount", u""}, {u"Status", u"1"}}, u""},
      {"an IBAN instead of an account",
       {{u"BankCode", u""}, {u"BankAccount", u""}, {u"Bank1IBANNumber",
                                                     u"IS140159260076545510730339"}},
       u""},
      {"IBAN check digits 00 (3054624)", {{u"Bank1IBANNumber", u"IS000159260076545510730339"}},
       u"Vartala er óleyfileg 00 í IBAN-númeri"},
      {"a Danish IBAN's country is known (3054623)",
       {{u"Bank2IBANNumber", u"DK5000400440116243"}}, u"", u"finnst ekki"},
      {"leave code 9 (3011221)", {{u"LeaveCode", u"9"}}, u"Kódi fyrir virkni orlofs er rangur."},
      {"holiday pay into a bank without one (3011223)", {{u"LeaveCode", u"4"}},
       u"Launþegi fær orlof lagt inn á banka, en vantar að tilgreina banka."},
      {"holiday pay by code 2 needs no bank", {{u"LeaveCode", u"2"}}, u""},
      {"leave percent above 100 (3011226)", {{u"LeavePercent", u"101"}},
       u"Orlofsprósenta verður að vera 0 eða hærri."},
      {"pay arrangement 2 (3011227)", {{u"PrCalculation", u"2"}},
       u"Kódi fyrir launatilhögun er rangur."},
      {"an unknown wage list (3054635)", {{u"KaupskraId", u"K9"}},
       u"Kaupskrár auðkennið K9 er ekki til"},
  };
  // This base is the whole row that the first case expects to pass: a valid identification number,
  // the open department D1 and an account in the bank added above. Taking a value out of it would
  // make the other cases fail for a reason that is not theirs.
  CheckModuleCases(*database, TTableGeEmpl::kModulePayroll,
                   {{u"Number", u"E2"}, {u"SSNumber", u"1201741189"}, {u"Dim1", u"D1"},
                    {u"BankCode", u"0101"}, {u"BankAccGroup", u"26"},
                    {u"BankAccount", u"123456"}},
                   cases);
}

// The salary fields go out of sight together and nothing else does.
TEST_F(Employees, HidingTheSalaryFieldsHidesThemAlone) {
  auto employees = Open<TTableGeEmpl>();
  // Reads the visibility from the fields at the time of the call, so it can be run before and
  // after the change and the two lists compared.
  const auto hidden = [&] {
    std::vector<String> names;
    for (int i = 0; i < employees->vqFieldCount(); ++i) {
      const TvqField& field = *employees->vqFields(i);
      if (!field.VisibleSystemState()) names.push_back(field.FieldName());
    }
    return names;
  };
  // Fields may be out of sight already. Subtracting these leaves what the call itself hid, which
  // also means that a salary field hidden beforehand would be missing from the result and fail the
  // test.
  const std::vector<String> before = hidden();
  employees->HideSalaryFields();
  std::vector<String> newlyHidden;
  for (const String& name : hidden()) {
    if (std::find(before.begin(), before.end(), name) == before.end()) newlyHidden.push_back(name);
  }
  // Both lists are sorted because vectors are compared element by element, and the order of the
  // table's fields does not matter here.
  std::sort(newlyHidden.begin(), newlyHidden.end());
  std::vector<String> salaryFields = {
      u"SalaryCode",     u"Contract",          u"WageGroup",           u"WageStep",
      u"EducationISCED", u"EducationForJobISCED", u"BankCode",          u"BankAccount",
      u"BankAccGroup",   u"BankAccOwnerSSnumer", u"BankAccOwnerName",  u"LeavePercent",
      u"LeaveCode",      u"LeaveBankCode",     u"LeaveBankAccount",    u"LeaveBankAccGroup",
      u"UseBank2ForFishingPrepay", u"Bank2Code", u"Bank2AccGroup",     u"Bank2Account",
      u"Bank2AccOwnerSSnumer", u"Bank2AccOwnerName"};
  std::sort(salaryFields.begin(), salaryFields.end());
  // Equality covers both directions: a salary field still in sight and another field hidden by
  // mistake both fail.
  EXPECT_EQ(newlyHidden, salaryFields);
}

TEST_F(Employees, ANewEmployeeTakesThePersonFromTheNationalRegistry) {
  // The person's row points to the spouse by identification number, and the spouse has a row of
  // her own with the name. The employee's SpouseName therefore needs a second step through the
  // registry.
  AddRow(*database, u"NATION",
         {{u"PersIdNumber", u"1201741189"}, {u"Name", u"Jón Jónsson"}, {u"Gender", u"1"},
          {u"Address", u"Aðalgata 1"}, {u"Zipcode", u"101"},
          {u"SpousePersIdNumber", u"1201741180"}});
  AddRow(*database, u"NATION", {{u"PersIdNumber", u"1201741180"}, {u"Name", u"Gunna"}});
  auto employees = Open<TTableGeEmpl>();
  employees->Insert();
  // Setting the number is enough to fill the other fields, with no Post in between. The number is
  // also copied to SSNumber.
  employees->Obj()->Number()->SetAsString(u"1201741189");
  EXPECT_EQ(employees->Obj()->Name()->GetAsString(), u"Jón Jónsson");
  EXPECT_EQ(employees->Obj()->Gender()->GetAsInteger(), 1);
  EXPECT_EQ(employees->Obj()->Address1()->GetAsString(), u"Aðalgata 1");
  EXPECT_EQ(employees->Obj()->ZipCode()->GetAsString(), u"101");
  EXPECT_EQ(employees->Obj()->SSNumber()->GetAsString(), u"1201741189");
  EXPECT_EQ(employees->Obj()->SpouseName()->GetAsString(), u"Gunna");
  employees->Post();
  // An existing employee whose number changes takes nothing.
  employees->Edit();
  // The name is changed first so that a takeover would be seen. The new number is the spouse's,
  // which the registry does hold, so an unchanged name shows that the registry was not applied and
  // not that the person was unknown.
  employees->Obj()->Name()->SetAsString(u"Annar");
  employees->Obj()->Number()->SetAsString(u"1201741180");
  EXPECT_EQ(employees->Obj()->Name()->GetAsString(), u"Annar");
  employees->Cancel();
}

TEST_F(Employees, TheMemoIsKeptAsTheEmployeesMemoPage) {
  auto employees = Open<TTableGeEmpl>();
  employees->SetIndexNumber(1);
  ASSERT_TRUE(employees->Findkey({Variant::Str(u"E1")}));
  employees->Edit();
  employees->MemoText()->SetAsString(u"Fær lykil");
  employees->Post();
  // The memo page is filed under the employee table's id and this record id, not under the
  // employee number.
  const int32_t id = employees->RecordId()->GetAsInteger();
  EXPECT_EQ(database->GetGeMemo(IDTABLEGEEMPLOYEES, id, 100, 100), u"Fær lykil\r\n");
  // A new table object is used so that the text has to come from what was stored. Read through
  // MemoText it has no final line break, unlike the memo page read above.
  auto again = Open<TTableGeEmpl>();
  again->SetIndexNumber(1);
  ASSERT_TRUE(again->Findkey({Variant::Str(u"E1")}));
  EXPECT_EQ(again->MemoText()->GetAsString(), u"Fær lykil");
}

TEST_F(Employees, TheLookupIsReadOnlyAndSharesTheFieldSetup) {
  auto lookup = Open<TTableGeEmplLookup>();
  EXPECT_EQ(lookup->OpenMode(), omREADONLY);
  // The lookup has no memo field at all; vqFindField answers null for a name it does not find, so
  // the absence can be tested without an exception.
  EXPECT_EQ(lookup->vqFindField(u"MemoText"), nullptr);
  // The supervisor is an employee too, so the field's view is the employee table itself.
  EXPECT_EQ(lookup->Obj()->Supervisor()->Viewid, IDTABLEGEEMPLOYEES);
  EXPECT_TRUE(lookup->Obj()->Number()->StringRJust);
  // The wage-list option is off: the field is hidden.
  EXPECT_NE(lookup->Obj()->KaupskraId()->SystemState() & SystemStateBit(sfsNOTVisible), 0);
}

}  // namespace
}  // namespace brennic::test
