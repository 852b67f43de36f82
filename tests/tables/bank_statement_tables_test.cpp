// Statement balances, the key setup and the mapping rules: their checks, and the posting
// account a mapping's sub-account brings.
#include <gtest/gtest.h>

#include "db/table_ids.h"
#include "platform/variant.h"
#include "tables/bank_tables_fixture.h"
#include "tables/control_settings.h"
#include "tables/gl/bank_account_tables.h"
#include "tables/validation_refusal.h"

namespace brennic::test {
namespace {

// Stores a small set of known codes, then offers rows to the tables under test and compares the
// message each check gives. SetUp fills the registers, a test opens the table it needs, and a list
// of named cases goes to ExpectRefusals, where an empty message means the row is accepted. Unknown
// codes in the cases are simply ones that SetUp never stored. BankMappings builds on the same rows
// and adds sub-accounts with their ledger codes. Dimension switches have to be set before the
// table that depends on them is opened.
class BankStatementTables : public BankTablesTest {
 protected:
  // The cases count on these being the stored codes: 2024, K1, K2, 7800, D1 and P1 are known, so
  // 2023, K9, 7801, D9 and P9 can stand for unknown ones. Adding one of the latter here would turn
  // a refusal case into an accepted row.
  void SetUp() override {
    AddRaw(IDTABLEGEACCOUNTPERIODS, u"COMPANY", {{u"PeriodId", u"2024"}});
    AddRaw(IDTABLEBANKTRANSACTIONKEY, u"COMMON", {{u"TransactionKey", u"K1"}});
    AddRaw(IDTABLEBANKTRANSACTIONKEY, u"COMMON", {{u"TransactionKey", u"K2"}});
    AddRaw(IDTABLEGLCHARTOFACCOUNTS, u"COMPANY", {{u"Number", u"7800"}});
    AddRaw(IDTABLEGEDIMENSION1, u"COMPANY", {{u"Number", u"D1"}});
    AddRaw(IDTABLEGEDIMENSION2, u"COMPANY", {{u"Number", u"P1"}});
  }
  // 1 switches a dimension on and 0 switches it off. Both settings are written before the stored
  // values are cleared, and the tests call this before they open the table whose rules or field
  // visibility they look at.
  void SwitchDimensions(int32_t dim1, int32_t dim2) {
    database->SetGeCtrlNumber(kGeDim1, dim1);
    database->SetGeCtrlNumber(kGeDim2, dim2);
    database->ClearStoreValue();
  }
};

// The period has to be filled in and has to exist, and account and period together have to be
// unique. The first list runs while no balance is stored, which is why account 1 with 2024 passes
// there and is refused in the last list.
TEST_F(BankStatementTables, AStatementBalanceIsOncePerAccountAndExistingPeriod) {
  auto balances = Open<TTableGLBankStatementBalance>();
  // A period of one blank gets the message for a missing period, not the one for an unknown
  // period.
  ExpectRefusals(
      *balances,
      {{"an existing period", {{u"BankAccount", u"1"}, {u"AccountPeriod", u"2024"}}, u""},
       {"no period",
        {{u"BankAccount", u"1"}, {u"AccountPeriod", u" "}},
        u"Slá verður inn bókhaldstímabil."},
       {"an unknown period",
        {{u"BankAccount", u"1"}, {u"AccountPeriod", u"2023"}},
        u"Innslegið bókhaldstímabil ekki til."}});
  // This stored row of account 1 and period 2024 is what the edit and the duplicate case below
  // meet.
  balances->Insert();
  Fill(*balances, {{u"BankAccount", u"1"}, {u"AccountPeriod", u"2024"}});
  balances->ValidatePost();
  // The row itself may be edited; a second row of the account and period is refused, one of
  // another account is not.
  balances->Edit();
  // The row being edited already holds account 1 and 2024, so the uniqueness check must not count
  // a row against itself.
  ExpectRefusal(*balances, u"");
  balances->Cancel();
  ExpectRefusals(*balances,
                 {{"the same account and period",
                   {{u"BankAccount", u"1"}, {u"AccountPeriod", u"2024"}},
                   u"Þegar er til færsla fyrir tiltekið bókhaldstímabil á völdum reikning"},
                  {"another account", {{u"BankAccount", u"2"}, {u"AccountPeriod", u"2024"}}, u""}});
}

// The order of the parts is deliberate: K2 gets its row first, the refusals follow with both
// dimensions on, and the same gaps are tried again with them off.
TEST_F(BankStatementTables, AKeySetupRowNeedsAKnownKeyAContraAccountAndItsDimensions) {
  // With both dimensions on, the department of the contra entry is required, while its project may
  // be left out: the complete row has no ContraDim2 and passes. A project that is filled in must
  // still exist.
  SwitchDimensions(1, 1);
  auto keys = Open<TTableGLBankTransactionKeySetup>();
  keys->Insert();
  // K2 is used up here so that it can serve as the key set up already. K1 stays free for the other
  // cases, which would otherwise run into the duplicate message.
  Fill(*keys, {{u"TransactionKey", u"K2"}, {u"ContraAccount", u"7800"}, {u"ContraDim1", u"D1"}});
  keys->ValidatePost();
  const TypedFieldValues complete = {
      {u"TransactionKey", u"K1"}, {u"ContraAccount", u"7800"}, {u"ContraDim1", u"D1"}};
  // Each refused row departs from the complete one in a single value, so the message can be traced
  // to that value.
  ExpectRefusals(
      *keys, {{"complete", complete, u""},
              {"no key",
               {{u"TransactionKey", u" "}, {u"ContraAccount", u"7800"}, {u"ContraDim1", u"D1"}},
               u"Nauðsynlegt að fylla út textalykil."},
              {"a key set up already",
               {{u"TransactionKey", u"K2"}, {u"ContraAccount", u"7800"}, {u"ContraDim1", u"D1"}},
               u"Til er færsla fyrir textalykilinn K2"},
              {"a key the installation lacks",
               {{u"TransactionKey", u"K9"}, {u"ContraAccount", u"7800"}, {u"ContraDim1", u"D1"}},
               u"Textalykilinn K9 er ekki til"},
              {"no contra account",
               {{u"TransactionKey", u"K1"}, {u"ContraDim1", u"D1"}},
               u"Nauðsynlegt að fylla út bókhaldslykil mótfærslu."},
              {"an unknown contra account",
               {{u"TransactionKey", u"K1"}, {u"ContraAccount", u"7801"}, {u"ContraDim1", u"D1"}},
               u"Bókhaldslykillinn \"7801\" er ekki til."},
              {"no contra department",
               {{u"TransactionKey", u"K1"}, {u"ContraAccount", u"7800"}},
               u"Nauðsynlegt að fylla út deild mótfærslu."},
              {"an unknown contra department",
               {{u"TransactionKey", u"K1"}, {u"ContraAccount", u"7800"}, {u"ContraDim1", u"D9"}},
               u"Deildin D9 er ekki til."},
              {"an unknown contra project",
               {{u"TransactionKey", u"K1"},
                {u"ContraAccount", u"7800"},
                {u"ContraDim1", u"D1"},
                {u"ContraDim2", u"P9"}},
               u"Verkefnið P9 er ekki til."}});
  // The key itself may keep its row.
  keys->SetIndexNumber(1);
  // The look-up goes by transaction key under index 1, which is chosen first. It must find the
  // row, since the edit below would otherwise work on another one.
  ASSERT_TRUE(keys->Findkey({Variant::Str(u"K2")}));
  keys->Edit();
  ExpectRefusal(*keys, u"");
  keys->Cancel();
  // With the dimensions switched off their codes are neither asked for nor looked up.
  SwitchDimensions(0, 0);
  // A second table is opened after the switch instead of reusing the first, which was opened with
  // the dimensions on.
  auto unswitched = Open<TTableGLBankTransactionKeySetup>();
  EXPECT_FALSE(unswitched->Obj()->ContraDim1()->VisibleSystemState());
  EXPECT_FALSE(unswitched->Obj()->Dim1()->VisibleSystemState());
  // Both rows would be refused with the dimensions on: the first has no department and the second,
  // besides that, names project P9, which is not stored.
  ExpectRefusals(
      *unswitched,
      {{"no contra department", {{u"TransactionKey", u"K1"}, {u"ContraAccount", u"7800"}}, u""},
       {"an unknown project",
        {{u"TransactionKey", u"K1"}, {u"ContraAccount", u"7800"}, {u"ContraDim2", u"P9"}},
        u""}});
}

// Adds the chain a mapping follows from a sub-account to a posting account: customer C1 has ledger
// code A, and code A names account 1200. Vendor V1 reaches 2200 through B and job J1 reaches 3200
// through J.
class BankMappings : public BankStatementTables {
 protected:
  void SetUp() override {
    // The keys, account 7800 and the dimensions of the base set-up are used by the mapping cases
    // too, so it has to run as well.
    BankStatementTables::SetUp();
    AddRaw(IDTABLEGLCHARTOFACCOUNTS, u"COMPANY", {{u"Number", u"1200"}});
    AddRaw(IDTABLEARLEDGERCODES, u"COMPANY",
           {{u"CustLedgerCode", u"A"}, {u"LedgerAccount", u"1200"}});
    AddRaw(IDTABLEAPLEDGERCODES, u"COMPANY",
           {{u"VendorLedgerCode", u"B"}, {u"LedgerAccount", u"2200"}});
    AddRaw(IDTABLEPJLEDGERCODES, u"COMPANY",
           {{u"PjJobLedgerCode", u"J"}, {u"LedgerAccount", u"3200"}});
    AddRow(IDTABLEARCUSTOMERS, {{u"Number", u"C1"}, {u"LedgerCode", u"A"}});
    AddRow(IDTABLEAPVENDORS, {{u"Number", u"V1"}, {u"LedgerCode", u"B"}});
    AddRow(IDTABLEPJJOB, {{u"Number", u"J1"}, {u"LedgerCode", u"J"}});
    // T1 belongs to the stored customer C1. T2 names C9, who has no customer row, and so gives a
    // ticket that exists but whose owner does not.
    AddRaw(IDTABLEORLOTTERYTICKETS, u"COMPANY", {{u"LotteryTicket", u"T1"}, {u"Member", u"C1"}});
    AddRaw(IDTABLEORLOTTERYTICKETS, u"COMPANY", {{u"LotteryTicket", u"T2"}, {u"Member", u"C9"}});
  }
};

// Assigning a sub-account fills MapToAccount by the journal type already set, so the type has to
// come first. Ticket T1 under type 10 goes to member C1, ledger code A and account 1200; ledger
// account 7800 under type 0 is its own posting account. When the chain breaks, as for C9 or T2,
// the account keeps what it had.
TEST_F(BankMappings, TheSubAccountBringsThePostingAccountOfItsJournalType) {
  const struct {
    const char* name;
    const char16_t* type;
    const char16_t* subAccount;
    const char16_t* account;  // MapToAccount afterwards, "OLD" when left
  } cases[] = {
      {"a ledger account", u"0", u"7800", u"7800"},
      {"a customer", u"1", u"C1", u"1200"},
      {"an unknown customer", u"1", u"C9", u"OLD"},
      {"a vendor", u"2", u"V1", u"2200"},
      {"a job", u"3", u"J1", u"3200"},
      {"a lottery ticket", u"10", u"T1", u"1200"},
      {"a ticket of no customer", u"11", u"T2", u"OLD"},
      {"an asset", u"5", u"A1", u"OLD"},
  };
  auto mappings = Open<TTableGLBankTransMapping>();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    mappings->Insert();
    GLBankTransMappingObject& row = *mappings->Obj();
    // A value is put in first so that the emptying by the journal type can be seen; on a new row
    // an empty account would prove nothing.
    row.MapToAccount()->SetAsString(u"X");
    row.MapToJournalType()->SetAsString(c.type);
    EXPECT_EQ(row.MapToAccount()->GetAsString(), u"");
    // The marker goes in after the type, which would have emptied it, and before the sub-account.
    // If it is still there afterwards, the sub-account brought no account.
    row.MapToAccount()->SetAsString(u"OLD");
    row.MapToSubAccount()->SetAsString(c.subAccount);
    EXPECT_EQ(row.MapToAccount()->GetAsString(), c.account);
    // Another journal type empties both.
    row.MapToJournalType()->SetAsInteger(8);
    EXPECT_EQ(row.MapToAccount()->GetAsString(), u"");
    EXPECT_EQ(row.MapToSubAccount()->GetAsString(), u"");
    // The row is dropped unposted, so the next case starts from a new one.
    mappings->Cancel();
  }
}

TEST_F(BankMappings, AMappingNamesAKnownKeySubAccountAndDimensions) {
  // The dimensions are off for the whole test, yet unknown codes are still refused in the last
  // cases. This differs from the key setup, where switching them off ends the look-up.
  SwitchDimensions(0, 0);
  AddRaw(IDTABLEGLFAASSETS, u"COMPANY", {{u"Number", u"A1"}});
  AddRaw(IDTABLEDOSUPPORTERS, u"COMPANY", {{u"IdNumber", u"S1"}});
  auto mappings = Open<TTableGLBankTransMapping>();
  // The journal type decides which register the sub-account is looked up in and which message a
  // gap gives. An empty sub-account passes for types 0 and 6 but is refused for 1, 2, 3, 5, 8 and
  // 10. For a ticket two look-ups are needed: T9 fails at the ticket itself, T2 only at its owner.
  ExpectRefusals(
      *mappings,
      {{"a ledger mapping without sub-account",
        {{u"MapToJournalType", u"0"}, {u"MapToSubAccount", u""}},
        u""},
       {"an unknown key", {{u"MapFromTransactionKey", u"K9"}}, u"Textalykilinn K9 er ekki til"},
       {"a known key", {{u"MapFromTransactionKey", u"K1"}}, u""},
       {"an unknown ledger account",
        {{u"MapToJournalType", u"0"}, {u"MapToSubAccount", u"7801"}},
        u"Bókhaldslykill er ekki til"},
       {"no customer",
        {{u"MapToJournalType", u"1"}, {u"MapToSubAccount", u""}},
        u"Skuldunaut vantar"},
       {"an unknown customer",
        {{u"MapToJournalType", u"1"}, {u"MapToSubAccount", u"C9"}},
        u"Skuldunautur er ekki til"},
       {"a customer", {{u"MapToJournalType", u"1"}, {u"MapToSubAccount", u"C1"}}, u""},
       {"no vendor",
        {{u"MapToJournalType", u"2"}, {u"MapToSubAccount", u""}},
        u"Lánardrottin má ekki vanta"},
       {"an unknown vendor",
        {{u"MapToJournalType", u"2"}, {u"MapToSubAccount", u"V9"}},
        u"Lánardrottinn er ekki til"},
       {"no job",
        {{u"MapToJournalType", u"3"}, {u"MapToSubAccount", u""}},
        u"Verknúmer má ekki vanta"},
       {"an unknown job",
        {{u"MapToJournalType", u"3"}, {u"MapToSubAccount", u"J9"}},
        u"Verknúmer ekki til"},
       {"no asset", {{u"MapToJournalType", u"5"}, {u"MapToSubAccount", u""}}, u"Eignanúmer vantar"},
       {"an unknown asset",
        {{u"MapToJournalType", u"5"}, {u"MapToSubAccount", u"A9"}},
        u"Eign er ekki til"},
       {"an asset", {{u"MapToJournalType", u"5"}, {u"MapToSubAccount", u"A1"}}, u""},
       {"no supporter",
        {{u"MapToJournalType", u"8"}, {u"MapToSubAccount", u""}},
        u"Supporter is missing"},
       {"an unknown supporter",
        {{u"MapToJournalType", u"8"}, {u"MapToSubAccount", u"S9"}},
        u"Supporter S9 does not exist"},
       {"no ticket",
        {{u"MapToJournalType", u"10"}, {u"MapToSubAccount", u""}},
        u"Skrá þarf inn miða."},
       {"an unknown ticket",
        {{u"MapToJournalType", u"11"}, {u"MapToSubAccount", u"T9"}},
        u"Miði T9 er ekki til."},
       {"a ticket of no customer",
        {{u"MapToJournalType", u"10"}, {u"MapToSubAccount", u"T2"}},
        u"Miðaeigandi er ekki til fyrir miða T2."},
       {"another journal type", {{u"MapToJournalType", u"6"}, {u"MapToSubAccount", u""}}, u""},
       // The dimensions are checked whether or not they are in use.
       {"an unknown project", {{u"MapToDim2", u"P9"}}, u"Verkefnið P9 er ekki til."},
       {"an unknown department", {{u"MapToDim1", u"D9"}}, u"Deildin D9 er ekki til."},
       {"known dimensions", {{u"MapToDim1", u"D1"}, {u"MapToDim2", u"P1"}}, u""}});
  // The project field is hidden while its dimension is off, although its value was checked above.
  EXPECT_FALSE(mappings->Obj()->MapToDim2()->VisibleSystemState());
  EXPECT_FALSE(mappings->Obj()->MapFromBankCode()->VisibleSystemState());
  EXPECT_EQ(mappings->Obj()->MapToSubAccount()->DisplayLabel(), u"Varpa í reikning");
}

}  // namespace
}  // namespace brennic::test
