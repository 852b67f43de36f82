// The validation of a purchase invoice head: the checks of every store, those of posting in
// their order, warnings in the caller's list, and the field the refusal points at.
#include <gtest/gtest.h>

#include <vector>

#include "support/pinned_clock.h"
#include "tables/ap_invoice_heads_fixture.h"
#include "tables/control_settings.h"

namespace brennic::test {
namespace {

// Validates one shared heads table against a small company whose vendors, ledger codes and
// employees differ in just the points the checks look at. NewHead fills a row that passes and lays
// a case's deviations over it, Validate runs the checks with or without booking, and the outcome
// holds messages, warnings and the field pointed at. The row stays in insert state afterwards, so
// a test cancels or posts it before the next NewHead.
class APInvoiceHeadValidation : public APInvoiceHeadsTest {
 protected:
  // Pinned before any row is stored, to noon of the day kMay10 names, so the complete head is
  // dated and due today.
  APInvoiceHeadValidation() : clock(EncodeDate(2024, 5, 10) + 0.5) {
    // L1 has an account in AfrAccount and L2 has none; that is the one difference between vendors
    // V1 and V2, and the rounding case rests on it.
    Add(IDTABLEAPLEDGERCODES, {{u"VendorLedgerCode", S(u"L1")},
                               {u"LedgerAccount", S(u"2000")},
                               {u"AfrAccount", S(u"7990")}});
    Add(IDTABLEAPLEDGERCODES, {{u"VendorLedgerCode", S(u"L2")}, {u"LedgerAccount", S(u"2000")}});
    // The accounts named by the ledger codes and by StoreLine exist in the chart.
    for (const char16_t* account : {u"2000", u"7990", u"4000"}) {
      Add(IDTABLEGLCHARTOFACCOUNTS, {{u"Number", S(account)}});
    }
    // Only E1 is marked as Owner. E2 is an employee without the mark, whom the validation reports
    // as an approver that does not exist.
    Add(IDTABLEGEEMPLOYEES, {{u"Number", Variant::Str(Right12(u"E1"))}, {u"Owner", Variant::Boolean(true)}});
    Add(IDTABLEGEEMPLOYEES, {{u"Number", Variant::Str(Right12(u"E2"))}});
    Add(IDTABLEGEACCOUNTPERIODS, {{u"PeriodId", S(u"2024")},
                                  {u"FromDate", Variant::UInt32(PackDateRec(2024, 1, 1))},
                                  {u"ToDate", Variant::UInt32(PackDateRec(2024, 12, 31))}});
    AddVendor(u"V1", {{u"LedgerCode", S(u"L1")}});
    AddVendor(u"V2", {{u"LedgerCode", S(u"L2")}});
    // V3 asks for approval and names E1 at both levels, so the number of levels in the company
    // decides whether the second one matters.
    AddVendor(u"V3", {{u"LedgerCode", S(u"L1")}, {u"Approve", I(3)}, {u"Approverer", S(u"E1")},
                      {u"Approverer2", S(u"E1")}});
    heads = OpenHeads();
  }

  // A head in insert state: a complete local invoice of 1,000 from V1 with the values after it.
  void NewHead(const Row& values) {
    heads->Insert();
    const Row complete = {{u"Vendor", Variant::Str(Right12(u"V1"))},
                          {u"InvoiceNumber", S(u"R-1")},
                          {u"InvoiceDate", I(kMay10)},
                          {u"DueDate", I(kMay10)},
                          {u"Text", S(u"Reikningur")},
                          {u"Voucher", S(u"B1")},
                          {u"CurrencyCode", S(u"ISK")},
                          {u"Amount", D(1000)},
                          {u"CurAmount", D(1000)},
                          {u"LedgerTotal", D(1000)},
                          {u"CurLedgerTotal", D(1000)},
                          {u"TypeOfPaymentSlip", I(4)}};
    // The complete row goes first so that the case's values overwrite it.
    for (const Row* row : {&complete, &values}) {
      for (const auto& [field, value] : *row) {
        // Assigned without change events, so each figure stays as stated: a case that sets Amount
        // to -1 keeps CurAmount at 1,000 instead of having it recalculated.
        heads->AssignValueNoChangeEvent(heads->vqFieldByName(field), value);
      }
    }
  }
  ValidationOutcome Validate(bool booking) {
    heads->SetValidateForInvoiceBooking(booking);
    ValidationOutcome outcome = ValidateRow(*heads);
    // The table is shared by all steps of a test, so the booking mode is switched off again once
    // the outcome is collected.
    heads->SetValidateForInvoiceBooking(false);
    return outcome;
  }
  // Ties the line to the head by HeadId alone, not through ActiveDetail. The head must be posted
  // already, as its record id is needed.
  void StoreLine(int32_t headId, double amount) {
    InsertRowInto(*database->Factory(IDTABLEAPINVOICELINE, u"COMPANY"),
                  {{u"HeadId", I(headId)}, {u"SequenceNumber", D(1)}, {u"CurAmount", D(amount)},
                   {u"Amount", D(amount)}, {u"Account", S(u"4000")}, {u"Text", S(u"Lína")}});
  }

  // Declared before the heads table, so the clock is pinned when the table is opened and still
  // pinned when it is destroyed.
  test_support::PinnedClock clock;
  std::unique_ptr<TTableAPInvoiceHead> heads;
};

TEST_F(APInvoiceHeadValidation, ACompleteInvoicePassesForBooking) {
  NewHead({});
  const ValidationOutcome outcome = Validate(true);
  // The streamed text is evaluated only when the check fails, and then there is a first message to
  // show.
  EXPECT_TRUE(outcome.messages.empty()) << ToUtf8(outcome.messages.front());
  EXPECT_TRUE(outcome.warnings.empty());
}

// Each case: the head's values, and a message it must give (or must not, with present false).
TEST_F(APInvoiceHeadValidation, TheBoundsAndTheRulesOfEachCheck) {
  // Each case starts from amounts and totals of 1,000. In krónur, kept without decimals, 1,000 -
  // 999 = 1 passes and 1,000 - 998 = 2 is reported; in EUR, with two decimals, 1,000 - 999.99 =
  // 0.01 is already a difference. No head R-0 is stored, which makes it an unknown
  // counter-invoice.
  const struct {
    const char* name;
    Row values;
    String message;
    bool present;
  } cases[] = {
      {"1 króna short of the lines passes the head-against-lines test",
       {{u"LedgerTotal", D(999)}}, u"Mismunur á upphæð reiknings og línum sem bókast í fjárhag 1",
       false},
      {"but then needs the rounding account", {{u"LedgerTotal", D(999)}, {u"Vendor",
       Variant::Str(Right12(u"V2"))}}, Coded(407), true},
      {"2 krónur short is a difference", {{u"LedgerTotal", D(998)}},
       u"Mismunur á upphæð reiknings og línum sem bókast í fjárhag 2", true},
      {"a foreign head by its own decimals",
       {{u"CurrencyCode", S(u"EUR")}, {u"CurLedgerTotal", D(999.99)}},
       u"Mismunur á erlendri upphæð reiknings og línum sem bókast í fjárhag 0,01", true},
      {"amount 0 without lines", {{u"Amount", D(0)}, {u"LedgerTotal", D(0)}}, Coded(107), true},
      {"a negative amount", {{u"Amount", D(-1)}, {u"LedgerTotal", D(-1)}}, Coded(108), true},
      {"an invoice with a counter-invoice", {{u"ReversedInvoiceNumber", S(u"R-0")}}, Coded(119),
       true},
      {"a credit note with an unknown counter-invoice",
       {{u"DebCred", I(1)}, {u"ReversedInvoiceNumber", S(u"R-0")}}, Coded(116), true},
      {"no voucher", {{u"Voucher", S(u"  ")}}, Coded(110), true},
      {"slip type 1 is not checked for slip data", {{u"TypeOfPaymentSlip", I(1)}}, Coded(123),
       false},
      {"an unknown approver of a vendor without approval",
       {{u"ApprovedBy2", Variant::Str(Right12(u"E9"))}}, u"Samþykkjandinn E9 er ekki til", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NewHead(c.values);
    const ValidationOutcome outcome = Validate(true);
    // Looks for the one message only; a case may give others besides.
    EXPECT_EQ(outcome.Has(c.message), c.present) << ToUtf8(c.message);
    // Nothing is stored, so the next case can use invoice number R-1 again without being a
    // duplicate.
    heads->Cancel();
  }
}

TEST_F(APInvoiceHeadValidation, AnAmountOf0WithALineIsNoEmptyInvoice) {
  NewHead({{u"Amount", D(0)}, {u"CurAmount", D(0)}, {u"LedgerTotal", D(0)}});
  // Posted first to get the record id that the line refers to.
  heads->Post();
  // The line's amount is 0 too, so the sums are the same as without it; it is the line's existence
  // that keeps message 107 away.
  StoreLine(heads->Obj()->RecordId()->GetAsInteger(), 0);
  heads->Edit();
  EXPECT_FALSE(Validate(true).Has(Coded(107)));
  heads->Cancel();
}

// Always checked: the same number and date of the vendor twice; another date is another invoice.
TEST_F(APInvoiceHeadValidation, AnInvoiceNumberOfTheVendorOnceADate) {
  NewHead({});
  heads->Post();
  // Same vendor and number, one day later. It is cancelled after the check, so only the invoice of
  // 10 May is on file when the real duplicate is tried.
  NewHead({{u"InvoiceDate", I(kMay10 + 1)}});
  EXPECT_FALSE(Validate(false).Has(Coded(136)));
  heads->Cancel();
  NewHead({});
  // Validated without booking, because this check belongs to every store.
  const ValidationOutcome outcome = Validate(false);
  EXPECT_TRUE(outcome.Has(Coded(136)));
  EXPECT_EQ(outcome.field, u"InvoiceNumber");
  heads->Cancel();
}

TEST_F(APInvoiceHeadValidation, ApprovalLevelsFollowTheCompanyAndTheVendor) {
  // Complete for the first level only: no second approver and no dates for one. Both halves of the
  // test use this same row, and only the company's setting changes.
  const Row approved = {{u"Vendor", Variant::Str(Right12(u"V3"))},
                        {u"ApprovedBy", Variant::Str(Right12(u"E1"))},
                        {u"ApprovedStatus1", I(0)}, {u"ToApprovement", I(kMay10)},
                        {u"FromApprovement", I(kMay10)}};
  // One level: the vendor's second approver is not asked for.
  database->SetGeCtrlNumber(kCtrlApprovedByCount, 0);
  NewHead(approved);
  ValidationOutcome outcome = Validate(true);
  EXPECT_TRUE(outcome.messages.empty());
  EXPECT_TRUE(outcome.warnings.empty());
  heads->Cancel();
  // Two levels: it is, and its dates are warned of.
  database->SetGeCtrlNumber(kCtrlApprovedByCount, 1);
  NewHead(approved);
  outcome = Validate(true);
  // The whole list is compared, so the missing second approver is the only refusal.
  EXPECT_EQ(outcome.messages, std::vector<String>{Coded(451)});
  EXPECT_EQ(outcome.warnings, (std::vector<String>{Coded(4150), Coded(4151)}));
  heads->Cancel();
}

TEST_F(APInvoiceHeadValidation, ACreditNoteWithoutCounterInvoiceIsOnlyWarnedOf) {
  // The counter-invoice number is left empty. A number that is given but unknown is refused
  // instead, with message 116 in the cases above.
  NewHead({{u"DebCred", I(1)}});
  const ValidationOutcome outcome = Validate(true);
  EXPECT_TRUE(outcome.messages.empty());
  EXPECT_EQ(outcome.warnings, std::vector<String>{Coded(4101)});
  heads->Cancel();
}

TEST_F(APInvoiceHeadValidation, ASlipOfType2NeedsItsReferenceNumberAndBank) {
  NewHead({{u"TypeOfPaymentSlip", I(2)}});
  const ValidationOutcome outcome = Validate(true);
  // The complete head has slip type 4 and passes without any of this data; changing the type alone
  // brings all five messages. Their order counts, as the field pointed at belongs to the first.
  EXPECT_EQ(outcome.messages,
            (std::vector<String>{Coded(130), Coded(128), Coded(123), Coded(125), Coded(126)}));
  EXPECT_EQ(outcome.field, u"OCRPaymentReference");
  heads->Cancel();
}

// One head that fails a check of each kind: the messages come in their order, the warnings go to
// the list, and the refusal points at the first failing field; without booking only the checks
// of every store are made.
TEST_F(APInvoiceHeadValidation, EveryCheckInItsOrderAndOnlyTheStoresChecksWithoutBooking) {
  // Blocked, tied to EUR and asking for approval, so the vendor alone sets off several of the
  // checks.
  AddVendor(u"VB", {{u"Blocked", Variant::Boolean(true)}, {u"UseCurrency", Variant::Boolean(true)},
                    {u"CurrencyFixed", Variant::Boolean(true)}, {u"CurrencyCode", S(u"EUR")},
                    {u"Approve", I(1)}});
  // USD is not in the currency file and is not the vendor's EUR. Amount and LedgerTotal are both
  // -5, so the amount is refused as negative but gives no local difference; the currency side
  // gives 10 - 0 = 10.
  NewHead({{u"Vendor", Variant::Str(Right12(u"VB"))}, {u"CurrencyCode", S(u"USD")},
           {u"InvoiceDate", I(0)}, {u"InvoiceNumber", S(u"")}, {u"Text", S(u"")},
           {u"DueDate", I(0)}, {u"Amount", D(-5)}, {u"CurAmount", D(10)},
           {u"LedgerTotal", D(-5)}, {u"CurLedgerTotal", D(0)}, {u"Voucher", S(u"")},
           {u"DebCred", I(1)}, {u"ReversedInvoiceNumber", S(u"R-0")},
           {u"ApprovedBy", Variant::Str(Right12(u"E2"))}, {u"ApprovedStatus1", I(1)}});
  // Written out because it carries the approver's number; it is expected both with and without
  // booking.
  const String unknownApprover =
      u"Samþykkjandi E2 er ekki til. Ath. að merkja þarf viðkomandi starfsmann sem samþykkjanda.";
  ValidationOutcome outcome = Validate(true);
  EXPECT_EQ(outcome.messages,
            (std::vector<String>{
                Coded(235), u"Gjaldmiðill USD er ekki til í gjaldmiðlaskrá",
                u"Gjaldmiðill reiknings USD stemmir ekki við gjaldmiðil EUR lánardrottins",
                Coded(36), Coded(72), Coded(73), Coded(105), Coded(106), Coded(108),
                u"Mismunur á erlendri upphæð reiknings og línum sem bókast í fjárhag 10",
                Coded(110), Coded(116), unknownApprover, Coded(118), Coded(185)}));
  EXPECT_EQ(outcome.warnings, (std::vector<String>{Coded(4100), Coded(4102), Coded(4103)}));
  EXPECT_EQ(outcome.field, u"Vendor");
  // The same row is validated again without booking. The first refusal is now the approver's, so
  // the field moves from Vendor to ApprovedBy, and warning 4100 falls away with the booking
  // checks.
  outcome = Validate(false);
  EXPECT_EQ(outcome.messages, std::vector<String>{unknownApprover});
  EXPECT_EQ(outcome.warnings, (std::vector<String>{Coded(4102), Coded(4103)}));
  EXPECT_EQ(outcome.field, u"ApprovedBy");
  heads->Cancel();
}

}  // namespace
}  // namespace brennic::test
