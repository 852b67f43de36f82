// The invoice details a customer entry shows: found from the posted sales invoice of a sales or
// project invoice entry, or from the reference of a ledger entry as the company setting says,
// with the claim number of a posted claim when the invoice itself has none.
#include <gtest/gtest.h>

#include "companydb/generated/ar_tables.h"
#include "companydb/generated/so_tables.h"
#include "companydb/planned_company_fixture.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "support/bare_customer.h"
#include "tables/packed_day.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {
namespace {

using test::Day;
using test::InsertRowInto;

// Stores posted invoices and customer entries, then reads the fields an entry looks up from its
// invoice. Invoice writes a posted head with its memo and first line, Entry writes an entry that
// names an invoice by number or by reference, and DetailsOf moves the shared transaction table to
// that entry and joins the looked-up values into one text. KeptCustomer reads whatever row that
// shared table stands on, so the tests find a probe entry before they call it.
class InvoiceDetails : public test::PlannedCompanyTest {
 protected:
  InvoiceDetails()
      : PlannedCompanyTest({u"ARTRANS", u"ARCBAL", u"ARSETTLE", u"ARCUST", u"GEPERIOD", u"GECTRLS",
                            u"GECTRLN", u"GEMEMO", u"SOPPLANH", u"CURHEADS", u"GECURHE", u"USERS",
                            u"SOPHEAD", u"SOPLINE", u"ARPBSHEA", u"ARPBSLIN", u"GESPERSN",
                            u"SOHMISC", u"GETASKS", u"INCPWH", u"ARITMRCV", u"ARPTERM",
                            u"INITEMS", u"INITMWH"}) {
    // A head is stored only for a known customer.
    for (const char16_t* customer : {u"C1", u"C2"}) test::AddBareCustomer(*database, customer);
  }

  static Variant S(const String& text) { return Variant::Str(text); }
  static Variant I(int32_t value) { return Variant::Integer(value); }

  // Returns the head's record id, which ties the memo and the line to it. The order text is
  // repeated in both, so details mixed from two invoices would show in the result. Order number
  // 88, receiver name and POS number 9001 are the same for each invoice, which lets DetailsOf
  // check them without knowing which one was found.
  int32_t Invoice(int32_t number, const String& customer, const String& reference, uint32_t date,
                  const String& order, const String& claim = u"") {
    const int32_t head = InsertRowInto(tables::SoHeadPostedTable(*database),
                                       {{u"SalesType", I(0)},
                                        {u"InvoiceNumber", I(number)},
                                        {u"Customer", S(customer)},
                                        {u"Reference", S(reference)},
                                        {u"InvoiceDate", Variant::UInt32(date)},
                                        {u"CustomerOrderNo", S(order)},
                                        {u"OrderNumber", S(u"88")},
                                        {u"Goodsmarking", S(u"Merking")},
                                        {u"UserName", S(u"anna")},
                                        {u"ProjectNumber", S(u"P-1")},
                                        {u"ItemReceiver", S(u"R1")},
                                        {u"IRName", S(u"Móttaka")},
                                        {u"IRAddress1", S(u"Gata 1")},
                                        {u"IRZipCode", S(u"101")},
                                        {u"ClaimNumber", S(claim)},
                                        {u"PosInvoiceNumber", S(u"9001")}});
    // The memo is filed under the table id and record id of the head, so the head has to be stored
    // first.
    database->InsertUpdateGeMemo(IDTABLESOPOSTEDHEAD, head, 300, 0, u"Texti " + order,
                                 static_cast<int32_t>(TComboBox_GEMemoAction::_cbGEMemoNone),
                                 database.get());
    // A stored row of the invoice, written past the line class's post.
    InsertRowInto(*database->Factory(IDTABLESOPOSTEDLINE, u"COMPANY"),
                  {{u"HeadId", I(head)}, {u"ItemDescription", S(u"Fyrsta lína " + order)}});
    return head;
  }
  // The customer is fixed at C1 and the date at 10 March, so an invoice of 1 March lies before the
  // entry and one of 20 March after it. The amount plays no part in the expected details.
  int32_t Entry(int32_t origin, const String& invoice, const String& reference, int32_t claimStatus = 0) {
    return InsertRowInto(tables::ARTransTable(*database), {{u"Customer", S(u"C1")},
                                                           {u"Origin", I(origin)},
                                                           {u"JournalDate", Variant::UInt32(Day(2024, 3, 10))},
                                                           {u"InvoiceNumber", S(invoice)},
                                                           {u"Reference", S(reference)},
                                                           {u"ClaimStatus", I(claimStatus)},
                                                           {u"Amount", Variant::Double(100)}});
  }
  // The entry's details as one text: order, claim number, first line and invoice text.
  String DetailsOf(int32_t entry) {
    TvqTable& trans = tables::ARTransTable(*database);
    for (const char16_t* name : {u"OrderNumber", u"ClaimNumber", u"InvoiceFirstItemDesc",
                                 u"InvoiceText1", u"SalesOrder", u"IRName", u"PosInvoiceNumber"}) {
      // The looked-up fields are switched on before Findkey moves to the entry, so they are active
      // when the row is reached.
      trans.vqFieldByName(name, true)->SetActive(true);
    }
    trans.SetIndexNumber(0);
    EXPECT_TRUE(trans.Findkey({I(entry)}));
    const auto text = [&](const char16_t* name) { return trans.vqFieldByName(name, true)->GetAsString(); };
    // An empty order number means that no invoice was found, since each invoice made here has one.
    // The return comes before the fixed values are checked, as those hold only for a found
    // invoice.
    if (text(u"OrderNumber").empty()) return u"-";
    EXPECT_EQ(trans.vqFieldByName(u"SalesOrder", true)->GetAsInteger(), 88);
    EXPECT_EQ(text(u"IRName"), u"Móttaka");
    EXPECT_EQ(trans.vqFieldByName(u"PosInvoiceNumber", true)->GetAsInteger(), 9001);
    // Line breaks at the end of the memo are dropped, so the comparison rests on the words alone.
    String memo = text(u"InvoiceText1");
    while (!memo.empty() && (memo.back() == u'\n' || memo.back() == u'\r')) memo.pop_back();
    return text(u"OrderNumber") + u"|" + text(u"ClaimNumber") + u"|" + text(u"InvoiceFirstItemDesc") +
           u"|" + memo;
  }
  // Gives the number in the form the table keeps, which can differ from the "C1" that was passed
  // in. The invoices are stored with this form so that their customer equals the entry's. The
  // table must already stand on an entry; which one makes no difference, as Entry gives them all
  // the same customer.
  String KeptCustomer() { return tables::ARTransTable(*database).vqFieldByName(u"Customer")->GetAsString(); }
};

TEST_F(InvoiceDetails, AnEntryShowsTheInvoiceItsOriginOrReferenceNames) {
  // This entry serves only to read back the kept customer number; its origin 5 shows no invoice.
  const int32_t probe = Entry(5, u"", u"");
  TvqTable& trans = tables::ARTransTable(*database);
  trans.SetIndexNumber(0);
  ASSERT_TRUE(trans.Findkey({I(probe)}));
  const String customer = KeptCustomer();
  // Three invoices share reference 555, and only this one may be found by it. The one of C2 is
  // dated 5 March and would be the later match if the customer were not compared; the one of 20
  // March would be if the entry's date, 10 March, were not the limit.
  Invoice(4711, customer, u"555", Day(2024, 3, 1), u"PA");
  Invoice(4712, u"C2", u"555", Day(2024, 3, 5), u"PB");           // another customer's, later
  Invoice(4713, customer, u"555", Day(2024, 3, 20), u"PC");       // after the entry's date
  Invoice(4714, customer, u"", Day(2024, 3, 1), u"PD", u"321");  // with its own claim number
  struct Case {
    const char* what;
    int32_t referenceType, origin;
    String invoice, reference;
    String details;
  };
  // Origins 3 and 11 go by the entry's invoice number. Origin 0 goes by the reference, and the
  // setting decides how: 0 shows nothing, 1 reads "4711" as an invoice number, 2 looks for "555"
  // among the invoices' own references. Origin 5 shows nothing even with 4711 in both fields.
  // Texts such as "47x" and "A55" have to end in no details and not in an error. An invoice stored
  // without a claim number shows 0 in that place.
  const Case cases[] = {
      {"a sales invoice entry", 0, 3, u"4711", u"", u"PA|0|Fyrsta lína PA|Texti PA"},
      {"a project invoice entry with the invoice's claim", 0, 11, u"4714", u"",
       u"PD|321|Fyrsta lína PD|Texti PD"},
      {"an invoice of another customer", 0, 3, u"4712", u"", u"-"},
      {"an invoice number that is no number", 0, 3, u"47x", u"", u"-"},
      {"a ledger entry without the setting", 0, 0, u"", u"4711", u"-"},
      {"a ledger entry whose reference is the invoice number", 1, 0, u"", u"4711",
       u"PA|0|Fyrsta lína PA|Texti PA"},
      {"a ledger entry whose reference is the invoice's, up to its date and of its customer", 2, 0,
       u"", u"555", u"PA|0|Fyrsta lína PA|Texti PA"},
      {"a reference that is no number", 1, 0, u"", u"A55", u"-"},
      {"another origin", 1, 5, u"4711", u"4711", u"-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The setting is written before the entry is made and read, because the look-up depends on it.
    database->SetGeCtrlNumber(20596, c.referenceType);  // "AR-BSSREFERENCETYPEUSEDINCLAIM"
    // Each case gets an entry of its own, while the four invoices stay the same throughout.
    EXPECT_EQ(DetailsOf(Entry(c.origin, c.invoice, c.reference)), c.details);
  }
}

TEST_F(InvoiceDetails, AClaimedEntryOfAnInvoiceWithoutClaimShowsThePostedClaimsNumber) {
  const int32_t probe = Entry(5, u"", u"");
  TvqTable& trans = tables::ARTransTable(*database);
  trans.SetIndexNumber(0);
  ASSERT_TRUE(trans.Findkey({I(probe)}));
  // No claim number is passed, so whatever number is shown must come from somewhere other than the
  // invoice.
  Invoice(4711, KeptCustomer(), u"", Day(2024, 3, 1), u"PA");
  const int32_t claim = InsertRowInto(tables::ARPostedBankServiceHeadTable(*database),
                                      {{u"ClaimNumber", I(77)}});
  // The two entries differ only in their claim status. Both name invoice 4711 and both get a
  // posted claim line, so the change from 77 to 0 is due to the status alone.
  for (const int32_t claimStatus : {2, 0}) {
    SCOPED_TRACE(claimStatus);
    const int32_t entry = Entry(3, u"4711", u"", claimStatus);
    // The line points to the entry by record id and to claim 77 through its head, and that is the
    // path by which the number reaches the entry. It can be stored only once the entry has its id.
    InsertRowInto(tables::ARPostedBankServiceLineTable(*database),
                  {{u"HeadId", I(claim)}, {u"Customer", S(KeptCustomer())},
                   {u"ARTransactionRecordId", I(entry)}});
    EXPECT_EQ(DetailsOf(entry), claimStatus == 2 ? u"PA|77|Fyrsta lína PA|Texti PA"
                                                 : u"PA|0|Fyrsta lína PA|Texti PA");
  }
}

}  // namespace
}  // namespace brennic
