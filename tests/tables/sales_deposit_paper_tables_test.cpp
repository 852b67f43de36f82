// Customers' deposits and papers: the deposit's checks in their order, its currency and rate,
// and the paper's checks, where a number already in use is refused on insert and on a renumbering
// edit but not on an edit that keeps the number.
#include <gtest/gtest.h>

#include <vector>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "support/raised_message.h"
#include "tables/control_settings.h"
#include "tables/planned_tables_fixture.h"
#include "tables/so/deposit_table.h"
#include "tables/so/paper_table.h"
#include "tables/system/currency_tables.h"
#include "tables/validation_refusal.h"

namespace brennic::test {
namespace {

// PERSISTENT: the papers' record-status switch.
constexpr int32_t kPaperRecordStatus = 25983;
// A paper's number is unique within its type, not over all papers, so the number G1 may belong to
// a gift card (1) and to a credit note (8) at once.
constexpr int32_t kCreditNote = 8, kGiftCard = 1;

// Fixture for deposits and papers. It stores one valid row for the customer, salesperson, payment
// mode, register and local currency, so a case fails through the one value it changes. Validated
// collects what a table reports, and ValidatedDeposit does the same for a deposit that starts out
// complete.
class SalesMoney : public PlannedTablesTest {
 protected:
  SalesMoney()
      : PlannedTablesTest({u"SODEPOS", u"SOPAPERS", u"SOREGSTR", u"SORUPM", u"ARCUST", u"GESPERSN",
                           u"INITEMS", u"GEDIM1", u"GEDIM2", u"DOFUNDS", u"GECTRLN", u"GECTRLS",
                           u"GEDEFREC", u"GEEMPL", u"CURHEADS", u"CURLINES", u"GECURHE", u"GECURLI",
                           u"USERS"}) {
    AddClassRow(IDTABLEARCUSTOMERS,
                {{u"Number", Variant::Str(u"100")}, {u"Name", Variant::Str(u"Jón")}});
    AddRaw(IDTABLEGESALESPERSONS, {{u"Number", u"S1"}, {u"NameOnSalesOrders", u"Sigga"}});
    // Mode 3 carries payment type 4 and card issuer 2. The values differ from each other and from
    // the mode's own number, so a deposit that copies the wrong field is noticed.
    AddRaw(IDTABLESORUPAYMENTMODE, {{u"PaymentTypeId", u"3"},
                                    {u"Description", u"Kort"},
                                    {u"PaymentType", u"4"},
                                    {u"CardIssuerType", u"2"}});
    AddRaw(IDTABLESOREGISTER, {{u"RegisterId", u"K1"}, {u"RegisterName", u"Kassi"}});
    auto currencies = database->Factory(IDTABLECURRENCYHEADS, u"COMMON");
    currencies->Insert();
    // The code is asked of the database and not written out, so the row matches whatever the tests
    // later read as the local currency.
    Fill(*currencies, {{u"CurrencyCode", database->LocalCurrency()}});
    currencies->Post();
  }
  // Posts one row through a table object of its own. Numbers and flags are given as text, such as
  // "1000" or "False", and Fill puts them in the fields.
  void AddRaw(int32_t tableId, TypedFieldValues fields) {
    auto table = database->Factory(tableId, u"COMPANY");
    table->Insert();
    Fill(*table, fields);
    table->Post();
  }
  // Every message Validate gives for the row, and the field it names.
  struct Outcome {
    String shown, focus;
  };
  Outcome Validated(TvqTable& table) {
    Outcome outcome;
    // An empty handler takes the place of the one that shows errors, so a validation that fails
    // displays nothing through it.
    database->OnShowValidateErrorEvent = [](TvqTable*, const String&) {};
    table.OnThrowValidateMessage = [&](TvqTable&, const String& text, TvqField* field) {
      // The text is assigned and not appended, so outcome holds the last report. The tests that
      // look for several messages therefore need them all in a single report.
      outcome.shown = text;
      // A report without a field gives "(none)", which differs from the empty focus left when
      // nothing was reported at all.
      outcome.focus = field != nullptr ? field->FieldName() : u"(none)";
    };
    table.Validate(nullptr);
    // The handler holds a reference to the local outcome, so it must be taken off before this
    // function returns; a later Validate would otherwise write to a variable that is gone.
    table.OnThrowValidateMessage = nullptr;
    database->OnShowValidateErrorEvent = nullptr;
    return outcome;
  }
  // A new deposit of customer 100 by salesperson S1 with payment mode 3 and a description, and
  // the values given, validated and cancelled.
  Outcome ValidatedDeposit(const TypedFieldValues& values) {
    auto deposits = Open<TTableSODeposits>();
    deposits->Insert();
    // No register is given, since a deposit is accepted without one; the cases that test the
    // register add it themselves.
    Fill(*deposits, {{u"Customer", u"100"},
                     {u"SalesPerson", u"S1"},
                     {u"PaymentTypeId", u"3"},
                     {u"Description", u"Innborgun"}});
    // Filled after the defaults so that a case can replace them: {Customer, 999} overrides 100 and
    // leaves the other three values valid.
    Fill(*deposits, values);
    const Outcome outcome = Validated(*deposits);
    // Nothing is stored, so the cases do not affect each other and may run in any order.
    deposits->Cancel();
    return outcome;
  }
};

// Each case spoils one value of a complete deposit, and the report must name that same field as
// the one to go to.
TEST_F(SalesMoney, ADepositIsCheckedInOrderAndNamesTheFirstFailingField) {
  struct Case {
    const char* name;
    TypedFieldValues extra;
    std::vector<const char16_t*> messages;  // in this order; none: accepted
    const char16_t* focus;
  };
  // Payment mode 0 and payment mode 7 are both refused but with different texts: 0 means none was
  // chosen, 7 that the chosen one does not exist.
  const Case cases[] = {
      {"complete", {{u"RegisterID", u"K1"}}, {}, u""},
      {"an unknown register", {{u"RegisterID", u"K9"}}, {u"Kassi K9 er ekki til"}, u"RegisterID"},
      {"an unknown customer",
       {{u"Customer", u"999"}},
       {u"Skuldunautur \"999\" ekki til."},
       u"Customer"},
      {"an unknown salesperson",
       {{u"SalesPerson", u"S9"}},
       {u"Sölumaður er ekki til"},
       u"SalesPerson"},
      {"no payment mode",
       {{u"PaymentTypeId", u"0"}},
       {u"Það verður að velja greiðslumáta."},
       u"PaymentTypeId"},
      {"an unknown payment mode",
       {{u"PaymentTypeId", u"7"}},
       {u"Greiðslumátinn 7 er ekki til"},
       u"PaymentTypeId"},
      {"an unknown item",
       {{u"DepositedItemCode", u"V9"}},
       {u"Vörunúmer \"V9\" ekki til."},
       u"DepositedItemCode"},
      {"no description",
       {{u"Description", u""}},
       {u"Það verður að fylla út lýsingu."},
       u"Description"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome outcome = ValidatedDeposit(c.extra);
    // A case without messages must be accepted, so the text has to be empty. The loop below would
    // not check that, as it has nothing to go through.
    if (c.messages.empty()) {
      EXPECT_EQ(outcome.shown, u"");
    }
    for (const char16_t* message : c.messages) {
      EXPECT_NE(outcome.shown.find(message), String::npos) << ToUtf8(outcome.shown);
    }
    // An accepted deposit leaves the focus empty too, because the handler that sets it was not
    // called.
    EXPECT_EQ(outcome.focus, c.focus);
  }
}

// The dimension rules, each only while its dimension is on: the department is required, the
// project and the activity only checked when given; each must exist and be open.
TEST_F(SalesMoney, ADepositsDimensionsMustExistAndBeOpenWhileTheyAreOn) {
  // The key's field name is a parameter because the third dimension calls it FundCode where the
  // other two have Number.
  const auto dimensionRow = [&](int32_t tableId, const char16_t* key, const char16_t* code,
                                const char16_t* closed) {
    AddRaw(tableId, {{key, code}, {u"Closed", closed}});
  };
  // Each dimension gets an open row ending in 1 and a closed one ending in 2. Codes ending in 9
  // are not stored and serve as the unknown ones.
  dimensionRow(IDTABLEGEDIMENSION1, u"Number", u"D1", u"False");
  dimensionRow(IDTABLEGEDIMENSION1, u"Number", u"D2", u"True");
  dimensionRow(IDTABLEGEDIMENSION2, u"Number", u"P1", u"False");
  dimensionRow(IDTABLEGEDIMENSION2, u"Number", u"P2", u"True");
  dimensionRow(IDTABLEGEDIMENSION3, u"FundCode", u"F1", u"False");
  dimensionRow(IDTABLEGEDIMENSION3, u"FundCode", u"F2", u"True");
  // The cases for a project or activity also give the open department D1. Without it the missing
  // department would be reported and the rule under test would not be the one named.
  const struct {
    const char* name;
    bool on;
    TypedFieldValues dimensions;
    const char16_t* message;  // none: accepted
    const char16_t* focus;
  } cases[] = {
      {"all three given, open",
       true,
       {{u"Dim1", u"D1"}, {u"Dim2", u"P1"}, {u"Dim3", u"F1"}},
       nullptr,
       u""},
      {"only the department", true, {{u"Dim1", u"D1"}}, nullptr, u""},
      {"no department", true, {}, u"Deild verður að slá inn.", u"Dim1"},
      {"no such department", true, {{u"Dim1", u"D9"}}, u"Innslegin deild er ekki til.", u"Dim1"},
      {"a closed department",
       true,
       {{u"Dim1", u"D2"}},
       u"Innslegin deild er lokuð fyrir bókun.",
       u"Dim1"},
      {"no such project",
       true,
       {{u"Dim1", u"D1"}, {u"Dim2", u"P9"}},
       u"Innslegið verkefni er ekki til.",
       u"Dim2"},
      {"a closed project",
       true,
       {{u"Dim1", u"D1"}, {u"Dim2", u"P2"}},
       u"Innslegin verkefni er lokað fyrir bókun.",
       u"Dim2"},
      {"no such activity",
       true,
       {{u"Dim1", u"D1"}, {u"Dim3", u"F9"}},
       u"Innslegin viðfangsefni er ekki til.",
       u"Dim3"},
      {"a closed activity",
       true,
       {{u"Dim1", u"D1"}, {u"Dim3", u"F2"}},
       u"Innslegin viðfangsefni er lokað fyrir bókun.",
       u"Dim3"},
      {"dimensions off", false, {{u"Dim2", u"P9"}, {u"Dim3", u"F2"}}, nullptr, u""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The three dimensions are switched on or off together, and the stored values are dropped so
    // that the next deposit sees the change. With all off, the unknown project P9, the closed
    // activity F2 and the missing department are accepted.
    for (const int32_t dimension : {2, 3, 4}) database->SetGeCtrlNumber(dimension, c.on ? 1 : 0);
    database->ClearStoreValue();
    const Outcome outcome = ValidatedDeposit(c.dimensions);
    if (c.message == nullptr) {
      EXPECT_EQ(outcome.shown, u"");
    } else {
      EXPECT_NE(outcome.shown.find(c.message), String::npos) << ToUtf8(outcome.shown);
      EXPECT_EQ(outcome.focus, c.focus);
    }
  }
}

// An empty deposit breaks several rules at once. The messages come in one text in the order of the
// checks, and the field to go to is that of the first.
TEST_F(SalesMoney, AnEmptyDepositReportsTheCustomerFirst) {
  auto deposits = Open<TTableSODeposits>();
  deposits->Insert();
  const Outcome outcome = Validated(*deposits);
  const size_t customer = outcome.shown.find(u"Það verður að fylla út skuldunaut.");
  // The position is compared with others further down, so the test ends here, showing the text, if
  // the message is not in it.
  ASSERT_NE(customer, String::npos) << ToUtf8(outcome.shown);
  // A missing register is not reported: the register is checked when one is given.
  EXPECT_EQ(outcome.shown.find(u"Kassi"), String::npos);
  // Comparing positions in the text pins the order of the checks: customer before salesperson, and
  // below it payment mode before description.
  EXPECT_LT(customer, outcome.shown.find(u"Það verður að fylla út sölumann."));
  EXPECT_LT(outcome.shown.find(u"Það verður að velja greiðslumáta."),
            outcome.shown.find(u"Það verður að fylla út lýsingu."));
  EXPECT_EQ(outcome.focus, u"Customer");
  deposits->Cancel();
}

TEST_F(SalesMoney, ADepositTakesItsModeAndCurrencyFromWhatIsTyped) {
  auto deposits = Open<TTableSODeposits>();
  deposits->Insert();
  // Insert itself fills in the deposit's date, so a new deposit has one before anything is typed.
  EXPECT_NE(deposits->Obj()->DepositDate()->GetAsDate(), 0u);
  // Setting the mode looks up its row and copies two values from it: mode 3 gives payment type 4
  // and card issuer 2.
  deposits->Obj()->PaymentTypeId()->SetAsInteger(3);
  EXPECT_EQ(deposits->Obj()->PaymentType()->GetAsInteger(), 4);
  EXPECT_EQ(deposits->Obj()->CardIssuerType()->GetAsInteger(), 2);
  deposits->Obj()->PaymentTypeId()->SetAsInteger(7);  // unknown: the mode's values stay
  EXPECT_EQ(deposits->Obj()->PaymentType()->GetAsInteger(), 4);
  const String local = database->LocalCurrency();
  // The local currency is typed in lower case and must come back as the database writes it, with
  // the rate 1.
  deposits->Obj()->CurrencyCode()->SetAsString(u"isk");
  EXPECT_EQ(deposits->Obj()->CurrencyCode()->GetAsString(), local);
  EXPECT_EQ(deposits->Obj()->Exchange()->GetAsFloat(), 1.0);
  // Clearing the currency does not leave it empty: the local one is put back.
  deposits->Obj()->CurrencyCode()->SetAsString(u"");
  EXPECT_EQ(deposits->Obj()->CurrencyCode()->GetAsString(), local);
  deposits->Cancel();
}

TEST_F(SalesMoney, WithCurrenciesOnACodeIsStoredInUpperCaseAndOffItIsAlwaysTheLocalOne) {
  for (bool currencies : {true, false}) {
    SCOPED_TRACE(currencies);
    // The setting is changed and the stored values dropped before the table is opened, because the
    // deposit must be opened under the new setting for its rate field to be shown or hidden.
    database->SetGeCtrlNumber(kCurrencies, currencies ? 1 : 0);
    database->ClearStoreValue();
    auto deposits = Open<TTableSODeposits>();
    EXPECT_EQ(deposits->Obj()->Exchange()->ViewHidden(), !currencies);
    deposits->Insert();
    // With currencies on, "eur" is kept as "EUR". With them off the same input is replaced by the
    // local currency and no error is raised.
    deposits->Obj()->CurrencyCode()->SetAsString(u"eur");
    EXPECT_EQ(deposits->Obj()->CurrencyCode()->GetAsString(),
              currencies ? String(u"EUR") : database->LocalCurrency());
    deposits->Cancel();
  }
}

// The rate depends on two fields, the day and the currency, and is looked up at the moment the
// currency is typed.
TEST_F(SalesMoney, ADepositTakesTheBuyingRateOfItsDayAndOneForTheLocalCurrency) {
  database->SetGeCtrlNumber(kCurrencies, 1);
  database->ClearStoreValue();
  const uint32_t day = PackDateRec(2026, 3, 10);
  auto heads = database->Factory<TTableCurrencyHead>();
  heads->Insert();
  heads->CurrencyCode()->SetAsString(u"EUR");
  heads->NumberOfDecimals()->SetAsInteger(2);
  heads->Post();
  auto lines = database->Factory<TTableCurrencyLine>();
  // Ties the lines to the EUR head, so the rates posted below belong to that currency.
  heads->ActiveDetail(lines.get());
  // Selling is 10 above buying, so the rates are 140 and 150 on the day and 150 and 160 on the day
  // after. Only the day's buying rate is 140, so taking the wrong column or the wrong day gives
  // another number.
  for (const auto& [date, buy] : {std::pair{day, 140.0}, std::pair{day + 1, 150.0}}) {
    lines->Insert();
    lines->CurrencyDate()->SetAsDate(date);
    lines->RateSell()->SetAsFloat(buy + 10);
    lines->RateBuy()->SetAsFloat(buy);
    lines->Post();
  }
  // The tie is released while both tables still exist.
  heads->ActiveDetail(nullptr);
  auto deposits = Open<TTableSODeposits>();
  deposits->Insert();
  // The date goes in before the currency, because typing the currency fetches the rate for the
  // date the deposit has by then.
  deposits->Obj()->DepositDate()->SetAsDate(day);
  deposits->Obj()->CurrencyCode()->SetAsString(u"EUR");
  EXPECT_DOUBLE_EQ(deposits->Obj()->Exchange()->GetAsFloat(), 140);
  // Going back to the local currency must reset the rate to 1 and not keep the 140 of the currency
  // before.
  deposits->Obj()->CurrencyCode()->SetAsString(database->LocalCurrency());
  EXPECT_DOUBLE_EQ(deposits->Obj()->Exchange()->GetAsFloat(), 1);
  deposits->Cancel();
}

TEST_F(SalesMoney, APaperIsCheckedInOrder) {
  AddRaw(IDTABLESOPAPERS, {{u"PaperType", u"1"}, {u"Number", u"G1"}, {u"Amount", u"1000"}});
  auto papers = Open<TTableSOPapers>();
  // Set on the table and not on a row: each Insert that follows writes this type into the new
  // paper, which is why most of the cases below need not give one.
  papers->PaperType = kGiftCard;
  papers->Insert();
  EXPECT_EQ(papers->Obj()->PaperType()->GetAsInteger(), kGiftCard);
  EXPECT_TRUE(papers->Obj()->Valid()->GetAsBoolean());
  EXPECT_EQ(papers->Obj()->PaperStatus()->GetAsInteger(), 2);
  EXPECT_NE(papers->Obj()->StartDate()->GetAsDate(), 0u);
  EXPECT_EQ(papers->Obj()->RecordStatus()->GetAsInteger(), 0);
  papers->Cancel();
  // The papers stay open while the switch is turned on, and the next Insert must already give the
  // new record status: 0 before, 1 after.
  database->SetGeCtrlNumber(kPaperRecordStatus, 1);
  papers->Insert();
  EXPECT_EQ(papers->Obj()->RecordStatus()->GetAsInteger(), 1);
  papers->Cancel();
  // An empty refusal means the paper is accepted. A number of one blank counts as missing, and a
  // negative amount is refused like 0, with its thousands separated by dots in the message.
  ExpectRefusals(
      *papers,
      {
          {"complete, no end date", {{u"Number", u"G2"}, {u"Amount", u"500"}}, u""},
          {"no number", {{u"Number", u" "}, {u"Amount", u"500"}}, u"Það verður að fylla út númer"},
          {"a gift card's number in use",
           {{u"Number", u"G1"}, {u"Amount", u"500"}},
           u"Númerið G1 er nú þegar í notkun"},
          {"the gift card's number on a credit note",
           {{u"PaperType", u"8"}, {u"Number", u"G1"}, {u"Amount", u"500"}},
           u""},
          {"an unknown customer",
           {{u"Number", u"G2"}, {u"Amount", u"5"}, {u"Customer", u"999"}},
           u"Skuldunautur 999 er ekki til"},
          {"an unknown salesperson",
           {{u"Number", u"G2"}, {u"Amount", u"5"}, {u"SalesPerson", u"S9"}},
           u"Sölumaður S9 er ekki til"},
          {"amount 0", {{u"Number", u"G2"}, {u"Amount", u"0"}}, u"Upphæðin 0 er ekki lögleg"},
          {"a grouped amount",
           {{u"Number", u"G2"}, {u"Amount", u"-1234567"}},
           u"Upphæðin -1.234.567 er ekki lögleg"},
          {"an end before the start",
           {{u"Number", u"G2"},
            {u"Amount", u"5"},
            {u"StartDate", u"10.05.2026"},
            {u"EndDate", u"09.05.2026"}},
           u"Upphafsdagsetning verður að vera á undan lokadagsetningu"},
      });
}

// Checks that the search for a number in use leaves out the paper being edited and keeps to the
// type the paper has after the edit.
TEST_F(SalesMoney, RenumberingAPaperOntoAnotherOfItsTypeIsRefused) {
  AddRaw(IDTABLESOPAPERS, {{u"PaperType", u"1"}, {u"Number", u"G1"}, {u"Amount", u"1000"}});
  AddRaw(IDTABLESOPAPERS, {{u"PaperType", u"1"}, {u"Number", u"G2"}, {u"Amount", u"1000"}});
  AddRaw(IDTABLESOPAPERS, {{u"PaperType", u"8"}, {u"Number", u"N1"}, {u"Amount", u"1000"}});
  auto papers = Open<TTableSOPapers>();
  // The key under this index is the type followed by the number, so both are given to find G2
  // among the gift cards.
  papers->SetIndexNumber(2);
  ASSERT_TRUE(papers->Findkey({Variant::Integer(kGiftCard), Variant::Str(u"G2")}));
  struct Case {
    const char* name;
    TypedFieldValues values;
    const char16_t* refusal;
  };
  // N1 is free for G2 while it stays a gift card, because N1 is a credit note. When the same edit
  // also changes the type to 8 the two collide, so the check must use the new type together with
  // the new number.
  const Case cases[] = {
      {"an edit that keeps the number", {{u"Amount", u"7"}}, u""},
      {"the number it already has", {{u"Number", u"G2"}}, u""},
      {"another gift card's number", {{u"Number", u"G1"}}, u"Númerið G1 er nú þegar í notkun"},
      {"a credit note's number", {{u"Number", u"N1"}}, u""},
      {"a credit note's type and number",
       {{u"PaperType", u"8"}, {u"Number", u"N1"}},
       u"Númerið N1 er nú þegar í notkun"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case edits the same stored paper G2, and the Cancel at the end restores it for the
    // next.
    papers->Edit();
    Fill(*papers, c.values);
    ExpectRefusal(*papers, c.refusal);
    papers->Cancel();
  }
}

}  // namespace
}  // namespace brennic::test
