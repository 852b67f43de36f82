// The inventory ledger codes over real files: the accounts, VAT codes, departments and codes
// they name, with the exact texts and catalogue ids of the refusals, and the notice of a missing
// stock account under inventory handling.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/message_dialogs.h"
#include "foundation/messages.h"
#include "platform/format.h"
#include "platform/numbers.h"
#include "tables/in/ledger_code_tables.h"
#include "tables/planned_tables_fixture.h"
#include "tables/validation_refusal.h"

namespace brennic::test {
namespace {

// The fixture lays down a small chart of accounts with its VAT codes, and the tests type ledger
// codes against it. The hooks it sets are global, so SetUp and TearDown have to stay a pair.
class LedgerCodeTables : public PlannedTablesTest {
 protected:
  LedgerCodeTables()
      : PlannedTablesTest({u"INSLCODE", u"INPLCODE", u"INJLCODE", u"INSLCOWH", u"GLACCNTS",
                           u"GETAX", u"ARLCODES", u"APLCODES", u"PJLCODES", u"GEDIM1",
                           u"GECTRLN", u"GECTRLS", u"GEDEFREC", u"USERS"}) {}
  void SetUp() override {
    // Each text shows its catalogue id ahead of it.
    MessageFormatHook = [](const String& text, const FormatArgs& args, int32_t id) {
      // The hook gets the text and its arguments apart, so it has to fill the text itself. An
      // account H refused under id 3041517 comes out as "#3041517 Valinn bókhaldslykill fyrir "H"
      // er ekki bókunarlykill", which lets one expected string pin the id and the wording
      // together.
      return u"#" + IntToStr(id) + u" " + Format(text, args);
    };
    // Type 1 is an output code and type 0 an input code. Both types have a code with a rate and
    // one at 0 %, because the checks turn on the type as well as the percentage.
    const struct {
      const char16_t* code;
      int32_t type;
      double percent;
    } taxCodes[] = {{u"U24", 1, 24}, {u"U0", 1, 0}, {u"I11", 0, 11}, {u"I0", 0, 0}};
    for (const auto& t : taxCodes) {
      AddPlainRow(IDTABLEGETAXCODES, {{u"Number", Variant::Str(t.code)},
                                      {u"TaxType", Variant::Integer(t.type)},
                                      {u"Percent", Variant::Double(t.percent)}});
    }
    // The account number hints at the VAT code behind it: S24 leads to U24 at 24 %, P0 to I0 at 0
    // %. H has type 1, a header and not a posting account; NT has no VAT code; BAD names ZZ, which
    // is absent from the codes above, for the refusal of an unknown VAT code.
    const struct {
      const char16_t* number;
      int32_t type;
      const char16_t* taxCode;
    } accounts[] = {{u"S24", 0, u"U24"}, {u"S0", 0, u"U0"}, {u"P11", 0, u"I11"},
                    {u"P0", 0, u"I0"},   {u"H", 1, u""},    {u"NT", 0, u""},
                    {u"BAD", 0, u"ZZ"}};
    for (const auto& a : accounts) {
      AddPlainRow(IDTABLEGLCHARTOFACCOUNTS, {{u"Number", Variant::Str(a.number)},
                                             {u"AccountType", Variant::Integer(a.type)},
                                             {u"TaxCode", Variant::Str(a.taxCode)}});
    }
    // A1, V1, J1 and 10 are the codes that exist, so A9, V9, J9 and 99 in the cases are unknown.
    AddPlainRow(IDTABLEARLEDGERCODES, {{u"CustLedgerCode", Variant::Str(u"A1")}});
    AddPlainRow(IDTABLEAPLEDGERCODES, {{u"VendorLedgerCode", Variant::Str(u"V1")}});
    AddPlainRow(IDTABLEPJLEDGERCODES, {{u"PjJobLedgerCode", Variant::Str(u"J1")}});
    AddPlainRow(IDTABLEGEDIMENSION1, {{u"Number", Variant::Str(u"10")}});
  }
  void TearDown() override {
    // These are globals that outlive the test. The dialog hook of the inventory test holds a
    // reference to a local vector, which is gone by now, so a later dialog must not reach it.
    MessageFormatHook = nullptr;
    NoDialogUserInterface = false;
    OnNonInteractiveDialog = nullptr;
  }
};

// The values index both the table array and the valid rows of the first test, so the three orders
// have to agree.
enum Kind { kSales, kPurchase, kJob };

// Each case types valid values, lays its own over them, and checks the first refusal and the field
// it names. A case ends in Cancel, so nothing is stored and the codes S, P and J can be used
// again.
TEST_F(LedgerCodeTables, TheAccountsCodesAndVatOfEachLedgerCodeAreChecked) {
  std::unique_ptr<TvqTable> tables[] = {Open<TTableInSalesLedgerCodes>(),
                                        Open<TTableINPurchaseLedgerCodes>(),
                                        Open<TTableInJobAccountingLedgerCodes>()};
  const TypedFieldValues valid[] = {
      {{u"SalesLedgerCode", u"S"}, {u"CustomerLedgerCode", u"A1"}},
      {{u"PurchaseLedgerCode", u"P"}, {u"VendorLedgerCode", u"V1"}},
      {{u"JobAccountingLedgerCode", u"J"}, {u"JobLedgerCode", u"J1"}}};
  // The VAT rules differ between the accounts. Sales with VAT refuses S0 because its output code
  // is at 0 %, while sales without VAT accepts S0 and also NT, and refuses S24. Purchase with VAT
  // accepts P0; purchase without VAT accepts P0 too but refuses P11 at 11 %.
  const struct {
    const char* what;
    Kind kind;
    TypedFieldValues values;
    // The order of the checks counts: with an empty SalesLedgerCode and the unknown account X, the
    // text expected is 3011123 for the missing code, not 3011126 for the account.
    const char16_t* refusal;  // the first text with its id; empty: accepted
    // Null does not always mean accepted. The refusals 3041522 and 3041523 concern a pair of
    // accounts with one left empty, so no single field is named.
    const char16_t* named;    // the field named at the end; null: none
  } cases[] = {
      {"a plain sales code", kSales, {}, u"", nullptr},
      {"no customer ledger code", kSales, {{u"CustomerLedgerCode", u""}},
       u"#3011125 Innsleginn bókunarflokkur skuldunauta er ekki til.", u"CustomerLedgerCode"},
      {"an unknown customer ledger code", kSales, {{u"CustomerLedgerCode", u"A9"}},
       u"#3011125 Innsleginn bókunarflokkur skuldunauta er ekki til.", u"CustomerLedgerCode"},
      {"no code, and an unknown account after it", kSales,
       {{u"SalesLedgerCode", u""}, {u"SalesAccountVSK", u"X"}},
       u"#3011123 Slá verður inn bókunarflokk.", u"SalesLedgerCode"},
      {"an unknown sales account", kSales, {{u"SalesAccountVSK", u"X"}},
       u"#3011126 Innsleginn bókhaldslykill fyrir sölutekjur með VSK er ekki til.",
       u"SalesAccountVSK"},
      {"sales with VAT on a 0 % output code", kSales, {{u"SalesAccountVSK", u"S0"}},
       u"#3011129 Valinn bókhaldslykill fyrir sölutekjur með VSK er\ntengdur útskatts VSK flokki "
       u"sem er með 0% VSK prósentu.",
       u"SalesAccountVSK"},
      {"sales with VAT on an input code", kSales, {{u"SalesAccountVSK", u"P11"}},
       u"#3011128 Valinn bókhaldslykill fyrir sölutekjur með VSK verður\nað vera tengdur VSK "
       u"flokki sem er útskattsflokkur.",
       u"SalesAccountVSK"},
      {"sales with VAT on a header account", kSales, {{u"SalesAccountVSK", u"H"}},
       u"#3029020 Valinn bókhaldslykill fyrir sölutekjur með VSK verður\nað vera af tegundinni "
       u"bókunarlykill.",
       u"SalesAccountVSK"},
      {"sales with VAT on 24 %", kSales, {{u"SalesAccountVSK", u"S24"}}, u"", nullptr},
      {"sales without VAT on a 0 % output code", kSales, {{u"SalesAccountNoVSK", u"S0"}}, u"",
       nullptr},
      {"sales without VAT on no VAT code", kSales, {{u"SalesAccountNoVSK", u"NT"}}, u"", nullptr},
      {"sales without VAT on 24 %", kSales, {{u"SalesAccountNoVSK", u"S24"}},
       u"#3011132 Valinn bókhaldslykill fyrir sölutekjur án VSK verður annað hvort\nað vera "
       u"tengdur VSK flokki sem er útskattsflokkur (og með 0% VSK\nprósentu) eða tengjast ekki "
       u"neinum VSK flokki.",
       u"SalesAccountNoVSK"},
      {"sales without VAT on an unknown VAT code", kSales, {{u"SalesAccountNoVSK", u"BAD"}},
       u"#3011131 Valinn bókhaldslykill fyrir sölutekjur án VSK er\ntengdur VSK flokki sem er "
       u"ekki til.",
       u"SalesAccountNoVSK"},
      {"a plain purchase code", kPurchase, {{u"PurchaseAccountVSK", u"P0"}}, u"", nullptr},
      {"no vendor ledger code", kPurchase, {{u"VendorLedgerCode", u" "}},
       u"#3011135 Slá verður inn bókunarflokk lánardrottna.", u"VendorLedgerCode"},
      {"an unknown vendor ledger code", kPurchase, {{u"VendorLedgerCode", u"V9"}},
       u"#3011136 Innsleginn bókunarflokkur lánardrottna er ekki til.", u"VendorLedgerCode"},
      {"purchase with VAT on an output code", kPurchase, {{u"PurchaseAccountVSK", u"S24"}},
       u"#3011139 Valinn bókhaldslykill fyrir innkaup með VSK verður\nað vera tengdur VSK flokki "
       u"sem er innskattsflokkur.",
       u"PurchaseAccountVSK"},
      {"purchase with VAT on a header account", kPurchase, {{u"PurchaseAccountVSK", u"H"}},
       u"#3029024 Valinn bókhaldslykill fyrir innkaup með VSK verður\nað vera af tegundinni "
       u"bókunarlykill.",
       u"PurchaseAccountVSK"},
      {"purchase without VAT on 11 % input", kPurchase, {{u"PurchaseAccountNoVSK", u"P11"}},
       u"#3013018 Valinn bókhaldslykill fyrir innkaup án VSK verður að\nvera tengdur innskatts "
       u"VSK flokki sem er með 0% VSK prósentu.",
       u"PurchaseAccountNoVSK"},
      {"purchase without VAT on 0 % input", kPurchase, {{u"PurchaseAccountNoVSK", u"P0"}}, u"",
       nullptr},
      {"a job code with both pairs", kJob,
       {{u"ExpectedSalesAccount", u"S0"}, {u"WorkInProgressAccount", u"NT"},
        {u"CostPriceDebitAccount", u"S0"}, {u"CostPriceCreditAccount", u"S0"}},
       u"", nullptr},
      {"an unknown job ledger code", kJob, {{u"JobLedgerCode", u"J9"}},
       u"#3041521 Innsleginn bókunarflokkur verka er ekki til.", u"JobLedgerCode"},
      {"only the expected sales", kJob, {{u"ExpectedSalesAccount", u"S0"}},
       u"#3041522 Verður að fylla út bæði eða hvorugt: Væntar sölutekjur og Verk í vinnslu.",
       nullptr},
      {"only the cost-price credit", kJob, {{u"CostPriceCreditAccount", u"S0"}},
       u"#3041523 Verður að fylla út bæði eða hvorugt: Debet og kredit bókun kostnaðarverðs.",
       nullptr},
      {"a header account for the work in progress", kJob,
       {{u"ExpectedSalesAccount", u"S0"}, {u"WorkInProgressAccount", u"H"}},
       u"#3041517 Valinn bókhaldslykill fyrir \"H\" er ekki bókunarlykill", u"WorkInProgressAccount"},
      {"expected sales on 24 %", kJob,
       {{u"ExpectedSalesAccount", u"S24"}, {u"WorkInProgressAccount", u"S0"}},
       u"#3041519 Valinn bókhaldslykill fyrir \"S24\" verður annað hvort\nað vera tengdur VSK "
       u"flokki sem er útskattsflokkur (og með 0% VSK\nprósentu) eða tengjast ekki neinum VSK "
       u"flokki.",
       u"ExpectedSalesAccount"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TvqTable& table = *tables[c.kind];
    table.Insert();
    Fill(table, valid[c.kind]);
    // The case's values go in second so that they overwrite the valid ones: A1 is typed first and
    // A9 replaces it.
    Fill(table, c.values);
    ExpectRefusal(table, c.refusal);
    // Field objects are compared by address, so the name has to be looked up in the same table
    // object that was checked.
    EXPECT_EQ(NamedField(table), c.named != nullptr ? table.vqFieldByName(c.named) : nullptr);
    table.Cancel();
  }
}

// With handling 0 the unknown account X passes without a word. With handling 1 a missing account
// gives a notice and the record is still accepted, while an account that is typed but unknown is
// refused.
TEST_F(LedgerCodeTables, InventoryHandlingAsksForTheStockAccountsAndOnlyTellsOfAMissingOne) {
  std::vector<String> shown;
  // The unattended program routes its dialogs to the hook.
  NoDialogUserInterface = true;
  OnNonInteractiveDialog = [&shown](const String& text, TMsgDlgType type) {
    if (type == mtInformation) shown.push_back(text);
  };
  // In the last case X is typed, so the notice 3019433 about a missing consumption account gives
  // way to the refusal 3019434. The empty stock account is still told of.
  const struct {
    int32_t handling;
    const char16_t* consumption;
    std::vector<String> notices;
    const char16_t* refusal;
  } cases[] = {
      {0, u"X", {}, u""},
      {1, u"", {u"#3019433 Vinsamlegast athugið!  Vantar að velja bókhaldslykil "
                u"fyrir vörunotkun.",
                u"#3019435 Vinsamlegast athugið!  Vantar að velja bókhaldslykil "
                u"fyrir birgðir."},
       u""},
      {1, u"X", {u"#3019435 Vinsamlegast athugið!  Vantar að velja bókhaldslykil "
                 u"fyrir birgðir."},
       u"#3019434 Innsleginn bókhaldslykill fyrir vörunotkun er ekki til."},
  };
  // The counter makes each SalesLedgerCode new and is also the record count expected after a post:
  // 1 and 2 for the accepted cases. A refused case uses up a number without storing a row, so it
  // has to come after the accepted ones.
  int code = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.handling);
    database->SetGeCtrlNumber(109, c.handling);
    database->ClearStoreValue();
    auto codes = Open<TTableInSalesLedgerCodes>();
    EXPECT_EQ(codes->Obj()->ConsumptionAccount()->VisibleSystemState(), c.handling == 1);
    EXPECT_FALSE(codes->Obj()->SpecialSalesGLAccount()->VisibleSystemState());
    shown.clear();
    codes->Insert();
    Fill(*codes, {{u"SalesLedgerCode", IntToStr(++code)}, {u"CustomerLedgerCode", u"A1"},
                  {u"ConsumptionAccount", c.consumption}});
    ExpectRefusal(*codes, c.refusal);
    // Collected, the refusal lets every check run.
    shown.clear();
    EXPECT_EQ(NamedField(*codes) != nullptr, *c.refusal != 0);
    if (*c.refusal != 0) {
      codes->Cancel();
    } else {
      codes->Post();
      EXPECT_EQ(codes->GetRealRecordCount(), code);
    }
    // The whole list is compared, so the order counts too: consumption before stock.
    EXPECT_EQ(shown, c.notices);
  }
}

// Without the dimension the field is hidden and the unknown department 99 is let through. With it,
// an empty value and 99 get different refusals, and " 10" is accepted although the stored number
// has no leading blank.
TEST_F(LedgerCodeTables, TheDepartmentIsShownAndCheckedOnlyWithDimension1) {
  const struct {
    bool dimension1;
    const char16_t* department;
    const char16_t* refusal;
  } cases[] = {{false, u"99", u""},
               {true, u"", u"#3011133 Deild verður að slá inn."},
               {true, u"99", u"#3006441 Deild er ekki til."},
               {true, u" 10", u""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.department));
    database->SetGeCtrlNumber(2, c.dimension1 ? 1 : 0);  // "GE-DIM1"
    database->ClearStoreValue();
    auto codes = Open<TTableInSalesLedgerCodes>();
    EXPECT_EQ(codes->Obj()->SalesDim1()->VisibleSystemState(), c.dimension1);
    codes->Insert();
    // Both other codes are valid, so that the department is the one thing left to refuse.
    Fill(*codes, {{u"SalesLedgerCode", u"S"}, {u"CustomerLedgerCode", u"A1"},
                  {u"SalesDim1", c.department}});
    ExpectRefusal(*codes, c.refusal);
    codes->Cancel();
  }
}

}  // namespace
}  // namespace brennic::test
