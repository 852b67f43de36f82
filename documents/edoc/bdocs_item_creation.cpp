// The items a received invoice or credit note names that the company does not have yet: each
// line's item is made (when missing) and linked to the vendor in a transaction of its own.
#include <functional>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "documents/edoc/ap_invoice_helper.h"
#include "documents/edoc/bdocs_data_service.h"
#include "documents/edoc/bdocs_shared_values.h"
#include "documents/edoc/document_dates.h"
#include "platform/string_functions.h"
#include "records/base/scope_guards.h"
#include "records/definitions/generated/in_records.h"
#include "tables/in/items_table.h"

namespace brennic {

// What the item creation reads of one document line, alike for invoices and credit notes.
struct TBDocItemLine {
  const IvqDocumentLine& line;
  String itemName, sellersItemId, emptyItemDefault;
  double taxPercent = 0, quantity = 0;
};

namespace {

constexpr size_t kCreatedItemCodeLength = 20;

double VendorItemPrice(const TBDocItemLine& item) {
  if (const TDocPart<IvqPrice> price = item.line.GetPrice()) return price->GetPriceAmount();
  const double amount = item.line.GetLineExtensionAmount();
  if (amount != 0 && item.quantity != 0) return amount / item.quantity;
  return amount;
}

}  // namespace

int32_t TBDOCvqDataService::CreateInItemsFromBDoc(const Invoice& theBDocInvoice) {
  if (!theBDocInvoice) return 0;
  TBDocsApInvoiceHelper& helper = BDocInvoiceHelper();
  for (int32_t i = 0; i < theBDocInvoice->GetInvoiceLineCount(); ++i) {
    const TDocPart<IvqBDocsInvoiceLine> line = theBDocInvoice->GetInvoiceLine(i);
    CreateItemOfLine(*theBDocInvoice,
                     {*line, line->GetItemName(), line->GetSellersItemId(),
                      helper.GetEmptyItemDefaultText(*line), line->GetTaxPercent(),
                      line->GetInvoicedQuantity()});
  }
  return 0;
}

int32_t TBDOCvqDataService::CreateInItemsFromBDoc(const CreditNote& theBDocCreditNote) {
  if (!theBDocCreditNote) return 0;
  TBDocsApInvoiceHelper& helper = BDocInvoiceHelper();
  for (int32_t i = 0; i < theBDocCreditNote->GetCreditNoteLineCount(); ++i) {
    const TDocPart<IvqCreditNoteLine> line = theBDocCreditNote->GetCreditNoteLine(i);
    const TDocPart<IvqItem> item = line->GetItem();
    CreateItemOfLine(*theBDocCreditNote,
                     {*line, item ? item->GetName() : String(),
                      item ? item->GetSellersItemId() : String(),
                      helper.GetEmptyItemDefaultText(*line), item ? item->GetTaxPercent() : 0,
                      line->GetCreditedQuantity()});
  }
  return 0;
}

void TBDOCvqDataService::CreateItemOfLine(const IvqBDocsDocument& document,
                                          const TBDocItemLine& item) {
  TvqDefaultDatabase& database = Database();
  TBDocsApInvoiceHelper& helper = BDocInvoiceHelper();
  const TDateTime invoiceDate = DocumentDateToDateTime(document.GetIssueDate());
  String vendor;
  if (!DocumentVendorExists(&document, database.GetGeCtrlNumber(kAutoCreateVendorsId) == 1,
                            kNoLedgerRow, vendor)) {
    return;
  }
  const double price = VendorItemPrice(item);
  const String poJType = helper.GetInvoiceLinePOjType(Destination::_cbUBLDePOPurchaseOrders,
                                                      item.emptyItemDefault, vendor);
  const String code =
      item.sellersItemId.size() > kCreatedItemCodeLength
          ? item.sellersItemId.substr(item.sellersItemId.size() - kCreatedItemCodeLength)
          : item.sellersItemId;
  String linkedItem;
  if (VendorItemCodeExists(vendor, code, linkedItem) || !poJType.empty() || code.empty()) return;
  TransactionScope transaction(database);
  if (!database.ItemExists(code, false)) {
    const auto items = database.Factory<TTableINItems>();
    InItemObject& row = *items->Obj();
    items->Insert();
    row.ItemCode()->SetAsString(code);
    row.Description()->SetAsString(item.itemName);
    row.CostPrice()->SetAsFloat(price);
    row.UnitPrice1()->SetAsFloat(price);
    row.ItemClass()->SetAsInteger(
        helper.GetTaxClassByPercent(item.taxPercent, TComboBox_TaxType::_cbIn, invoiceDate));
    row.Inactive()->SetAsBoolean(false);
    const String unitCode = item.line.GetUnitCode();
    const String unit = database.GetInItemUnitCodeFromUBLUnitCode(unitCode);
    row.UnitCode()->SetAsString(!unit.empty() ? unit : unitCode);
    const TDocPart<IvqPrice> priceObject = item.line.GetPrice();
    row.UnitQuantity()->SetAsFloat(priceObject ? priceObject->GetBaseQuantity() : item.quantity);
    items->Post();
  }
  database.CreateItemForVendor(vendor, code, code, item.itemName, price, false, true);
  transaction.Commit();
}

}  // namespace brennic
