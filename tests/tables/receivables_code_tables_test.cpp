// The receivables code tables with rules: delivery terms and modes need a code and a
// description; an interest-term date needs its term, an ordered validity and a rate of at least
// zero, and its dates may be held by no other row of the term; a virtual card's record number.
#include <gtest/gtest.h>

#include <memory>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "platform/variant.h"
#include "support/raised_message.h"
#include "tables/ar/delivery_tables.h"
#include "tables/ar/receivables_code_tables.h"
#include "tables/planned_tables_fixture.h"
#include "tables/validation_refusal.h"

namespace brennic::test {
namespace {

// Feeds the receivables code tables one row at a time and compares the refusal each gives with the
// expected text. A row is inserted, filled and checked but mostly not posted, so the cases do not
// disturb each other; rows meant to clash with later ones are posted first. Customer payment modes
// have a fixture of their own, because they need customers, ledger codes and payment modes to look
// up.
constexpr uint32_t kJan1 = PackDateRec(2025, 1, 1);
constexpr uint32_t kJun30 = PackDateRec(2025, 6, 30);
constexpr uint32_t kDec31 = PackDateRec(2025, 12, 31);

class ReceivablesCodeTables : public PlannedTablesTest {
 protected:
  ReceivablesCodeTables()
      : PlannedTablesTest({u"ARDTERM", u"ARDMODE", u"ARINTDAT", u"ARVCARD", u"GEDEFREC",
                           u"GECTRLN", u"GECTRLS"}) {}
  // Fills the pending row and neither inserts nor posts, so the caller decides whether the row is
  // saved or only checked.
  void Dates(TTableARInterestTermDate& t, const String& code, uint32_t from, uint32_t to,
             double rate) {
    t.Obj()->Code()->SetAsString(code);
    t.Obj()->InterestDateFrom()->SetAsDate(from);
    t.Obj()->InterestDateTo()->SetAsDate(to);
    t.Obj()->Rate()->SetAsFloat(rate);
  }
};

TEST_F(ReceivablesCodeTables, DeliveryTermsAndModesNeedACodeAndADescription) {
  std::unique_ptr<TTableARDeliveryTerms> terms = Open<TTableARDeliveryTerms>();
  std::unique_ptr<TTableARDeliveryModes> modes = Open<TTableARDeliveryModes>();
  // The cases borrow the two tables above, which must outlive the loop. Spaces only and an empty
  // string are both refused, for the code and the description alike.
  struct Case {
    TvqTable* table;
    const char16_t *code, *description, *refusal;
  } cases[] = {
      {terms.get(), u"  ", u"Lýsing", u"Slá verður inn afhendingarskilmála."},
      {terms.get(), u"FOB", u" ", u"Slá verður inn lýsingu"},
      {terms.get(), u"FOB", u"Frítt um borð", u""},
      {modes.get(), u"", u"Lýsing", u"Slá verður inn afhendingarhátt."},
      {modes.get(), u"POST", u"", u"Slá verður inn lýsingu"},
      {modes.get(), u"POST", u"Póstur", u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(String(c.code) + u"/" + c.description));
    c.table->Insert();
    c.table->vqFieldByName(u"Code")->SetAsString(c.code);
    c.table->vqFieldByName(u"Description")->SetAsString(c.description);
    const String refusal = Refusal(*c.table);
    // An empty expectation needs a branch of its own: searching for an empty string succeeds in
    // any text, so a refusal would go unnoticed.
    if (*c.refusal == 0) {
      EXPECT_EQ(refusal, u"");
    } else {
      EXPECT_NE(refusal.find(c.refusal), String::npos) << ToUtf8(refusal);
    }
    // Drops the pending row, so the next case on the same table starts from a new one.
    c.table->Cancel();
  }
}

TEST_F(ReceivablesCodeTables, AnInterestTermDateIsCheckedAgainstTheOtherRowsOfTheTerm) {
  std::unique_ptr<TTableARInterestTermDate> dates = Open<TTableARInterestTermDate>();
  dates->Insert();
  // The one stored row, V1 from 1 January to 30 June, which the later cases clash with or keep
  // clear of.
  Dates(*dates, u"V1", kJan1, kJun30, 8.5);
  dates->Post();
  // The date from must be before the date to, as equal dates are refused. A rate of 0 passes and
  // -0.01 does not. Under V1 it is enough that one date is taken: 1 January as from, or 30 June as
  // to. The same pair under V2 is accepted, so the comparison stays within the term.
  struct Case {
    const char* what;
    const char16_t* code;
    uint32_t from, to;
    double rate;
    const char16_t* refusal;
  } cases[] = {
      {"no term", u" ", kJun30 + 1, kDec31, 1, u"Slá verður inn vaxtaskilmála."},
      {"no date from", u"V1", 0, kDec31, 1, u"Gildistími frá verður að vera útfylltur."},
      {"from equal to to", u"V1", kDec31, kDec31, 1,
       u"Gildistími frá má ekki vera yngri en gildistími til."},
      {"a negative rate", u"V1", PackDateRec(2025, 7, 1), kDec31, -0.01,
       u"Vaxtaprósenta verður að vera jafnt og eða stærri en núll."},
      {"the date from of another row", u"V1", kJan1, kDec31, 1, u"Gildistími frá "},
      {"the date to of another row", u"V1", PackDateRec(2024, 7, 1), kJun30, 1,
       u"Gildistími til "},
      {"a rate of 0 on free dates", u"V1", PackDateRec(2025, 7, 1), kDec31, 0, u""},
      {"the same dates under another term", u"V2", kJan1, kJun30, 1, u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dates->Insert();
    Dates(*dates, c.code, c.from, c.to, c.rate);
    const String refusal = Refusal(*dates);
    if (*c.refusal == 0) {
      EXPECT_EQ(refusal, u"");
    } else {
      EXPECT_NE(refusal.find(c.refusal), String::npos) << ToUtf8(refusal);
    }
    dates->Cancel();
  }
  // The row saved again unchanged holds its own dates only.
  dates->First();
  dates->Edit();
  EXPECT_EQ(Refusal(*dates), u"");
  dates->Post();
}

TEST_F(ReceivablesCodeTables, AVirtualCardsRecordNumber) {
  std::unique_ptr<TTableArVirtualCard> cards = Open<TTableArVirtualCard>();
  String number;
  // Twelve cards, so that the record number has two digits.
  for (int i = 0; i < 12; ++i) {
    cards->Insert();
    cards->Obj()->VirtualCardnumber()->SetAsString(u"4000" + IntToStr(i));
    cards->Post();
  }
  cards->RecNumber(number);
  // The last card holds number 400011 while the answer is vcard_12, so the result comes from the
  // record and not from the card number.
  EXPECT_EQ(number, u"vcard_12");
}

// Stores one valid value for each lookup, customer 100, ledger code L1 and payment mode GM, so a
// case can get a single field wrong and leave the others right.
class CustomerPaymentModes : public PlannedTablesTest {
 protected:
  CustomerPaymentModes()
      : PlannedTablesTest({u"ARCUSTPM", u"ARCUST", u"ARLCODES", u"ARPMODE", u"GEDEFREC",
                           u"GECTRLN", u"GECTRLS", u"GEMEMO"}) {
    AddClassRow(IDTABLEARCUSTOMERS, {{u"Number", Variant::Str(u"100")}});
    // Customer 200 is found in the customer table but has record type 2, so a check that only
    // looked for the number would accept it.
    AddClassRow(IDTABLEARCUSTOMERS, {{u"Number", Variant::Str(u"200")}, {u"RecType", Variant::Integer(2)}});
    AddClassRow(IDTABLEARLEDGERCODES, {{u"CustLedgerCode", Variant::Str(u"L1")}});
    AddClassRow(IDTABLEARPAYMENTMODES, {{u"Code", Variant::Str(u"GM")}});
  }
};

TEST_F(CustomerPaymentModes, TheCustomerLedgerCodeAndModeMustBeGivenAndExist) {
  std::unique_ptr<TTableArCustomersPaymentModes> modes = Open<TTableArCustomersPaymentModes>();
  // The checks run in the order customer, ledger code, payment mode, and the first failure is the
  // one reported: a row with nothing set names only the customer. Each later case therefore fills
  // in the fields checked before the one it tests. For each field an empty value and an unknown
  // one have different messages.
  ExpectRefusals(*modes, {
      {"all empty: the customer first", {}, u"Reiturinn Skuldunautur má ekki vera tómur"},
      {"not a customer", {{u"CustomerNumber", u"999"}, {u"CustLedgerCode", u"L1"}, {u"PaymentMode", u"GM"}},
       u"Skuldunauturinn"},
      {"a row of another record type", {{u"CustomerNumber", u"200"}, {u"CustLedgerCode", u"L1"}, {u"PaymentMode", u"GM"}},
       u"Skuldunauturinn"},
      {"no ledger code", {{u"CustomerNumber", u"100"}, {u"PaymentMode", u"GM"}},
       u"Reiturinn Bókunarflokkur má ekki vera tómur"},
      {"an unknown ledger code", {{u"CustomerNumber", u"100"}, {u"CustLedgerCode", u"L9"}, {u"PaymentMode", u"GM"}},
       u"Bókunarflokkurinn L9 er ekki til."},
      {"no payment mode", {{u"CustomerNumber", u"100"}, {u"CustLedgerCode", u"L1"}},
       u"Reiturinn Greiðslumáti má ekki vera tómur"},
      {"an unknown payment mode", {{u"CustomerNumber", u"100"}, {u"CustLedgerCode", u"L1"}, {u"PaymentMode", u"XX"}},
       u"Greiðslumátinn XX er ekki til."},
      {"all known", {{u"CustomerNumber", u"100"}, {u"CustLedgerCode", u"L1"}, {u"PaymentMode", u"GM"}}, u""},
  });
}

}  // namespace
}  // namespace brennic::test
