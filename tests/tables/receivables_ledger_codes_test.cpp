// The receivables ledger codes: the checks of a code in their order with the field each failure
// points at, and the fields the department switch, the municipal mode and the country hide.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "platform/variant.h"
#include "support/scoped_country.h"
#include "tables/ar/ledger_codes_table.h"
#include "tables/control_settings.h"
#include "tables/planned_tables_fixture.h"
#include "tables/validation_refusal.h"

namespace brennic::test {
namespace {

// Checks the refusals and the visible fields of the ledger codes table against a small stored
// company. The fixture stores the rows that a code's accounts, department, payment term and
// claim-service id are looked up in, and Switch sets the two accounting modes. The validation
// tests fill a new row and read the refusal through the table's message handler or through
// Refusal, without posting the row. The visibility test opens the table once per mode and country
// and reads each field's state. Modes and country have to be in place before the table is opened.
class ReceivablesLedgerCodes : public PlannedTablesTest {
 protected:
  ReceivablesLedgerCodes()
      : PlannedTablesTest({u"ARLCODES", u"GLACCNTS", u"GEDIM1", u"ARPTERM", u"ARBSID", u"GECTRLN",
                           u"GECTRLS", u"GEDEFREC"}) {
    // Account 1000 is the one the cases accept, while 2000 carries account type 1 and is refused
    // as no posting account. A number such as 9999 has no row at all, which is a different
    // refusal.
    AddClassRow(IDTABLEGLCHARTOFACCOUNTS, {{u"Number", Variant::Str(u"1000")}});
    AddRaw(IDTABLEGLCHARTOFACCOUNTS, {{u"Number", u"2000"}, {u"AccountType", u"1"}});
    AddRaw(IDTABLEGEDIMENSION1, {{u"Number", u"D1"}});
    AddRaw(IDTABLEARPAYMENTTERMS, {{u"Code", u"30"}});
    AddRaw(IDTABLEARBANKSERVICEID, {{u"ID", u"11"}});
  }
  void AddRaw(int32_t tableId, TypedFieldValues fields) {
    auto table = database->Factory(tableId, u"COMPANY");
    table->Insert();
    Fill(*table, fields);
    table->Post();
  }
  // Both numbers are written on each call, so a case does not inherit a mode from the one before
  // it. The stored values are cleared last, once the new numbers are in place.
  void Switch(bool dim1, bool municipal) {
    database->SetGeCtrlNumber(kGeDim1, dim1 ? 1 : 0);
    database->SetGeCtrlNumber(kMunicipalAccounting, municipal ? 1 : 0);
    database->ClearStoreValue();
  }
};

TEST_F(ReceivablesLedgerCodes, ACodeIsCheckedInOrderAndPointsAtTheFieldThatFailedFirst) {
  // With this handler assigned the checks collect their messages; the next test leaves it unset
  // and gets just the first failure.
  database->OnShowValidateErrorEvent = [](TvqTable*, const String&) {};
  const struct {
    const char* name;
    // The modes decide which checks run: with departments off an unknown D9 in LedgerDim1 passes,
    // and outside the municipal mode so do an unknown payment term and BSSCondition 1 without an
    // id.
    bool dim1, municipal;
    TypedFieldValues values;
    std::vector<const char16_t*> messages;  // none: accepted
    // Empty for an accepted code. Otherwise it is the first failing field, except that a
    // claim-service failure wins: with no description and the unknown id 99 both messages appear,
    // yet BSSID gets the focus.
    const char16_t* focus;
  } cases[] = {
      {"complete", false, false, {{u"CustLedgerCode", u"A"}, {u"Description", u"x"},
                                  {u"LedgerAccount", u"1000"}}, {}, u""},
      {"no code and no description", false, false, {{u"CustLedgerCode", u" "}},
       {u"Slá verður inn númer bókunarflokks.", u"Slá verður inn lýsingu"}, u"CustLedgerCode"},
      {"an unknown department with departments off", false, false,
       {{u"CustLedgerCode", u"A"}, {u"Description", u"x"}, {u"LedgerDim1", u"D9"}}, {}, u""},
      {"no department", true, false, {{u"CustLedgerCode", u"A"}, {u"Description", u"x"}},
       {u"Deild verður að slá inn."}, u"LedgerDim1"},
      {"an unknown department", true, false,
       {{u"CustLedgerCode", u"A"}, {u"Description", u"x"}, {u"LedgerDim1", u"D9"}},
       {u"Deild D9 er ekki til."}, u"LedgerDim1"},
      {"a collective account that is no posting account", false, false,
       {{u"CustLedgerCode", u"A"}, {u"Description", u"x"}, {u"LedgerAccount", u"2000"}},
       {u"Valinn bókhaldslykill fyrir safnreikning verður\nað vera af tegundinni bókunarlykill."},
       u"LedgerAccount"},
      {"an unknown interest account after a good collective one", false, false,
       {{u"CustLedgerCode", u"A"}, {u"Description", u"x"}, {u"LedgerAccount", u"1000"},
        {u"InterestAccount", u"9999"}},
       {u"Innsleginn bókhaldslykill fyrir vaxtatekjur er ekki til."}, u"InterestAccount"},
      {"an unknown commission account, hidden but checked", false, false,
       {{u"CustLedgerCode", u"A"}, {u"Description", u"x"}, {u"CommissionAccount", u"9999"}},
       {u"Innsleginn bókhaldslykill fyrir þóknunargjöld er ekki til."}, u"CommissionAccount"},
      {"municipal fields outside the municipal mode", false, false,
       {{u"CustLedgerCode", u"A"}, {u"Description", u"x"}, {u"InterestAccount", u"1000"},
        {u"PaymentTerm", u"X"}, {u"BSSCondition", u"1"}},
       {}, u""},
      {"an account without its department", false, true,
       {{u"CustLedgerCode", u"A"}, {u"Description", u"x"}, {u"InterestAccount", u"1000"}},
       {u"Í sveitarfélagaútgáfu verður deild að fylgja með fjárhagsreikningi."}, u"InterestDim1"},
      {"the collective account needs no municipal department", false, true,
       {{u"CustLedgerCode", u"A"}, {u"Description", u"x"}, {u"LedgerAccount", u"1000"}}, {}, u""},
      {"an account with an unknown department", false, true,
       {{u"CustLedgerCode", u"A"}, {u"Description", u"x"}, {u"BankAccount", u"1000"},
        {u"BankDim1", u"D9"}},
       {u"Deild D9 er ekki til."}, u"BankDim1"},
      {"an unknown payment term", false, true,
       {{u"CustLedgerCode", u"A"}, {u"Description", u"x"}, {u"PaymentTerm", u"X"}},
       {u"Greiðsluskilmálinn X er ekki til."}, u"PaymentTerm"},
      {"an id under the general terms", false, true,
       {{u"CustLedgerCode", u"A"}, {u"Description", u"x"}, {u"BSSCondition", u"0"},
        {u"BSSID", u"11"}},
       {u"Auðkenni má ekki að nota við almenna skilmála innheimtukerfis."}, u"BSSID"},
      {"special terms without an id", false, true,
       {{u"CustLedgerCode", u"A"}, {u"Description", u"x"}, {u"BSSCondition", u"1"}},
       {u"Nauðsynlegt að fylla út auðkenni við sérstaka skilmála innheimtukerfis.",
        u"Auðkenni \"\" er ekki til."},
       u"BSSID"},
      {"special terms with a known id", false, true,
       {{u"CustLedgerCode", u"A"}, {u"Description", u"x"}, {u"BSSCondition", u"1"},
        {u"BSSID", u"11"}},
       {}, u""},
      {"another claim-service value is not checked", false, true,
       {{u"CustLedgerCode", u"A"}, {u"Description", u"x"}, {u"BSSCondition", u"2"},
        {u"BSSID", u"99"}},
       {}, u""},
      {"a claim-service failure takes the focus from the description", false, true,
       {{u"CustLedgerCode", u"A"}, {u"BSSCondition", u"1"}, {u"BSSID", u"99"}},
       {u"Slá verður inn lýsingu", u"Auðkenni \"99\" er ekki til."}, u"BSSID"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Switch(c.dim1, c.municipal);
    auto codes = Open<TTableARLedgerCodes>();
    // Declared inside the loop because the handler need not run at all, and then both strings must
    // still be empty for an accepted code.
    String shown, focus;
    codes->OnThrowValidateMessage = [&](TvqTable&, const String& text, TvqField* field) {
      shown = text;
      // A message without a field reads as (none), so it cannot pass for the empty focus of an
      // accepted case.
      focus = field != nullptr ? field->FieldName() : u"(none)";
    };
    codes->Insert();
    Fill(*codes, c.values);
    // The checks are called directly instead of through a post, and the row is cancelled below, so
    // no case leaves a code behind for the next one.
    codes->Validate(nullptr);
    // The loop below tests nothing when the list is empty, so silence has to be checked on its
    // own.
    if (c.messages.empty()) {
      EXPECT_EQ(shown, u"");
    }
    // Each message is searched for within the joined text. Special terms without an id give two:
    // one for the missing id and one for the failed lookup of the empty id.
    for (const char16_t* message : c.messages) {
      EXPECT_NE(shown.find(message), String::npos) << ToUtf8(shown);
    }
    EXPECT_EQ(focus, c.focus);
    codes->Cancel();
  }
}

// Code A passes, the description is missing and account 9999 is unknown. The refusal names the
// description and says nothing of the collective account, whose check comes later.
TEST_F(ReceivablesLedgerCodes, WithoutCollectingTheFirstFailureIsRaisedAtOnce) {
  auto codes = Open<TTableARLedgerCodes>();
  codes->Insert();
  Fill(*codes, {{u"CustLedgerCode", u"A"}, {u"LedgerAccount", u"9999"}});
  const String refusal = Refusal(*codes);
  EXPECT_NE(refusal.find(u"Slá verður inn lýsingu"), String::npos) << ToUtf8(refusal);
  EXPECT_EQ(refusal.find(u"safnreikning"), String::npos) << ToUtf8(refusal);
}

TEST_F(ReceivablesLedgerCodes, TheSwitchesAndTheCountryHideTheirFields) {
  const std::vector<const char16_t*> municipal = {
      u"InterestDim1", u"InterestTaxDim1", u"BankDim1", u"BankServiceDim1", u"DiscountDim1",
      u"FinanceChargeDim1", u"AfrDim1", u"PaymentTerm", u"BSSCondition", u"BSSID"};
  const std::vector<const char16_t*> danish = {u"InterestTaxAccount", u"BankServiceAccount",
                                               u"FinanceChargeAccount"};
  // The Denmark row has departments on and the municipal mode off, so it also shows that the two
  // switches work apart: LedgerDim1 is visible while the ten municipal fields stay hidden.
  const struct {
    const char* name;
    bool dim1, municipal;
    const char16_t* country;
  } cases[] = {
      {"all off in Iceland", false, false, u"IS"},
      {"all on in Iceland", true, true, u"IS"},
      {"Denmark", true, false, u"DK"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Declared before codes, so it is destroyed after it and the country holds for the table's
    // whole life.
    test_support::ScopedCountry country(c.country);
    Switch(c.dim1, c.municipal);
    auto codes = Open<TTableARLedgerCodes>();
    auto shown = [&](const char16_t* field) {
      return codes->vqFieldByName(field)->VisibleSystemState();
    };
    EXPECT_EQ(shown(u"LedgerDim1"), c.dim1);
    for (const char16_t* field : municipal) EXPECT_EQ(shown(field), c.municipal) << ToUtf8(field);
    const bool inDenmark = String(c.country) == u"DK";
    for (const char16_t* field : danish) EXPECT_EQ(shown(field), !inDenmark) << ToUtf8(field);
    // Hidden in all three cases, although the validation test shows that an unknown commission
    // account is still refused.
    EXPECT_FALSE(shown(u"CommissionAccount"));
    EXPECT_TRUE(shown(u"LedgerAccount"));
    // Outside the municipal mode the payment term has view id 0, so its lookup goes together with
    // its visibility. The interest account keeps the chart of accounts in each case.
    EXPECT_EQ(codes->Obj()->PaymentTerm()->Viewid, c.municipal ? IDTABLEARPAYMENTTERMS : 0);
    EXPECT_EQ(codes->Obj()->InterestAccount()->Viewid, IDTABLEGLCHARTOFACCOUNTS);
  }
}

}  // namespace
}  // namespace brennic::test
