// A company with vendors, customers, items, their vendor codes and bar codes, purchase orders and
// payables heads, for the look-ups and readiness checks of received documents; and small UBL
// documents from one supplier.
#pragma once

#include <memory>
#include <vector>

#include "db/table_ids.h"
#include "documents/edoc/bdocs_data_service.h"
#include "documents/edoc/ubl_reader.h"
#include "support/row_insert.h"
#include "edoc_data_fixture.h"
#include "ubl_documents.h"

namespace brennic::test {

// A valid national id; the vendor's number in the fixture's documents.
inline constexpr char16_t kSupplierId[] = u"5501692829";

class EDocLookupTest : public EDocDataTest {
 protected:
  EDocLookupTest()
      : EDocDataTest({BRENNIC_EDOC_TABLES, u"APVEND",  u"GEDEFREC", u"CURHEADS", u"SOHMISC",
                      u"APVBAL",           u"APTRANS", u"APCONTCT", u"USERS",    u"COUNTRY",
                      u"POSTCODE",         u"GECURHE", u"GETAX",    u"GETAXOLD", u"INITEMS",  u"INITMVND",
                      u"INBARCOD",         u"APILBR",  u"GEDIM1",   u"POHEAD",   u"APLCODES",
                      u"APIHEAD",          u"APPIHEAD", u"POJHEAD", u"PPOJHEAD", u"GELINKS",
                      u"APILINE",          u"APPILINE", u"GENUMBER", u"USERCOMP", u"GEPERIOD",
                      u"GLACCNTS",         u"VQMENUS",  u"NATION", u"GEPPERSN", u"POJLAPI", u"POPJLAPL", u"POJTYPES", u"INCPWH", u"INGROUPS", u"INWHOUSE"}) {}

  int32_t Vendor(const String& number, const String& idNumber, const String& currency) {
    return AddClassRow(IDTABLEAPVENDORS, {{u"Number", Variant::Str(number)},
                                          {u"SSNumber", Variant::Str(idNumber)},
                                          {u"CurrencyCode", Variant::Str(currency)}});
  }
  // Stored as it stands: the item's own stock, price and bar-code rows are not what the look-ups
  // read.
  void Item(const String& code) {
    auto items = database->Factory(IDTABLEINITEMS, u"COMPANY");
    InsertRowInto(*items, {{u"ItemCode", Variant::Str(code)}});
  }
  int32_t VendorItem(const String& vendor, const String& vendorItemCode, const String& item) {
    return AddClassRow(IDTABLEINITEMVENDOR, {{u"ItemCode", Variant::Str(item)},
                                             {u"Vendor", Variant::Str(vendor)},
                                             {u"VendorItemCode", Variant::Str(vendorItemCode)}});
  }
  void BarCode(const String& item, const String& barCode) {
    AddClassRow(IDTABLEINBARCODES,
                {{u"ItemCode", Variant::Str(item)}, {u"BarCode", Variant::Str(barCode)}});
  }
  // Stored without the order's vendor rules, its vendor right-justified as the order class
  // keeps it.
  void PurchaseOrder(const String& vendor, int32_t number) {
    std::unique_ptr<TvqTable> heads = database->Factory(IDTABLEPOHEAD, u"COMPANY");
    heads->vqFieldByName(u"Vendor")->StringRJust = true;
    InsertRowInto(*heads, {{u"Vendor", Variant::Str(vendor)},
                           {u"PurchaseOrderNumber", Variant::Integer(number)}});
  }

  // An invoice (or credit note) from the supplier, in ISK, with one line per seller's item id
  // (each worth 100 with 24 % tax).
  static String Document(const String& kind, const String& id, const std::vector<String>& items,
                         const String& orderReference = String(),
                         const String& supplierId = kSupplierId) {
    const bool invoice = kind == u"Invoice";
    String body = u"<cbc:ID>" + id + u"</cbc:ID><cbc:IssueDate>2025-06-01</cbc:IssueDate>"
                  u"<cbc:DocumentCurrencyCode>ISK</cbc:DocumentCurrencyCode>";
    if (!orderReference.empty()) {
      body += u"<cac:OrderReference><cbc:ID>" + orderReference + u"</cbc:ID></cac:OrderReference>";
    }
    body += u"<cac:AccountingSupplierParty><cac:Party><cac:PartyIdentification><cbc:ID>" +
            supplierId +
            u"</cbc:ID></cac:PartyIdentification><cac:PartyName><cbc:Name>Birgir hf.</cbc:Name>"
            u"</cac:PartyName></cac:Party></cac:AccountingSupplierParty>";
    const String line = invoice ? u"InvoiceLine" : u"CreditNoteLine";
    const String quantity = invoice ? u"InvoicedQuantity" : u"CreditedQuantity";
    int number = 0;
    for (const String& item : items) {
      body += u"<cac:" + line + u"><cbc:ID>" + NumberText(++number) + u"</cbc:ID><cbc:" +
              quantity + u">1</cbc:" + quantity +
              u"><cbc:LineExtensionAmount>100</cbc:LineExtensionAmount>"
              u"<cac:TaxTotal><cbc:TaxAmount>24</cbc:TaxAmount></cac:TaxTotal>"
              u"<cac:Item><cbc:Name>Vara</cbc:Name><cac:SellersItemIdentification><cbc:ID>" +
              item +
              u"</cbc:ID></cac:SellersItemIdentification><cac:ClassifiedTaxCategory><cbc:ID>S"
              u"</cbc:ID></cac:ClassifiedTaxCategory></cac:Item><cac:Price><cbc:PriceAmount>100"
              u"</cbc:PriceAmount></cac:Price></cac:" +
              line + u">";
    }
    return UblDocument(kind, body);
  }
  static IBDOCDataService::Invoice Invoice(const std::vector<String>& items,
                                           const String& orderReference = String(),
                                           const String& id = u"R-1") {
    return ReadUblInvoice(Document(u"Invoice", id, items, orderReference));
  }
  static IBDOCDataService::CreditNote CreditNote(const std::vector<String>& items,
                                                 const String& id = u"K-1") {
    return ReadUblCreditNote(Document(u"CreditNote", id, items));
  }

  TBDOCvqDataService service;
};

}  // namespace brennic::test
