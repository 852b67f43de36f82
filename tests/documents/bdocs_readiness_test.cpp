// Whether a received document can be booked to payables or on purchase orders, and where it goes;
// and whether every line of a received order names an item.
#include <gtest/gtest.h>

#include "companydb/default_database.h"
#include "edoc_destinations.h"
#include "edoc_lookup_fixture.h"

namespace brennic::test {
namespace {

// Asks the e-document data service two things about documents built in the tests: whether the
// lines can be booked to a given destination, and which destination the document as a whole gets.
// SetUp stores one vendor with its items, bar code, mappings and open order, and the tests vary
// the document, the ledger row and two company settings against those rows. Where the ledger row
// is passed as -1, the answer comes from the vendor, the lines and the order reference. The last
// test checks the same for a received order, which needs only known items.
constexpr auto kOrders = Destination::_cbUBLDePOPurchaseOrders;

class BDocReadiness : public EDocLookupTest {
 protected:
  // The supplier's vendor; items it sells under its own codes, by bar code, and mapped to
  // payables or to goods receipts; one open purchase order.
  void SetUp() override {
    Vendor(kSupplierId, kSupplierId, u"ISK");
    Item(u"I1");
    Item(u"I3");
    VendorItem(kSupplierId, u"VI-1", u"I1");
    // BOTH is a vendor's item here and is mapped to payables below, so a line with it can be
    // booked either way.
    VendorItem(kSupplierId, u"BOTH", u"I1");
    VendorItem(kSupplierId, u"I3", u"I3");
    // NO-ITEM is never added as an item, so this vendor's code leads to an item that does not
    // exist.
    VendorItem(kSupplierId, u"GONE", u"NO-ITEM");
    BarCode(u"I3", u"5690000000013");
    Map(kPayables, u"MAPPED", u"");
    Map(kPayables, u"BOTH", u"");
    Map(kOrders, u"POJ", u"7");
    Map(kOrders, u"PO-MAP", u"");
    PurchaseOrder(kSupplierId, 77);
  }
  void Map(Destination to, const String& item, const String& poJType) {
    // A failed ASSERT leaves only this helper. Called from SetUp it still keeps the test body from
    // running, but called from a test body the test goes on with the failure recorded.
    ASSERT_TRUE(service.InsertInvoiceLineMapping(to, kSupplierId, item, u"Vara", u"", u"4010",
                                                 u"Vörur", u"", u"", u"", u"", poJType));
  }
};

TEST_F(BDocReadiness, EachCountedLineMustBeBookableWhereTheDocumentGoes) {
  const struct {
    const char* name;
    std::vector<String> items;
    const char16_t* orderReference;
    // The expected answers for the two destinations, asked separately. They do not settle the
    // destination alone: with open order 77 a MAPPED line is bookable only to payables, yet the
    // document goes to orders.
    bool payables, orders;
    Destination destination;
  } cases[] = {
      {"no lines", {}, u"", false, false, kUnknown},
      {"mapped to payables", {u"MAPPED"}, u"", true, false, kPayables},
      {"the vendor's items", {u"VI-1", u"I3"}, u"", false, true, kOrders},
      {"a line of each", {u"MAPPED", u"VI-1"}, u"", false, false, kUnknown},
      {"both ways: the user decides", {u"BOTH"}, u"", true, true, kUnknown},
      {"a bar code of the vendor's item", {u"5690000000013"}, u"", false, true, kOrders},
      {"a vendor's code of a removed item", {u"GONE"}, u"", false, false, kUnknown},
      {"a goods-receipt type of a mapping", {u"POJ"}, u"", false, true, kOrders},
      // The stored type is a number: a mapping without one gives "0", which counts.
      {"a mapping to orders without a type", {u"PO-MAP"}, u"", false, true, kOrders},
      {"an open order: the lines' items", {u"VI-1"}, u"77", false, true, kOrders},
      {"an open order: an unknown item", {u"MAPPED"}, u"77", true, false, kOrders},
      {"an open order and no lines", {}, u"77", false, true, kOrders},
      {"no such order", {u"VI-1"}, u"78", false, true, kOrders},
      {"an order number too long", {u"MAPPED"}, u"99999999999", true, false, kPayables},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto invoice = Invoice(c.items, c.orderReference);
    // The same invoice is asked about three times, so the answers also have to hold when nothing
    // is stored between the calls.
    EXPECT_EQ(service.BDocInvoiceReadyForInsert(invoice, kPayables, -1), c.payables);
    EXPECT_EQ(service.BDocInvoiceReadyForInsert(invoice, kOrders, -1), c.orders);
    EXPECT_EQ(service.GetInvoiceDestination(invoice, -1), c.destination);
  }
}

TEST_F(BDocReadiness, ACreditNoteIsCheckedAsAnInvoice) {
  EXPECT_EQ(service.GetInvoiceDestination(CreditNote({u"MAPPED"}), -1), kPayables);
  EXPECT_EQ(service.GetInvoiceDestination(CreditNote({u"VI-1"}), -1), kOrders);
  EXPECT_FALSE(service.BDocInvoiceReadyForInsert(CreditNote({}), kPayables, -1));
}

TEST_F(BDocReadiness, AnUnknownVendorGoesNowhereAndTheLedgerDecidesWithoutChecks) {
  const auto stranger = ReadUblInvoice(Document(u"Invoice", u"R-9", {u"MAPPED"}, u"", u"X-1"));
  EXPECT_FALSE(service.BDocInvoiceReadyForInsert(stranger, kPayables, -1));
  EXPECT_EQ(service.GetInvoiceDestination(stranger, -1), kUnknown);
  // A default-constructed invoice is answered with kUnknown as well, without raising.
  EXPECT_EQ(service.GetInvoiceDestination(IBDOCDataService::Invoice(), -1), kUnknown);

  TUBLMessageLedgerModel message;
  message.MessageId = u"M-1";
  const int32_t ledgerRow = service.AddToMessageLedger(message);
  // The ledger row has no destination set yet, so the lines still decide and MAPPED gives
  // payables.
  EXPECT_EQ(service.GetInvoiceDestination(Invoice({u"MAPPED"}), ledgerRow), kPayables);
  service.SetMessageDestination(ledgerRow, Destination::_cbUBLDeSOSalesOrders);
  // An invoice without lines would give kUnknown by the checks, so this answer can only come from
  // the ledger row.
  EXPECT_EQ(service.GetInvoiceDestination(Invoice({}), ledgerRow),
            Destination::_cbUBLDeSOSalesOrders);
}

TEST_F(BDocReadiness, TheCompanyCanHaveAnUnknownSupplierMadeAVendor) {
  const String newcomer = u"4101692829";
  const auto invoice = ReadUblInvoice(Document(u"Invoice", u"R-9", {u"A"}, u"", newcomer));
  // With the setting untouched, asking for the destination must not create the vendor as a side
  // effect.
  EXPECT_EQ(service.GetInvoiceDestination(invoice, -1), kUnknown);
  EXPECT_FALSE(service.VendorExists(newcomer, u"ISK"));
  database->SetGeCtrlNumber(25909, 1);
  // Called for its side effect alone: the lookup now makes the vendor, under the supplier's own id
  // as vendor number.
  service.GetInvoiceDestination(invoice, -1);
  String vendor;
  EXPECT_TRUE(service.VendorExists(newcomer, u"ISK", vendor));
  EXPECT_EQ(vendor, newcomer);
  // An Icelandic supplier without a valid id is not made; the failure is logged, not raised.
  const auto invalid = ReadUblInvoice(Document(u"Invoice", u"R-8", {u"A"}, u"", u"12345"));
  EXPECT_FALSE(service.BDocInvoiceReadyForInsert(invalid, kPayables, -1));
  EXPECT_FALSE(service.VendorExists(u"12345", u""));
}

TEST_F(BDocReadiness, TheCompanyCanLetAMappingAloneMakeAnOrderLineBookable) {
  // The vendor's code of a removed item, mapped to orders.
  Map(kOrders, u"GONE", u"");
  const auto invoice = Invoice({u"GONE"});
  // Unlike PO-MAP, which has no vendor's item, GONE has one that names a missing item, and that
  // outweighs the mapping until the setting is on.
  EXPECT_FALSE(service.BDocInvoiceReadyForInsert(invoice, kOrders, -1));
  database->SetGeCtrlNumber(25047, 1);
  EXPECT_TRUE(service.BDocInvoiceReadyForInsert(invoice, kOrders, -1));
}

TEST_F(BDocReadiness, AnOrderIsReadyWhenEveryLineNamesAnItem) {
  const auto order = [](const std::vector<String>& items) {
    String lines;
    for (const String& item : items) {
      // Each line carries the same line id 1, as only the item id matters here. The item text goes
      // into the XML unescaped, so it must hold no markup characters.
      lines += u"<cac:OrderLine><cac:LineItem><cbc:ID>1</cbc:ID><cac:Item>"
               u"<cac:SellersItemIdentification><cbc:ID>" +
               item + u"</cbc:ID></cac:SellersItemIdentification></cac:Item></cac:LineItem>"
                      u"</cac:OrderLine>";
    }
    return ReadUblOrder(UblDocument(u"Order", u"<cbc:ID>P-1</cbc:ID>" + lines));
  };
  const struct {
    const char* name;
    std::vector<String> items;
    bool ready;
    const char16_t* missing;
  } cases[] = {
      {"no lines", {}, false, u""},
      {"known items", {u"I1", u"I3"}, true, u""},
      {"an unknown item", {u"I1", u"NOPE", u"ALSO-NOPE"}, false, u"NOPE"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts with a leftover value to show that the call overwrites it: empty when nothing is
    // missing, else the first unknown item, so NOPE and not ALSO-NOPE.
    String missing = u"old";
    EXPECT_EQ(service.BDocSOOrderReadyForInsert(order(c.items), missing), c.ready);
    EXPECT_EQ(missing, c.missing);
  }
}

}  // namespace
}  // namespace brennic::test
