// The project code tables: job groups, ledger codes and tax codes, the phases and tasks with their
// rate items, the job-phase links, and the quotation invoicing rows and estimates.
#include <gtest/gtest.h>

#include <string>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "records/definitions/generated/pj_records.h"
#include "support/raised_message.h"
#include "tables/control_settings.h"
#include "tables/pj/code_tables.h"
#include "tables/pj/estimate_quotation_tables.h"
#include "tables/pj/job_link_tables.h"
#include "tables/pj/phase_task_tables.h"
#include "tables/project_tables_fixture.h"

namespace brennic::test {
namespace {

// Fills rows of the tax code, ledger code and group tables and compares the collected messages as
// one string, so their order and number count too. SetUp stores valid rows beside inactive, closed
// or otherwise refused ones, and each case picks from them by code. FillCodeRow opens a row,
// Collect checks it, and Cancel drops it, so the cases leave nothing behind.
class ProjectCodeTables : public ProjectTablesTest {
 protected:
  void SetUp() override {
    // Items: a service, an inactive service, a stock item and an inactive stock item.
    AddRow(u"INITEMS", {{u"ItemCode", Variant::Str(u"T1")}, {u"ItemClass", Variant::Integer(1)}});
    AddRow(u"INITEMS", {{u"ItemCode", Variant::Str(u"T2")}, {u"ItemClass", Variant::Integer(1)},
                        {u"Inactive", Variant::Boolean(true)}});
    AddRow(u"INITEMS", {{u"ItemCode", Variant::Str(u"S1")}, {u"ItemClass", Variant::Integer(0)}});
    AddRow(u"INITEMS", {{u"ItemCode", Variant::Str(u"S2")}, {u"ItemClass", Variant::Integer(0)},
                        {u"Inactive", Variant::Boolean(true)}});
    // E1 is the employee a tax code may name; E2 differs by a Status of 1 and is refused as
    // inactive or gone.
    AddClassRow(IDTABLEGEEMPLOYEES, {{u"Number", Variant::Str(u"E1")}});
    AddClassRow(IDTABLEGEEMPLOYEES,
                {{u"Number", Variant::Str(u"E2")}, {u"Status", Variant::Integer(1)}});
    AddRow(u"PJJOB", {{u"Number", Variant::Str(u"J1")}, {u"InOrderNumber", Variant::Integer(7)}});
    AddRow(u"PJPHASES", {{u"PhaseId", Variant::Str(u"P1")},
                         {u"Description", Variant::Str(u"Hönnun")}});
    AddRow(u"GLACCNTS", {{u"Number", Variant::Str(u"1000")}});
    // Each refused account has one fault: 2000 is a total account, 3000 is closed. Account 9 is
    // left out, to be the unknown one.
    AddRow(u"GLACCNTS", {{u"Number", Variant::Str(u"2000")}, {u"AccountType", Variant::Integer(1)}});
    AddRow(u"GLACCNTS", {{u"Number", Variant::Str(u"3000")},
                         {u"LedgerClosed", Variant::Boolean(true)}});
    AddRow(u"GEDIM1", {{u"Number", Variant::Str(u"D1")}});
    AddRow(u"GEDIM1", {{u"Number", Variant::Str(u"D2")}, {u"Closed", Variant::Boolean(true)}});
    // The one stored link between a department and an account. Any other pair, such as 2000 with
    // D2 or 9 with D1, is refused as a combination.
    AddRow(u"GLDIMACC", {{u"Dim", Variant::Str(u"D1")}, {u"AccountNumber", Variant::Str(u"1000")}});
  }

  // Puts a bar after each message, so a missing, extra or misplaced one changes the string. A row
  // without messages gives an empty string.
  static std::string Joined(const Collected& collected) {
    std::string text;
    for (const String& line : collected.lines) text += ToUtf8(line) + "|";
    return text;
  }
  // Turns the focus into a name, with an empty string for no focus, so that a case can state
  // either one as text.
  static std::string FocusName(const Collected& collected) {
    return collected.focus == nullptr ? "" : ToUtf8(collected.focus->FieldName());
  }
};

struct CodeFieldValue {
  const char16_t* field;
  Variant value;
};

// Sets the fields in the order listed and leaves the row open and unposted; the caller has to
// cancel it before filling the next.
void FillCodeRow(TvqTable& table, std::initializer_list<CodeFieldValue> values) {
  table.Insert();
  for (const CodeFieldValue& v : values) table.vqFieldByName(v.field)->SetAsVariant(v.value);
}

// A job may stand alone, and an employee may stand with a phase, but an employee or a phase by
// itself is refused. The day rate is required, while the overtime rate is checked just when it is
// given. Unknown codes are reported in the order job, employee, phase.
TEST_F(ProjectCodeTables, ATaxCodeNamesAJobOrAnEmployeeOnAPhaseAndItsRates) {
  const struct {
    const char* name;
    // The lists don't own their values; the arrays behind them live as long as the cases array. A
    // copy of a case kept beyond that would point at nothing.
    std::initializer_list<CodeFieldValue> values;
    const char* collected;
    const char* focus;
  } cases[] = {
      {"nothing at all", {},
       "Skrá þarf gildi.|Ekki er leyfilegt að skrá einungis verkþátt.|"
       "Ekki er leyfilegt að skrá einungis starfsmann.|Vinnutaxti er ekki til.|",
       "PhaseId"},
      {"an employee on a phase, no job",
       {{u"Employee", Variant::Str(u"E1")}, {u"PhaseId", Variant::Str(u"P1")},
        {u"ItemCodeForDayTime", Variant::Str(u"T1")}},
       "", ""},
      {"a job alone", {{u"JobNumber", Variant::Str(u"J1")},
                       {u"ItemCodeForDayTime", Variant::Str(u"T1")}}, "", ""},
      {"a lone employee, who has left",
       {{u"Employee", Variant::Str(u"E2")}, {u"ItemCodeForDayTime", Variant::Str(u"T1")}},
       "Starfsmaður er ekki virkur eða hættur.|Ekki er leyfilegt að skrá einungis starfsmann.|",
       "Employee"},
      {"unknown job, employee and phase",
       {{u"JobNumber", Variant::Str(u"J9")}, {u"Employee", Variant::Str(u"E9")},
        {u"PhaseId", Variant::Str(u"P9")}, {u"ItemCodeForDayTime", Variant::Str(u"T1")}},
       "Verknúmer er ekki til.|Starfsmaður er ekki til.|Verkþáttur er ekki til.|", "JobNumber"},
      {"an inactive stock item for both rates",
       {{u"JobNumber", Variant::Str(u"J1")}, {u"ItemCodeForDayTime", Variant::Str(u"S2")},
        {u"ItemCodeForOverTime", Variant::Str(u"S2")}},
       "Vörunúmer fyrir vinnutaxta er óvirkt.|"
       "Vörunúmer fyrir vinnutaxta er lagervara, en slíkt er ekki leyfilegt.|"
       "Vörunúmer fyrir yfirvinnutaxta er óvirkt.|"
       "Vörunúmer fyrir yfirvinnutaxta er lagervara, en slíkt er ekki leyfilegt.|",
       "ItemCodeForDayTime"},
      {"an unknown overtime rate",
       {{u"JobNumber", Variant::Str(u"J1")}, {u"ItemCodeForDayTime", Variant::Str(u"T1")},
        {u"ItemCodeForOverTime", Variant::Str(u"X")}},
       "Yfirvinnutaxti er ekki til.|", "ItemCodeForOverTime"},
  };
  auto codes = Open<TTablePjTaxCodes>();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FillCodeRow(*codes, c.values);
    const Collected collected = Collect(*codes);
    // The faults of one field add up: S2 is both inactive and a stock item, so it gives two
    // messages for each rate and four in all.
    EXPECT_EQ(Joined(collected), c.collected);
    EXPECT_EQ(FocusName(collected), c.focus);
    codes->Cancel();
  }
  // Raised at once, the first message is the refusal.
  FillCodeRow(*codes, {{u"JobNumber", Variant::Str(u"J9")}, {u"Employee", Variant::Str(u"E9")}});
  // With null in place of a collector the check raises its message and stops, so the unknown
  // employee E9 is never reported.
  const String raised = RaisedMessage([&] { codes->Validate(nullptr); });
  EXPECT_NE(raised.find(u"Verknúmer er ekki til."), String::npos) << ToUtf8(raised);
  EXPECT_EQ(raised.find(u"Starfsmaður er ekki til."), String::npos) << ToUtf8(raised);
  codes->Cancel();
}

// The ledger account is required unless municipal accounting is on. In-house costing asks for a
// cost account and a department. These two are checked one by one and then as a pair, so 2000 in
// D2 gives three messages: total account, closed department, and a combination that isn't allowed.
TEST_F(ProjectCodeTables, ALedgerCodeNamesItsAccountItemAndInHouseCosting) {
  const struct {
    const char* name;
    bool municipal;
    std::initializer_list<CodeFieldValue> values;
    const char* collected;
  } cases[] = {
      {"a plain code", false,
       {{u"PjJobLedgerCode", Variant::Str(u"L1")}, {u"LedgerAccount", Variant::Str(u"1000")}}, ""},
      {"no code and no account", false, {},
       "Slá verður inn auðkenni á bókunarflokk.|"
       "Slá verður inn bókhaldslykil fyrir bókunarflokk.|"},
      {"an unknown account", false,
       {{u"PjJobLedgerCode", Variant::Str(u"L1")}, {u"LedgerAccount", Variant::Str(u"9")}},
       "Bókhaldslykil 9 fyrir bókunarflokk finnst ekki í bókhaldslyklaskrá.|"},
      {"an inactive stock item", false,
       {{u"PjJobLedgerCode", Variant::Str(u"L1")}, {u"LedgerAccount", Variant::Str(u"1000")},
        {u"ItemCode", Variant::Str(u"S2")}},
       "Vörunúmer S2 er óvirkt.|Vörunúmer S2 er lagervara, en slíkt er ekki leyfilegt.|"},
      {"an unknown item", false,
       {{u"PjJobLedgerCode", Variant::Str(u"L1")}, {u"LedgerAccount", Variant::Str(u"1000")},
        {u"ItemCode", Variant::Str(u"X")}},
       "Vörunúmer X finnst ekki í birgðaskrá.|"},
      {"municipal: no account needed", true, {{u"PjJobLedgerCode", Variant::Str(u"L1")}}, ""},
      {"in-house without cost account and department", true,
       {{u"PjJobLedgerCode", Variant::Str(u"L1")}, {u"InhouseInvoiceCosting", Variant::Boolean(true)}},
       "Ef hakað er við innanhússviðkipti þá verður að tilgreina kostnaðarlykil|"
       "Ef hakað er við innanhússviðkipti þá verður að tilgreina kostnaðardeild|"},
      {"a total account in a closed department", false,
       {{u"PjJobLedgerCode", Variant::Str(u"L1")}, {u"LedgerAccount", Variant::Str(u"1000")},
        {u"CostAccount", Variant::Str(u"2000")}, {u"CostDim1", Variant::Str(u"D2")}},
       "Bókhaldslykillinn 2000 er samtölulykill|Deild D2 er lokuð|"
       "Ekki er leyft að bóka á lykil 2000 í deild D2|"},
      {"a closed account in an unknown department", true,
       {{u"PjJobLedgerCode", Variant::Str(u"L1")}, {u"CostAccount", Variant::Str(u"3000")},
        {u"CostDim1", Variant::Str(u"D9")}},
       "Bókhaldslykillinn 3000 er lokaður|Deild D9 er ekki til.|"
       "Ekki er leyft að bóka á lykil 3000 í deild D9|"},
      {"an unknown cost account on a linked department", true,
       {{u"PjJobLedgerCode", Variant::Str(u"L1")}, {u"CostAccount", Variant::Str(u"9")},
        {u"CostDim1", Variant::Str(u"D1")}},
       "Bókhaldslykillinn 9 finnst ekki í bókhaldslyklaskrá.|"
       "Ekki er leyft að bóka á lykil 9 í deild D1|"},
      {"a linked department and account", true,
       {{u"PjJobLedgerCode", Variant::Str(u"L1")}, {u"CostAccount", Variant::Str(u"1000")},
        {u"CostDim1", Variant::Str(u"D1")}},
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before the table is opened, and a new table is opened for each case, so a setting read
    // on opening can't carry over from the case before.
    database->SetGeCtrlNumber(kMunicipalAccounting, c.municipal ? 1 : 0);
    auto codes = Open<TTablePjLedgerCodes>();
    FillCodeRow(*codes, c.values);
    EXPECT_EQ(Joined(Collect(*codes)), c.collected);
    codes->Cancel();
  }
}

// The setting swaps the fields: without it the ledger account is visible and the four cost fields
// are hidden, with it the reverse.
TEST_F(ProjectCodeTables, MunicipalAccountingShowsTheCostFieldsInsteadOfTheAccount) {
  for (const bool municipal : {false, true}) {
    SCOPED_TRACE(municipal);
    database->SetGeCtrlNumber(kMunicipalAccounting, municipal ? 1 : 0);
    auto codes = Open<TTablePjLedgerCodes>();
    PJLedgerCodesObject& code = *codes->Obj();
    EXPECT_EQ(code.LedgerAccount()->VisibleSystemState(), !municipal);
    for (TvqField* field : {code.InhouseInvoiceCosting(), code.CostAccount(), code.CostDim1(),
                            code.CostReference()}) {
      // The field name is printed on failure, since the trace names just the setting.
      EXPECT_EQ(field->VisibleSystemState(), municipal) << ToUtf8(field->FieldName());
    }
    // The cost account and the cost reference have their table to look up in just under municipal
    // accounting; otherwise the id is 0.
    EXPECT_EQ(code.CostAccount()->Viewid, municipal ? IDTABLEGLCHARTOFACCOUNTS : 0);
    EXPECT_EQ(code.CostReference()->Viewid, municipal ? IDTABLEGEREFERENCE : 0);
  }
}

TEST_F(ProjectCodeTables, AGroupNeedsItsCode) {
  auto groups = Open<TTablePJGroups>();
  // Blanks alone count as no code, so the check can't merely ask whether the field is empty.
  FillCodeRow(*groups, {{u"GroupId", Variant::Str(u"  ")}});
  EXPECT_EQ(Joined(Collect(*groups)), "Slá verður inn verkflokk.|");
  groups->Cancel();
  FillCodeRow(*groups, {{u"GroupId", Variant::Str(u"G1")}});
  EXPECT_EQ(Joined(Collect(*groups)), "");
  groups->Cancel();
}

}  // namespace
}  // namespace brennic::test
