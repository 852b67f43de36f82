// The checks a sales head passes before it is stored, over real files: one table of heads, the
// collecting mode, the warnings and the check of the lines against the head's totals.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "platform/datetime.h"
#include "platform/string_list.h"
#include "platform/text.h"
#include "records/definitions/generated/so_records.h"
#include "support/bare_customer.h"
#include "support/pinned_clock.h"
#include "support/raised_message.h"
#include "support/row_insert.h"
#include "tables/control_settings.h"
#include "tables/planned_tables_fixture.h"
#include "tables/so/so_head_tables.h"
#include "tables/so/so_line_tables.h"

namespace brennic::test {
namespace {

// Accepted cases compare with this text for equality, so it has to match, character for character,
// what RaisedMessage returns when its callable raises nothing.
constexpr char16_t kPassed[] = u"(nothing raised)";

// The constructor stores just enough for a plain sales order to pass: a period, a salesperson and
// a customer. A test then spoils one thing, on the head through the change given to Checked or in
// the stored rows before calling it, and compares the returned text. A rule that needs further
// stored data to pass needs that data here too, or the accepted cases start to fail.
class SoHeadValidation : public PlannedTablesTest {
 protected:
  SoHeadValidation()
      : PlannedTablesTest({u"GECTRLN", u"GECTRLS", u"GENUMBER", u"ARCUST",   u"GESPERSN",
                           u"SOHMISC", u"GETASKS", u"SOHEAD",   u"SOLINE",   u"USERS",
                           u"GEEMPL",  u"INCPWH",  u"GEPERIOD", u"CURHEADS", u"GECURHE",
                           u"ARTRANS", u"ARCBAL",  u"SORUPAY",  u"SORUPM",   u"ARPTERM",
                           u"ARPMODE", u"ARDLVRER", u"INITEMS", u"INBARCOD", u"GEDIM1", u"USERCOMP",
                           u"ARLCODES"}),
        clock(EncodeDate(2024, 3, 15) + 0.5, 0, "UTC0") {
    // The store is cleared after the setting is written, the order these tests keep for settings,
    // so that a value read earlier is not used in place of the new one.
    database->SetGeCtrlString(kLocalCurrencySetting, u"ISK");
    database->ClearStoreValue();
    // The one period covers 1 January to 31 December 2024. The pinned day, 15 March 2024, lies
    // inside it, while the 15 March 2025 of a later case has no period.
    InsertRowInto(*database->Factory(IDTABLEGEACCOUNTPERIODS, u"COMPANY"),
                  {{u"PeriodId", Variant::Str(u"2024")},
                   {u"FromDate", Variant::UInt32(PackDateRec(2024, 1, 1))},
                   {u"ToDate", Variant::UInt32(PackDateRec(2024, 12, 31))}});
    InsertRowInto(*database->Factory(IDTABLEGESALESPERSONS, u"COMPANY"),
                  {{u"Number", Variant::Str(u"S1")}});
    AddBareCustomer(*database, u"C1");
    heads = Open<TTableSoHead>();
  }

  // Edits the customer's stored row past its class.
  void CustomerField(const char16_t* field, const Variant& value) {
    auto customers = database->Factory(IDTABLEARCUSTOMERS, u"COMPANY");
    // First stands for C1 because it is the one customer the fixture adds. With a second customer
    // the edit could land on the wrong row.
    customers->First();
    customers->Edit();
    customers->vqFieldByName(field)->SetAsVariant(value);
    customers->Post();
  }

  // A new sales order of C1 by S1 dated today; the caller's changes; its checks' first text.
  String Checked(const std::function<void(SOHeadObject&)>& change, StringList* warnings = nullptr) {
    // Kind 0 is the sales order. It is set before Insert, and a case wanting another kind, such as
    // the quotation's 2, changes SalesType in its own change.
    heads->SetWorkingSalesType(0);
    // The head has to reach its checks without a number, because the rule on blocked customers
    // depends on that. The test that wants a number sets it itself.
    heads->DoNotGetInvoiceNumber = true;
    heads->Insert();
    SOHeadObject& head = *heads->Obj();
    head.Customer()->SetAsString(u"C1");
    head.SalesPerson()->SetAsString(u"S1");
    // Runs after the customer and salesperson are set, so a case can overwrite them or anything
    // their assignment filled in.
    change(head);
    // Validate is called directly and nothing is posted. RaisedMessage turns a raised error into
    // its text, so the Cancel below is reached for refused heads as well and the next call starts
    // from a clean insert.
    const String text = RaisedMessage([&] { heads->Validate(warnings); });
    heads->Cancel();
    return text;
  }

  // Stands at noon on 15 March 2024, the half being half a day. Declared before heads, it is built
  // before that table and destroyed after it.
  test_support::PinnedClock clock;
  std::unique_ptr<TTableSoHead> heads;
};

TEST_F(SoHeadValidation, EachRuleRefusesItsHeadAndLetsTheOthersPass) {
  // A case departs from the valid head in one respect, so a refusal can be traced to one rule. The
  // discount is tried on both sides of its limit: 100 passes, 100.01 does not.
  const struct {
    const char* what;
    std::function<void(SOHeadObject&)> change;
    const char16_t* refusal;  // empty: accepted
  } cases[] = {
      {"a complete sales order", [](SOHeadObject&) {}, u""},
      {"no customer", [](SOHeadObject& h) { h.Customer()->SetAsString(u""); },
       u"Skuldunaut má ekki vanta"},
      {"a quotation without customer",
       [](SOHeadObject& h) {
         // The same empty customer that a sales order is refused for. The change to kind 2 is what
         // makes it acceptable.
         h.Customer()->SetAsString(u"");
         h.SalesType()->SetAsInteger(2);
       },
       u""},
      {"an unknown salesperson", [](SOHeadObject& h) { h.SalesPerson()->SetAsString(u"S9"); },
       u"Sölumaður er ekki til"},
      {"discount 100", [](SOHeadObject& h) { h.DiscountPercent()->SetAsFloat(100); }, u""},
      {"discount above 100", [](SOHeadObject& h) { h.DiscountPercent()->SetAsFloat(100.01); },
       u"Afsláttarprósenta má ekki fara yfir 100%."},
      {"a negative discount", [](SOHeadObject& h) { h.DiscountPercent()->SetAsFloat(-1); },
       u"Afsláttarprósenta má ekki vera negatíf"},
      {"no date", [](SOHeadObject& h) { h.InvoiceDate()->SetAsInteger(0); },
       u"Vantar dagsetningu á reikning"},
      {"a date without period",
       [](SOHeadObject& h) { h.InvoiceDate()->SetAsInteger(static_cast<int32_t>(PackDateRec(2025, 3, 15))); },
       u"Bókhaldstímabil sem passar fyrir dagsetningu reiknings er ekki til"},
      {"a debit invoice with a negative total",
       [](SOHeadObject& h) { h.TotalCurAmount()->SetAsFloat(-5); },
       u"Upphæð reiknings er ekki í samræmi við tegund debet/kredit/skilað"},
      {"a payer share without payer", [](SOHeadObject& h) { h.TotalPayerShare()->SetAsFloat(5); },
       u"Greiðandi er hvorki skráður á reikning né á skuldunaut, en hluti greiðanda er stærri en 0."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const String text = Checked(c.change);
    if (*c.refusal == 0) {
      EXPECT_EQ(text, kPassed);
    } else {
      // A refusal is searched for inside the message, which may carry more text around it.
      // Acceptance is compared whole, so an unexpected message cannot slip through.
      EXPECT_NE(text.find(c.refusal), String::npos) << ToUtf8(text);
    }
  }
}

TEST_F(SoHeadValidation, ABlockedCustomerIsRefusedOnlyOnAnUnnumberedOrder) {
  CustomerField(u"Blocked", Variant::Boolean(true));
  const String blocked = u"Skuldunautur er lokaður og því má ekki bóka á hann";
  EXPECT_NE(Checked([](SOHeadObject&) {}).find(blocked), String::npos);
  // The customer is still blocked here. The number 5 alone turns the refusal into acceptance.
  EXPECT_EQ(Checked([](SOHeadObject& h) { h.InvoiceNumber()->SetAsInteger(5); }), kPassed);
}

TEST_F(SoHeadValidation, AClosedPeriodNamesBothWaysItCanBeClosed) {
  auto periods = database->Factory(IDTABLEGEACCOUNTPERIODS, u"COMPANY");
  // The fixture's 2024 period is the only one stored, so the first row is the one the head's date
  // falls in.
  periods->First();
  periods->Edit();
  periods->vqFieldByName(u"PeriodClosed")->SetAsBoolean(true);
  periods->Post();
  const String text = Checked([](SOHeadObject&) {});
  EXPECT_NE(text.find(u"Bókhaldstímabil er lokað eða Mánuður er lokaður samkvæmt bókhaldstímabili"),
            String::npos)
      << ToUtf8(text);
}

TEST_F(SoHeadValidation, ACreditLimitBelowTheHeadsTotalIsAnError) {
  // The limit of 250 is compared with the head's total of 300, and both figures appear in the
  // expected text. CreditMax is set to 0 so that CreditLimit is the limit in play.
  CustomerField(u"CreditLimit", Variant::Str(u"250"));
  CustomerField(u"CreditMax", Variant::Str(u"0"));
  const String text = Checked([](SOHeadObject& h) { h.TotalAmount()->SetAsFloat(300); });
  EXPECT_NE(text.find(u"Skuldunautur er kominn yfir skuldahámark [250 (Skuld:300)]"),
            String::npos)
      << ToUtf8(text);
}

TEST_F(SoHeadValidation, WarningsFollowALineNamingTheCustomerAndNeverRefuse) {
  CustomerField(u"Name", Variant::Str(u"Jón"));
  StringList warnings;
  // 1 April is 17 days after the pinned 15 March, beyond the 10 days allowed, yet inside the 2024
  // period, so the date gives a warning and no error.
  const int32_t farOff = static_cast<int32_t>(PackDateRec(2024, 4, 1));
  EXPECT_EQ(Checked([&](SOHeadObject& h) { h.InvoiceDate()->SetAsInteger(farOff); }, &warnings),
            kPassed);
  // An assertion that ends the test, because the two reads below index the list and need both
  // entries.
  ASSERT_EQ(warnings.Count(), 2);
  EXPECT_EQ(warnings[0], u"C1 Jón");
  EXPECT_EQ(warnings[1], u"Dagsetning reiknings er meira en 10 dögum frá vélardagsetningu");
}

TEST_F(SoHeadValidation, CollectedErrorsAreRaisedOnceOnTheFirstFailingField) {
  // With the handlers set here, the checks go on after the first failure and hand over one joined
  // message. This one does nothing, since the test looks at the final message.
  database->OnShowValidateErrorEvent = [](TvqTable*, const String&) {};
  int raised = 0;
  String text, focus;
  // Captures locals by reference, so heads must not be validated again once this test's body has
  // ended. The field can be null, which is recorded as "(none)".
  heads->OnThrowValidateMessage = [&](TvqTable&, const String& message, TvqField* field) {
    ++raised;
    text = message;
    focus = field != nullptr ? field->FieldName() : u"(none)";
  };
  // The returned text is dropped because the handler above receives the message. Two fields are
  // wrong on purpose, the salesperson and a discount of 120.
  Checked([](SOHeadObject& h) {
    h.SalesPerson()->SetAsString(u"S9");
    h.DiscountPercent()->SetAsFloat(120);
  });
  EXPECT_EQ(raised, 1);
  // Both errors are in the text, but the focus goes to the salesperson, whose check fails first.
  EXPECT_EQ(focus, u"SalesPerson");
  EXPECT_NE(text.find(u"Sölumaður er ekki til"), String::npos) << ToUtf8(text);
  EXPECT_NE(text.find(u"Afsláttarprósenta má ekki fara yfir 100%."), String::npos);
}

// With dimension 1 on, the customer's ledger code must exist with a department that exists; where
// the company keeps several ledger codes per customer, the head's own code is held to that, its
// department only with dimension 1 on.
TEST_F(SoHeadValidation, TheLedgerCodeOfTheCustomerOrOfTheHeadMustExistWithItsDepartment) {
  AddClassRow(IDTABLEGEDIMENSION1, {{u"Number", Variant::Str(u"D1")}});
  // L1 is complete, L2 has no department and L3 names D9, which is not stored. L9, used in the
  // cases, is deliberately not added.
  for (const auto& [code, dim1] : {std::pair{u"L1", u"D1"}, std::pair{u"L2", u""},
                                   std::pair{u"L3", u"D9"}}) {
    AddClassRow(IDTABLEARLEDGERCODES,
                {{u"CustLedgerCode", Variant::Str(code)}, {u"LedgerDim1", Variant::Str(dim1)}});
  }
  const struct {
    const char* what;
    bool dim1, multi;
    // In the failing cases with dimension 1 on, the code that is not under test is the good L1.
    // This shows that a valid code on the head does not make up for the customer's, nor the other
    // way round.
    const char16_t *customerCode, *headCode;
    const char16_t* refusal;  // empty: accepted
  } cases[] = {
      {"the customer's code and department exist", true, false, u"L1", u"", u""},
      {"the customer has no code", true, false, u"", u"L1",
       u"Vantar að tilgreina bókunarflokk fyrir skuldunaut"},
      {"the customer's code is unknown", true, false, u"L9", u"L1",
       u"Bókunarflokkur skuldunautar er ekki til"},
      {"the customer's code has no department", true, false, u"L2", u"L1",
       u"Deild vantar á bókunarflokk skuldunautar"},
      {"the customer's code has an unknown department", true, false, u"L3", u"L1",
       u"Deild á bókunarflokki skuldunautar er ekki til"},
      {"without dimension 1 no code is asked", false, false, u"", u"", u""},
      {"the head's code and department exist", true, true, u"", u"L1", u""},
      {"the head has no code", true, true, u"L1", u"",
       u"Í sveitarfélaga útgáfu er nauðsynlegt að tilgreina bókunarflokk í söluhaus."},
      {"the head's code is unknown", true, true, u"L1", u"L9",
       u"Bókunarflokkur L9 sem tilgreindur er í sölhausnum er ekki til"},
      {"the head's code has no department", true, true, u"L1", u"L2",
       u"Deild vantar á bókunarflokk L2 sem tilgreidur er í söluhausnum"},
      {"the head's code has an unknown department", true, true, u"L1", u"L3",
       u"Deild á bókunarflokki L3 sem tilgreindur er í söluhausnum er ekki til"},
      {"without dimension 1 the head's department is not asked", false, true, u"", u"L3", u""},
      {"without dimension 1 the head's code is", false, true, u"", u"L9",
       u"Bókunarflokkur L9 sem tilgreindur er í sölhausnum er ekki til"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // All the settings and the customer's code are written anew for each case, so no case depends
    // on the one before it.
    database->SetGeCtrlNumber(kGeDim1, c.dim1 ? 1 : 0);
    database->SetGeCtrlNumber(kMunicipalAccounting, c.multi ? 1 : 0);
    database->SetGeCtrlNumber(kMultiCustLedgerCodes, c.multi ? 1 : 0);
    database->ClearStoreValue();
    CustomerField(u"LedgerCode", Variant::Str(c.customerCode));
    const String text = Checked([&](SOHeadObject& h) {
      // Written without the change event, and after Checked has set the customer, so the head
      // keeps exactly the code of the case.
      heads->AssignValueNoChangeEvent(h.CustLedgerCode(), Variant::Str(c.headCode));
    });
    if (*c.refusal == 0) {
      EXPECT_EQ(text, kPassed);
    } else {
      EXPECT_NE(text.find(c.refusal), String::npos) << ToUtf8(text);
    }
  }
}

}  // namespace
}  // namespace brennic::test
