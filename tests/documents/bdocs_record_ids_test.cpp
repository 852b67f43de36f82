// The record ids of the heads a received invoice became, open or posted, by vendor and invoice
// number; 0 when none.
#include <gtest/gtest.h>

#include "documents/edoc/bdocs_data_service.h"
#include "notify_fixture.h"

namespace brennic::test {
namespace {

// Stores one invoice head in each of four tables, open and posted for both payables and the
// purchase order journal, and runs each lookup of the service against them through a table of
// member function pointers. The journal lookup falls back to the posted heads, while the payables
// lookup for open invoices does not.
class BDocRecordIds : public NotifyTest {
 protected:
  // Gives back the new row's record id, which the cases use as the expected value. The vendor is
  // fixed to V1.
  int32_t Head(int32_t tableId, const String& invoice) {
    return AddClassRow(
        tableId, {{u"Vendor", Variant::Str(u"V1")}, {u"InvoiceNumber", Variant::Str(invoice)}});
  }
  TBDOCvqDataService service;
};

TEST_F(BDocRecordIds, EachLookUpReadsItsOwnHeads) {
  const int32_t open = Head(IDTABLEAPINVOICEHEAD, u"A-1");
  const int32_t posted = Head(IDTABLEAPPOSTEDINVOICEHEAD, u"A-2");
  const int32_t journal = Head(IDTABLEPOJHEAD, u"J-1");
  const int32_t postedJournal = Head(IDTABLEPOPOSTEDJHEAD, u"J-2");
  using Lookup = int32_t (TBDOCvqDataService::*)(const String&, const String&);
  const struct {
    const char* name;
    Lookup lookup;
    const char16_t* invoice;
    int32_t expected;
  } cases[] = {
      {"open invoice", &TBDOCvqDataService::GetInvoiceRecId, u"A-1", open},
      {"open invoice, only posted", &TBDOCvqDataService::GetInvoiceRecId, u"A-2", 0},
      {"posted invoice", &TBDOCvqDataService::GetPostedInvoiceRecId, u"A-2", posted},
      {"posted invoice, only open", &TBDOCvqDataService::GetPostedInvoiceRecId, u"A-1", 0},
      {"journal invoice", &TBDOCvqDataService::GetPOJournalInvoiceRecId, u"J-1", journal},
      {"journal invoice, else posted", &TBDOCvqDataService::GetPOJournalInvoiceRecId, u"J-2",
       postedJournal},
      {"posted journal invoice", &TBDOCvqDataService::GetPOJournalPostedInvoiceRecId, u"J-2",
       postedJournal},
      {"posted journal invoice, only open", &TBDOCvqDataService::GetPOJournalPostedInvoiceRecId,
       u"J-1", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ((service.*c.lookup)(u"V1", c.invoice), c.expected);
    // No head belongs to V2, so a lookup that matched on the invoice number alone would find a row
    // here and fail.
    EXPECT_EQ((service.*c.lookup)(u"V2", c.invoice), 0);
  }
}

}  // namespace
}  // namespace brennic::test
