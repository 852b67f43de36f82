// Card authorisations over real files: the posted invoice's number and customer and the claim data
// they show, and card data that stays out of the trace, the console and the error texts of
// failing posts and deletes (the authorisation's own and its payment's).
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "db/field/field.h"
#include "db/table_ids.h"
#include "platform/text.h"
#include "platform/trace.h"
#include "platform/variant.h"
#include "support/raised_message.h"
#include "tables/planned_tables_fixture.h"
#include "tables/so/payment_authorisation_table.h"
#include "tables/so/payment_tables.h"

namespace brennic::test {
namespace {

// Stores card authorisations through their table class and checks what they show and what they
// keep quiet about. The fixture holds one posted invoice and one open authorisations table, which
// the helpers share and leave on the row last stored. One test reads the shown invoice and claim
// fields for differing parents. The other makes three writes fail by removing the stored row
// first, then searches error texts, trace lines and console output for the card number, the
// holder's name and the claim data.
constexpr int32_t kRegisterPayment = 2, kClaimMemo = 200;
constexpr char16_t kCardNumber[] = u"4929123456781234";
constexpr char16_t kCardName[] = u"SIGRUN CARDHOLDER";
constexpr char16_t kClaimData[] = u"claim 4929123456781234 track";

// Every trace line at every level while it lives.
class TraceCapture : public TraceSink {
 public:
  // The sink is a plain pointer to this object, so the destructor has to clear it before the
  // object is gone. One capture at a time: a second would take over the first's place.
  TraceCapture() { SetTraceSink(this); }
  ~TraceCapture() override { SetTraceSink(nullptr); }
  void Trace(TraceLevel, const String& text) override { lines.push_back(text); }
  // Answers yes so that code which asks before building a trace text builds it, and the text can
  // be searched.
  bool Enabled() const override { return true; }
  std::vector<String> lines;
};

class PaymentAuthorisationTable : public PlannedTablesTest {
 protected:
  PaymentAuthorisationTable()
      : PlannedTablesTest({u"SOPAAUTH", u"GEMEMO", u"SOPHEAD", u"SOHEAD", u"SORUPAY", u"SORUPM",
                           u"GETASKS", u"GECTRLN", u"GECTRLS", u"GEDEFREC", u"CURHEADS",
                           u"USERS", u"ARCUST", u"GESPERSN", u"SOHMISC", u"ARTRANS", u"ARCBAL",
                           u"GEPERIOD", u"ARPTERM", u"ARPMODE", u"ARDLVRER", u"GECURHE"}) {
    // The customer number is stored with leading blanks, and the first case below expects it back
    // with them.
    invoice = AddPlainRow(IDTABLESOPOSTEDHEAD, {{u"InvoiceNumber", Variant::Integer(4711)},
                                                {u"Customer", Variant::Str(u"         100")},
                                                {u"CName", Variant::Str(u"Jón Jónsson")}});
    // The payment made in the second test uses payment type 1, which this row defines.
    AddPlainRow(IDTABLESORUPAYMENTMODE, {{u"PaymentTypeId", Variant::Integer(1)},
                                         {u"PaymentType", Variant::Integer(2)}});
    authorisations = Open<TTableSOPaymentAuthorisations>();
    for (const char16_t* shown :
         {u"InvoiceNumber", u"CustomerNumber", u"CustomerName", u"CardClaimData"}) {
      // The shown fields are switched on before a row is loaded.
      authorisations->vqFieldByName(shown, true)->SetActive(true);
    }
  }

  // A stored authorisation with card data and claim data; the table stays on it.
  int32_t Authorise(int32_t parentType, int32_t head, int32_t payment) {
    authorisations->Insert();
    SOPaymentAuthorisationsObject& row = *authorisations->Obj();
    row.AuthParentType()->SetAsInteger(parentType);
    row.ParentHeadID()->SetAsInteger(head);
    row.ParentRecID()->SetAsInteger(payment);
    row.CardNumber()->SetAsString(kCardNumber);
    row.CardName()->SetAsString(kCardName);
    row.Expire()->SetAsString(u"1228");
    // Puts the card number in a second field, so that hiding it in CardNumber alone would not be
    // enough to pass.
    row.TransactionInfo()->SetAsString(kCardNumber);
    authorisations->Post();
    const int32_t id = authorisations->RecordId()->GetAsInteger();
    // The memo is filed under the table and the record's id, so it can be written only after the
    // Post has given one.
    database->InsertUpdateGeMemo(IDTABLESOPAYMENTAUTHORISATIONS, id, kClaimMemo, 0, kClaimData, 0,
                                 nullptr);
    return id;
  }
  // Removes the row behind the tables' backs, so that their next write finds it gone.
  void RemoveStored(int32_t tableId, int32_t recordId) {
    // A separate table object does the delete, so the table under test still stands on the row and
    // learns of the loss at its next write.
    auto plain = database->Factory(tableId, u"COMPANY");
    plain->SetIndexNumber(0);
    // A failed ASSERT leaves this helper but not the calling test, which would go on with the row
    // still stored.
    ASSERT_TRUE(plain->Findkey({Variant::Integer(recordId)}));
    plain->Delete();
  }
  String Shown(const char16_t* name) {
    return authorisations->vqFieldByName(name, true)->GetAsString();
  }

  int32_t invoice = 0;
  std::unique_ptr<TTableSOPaymentAuthorisations> authorisations;
};

TEST_F(PaymentAuthorisationTable, ARegisterPaymentsAuthorisationShowsItsInvoiceAndClaimData) {
  // The deposit has the same head as the first case and differs in parent type alone, so the type
  // decides whether the invoice is looked up. Without an invoice the number reads 0 and the
  // customer is empty, while the claim data shows in all three cases.
  const struct {
    const char* name;
    int32_t parentType, head;
    const char16_t *invoiceNumber, *customer, *customerName;
  } cases[] = {
      {"register payment of a posted invoice", kRegisterPayment, invoice, u"4711", u"         100",
       u"Jón Jónsson"},
      {"deposit", 3, invoice, u"0", u"", u""},
      {"invoice not posted", kRegisterPayment, 999, u"0", u"", u""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Authorise(c.parentType, c.head, 1);
    // Authorise writes the claim memo after its Post, so the row is read again before the shown
    // fields are compared.
    authorisations->Refresh();
    EXPECT_EQ(Shown(u"InvoiceNumber"), c.invoiceNumber);
    EXPECT_EQ(Shown(u"CustomerNumber"), c.customer);
    EXPECT_EQ(Shown(u"CustomerName"), c.customerName);
    EXPECT_NE(Shown(u"CardClaimData").find(kClaimData), String::npos);
  }
}

TEST_F(PaymentAuthorisationTable, CardDataReachesNoTraceConsoleOrErrorText) {
  // Trace and console are captured before the first Authorise, so the successful inserts and memo
  // writes are searched as well as the failures.
  TraceCapture trace;
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  std::vector<String> errors;

  // The authorisation's own post and delete, each after its row went away.
  const int32_t alone = Authorise(kRegisterPayment, invoice, 1);
  // The edit has to begin while the row is still stored; the failure is meant to come from the
  // Post.
  authorisations->Edit();
  authorisations->Obj()->CardName()->SetAsString(kCardName);
  authorisations->Obj()->TransactionInfo()->SetAsString(kClaimData);
  RemoveStored(IDTABLESOPAYMENTAUTHORISATIONS, alone);
  errors.push_back(RaisedMessage([&] { authorisations->Post(); }));
  // Leaves the failed edit, so that the next Authorise starts its insert from a clean state.
  authorisations->Cancel();
  const int32_t second = Authorise(kRegisterPayment, invoice, 2);
  RemoveStored(IDTABLESOPAYMENTAUTHORISATIONS, second);
  errors.push_back(RaisedMessage([&] { authorisations->Delete(); }));

  // A payment whose delete fails after its authorisation went: both stay.
  auto payments = Open<TTableSORUPayment>();
  payments->LinkToHeadId = invoice;
  payments->Insert();
  payments->Obj()->PaymentTypeId()->SetAsInteger(1);
  payments->Obj()->Amount()->SetAsFloat(10);
  payments->Post();
  const int32_t payment = payments->RecordId()->GetAsInteger();
  // Parent type, head and the payment's own id tie this authorisation to the payment, so that
  // deleting the payment takes it along.
  const int32_t ofPayment = Authorise(kRegisterPayment, invoice, payment);
  RemoveStored(IDTABLESORUPAYMENT, payment);
  errors.push_back(RaisedMessage([&] { payments->Delete(); }));

  // Ends the capture before the expectations, so that their failure texts reach the console and
  // are not searched themselves.
  const String out = FromUtf8(testing::internal::GetCapturedStdout()) +
                     FromUtf8(testing::internal::GetCapturedStderr());
  // Without this a write that wrongly succeeded would pass, since there would be no error text to
  // find a secret in.
  for (const String& error : errors) EXPECT_NE(error, kNothingRaised);
  // The claim data contains the card number, so a claim cut short after "claim 4929123456781234"
  // is still caught by the search for the number.
  for (const char16_t* secret : {kCardNumber, kCardName, kClaimData}) {
    SCOPED_TRACE(ToUtf8(secret));
    for (const String& error : errors) EXPECT_EQ(error.find(secret), String::npos) << ToUtf8(error);
    for (const String& line : trace.lines) EXPECT_EQ(line.find(secret), String::npos) << ToUtf8(line);
    EXPECT_EQ(out.find(secret), String::npos) << ToUtf8(out);
  }
  // The failed payment delete must have put back both the authorisation and its claim memo.
  authorisations->SetIndexNumber(0);
  EXPECT_TRUE(authorisations->Findkey({Variant::Integer(ofPayment)}));
  EXPECT_GT(database->GeMemoCount(IDTABLESOPAYMENTAUTHORISATIONS, ofPayment, kClaimMemo), 0);
}

}  // namespace
}  // namespace brennic::test
