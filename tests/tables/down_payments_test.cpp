// Customers' down payments: who and what they must name, the receipt and payment texts kept as
// two memo pages each, a text too long for them refused, and a delete that detaches the payment
// authorisations, takes the down payment's own memos and leaves the payment's.
#include <gtest/gtest.h>

#include <memory>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "platform/variant.h"
#include "support/raised_message.h"
#include "tables/ar/down_payment_table.h"
#include "tables/planned_tables_fixture.h"
#include "tables/validation_refusal.h"

namespace brennic::test {
namespace {

// Third argument of GetGeMemo. The receipt is kept under the down payment's own table and
// RecordId, the payment text under the payment authorisations table and the id in
// PaymentsClaimsRecordId, so the two texts have different owners.
constexpr int32_t kReceiptMemo = 101;
constexpr int32_t kPaymentMemo = 100;

class DownPayments : public PlannedTablesTest {
 protected:
  DownPayments()
      : PlannedTablesTest({u"ARDPAYM", u"ARCUST", u"ARLCODES", u"SORUPM", u"SOPAAUTH", u"GEMEMO",
                           u"GEDEFREC", u"GECTRLN", u"GECTRLS"}) {
    AddClassRow(IDTABLEARCUSTOMERS,
                {{u"Number", Variant::Str(u"100")}, {u"LedgerCode", Variant::Str(u"L1")}});
    // L9 gets no row in the ledger-code table, so customer 200 exists but fails the ledger-code
    // check.
    AddClassRow(IDTABLEARCUSTOMERS,
                {{u"Number", Variant::Str(u"200")}, {u"LedgerCode", Variant::Str(u"L9")}});
    AddClassRow(IDTABLEARLEDGERCODES, {{u"CustLedgerCode", Variant::Str(u"L1")}});
    AddClassRow(IDTABLESORUPAYMENTMODE, {{u"PaymentTypeId", Variant::Integer(3)}});
  }
  String Memo(int32_t tableId, int32_t recordId, int32_t miscId, int32_t page) {
    return database->GetGeMemo(tableId, recordId, miscId, page);
  }
  std::unique_ptr<TTableArDownPayments> payments = Open<TTableArDownPayments>();
};

TEST_F(DownPayments, ACustomerWithALedgerCodeAKnownPaymentTypeAndAnAmount) {
  // Each row holds a name, the fields to fill and a piece of the expected refusal; the empty text
  // is for input that is accepted. Customer 200 exists, so its refusal can only come from the
  // ledger code.
  ExpectRefusals(*payments, {
      {"no customer", {{u"Amount", u"10"}}, u"Reiturinn Skuldunautur má ekki vera tómur"},
      {"an unknown customer", {{u"CustomerNumber", u"999"}, {u"Amount", u"10"}}, u"Skuldunauturinn"},
      {"a customer without a ledger-code row", {{u"CustomerNumber", u"200"}, {u"Amount", u"10"}},
       u"Enginn bókunarflokkur á þessu skuldunaut"},
      {"an unknown payment type; the amount is not checked",
       {{u"CustomerNumber", u"100"}, {u"PaymentTypeid", u"7"}, {u"Amount", u"0"}}, u"er ekki til."},
      {"no amount", {{u"CustomerNumber", u"100"}, {u"PaymentTypeid", u"3"}, {u"Amount", u"0"}},
       u"Upphæð verður að vera hærri en 0"},
      {"all given", {{u"CustomerNumber", u"100"}, {u"PaymentTypeid", u"3"}, {u"Amount", u"10"}}, u""},
  });
  // Payment type 7 and amount 0 are both wrong here. The row above looks for the payment-type
  // text; this looks for the amount text and must not find it, which shows that checking stops at
  // the payment type.
  payments->Insert();
  Fill(*payments, {{u"CustomerNumber", u"100"}, {u"PaymentTypeid", u"7"}, {u"Amount", u"0"}});
  EXPECT_EQ(Refusal(*payments).find(u"Upphæð"), String::npos);
  payments->Cancel();
}

TEST_F(DownPayments, TheTextsAreTwoPagesAndATooLongTextIsRefusedWithNothingStored) {
  // The letter changes exactly at the page boundary: 3500 characters give 2000 of a on page 0 and
  // 1500 of b on page 1, so a split at another offset would show.
  const String receipt = String(2000, u'a') + String(1500, u'b');
  payments->Insert();
  payments->Obj()->CustomerNumber()->SetAsString(u"100");
  // The payment text is looked up below under record 55 of the authorisations table, not under the
  // new row's id.
  payments->Obj()->PaymentsClaimsRecordId()->SetAsInteger(55);
  payments->ReceiptXML()->SetAsString(receipt);
  payments->PaymentXML()->SetAsString(u"<payment/>");
  payments->Post();
  const int32_t id = payments->RecordId()->GetAsInteger();
  EXPECT_EQ(Memo(IDTABLEARDOWNPAYMENTS, id, kReceiptMemo, 0).substr(0, 2000), String(2000, u'a'));
  EXPECT_EQ(Memo(IDTABLEARDOWNPAYMENTS, id, kReceiptMemo, 1).substr(0, 1500), String(1500, u'b'));
  EXPECT_NE(Memo(IDTABLESOPAYMENTAUTHORISATIONS, 55, kPaymentMemo, 0).find(u"<payment/>"),
            String::npos);

  // A second table object has to read the text from the stored memos, not from fields that
  // payments still holds. The field is made active before First so that it is filled when the row
  // is read.
  std::unique_ptr<TTableArDownPayments> fresh = Open<TTableArDownPayments>();
  fresh->ReceiptXML()->SetActive(true);  // read only while a caller needs it
  fresh->First();
  EXPECT_EQ(fresh->ReceiptXML()->GetAsString().substr(0, 2000), String(2000, u'a'));

  payments->Edit();
  // Two pages of 2000 characters hold 4000, so 4500 is refused, and the message must name both the
  // field and the limit. After Cancel page 0 still begins with a, so no part of the new text was
  // written.
  payments->ReceiptXML()->SetAsString(String(4500, u'c'));
  const String refusal = RaisedMessage([&] { payments->Post(); });
  EXPECT_NE(refusal.find(u"ReceiptXML"), String::npos) << ToUtf8(refusal);
  EXPECT_NE(refusal.find(u"4000"), String::npos) << ToUtf8(refusal);
  payments->Cancel();
  EXPECT_EQ(Memo(IDTABLEARDOWNPAYMENTS, id, kReceiptMemo, 0).substr(0, 2000), String(2000, u'a'));

  std::unique_ptr<TvqTable> authorisations =
      database->Factory(IDTABLESOPAYMENTAUTHORISATIONS, u"COMPANY");
  authorisations->Open();
  authorisations->Insert();
  // Type 1 with the down payment's id ties the authorisation to it. Detaching changes the pair
  // from 1/id to 5/0 and leaves the row in place.
  authorisations->vqFieldByName(u"AuthParentType")->SetAsInteger(1);
  authorisations->vqFieldByName(u"ParentHeadID")->SetAsInteger(id);
  authorisations->Post();
  // The delete changes the authorisation through another table object, so the row is refreshed
  // before it is read.
  auto parent = [&] {
    authorisations->Refresh();
    authorisations->First();
    return authorisations->vqFieldByName(u"AuthParentType")->GetAsString() + u"/" +
           authorisations->vqFieldByName(u"ParentHeadID")->GetAsString();
  };

  // A failure inside the delete, after the row is gone: all of it comes back.
  payments->First();
  payments->AfterPostDelete = [](TvqTable&) { throw Exception(u"refused"); };
  EXPECT_THROW(payments->Delete(), Exception);
  // Without this reset the second Delete would throw as well.
  payments->AfterPostDelete = nullptr;
  EXPECT_EQ(parent(), u"1/" + IntToStr(id));
  EXPECT_NE(Memo(IDTABLEARDOWNPAYMENTS, id, kReceiptMemo, 0), u"");

  // The failed delete was undone in the file, so the table is read again and placed on the row
  // before the next try.
  payments->Refresh();
  payments->First();
  payments->Delete();
  EXPECT_EQ(parent(), u"5/0");
  EXPECT_EQ(Memo(IDTABLEARDOWNPAYMENTS, id, kReceiptMemo, 0), u"");
  EXPECT_NE(Memo(IDTABLESOPAYMENTAUTHORISATIONS, 55, kPaymentMemo, 0).find(u"<payment/>"),
            String::npos);
}

}  // namespace
}  // namespace brennic::test
