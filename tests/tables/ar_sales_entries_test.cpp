// The customer entries of a sales invoice: texts, signs, kinds and origins by the kind of sale,
// the payer's share split between customer and payer, the in-house counter entry, the voucher of
// online posting, and what is refused without storing anything.
#include <gtest/gtest.h>

#include <memory>

#include "companydb/generated/ar_tables.h"
#include "companydb/planned_company_fixture.h"
#include "db/field/field.h"
#include "foundation/packed_dates.h"
#include "foundation/receivables_settings.h"
#include "platform/string_functions.h"
#include "records/definitions/generated/so_records.h"
#include "support/raised_message.h"
#include "tables/ar/ar_trans_table.h"
#include "tables/so/so_head_tables.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {
namespace {

using test::InsertRowInto;
using enum ptStatus;

// Feeds one unposted sales head to AddSoHeadTransaction and compares the customer entry it stores
// with a single text. The constructor sets up the ledger code and the customers and leaves the
// head in insert state, and Head then rewrites that same row for each call, so a field it does not
// set keeps its last value. Stored finds the entry by record id and moves the cursor of trans, the
// same table object that adds the entries. The last test turns this round and checks that a
// refused entry leaves no row behind.
class SalesEntries : public test::PlannedCompanyTest {
 protected:
  SalesEntries()
      : PlannedCompanyTest({u"ARTRANS", u"ARCBAL", u"ARSETTLE", u"ARCUST", u"ARLCODES", u"GEPERIOD",
                            u"GECTRLS", u"GECTRLN", u"GEMEMO", u"SOPPLANH", u"CURHEADS", u"SOHEAD",
                            u"SOLINE", u"USERS", u"GESPERSN", u"SOHMISC", u"GETASKS", u"INCPWH"}) {
    // D9 on ledger code L1 is where the last part of each expected text comes from, as the
    // customers below all use L1.
    InsertRowInto(tables::ARLedgerCodesTable(*database),
                  {{u"CustLedgerCode", Variant::Str(u"L1")}, {u"LedgerDim1", Variant::Str(u"D9")}});
    // C1 is paid for by P1, P1 has no payer of its own, and R1 belongs to a group. C9 of the
    // refusal test is left out here, so no ledger code can be found for it.
    for (const auto& [number, payer, group] :
         {std::tuple{u"C1", u"P1", u""}, std::tuple{u"P1", u"", u""},
          std::tuple{u"R1", u"", u"TRYGG"}}) {
      InsertRowInto(tables::ARCustomerTable(*database), {{u"Number", Variant::Str(number)},
                                                         {u"LedgerCode", Variant::Str(u"L1")},
                                                         {u"PayerNumber", Variant::Str(payer)},
                                                         {u"Group", Variant::Str(group)}});
    }
    trans = database->Factory<TTableARTrans>();
    if (!trans->Active()) trans->Open();
    heads = database->Factory<TTableSoHead>();
    if (!heads->Active()) heads->Open();
    // Opens the row that Head fills. It is not posted, so the entries are built from field values
    // in memory.
    heads->Insert();
  }
  ~SalesEntries() override {
    // The head is still in insert state and is dropped here. The group is set through a free
    // function and not on the database, so it is emptied to keep one test's value from reaching
    // the next.
    heads->Cancel();
    SetInsurerCustomerGroup(String());
  }
  // Returns the live row itself, not a copy, so a second call changes what an earlier reference
  // shows. Both totals get the same amount because the rate is 1. SalesType is not among the
  // fields set here, so a test that varies it has to assign it after each call.
  SOHeadObject& Head(int32_t typeOfSalesOrder, double amount, double payerShare = 0,
                     const char16_t* customer = u"C1") {
    SOHeadObject& head = *heads->Obj();
    // Assigning without the change event keeps the head's own field rules from altering the values
    // a case asks for.
    heads->AssignValueNoChangeEvent(head.InvoiceNumber(), Variant::Integer(42));
    heads->AssignValueNoChangeEvent(head.Customer(), Variant::Str(customer));
    heads->AssignValueNoChangeEvent(head.ItemReceiver(), Variant::Str(u"R1"));
    heads->AssignValueNoChangeEvent(head.InvoiceDate(), Variant::UInt32(PackDateRec(2024, 3, 5)));
    heads->AssignValueNoChangeEvent(head.TypeOfSalesOrder(), Variant::Integer(typeOfSalesOrder));
    heads->AssignValueNoChangeEvent(head.TotalAmount(), Variant::Double(amount));
    heads->AssignValueNoChangeEvent(head.TotalCurAmount(), Variant::Double(amount));
    heads->AssignValueNoChangeEvent(head.TotalPayerShare(), Variant::Double(payerShare));
    heads->AssignValueNoChangeEvent(head.Exchange(), Variant::Double(1));
    return head;
  }
  // The stored entry as "Customer|Text|DebCred|Amount|CurAmount|ABSAmount|ARRecordType|Origin|
  // SequenceNumber|JournalType|Dim1".
  String Stored(int32_t recordId) {
    // Index 0 is searched by record id. A missing entry gives "(none)", so it can be compared like
    // any other result.
    trans->SetIndexNumber(0);
    if (!trans->Findkey({Variant::Integer(recordId)})) return u"(none)";
    String text;
    for (const char16_t* f :
         {u"Customer", u"Text", u"DebCred", u"Amount", u"CurAmount", u"ABSAmount", u"ARRecordType",
          u"Origin", u"SequenceNumber", u"JournalType", u"Dim1"}) {
      // Customer numbers are kept padded on the left, so each value is trimmed before it is
      // joined.
      text += (text.empty() ? u"" : u"|") + Trim(trans->vqFieldByName(f)->GetAsString());
    }
    return text;
  }

  std::unique_ptr<TTableARTrans> trans;
  std::unique_ptr<TTableSoHead> heads;
};

TEST_F(SalesEntries, EachKindOfSaleAndEachStatusGivesItsEntry) {
  // The case differs from the stored group TRYGG on purpose: R1 gets the payer's entry only if the
  // group is compared without regard to case.
  SetInsurerCustomerGroup(u"tRYGG");
  struct Case {
    const char* what;
    int32_t type;
    double amount, payerShare;
    ptStatus status;
    int32_t salesType;
    const char16_t* expected;
  };
  // A share of 3000 in 10000 leaves the customer 7000 under sequence 2 and gives the payer 3000
  // under sequence 3, while a share of 12000 is held to the 10000 of the invoice. Credit invoices
  // and returns keep flag 0 with their negative amount; the settlement invoice turns 800 into -800
  // with flag 1. Sales type 4 changes only the origin, from 3 to 11.
  const Case cases[] = {
      {"invoice", 0, 10000, 0, _ptsMainTransaction, 0,
       u"C1|Reikningur: 42|0|10000|10000|10000|2|3|0|-1|D9"},
      {"project invoice", 0, 10000, 0, _ptsMainTransaction, 4,
       u"C1|Reikningur: 42|0|10000|10000|10000|2|11|0|-1|D9"},
      {"credit invoice", 1, -500, 0, _ptsMainTransaction, 0,
       u"C1|Kreditreikningur: 42|0|-500|-500|500|3|3|0|-1|D9"},
      {"return", 2, -500, 0, _ptsMainTransaction, 0,
       u"C1|Skilað skv. reikningi: 42|0|-500|-500|500|4|3|0|-1|D9"},
      {"settlement invoice", 3, 800, 0, _ptsMainTransaction, 0,
       u"C1|Afreikningur: 42|1|-800|-800|800|3|3|0|-1|D9"},
      {"customer's part", 0, 10000, 3000, _ptsMainTransaction, 0,
       u"C1|Reikningur: 42|0|7000|7000|7000|2|3|2|-1|D9"},
      {"payer's entry to the insurer receiver", 0, 10000, 3000, _ptsPayerTransAction, 0,
       u"R1|Reikningur: 42|0|3000|3000|3000|2|3|3|-1|D9"},
      {"a share above the invoice is cut", 0, 10000, 12000, _ptsPayerTransAction, 0,
       u"R1|Reikningur: 42|0|10000|10000|10000|2|3|3|-1|D9"},
      {"in-house counter entry", 0, 10000, 0, _ptsIndoorsBusiness, 0,
       u"C1|Innanhússviðskipti \"42\".|0|-10000|-10000|10000|2|3|4|-1|D9"},
  };
  int32_t recordId = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SOHeadObject& head = Head(c.type, c.amount, c.payerShare);
    heads->AssignValueNoChangeEvent(head.SalesType(), Variant::Integer(c.salesType));
    // Each case stores under a new id, from 101 on, so Stored cannot pick up the entry of an
    // earlier case.
    trans->AddSoHeadTransaction(head, c.status, u"", ++recordId);
    EXPECT_EQ(Stored(recordId), c.expected);
  }
  // Without the insurers' group the payer of the head's customer gets the payer's entry.
  SetInsurerCustomerGroup(String());
  // The receiver is still R1, but with no group set it no longer counts as an insurer, and the
  // entry goes to P1, the payer named on C1.
  trans->AddSoHeadTransaction(Head(0, 10000, 3000), _ptsPayerTransAction, u"", ++recordId);
  EXPECT_EQ(Stored(recordId), u"P1|Reikningur: 42|0|3000|3000|3000|2|3|3|-1|D9");
}

TEST_F(SalesEntries, OnlinePostingMakesTheVoucherFromThePrefixAndTheInvoiceNumber) {
  database->SetGeCtrlNumberEx(u"SO-SALESORDERSPOSTING", 2);
  database->SetGeCtrlNumberEx(u"SO-ONLINEPOSTINGVOUCHERTYPE", 0);
  database->SetGeCtrlStringEx(u"SO-POSTINGPREVOUCHERNUMBER", u"SR ");
  // An empty voucher argument asks for a made-up one: prefix "SR " and invoice 42 give "SR000042",
  // without the prefix's blank and with the number filled to six digits. The entry is still the
  // current row after the call, so it is read straight from Obj.
  trans->AddSoHeadTransaction(Head(0, 100), _ptsMainTransaction, u"", 7);
  // The voucher field keeps its own right justification.
  EXPECT_EQ(Trim(trans->Obj()->Voucher()->GetAsString()), u"SR000042");
  // A voucher handed in by the caller wins over the prefix and the invoice number.
  trans->AddSoHeadTransaction(Head(0, 100), _ptsMainTransaction, u"B-17", 8);
  EXPECT_EQ(Trim(trans->Obj()->Voucher()->GetAsString()), u"B-17");
}

TEST_F(SalesEntries, ARefusedEntryStoresNothing) {
  struct Case {
    const char* what;
    const char16_t* customer;
    ptStatus status;
    const char16_t* message;
  };
  // P1 fails as a customer with a payer's entry because its own payer number is empty. The quoted
  // numbers are padded to twelve characters, the form in which they are kept.
  const Case cases[] = {
      {"the payer-share status", u"C1", _ptsPayerShare, u"Hætt að nota _ptsPayerShare"},
      {"no ledger code", u"C9", _ptsMainTransaction,
       u"Mistókst að sækja bókunarflokk skuldunautar \"          C9\""},
      {"no payer's ledger code", u"P1", _ptsPayerTransAction,
       u"Mistókst að sækja bókunarflokk greiðanda skuldunautar \"          P1\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SOHeadObject& head = Head(0, 100, 30, c.customer);
    // The text is searched for within the message, so anything around it does not matter.
    EXPECT_NE(test::RaisedMessage([&] {
                trans->AddSoHeadTransaction(head, c.status, u"", 9);
              }).find(c.message),
              String::npos);
    // The table must be back in browse state as well, or the next case would start on a
    // half-filled row. Id 9 can serve every case because none of them stores it.
    EXPECT_EQ(trans->State(), dsBrowse);
    EXPECT_EQ(Stored(9), u"(none)");
  }
}

}  // namespace
}  // namespace brennic
