// The receivables code tables a customer points to: the payment term's due date and the way its
// two kinds of setting clear each other, and the checks of payment, interest and collection
// terms and payment modes, with the payment modes' country-bound fields.
#include <gtest/gtest.h>

#include "companydb/generated/ar_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "platform/variant.h"
#include "support/scoped_country.h"
#include "tables/ar/ar_settled_table.h"
#include "tables/ar/contact_table.h"
#include "tables/ar/customer_group_tables.h"
#include "tables/ar/delivery_tables.h"
#include "tables/ar/ledger_codes_table.h"
#include "tables/ar/payment_terms_table.h"
#include "tables/ar/receivables_terms_tables.h"
#include "tables/planned_tables_fixture.h"
#include "tables/validation_refusal.h"

namespace brennic::test {
namespace {

// Exercises the small code tables through their real classes: due dates are computed from settings
// written to an unposted row, and refusals are compared with an expected text for each set of
// values. Rows that other codes refer to are stored first, since the collection terms look up both
// a next step and a report. Later tests cover collected messages, visibility by country, shared
// field bindings and the classes behind the company's getters. The dates built here all lie in
// 2026, which is not a leap year, so February ends on the 28th and 10 March is a Tuesday.
constexpr uint32_t D(int month, int day) { return PackDateRec(2026, month, day); }

class ReceivablesTerms : public PlannedTablesTest {
 protected:
  ReceivablesTerms()
      : PlannedTablesTest({u"ARPTERM", u"ARINTRST", u"ARCOTERM", u"ARPMODE", u"GEREPORT",
                           u"GEREBLOB", u"ARSETTLE",
                           u"ARLCODES", u"ARGROUPS", u"ARPAYERG", u"ARITMRCV", u"ARCONTCT",
                           u"GECTRLN", u"GECTRLS"}) {}
};

TEST_F(ReceivablesTerms, ATermGivesItsDueDateAndOneKindOfSettingClearsTheOther) {
  auto terms = Open<TTableARPaymentTerms>();
  // A month day means its next occurrence, the document's own day included: 25 gives 25 March for
  // 10 March but 25 April for 26 March. A day the month lacks falls back to its last one, so day
  // 30 on 31 January is already past and becomes 28 February. One added month is the end of the
  // document's own month, and extra days count from there: 31 March plus 15 is 15 April. One week
  // is the coming Saturday, and each further week adds seven days, so two weeks from 10 March give
  // 21 March.
  const struct {
    const char* name;
    int32_t monthDay, monthsAdded, weeksAdded, numberOfDays;
    uint32_t document, due;
  } cases[] = {
      {"day 25 before it", 25, 0, 0, 0, D(3, 10), D(3, 25)},
      {"day 25 after it", 25, 0, 0, 0, D(3, 26), D(4, 25)},
      {"day 25 on it", 25, 0, 0, 0, D(3, 25), D(3, 25)},
      {"day 31 in February", 31, 0, 0, 0, D(2, 10), D(2, 28)},
      {"day 31 on 31 January", 31, 0, 0, 0, D(1, 31), D(1, 31)},
      {"day 30 on 31 January", 30, 0, 0, 0, D(1, 31), D(2, 28)},
      {"the month's end", 0, 1, 0, 0, D(3, 10), D(3, 31)},
      {"the next month's end", 0, 2, 0, 0, D(3, 10), D(4, 30)},
      {"the month's end and 15 days", 0, 1, 0, 15, D(3, 10), D(4, 15)},
      {"a Tuesday to its Saturday", 0, 0, 1, 0, D(3, 10), D(3, 14)},
      {"a Saturday stays", 0, 0, 1, 0, D(3, 14), D(3, 14)},
      {"two weeks", 0, 0, 2, 0, D(3, 10), D(3, 21)},
      {"30 days", 0, 0, 0, 30, D(3, 10), D(4, 9)},
      {"nothing set", 0, 0, 0, 0, D(3, 10), D(3, 10)},
  };
  const ARPaymentTermsObject& row = *terms->Obj();
  // One inserted row serves all the cases, so each pass has to write all four settings anew or it
  // would compute with leftovers.
  terms->Insert();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each setting clears the other kind, so the month day comes last.
    row.MonthDay()->SetAsInteger(0);
    row.MonthsAdded()->SetAsInteger(c.monthsAdded);
    row.WeeksAdded()->SetAsInteger(c.weeksAdded);
    row.NumberOfDays()->SetAsInteger(c.numberOfDays);
    // A case without a month day writes nothing after the three counts, so they stand as the case
    // gives them when the due date is computed.
    if (c.monthDay != 0) row.MonthDay()->SetAsInteger(c.monthDay);
    EXPECT_EQ(terms->DueDate(c.document), c.due);
  }
  terms->Cancel();

  // Joins the four settings as month day, months, weeks and days, so one comparison shows both
  // what was set and what was cleared.
  auto settings = [&] {
    return row.MonthDay()->GetAsString() + u"/" + row.MonthsAdded()->GetAsString() + u"/" +
           row.WeeksAdded()->GetAsString() + u"/" + row.NumberOfDays()->GetAsString();
  };
  terms->Insert();
  row.MonthDay()->SetAsInteger(20);
  // Writing a month count drops the month day 20 to 0, hence 0/1/0/0.
  row.MonthsAdded()->SetAsInteger(1);
  EXPECT_EQ(settings(), u"0/1/0/0");
  // Months, weeks and days are one kind and do not clear each other, so the three counts add up to
  // 0/1/2/3.
  row.WeeksAdded()->SetAsInteger(2);
  row.NumberOfDays()->SetAsInteger(3);
  EXPECT_EQ(settings(), u"0/1/2/3");
  // The other direction: a month day sets all three counts back to 0.
  row.MonthDay()->SetAsInteger(20);
  EXPECT_EQ(settings(), u"20/0/0/0");
  // The month day is put back to 20 before each field, so each of the three has to clear it by
  // itself and not profit from the one before.
  for (TvqField* field : {row.MonthsAdded(), row.WeeksAdded(), row.NumberOfDays()}) {
    row.MonthDay()->SetAsInteger(20);
    field->SetAsInteger(1);
    EXPECT_EQ(row.MonthDay()->GetAsInteger(), 0) << ToUtf8(field->FieldName());
  }
  terms->Cancel();
  // The published fields are the record's leading four.
  EXPECT_EQ(terms->Code(), row.Code());
  // The comparison is of field pointers: the table's accessor and the record's have to return the
  // same field object, not merely equal values.
  EXPECT_EQ(terms->MonthsAdded(), row.MonthsAdded());
}

TEST_F(ReceivablesTerms, EachCodeTableRefusesWhatItsRulesRefuse) {
  // Step L1 and report 500 are the rows the collection terms may refer to. L9 and 501 are not
  // stored and stand for the unknown ones.
  AddClassRow(IDTABLEARTERMSOFCOLLECTION, {{u"Code", Variant::Str(u"L1")},
                                           {u"Description", Variant::Str(u"Fyrsta bréf")}});
  AddClassRow(IDTABLEGEREPORTS, {{u"Number", Variant::Integer(500)}});
  auto paymentTerms = Open<TTableARPaymentTerms>();
  // An empty expected text means the row is accepted. A code of spaces counts as blank, and a
  // comma is refused as a selection sign. The month day is accepted at 31 and refused at 32 and at
  // -1, while the complete row leaves it unset and passes.
  ExpectRefusals(*paymentTerms,
                 {{"complete", {{u"Code", u"30"}, {u"Description", u"30 dagar"}}, u""},
                  {"a selection in the code",
                   {{u"Code", u"3,0"}, {u"Description", u"x"}},
                   u"má ekki innihalda táknin"},
                  {"a blank code", {{u"Code", u"  "}, {u"Description", u"x"}},
                   u"Slá verður inn greiðsluskilmála."},
                  {"no description", {{u"Code", u"30"}}, u"Slá verður inn lýsingu"},
                  {"day 32",
                   {{u"Code", u"30"}, {u"Description", u"x"}, {u"MonthDay", u"32"}},
                   u"Mánaðardagur þarf að vera á bilinu 1..31"},
                  {"day -1",
                   {{u"Code", u"30"}, {u"Description", u"x"}, {u"MonthDay", u"-1"}},
                   u"Mánaðardagur þarf að vera á bilinu 1..31"},
                  {"day 31", {{u"Code", u"30"}, {u"Description", u"x"}, {u"MonthDay", u"31"}},
                   u""}});
  auto interestTerms = Open<TTableARInterestTerm>();
  const TypedFieldValues interest = {{u"Code", u"V"}, {u"Description", u"Vextir"},
                                {u"InterestTxt", u"Dráttarvextir"}};
  // Amounts are typed with a decimal comma, so -0,0001 is a value just below zero. The limit
  // itself is allowed, as the rate of 0 shows. The row with a blank code lacks the description and
  // entry text too, and the code is what gets reported.
  ExpectRefusals(*interestTerms,
                 {{"complete", interest, u""},
                  {"a blank code", {{u"Code", u" "}}, u"Slá verður inn vaxtaskilmála."},
                  {"no description", {{u"Code", u"V"}}, u"Slá verður inn lýsingu"},
                  {"no entry text",
                   {{u"Code", u"V"}, {u"Description", u"x"}},
                   u"Slá verður inn texta á vaxtafærslu."},
                  {"a debt minimum below 0",
                   {{u"Code", u"V"}, {u"Description", u"x"}, {u"InterestTxt", u"x"},
                    {u"AmountMinimum", u"-0,0001"}},
                   u"Lágmarksupphæð skuldar verður að vera jafnt og eða stærri en núll."},
                  {"an interest minimum below 0",
                   {{u"Code", u"V"}, {u"Description", u"x"}, {u"InterestTxt", u"x"},
                    {u"InterestMinimum", u"-1"}},
                   u"Lágmarksupphæð vaxta verður að vera jafnt og eða stærri en núll."},
                  {"a rate below 0",
                   {{u"Code", u"V"}, {u"Description", u"x"}, {u"InterestTxt", u"x"},
                    {u"Rate", u"-0,5"}},
                   u"Vaxtaprósenta verður að vera jafnt og eða stærri en núll."},
                  {"a rate of 0",
                   {{u"Code", u"V"}, {u"Description", u"x"}, {u"InterestTxt", u"x"},
                    {u"Rate", u"0"}},
                   u""}});
  auto collectionTerms = Open<TTableARTermsOfCollection>();
  // The next step is matched without regard to case: l1 finds the stored L1 in the complete row,
  // and for the same reason l1 counts as the row itself when its code is L1. The two letters are
  // looked up separately, so a known 500 in one does not cover an unknown 501 in the other.
  ExpectRefusals(
      *collectionTerms,
      {{"complete",
        {{u"Code", u"L2"}, {u"Description", u"x"}, {u"NextCollectionCode", u"l1"},
         {u"ReportNumber", u"500"}, {u"ForeignReportNumber", u"500"}},
        u""},
       {"a blank code", {{u"Code", u""}, {u"Description", u"x"}},
        u"Slá verður inn innheimtuskilmála."},
       {"no description", {{u"Code", u"L2"}}, u"Slá verður inn lýsingu"},
       {"negative days", {{u"Code", u"L2"}, {u"Description", u"x"}, {u"CollectionDateCount", u"-1"}},
        u"Fjöldi daga má ekki vera minna en 0."},
       {"an unknown next step",
        {{u"Code", u"L2"}, {u"Description", u"x"}, {u"NextCollectionCode", u"L9"}},
        u"Næsta innheimtustig er ekki til."},
       {"itself as the next step",
        {{u"Code", u"L1"}, {u"Description", u"x"}, {u"NextCollectionCode", u"l1"}},
        u"Næsta innheimtustig má ekki vera sama og innheimtuskilmálarnir."},
       {"an unknown letter",
        {{u"Code", u"L2"}, {u"Description", u"x"}, {u"ReportNumber", u"501"}},
        u"Innheimtubréf er ekki til."},
       {"an unknown foreign letter beside a known one",
        {{u"Code", u"L2"}, {u"Description", u"x"}, {u"ReportNumber", u"500"},
         {u"ForeignReportNumber", u"501"}},
        u"Erlent innheimtubréf er ekki til."}});
  auto paymentModes = Open<TTableARPaymentModes>();
  // The exclamation mark is refused in a code just like the comma in the payment terms.
  ExpectRefusals(*paymentModes,
                 {{"complete", {{u"Code", u"PEN"}, {u"Description", u"Peningar"}}, u""},
                  {"a selection in the code", {{u"Code", u"P!"}, {u"Description", u"x"}},
                   u"má ekki innihalda táknin"},
                  {"a blank code", {{u"Code", u" "}, {u"Description", u"x"}},
                   u"Slá verður inn greiðsluhátt."},
                  {"no description", {{u"Code", u"PEN"}}, u"Slá verður inn lýsingu"}});
}

TEST_F(ReceivablesTerms, CollectedMessagesPointAtTheFirstFailingField) {
  database->OnShowValidateErrorEvent = [](TvqTable*, const String&) {};
  auto collectionTerms = Open<TTableARTermsOfCollection>();
  String shown, focus;
  collectionTerms->OnThrowValidateMessage = [&](TvqTable&, const String& text, TvqField* field) {
    shown = text;
    focus = field->FieldName();
  };
  collectionTerms->Insert();
  // Three rules fail at once: the code is never filled, the day count is below 0 and report 7 is
  // not stored. The messages arrive as one text, and the focus goes to the code because its check
  // comes first.
  Fill(*collectionTerms, {{u"Description", u"x"}, {u"CollectionDateCount", u"-2"},
                          {u"ForeignReportNumber", u"7"}});
  collectionTerms->Validate(nullptr);
  EXPECT_EQ(focus, u"Code");
  for (const char16_t* text : {u"Slá verður inn innheimtuskilmála.",
                               u"Fjöldi daga má ekki vera minna en 0.",
                               u"Erlent innheimtubréf er ekki til."}) {
    EXPECT_NE(shown.find(text), String::npos) << ToUtf8(shown);
  }
  collectionTerms->Cancel();
}

TEST_F(ReceivablesTerms, PaymentModesShowTheChequeAndVirtualCardKindsOnlyInGreatBritain) {
  for (const char16_t* country : {u"IS", u"GB", u"DK"}) {
    SCOPED_TRACE(ToUtf8(country));
    // Has to precede the open, as the fields' visible state is read from a table opened under that
    // country.
    test_support::ScopedCountry scoped(country);
    auto modes = Open<TTableARPaymentModes>();
    const bool shown = String(country) == u"GB";
    EXPECT_EQ(modes->Obj()->IsChequeType()->VisibleSystemState(), shown);
    EXPECT_EQ(modes->Obj()->IsVirtualCreditcardType()->VisibleSystemState(), shown);
    // Serves as the control: a field not bound to a country stays visible in all three.
    EXPECT_TRUE(modes->Obj()->Description()->VisibleSystemState());
  }
}

TEST_F(ReceivablesTerms, SettlementsBindTheirRecordOverTheSharedSettlementFields) {
  auto settlements = Open<TTableARSettled>();
  // Asserted before the record is used, because the lines below dereference it.
  ASSERT_NE(settlements->Obj(), nullptr);
  // The same pointer on both sides means that the record and the settlement table work on one
  // field, so a value written through either is seen through the other.
  EXPECT_EQ(settlements->Obj()->SettlementId(), settlements->SettlementId());
  EXPECT_EQ(settlements->Obj()->APARSettleBatch(), settlements->APARSettleBatch());
}

TEST_F(ReceivablesTerms, TheCompanysGettersGiveTheseClasses) {
  TvqDefaultDatabase& db = *database;
  // The getters return a table by reference, so the cast of its address tests the class actually
  // created. A getter that built a plain table would give null here.
  EXPECT_NE(dynamic_cast<TTableARPaymentTerms*>(&tables::ARPaymentTermsTable(db)), nullptr);
  EXPECT_NE(dynamic_cast<TTableARInterestTerm*>(&tables::ARInterestTermTable(db)), nullptr);
  EXPECT_NE(dynamic_cast<TTableARTermsOfCollection*>(&tables::ARTermsOfCollectionTable(db)),
            nullptr);
  EXPECT_NE(dynamic_cast<TTableARPaymentModes*>(&tables::ARPaymentModesTable(db)), nullptr);
  EXPECT_NE(dynamic_cast<TTableARLedgerCodes*>(&tables::ARLedgerCodesTable(db)), nullptr);
  EXPECT_NE(dynamic_cast<TTableARGroup*>(&tables::ARGroupTable(db)), nullptr);
  EXPECT_NE(dynamic_cast<TTableARPayerGroup*>(&tables::ArPayerGroupTable(db)), nullptr);
  EXPECT_NE(dynamic_cast<TTableARItemReceiver*>(&tables::ARItemReceiverTable(db)), nullptr);
  EXPECT_NE(dynamic_cast<TTableARContact*>(&tables::ARContactTable(db)), nullptr);
}

}  // namespace
}  // namespace brennic::test
