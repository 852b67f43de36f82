// Departments and projects over a small sample installation: the fields a department hides, the
// rules of Validate, and the balances that keep a department while departments are tied to
// ledger accounts.
#include <gtest/gtest.h>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "platform/numbers.h"
#include "records/definitions/generated/gebase_records.h"
#include "support/raised_message.h"
#include "tables/ge/dim1_tables.h"
#include "tables/ge/dim2_table.h"
#include "tables/planned_tables_fixture.h"

namespace brennic::test {
namespace {

// Key of the control number that the last test writes as 1 or 0 before it looks at the fields.
constexpr int32_t kOracleLink = 25979;
// RecordType of a balance that can keep a department. The deletion test takes the next value, 2,
// as a kind that does not count.
constexpr int32_t kDepartmentBalance = 1;

// Each helper opens a table object of its own and lets it go on return, so the tests share stored
// rows, not cursors or pending edits.
class Dimensions : public PlannedTablesTest {
 protected:
  Dimensions()
      : PlannedTablesTest({u"GEDIM1", u"GEDIM2", u"GEEMPL", u"USERS", u"ISAT95", u"GLBNKACC", u"BANKS",
                           u"GLDIMACC", u"GLABAL", u"GECTRLN", u"GECTRLS", u"GEDEFREC", u"GEMEMO", u"NATION"}) {}

  // One row for each register the departments and projects refer to. The refusal cases depend on
  // E9, NN and 99.99 not being among them.
  void SetUp() override {
    // The register keeps employee numbers right-justified.
    AddRow(IDTABLEGEEMPLOYEES, {{u"Number", u"          E1"}}, u"COMPANY");
    AddRow(IDTABLEUSERS, {{u"UserId", u"JON"}}, u"SYSTEM");
    AddRow(IDTABLEISAT95, {{u"Code", u"01.11"}}, u"COMMON");
    // A project refers to this account by record id, so the id is kept for the test to build a
    // matching and a missing reference from.
    fBankAccountId = AddRow(IDTABLEGLBANKACCOUNTS, {{u"BankAccount", u"0101-26-1234"}}, u"COMPANY");
  }

  struct FieldValue {
    const char16_t* field;
    // Values travel as text whatever the field's type, since the helpers hand them to SetAsString.
    String value;
  };
  // The new row's RecordId.
  int32_t AddRow(int32_t tableId, std::initializer_list<FieldValue> values, const String& area) {
    auto table = database->Factory(tableId, area);
    table->Insert();
    for (const FieldValue& v : values) table->vqFieldByName(v.field)->SetAsString(v.value);
    table->Post();
    // Read after Post while the table still stands on the new row, so the id is that of the stored
    // record.
    return table->RecordId()->GetAsInteger();
  }
  // What Validate raises for a new row with these values, or empty when it passes.
  template <class T>
  String Refusal(std::initializer_list<FieldValue> values) {
    auto table = Open<T>();
    table->Insert();
    for (const FieldValue& v : values) table->vqFieldByName(v.field)->SetAsString(v.value);
    // Validate is called directly on the pending row, without Post, so a case that passes leaves
    // no row behind for the next one.
    const String raised = RaisedMessage([&] { table->Validate(nullptr); });
    // Drops the pending row whether or not Validate raised.
    table->Cancel();
    return raised == kNothingRaised ? String() : raised;
  }
  // The name is left empty, which Validate refuses, so the helper relies on Post storing the row
  // without that check.
  void AddDepartment(const String& number) {
    auto departments = Open<TTableGEDim1>();
    departments->Insert();
    departments->Number()->SetAsString(number);
    departments->Post();
  }
  // The account is the same 1000 that the deletion test links, while the record type and
  // department decide whether the balance counts.
  void AddBalance(int32_t recordType, const String& department) {
    auto balances = database->Factory(IDTABLEGLACCOUNTBALANCE, u"COMPANY");
    balances->Insert();
    balances->vqFieldByName(u"RecordType")->SetAsInteger(recordType);
    balances->vqFieldByName(u"Dim")->SetAsString(department);
    balances->vqFieldByName(u"AccountNumber")->SetAsString(u"1000");
    balances->Post();
  }

  int32_t fBankAccountId = 0;
};

// Apart from the complete row, each case spoils one field. E1 must be found although the register
// holds it padded, and a text of spaces counts as blank.
TEST_F(Dimensions, ADepartmentNeedsANumberANameAndNamesOnlyWhatExists) {
  struct Case {
    const char* name;
    // The list does not own its elements. Their array lives as long as the cases array below, so a
    // Case copied to somewhere longer-lived would point at nothing.
    std::initializer_list<FieldValue> values;
    const char16_t* refusal;  // empty: passes
  };
  const Case cases[] = {
      {"complete", {{u"Number", u"D1"}, {u"Name", u"Sala"}, {u"DimApproverer", u"E1"},
                    {u"SiUser", u"JON"}, {u"ISAT95", u"01.11"}}, u""},
      {"blank number", {{u"Number", u"  "}, {u"Name", u"Sala"}}, u"Slá verður inn númer deildar."},
      {"blank name", {{u"Number", u"D1"}, {u"Name", u" "}}, u"Slá verður inn heiti deildar"},
      {"unknown approver", {{u"Number", u"D1"}, {u"Name", u"Sala"}, {u"DimApproverer", u"E9"}},
       u"Samþykkjandinn E9 er ekki til"},
      {"unknown user", {{u"Number", u"D1"}, {u"Name", u"Sala"}, {u"SiUser", u"NN"}},
       u"Notandinn NN er ekki til"},
      {"unknown industry", {{u"Number", u"D1"}, {u"Name", u"Sala"}, {u"ISAT95", u"99.99"}},
       u"Atvinnugreinin 99.99 er ekki til"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const String refusal = Refusal<TTableGEDim1>(c.values);
    // A passing case needs its own comparison: searching for an empty text succeeds at position 0
    // of whatever was raised. The other cases look for a part, so Validate may add text around it.
    if (String(c.refusal).empty()) {
      EXPECT_EQ(refusal, u"");
    } else {
      EXPECT_NE(refusal.find(c.refusal), String::npos) << ToUtf8(refusal);
    }
  }
}

TEST_F(Dimensions, AProjectNeedsANumberANameAndALedgerBankAccountByItsId) {
  struct Case {
    const char* name;
    String bankAccount;
    const char16_t* number;
    const char16_t* projectName;
    // Owned strings here, unlike in the department test, because two cases build their values at
    // run time from the id.
    String refusal;  // empty: passes
  };
  const String id = IntToStr(fBankAccountId);
  // One above the id of the account just added in SetUp, so no account has it. If that id were 5,
  // the project with 5 passes and the one with 6 is refused.
  const String missing = IntToStr(fBankAccountId + 1);
  const Case cases[] = {
      {"the bank account's id", id, u"P1", u"Hús", u""},
      {"no bank account", u"", u"P1", u"Hús", u""},
      {"blank number", u"", u" ", u"Hús", u"Slá verður inn númer verkefnis."},
      {"blank name", u"", u"P1", u"", u"Slá verður inn heiti verkefnis"},
      {"an id no account has", missing, u"P1", u"Hús",
       u"Bankareikningurinn " + missing + u" er ekki til"},
      {"the account's number", u"0101-26-1234", u"P1", u"Hús",
       u"Bankareikningurinn 0101-26-1234 er ekki til"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const String refusal = Refusal<TTableGEDim2>(
        {{u"Number", c.number}, {u"Name", c.projectName}, {u"BankAccount", c.bankAccount}});
    if (c.refusal.empty()) {
      EXPECT_EQ(refusal, u"");
    } else {
      EXPECT_NE(refusal.find(c.refusal), String::npos) << ToUtf8(refusal);
    }
  }
}

// The cases run in order against the same rows: D1 has a balance of record type 1, D2 one of type
// 2. The first case needs a database without links, and the link added for the second is still
// there for the third.
TEST_F(Dimensions, ADepartmentWithBalancesStaysWhileDepartmentsAreTiedToAccounts) {
  AddDepartment(u"D1");
  AddBalance(kDepartmentBalance, u"D1");
  AddBalance(kDepartmentBalance + 1, u"D2");
  AddDepartment(u"D2");
  struct Case {
    const char* name;
    bool linked;
    const char16_t* department;
    bool deletable;
  };
  const Case cases[] = {
      {"balances but no links", false, u"D1", true},
      {"a department balance", true, u"D1", false},
      {"only another kind of balance", true, u"D2", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Added at most once. The link names D9, neither of the departments tried, so a single link of
    // some department is enough to turn the rule on for D1.
    if (c.linked && !database->Dimension1AndGLAccountsConnected()) {
      AddRow(IDTABLEGLDIMACCOUNT, {{u"Dim", u"D9"}, {u"AccountNumber", u"1000"}}, u"COMPANY");
    }
    EXPECT_EQ(database->Dimension1AndGLAccountsConnected(), c.linked);
    auto departments = Open<TTableGEDim1>();
    // The index must be chosen before Findkey, which here takes the department's number as its
    // key.
    departments->SetIndexNumber(1);
    ASSERT_TRUE(departments->Findkey({Variant::Str(c.department)}));
    String errorText;
    EXPECT_EQ(departments->CanDelete(errorText), c.deletable);
    // The text is filled only together with a refusal and stays empty when the department may go.
    EXPECT_EQ(errorText, c.deletable ? u"" : u"Deild á sér hreyfingar og því má ekki fella hana!");
  }
}

TEST_F(Dimensions, TheOracleFieldsShowOnlyWithTheOracleLink) {
  for (const bool link : {false, true}) {
    SCOPED_TRACE(link);
    database->SetGeCtrlNumber(kOracleLink, link ? 1 : 0);
    // The setting is written and the stored values are cleared before the table is opened, so each
    // pass looks at an object that has met only its own setting.
    database->ClearStoreValue();
    auto departments = Open<TTableGEDim1>();
    EXPECT_EQ(departments->Obj()->UseOrriLink()->VisibleSystemState(), link);
    EXPECT_EQ(departments->Obj()->OrriDim1()->VisibleSystemState(), link);
    // Hidden in both passes: these two do not follow the link.
    EXPECT_FALSE(departments->Obj()->DefaultWorkHours()->VisibleSystemState());
    EXPECT_FALSE(departments->Obj()->AtvgrCodeISAT2008()->VisibleSystemState());
  }
}

}  // namespace
}  // namespace brennic::test
