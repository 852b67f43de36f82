// The back order a received e-order becomes: its head on the company database's shared sales
// head table, one line per order line, all in one transaction.
#include <memory>
#include <utility>

#include "companydb/default_database.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/generated/so_tables.h"
#include "db/field/field.h"
#include "documents/edoc/ap_invoice_payment_fields.h"
#include "documents/edoc/bdocs_data_service.h"
#include "documents/edoc/bdocs_order_helper.h"
#include "documents/edoc/document_dates.h"
#include "foundation/messages.h"
#include "platform/datetime.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "records/base/scope_guards.h"
#include "records/definitions/generated/so_records.h"
#include "tables/so/so_head_tables.h"
#include "tables/so/so_line_tables.h"

namespace brennic {
namespace {

// PERSISTENT: the head's kind, its origin and the item receivers' accounting-cost type.
constexpr int32_t kBackOrder = 1;
constexpr int32_t kOrderFromEDocument = 15;
constexpr int32_t kByAccountingCost = 1;
constexpr int32_t kReceiversOfCustomer = 1;
constexpr size_t kCustomerNumberLength = 10;
constexpr char16_t kNoReceiverCode[] = u"zzz";
constexpr char16_t kFallbackWarehouse[] = u"BG1";

bool SameText(const String& a, const String& b) {
  return LowerCase(Trim(a)) == LowerCase(Trim(b));
}

String CustomerOf(TBDOCvqDataService& service, const IvqBDocsOrderParty& buyer) {
  const String partyId = buyer.GetPartyId();
  String customer = !Trim(partyId).empty() ? Trim(partyId) : Trim(buyer.GetAccountNumber());
  // A longer id is a custom id that starts with the customer's id number.
  if (partyId.size() > kCustomerNumberLength) customer = service.GetCustomerFromCustomId(partyId);
  return customer;
}

// The customer's first receiver of the buyer's accounting cost, when the customer uses them.
void SetItemReceiver(TvqDefaultDatabase& database, TvqTable& heads,
                     const IvqBDocsOrderParty& buyer) {
  const String customer = heads.vqFieldByName(u"Customer")->GetAsString();
  if (!database.ARCustomerExists(customer, false, false)) return;
  if (!tables::ARCustomerTable(database).vqFieldByName(u"UseItemReceiver")->GetAsBoolean()) return;
  if (LowerCase(Trim(buyer.GetAccountingCostCode())) == kNoReceiverCode) return;
  TvqTable& receivers = tables::ARItemReceiverTable(database);
  receivers.SetIndexNumber(kReceiversOfCustomer);
  receivers.SetRange(Variant::Str(customer));
  RestoreOnExit cancelRange([&receivers] { receivers.CancelRange(); });
  const auto text = [&receivers](const char16_t* name) {
    return receivers.vqFieldByName(name)->GetAsString();
  };
  for (receivers.First(); !receivers.Eof(); receivers.Next()) {
    if (receivers.vqFieldByName(u"AccountingCostType")->GetAsInteger() != kByAccountingCost ||
        !SameText(text(u"AccountingCost"), buyer.GetAccountingCost())) {
      continue;
    }
    static constexpr std::pair<const char16_t*, const char16_t*> kCopied[] = {
        {u"ItemReceiver", u"Number"}, {u"IRName", u"Name"},           {u"IRAddress1", u"Address1"},
        {u"IRAddress2", u"Address2"}, {u"IRAddress3", u"Address3"},   {u"IRAddress4", u"Address4"},
        {u"IRZipCode", u"ZipCode"},   {u"IRCountryCode", u"CountryCode"}};
    for (const auto& [headField, receiverField] : kCopied) {
      heads.vqFieldByName(headField)->SetAsString(text(receiverField));
    }
    return;
  }
}

void FillHead(TBDOCvqDataService& service, TvqDefaultDatabase& database, TTableSoHead& heads,
              const IvqBDocsOrder& order, int32_t ledgerRecId) {
  SOHeadObject& head = *heads.Obj();
  const TDocPart<IvqBDocsOrderParty> buyer = order.GetBuyerCustomerParty();
  head.UBLCreated()->SetAsBoolean(true);
  head.SalesType()->SetAsInteger(kBackOrder);
  head.Origin()->SetAsInteger(kOrderFromEDocument);
  head.OriginRecordId()->SetAsInteger(ledgerRecId);
  head.Customer()->SetAsString(CustomerOf(service, *buyer));
  const TDateTime issued = StoredDocumentDate(order.GetIssueDate());
  SetStoredDate(*head.InvoiceDate(), issued);
  SetStoredDate(*head.CustomerOrderDate(), issued);
  head.CreatedDate()->SetAsDateTime(CurrentClock().NowLocal());
  head.CurrencyCode()->SetAsString(order.GetDocumentCurrencyCode());
  head.CustomerOrderNo()->SetAsString(order.GetOrderId());
  head.CAddress1()->SetAsString(buyer->GetStreetName());
  head.CZipCode()->SetAsString(buyer->GetPostalZone());
  head.CCountryCode()->SetAsString(buyer->GetCountryCode());
  head.Warehouse()->SetAsString(database.GetDefaultWareHouse());
  head.CContactName()->SetAsString(buyer->GetContactName());
  head.CAddress2()->SetAsString(buyer->GetAdditionalStreetName());
  if (const TDocPart<IvqBDocsOrderDelivery> delivery = order.GetDelivery()) {
    SetStoredDate(*head.RequestedDeliveryDate(),
                  StoredDocumentDate(delivery->GetRequestedDeliveryDate()));
  }
  SetItemReceiver(database, heads, *buyer);
  if (head.Warehouse()->GetAsString().empty()) head.Warehouse()->SetAsString(kFallbackWarehouse);
}

// The order line's own bar code, else the item's only one.
String BarCodeOf(TvqDefaultDatabase& database, const IvqBDocsOrderLine& line) {
  const String standard = line.GetStandardItemId();
  if (!Trim(standard).empty()) return standard;
  const std::unique_ptr<StringList> barCodes = database.GetBarcodeList(line.GetSellersItemId());
  return barCodes->Count() == 1 ? (*barCodes)[0] : String();
}

void WriteLine(TvqDefaultDatabase& database, TBDocsOrderHelper& helper, TTableSoLine& lines,
               const IvqBDocsOrderLine& line) {
  const String item = line.GetSellersItemId();
  if (!database.ItemCodeExists(item, false)) {
    throw Exception(FormatCatalogMessage(
        u"Error inserting salesorder, item with id : %s does not exist.", {item}, 3043185));
  }
  SOLineObject& row = *lines.Obj();
  lines.Insert();
  row.OrderLineId()->SetAsInteger(StrToInt(line.GetLineId()));
  row.ItemCode()->SetAsString(item);
  row.Quantity()->SetAsFloat(line.GetQuantity());
  const String description = database.ItemDescription(item);
  row.ItemDescription()->SetAsString(!description.empty() ? description : line.GetItemName());
  row.UnitCode()->SetAsString(line.GetQuantityUnitCode());
  row.OrderedQuantity()->SetAsFloat(line.GetQuantity());
  row.BarCode()->SetAsString(BarCodeOf(database, line));
  row.UnitCode()->SetAsString(
      helper.GetUnitCodeFromUBLUnitCode(line.GetQuantityUnitCode(), row.ItemCode()->GetAsString()));
  lines.Post();
}

}  // namespace

void TBDOCvqDataService::InsertBDocOrder(const TDocPart<IvqBDocsOrder>& theBDocOrder,
                                         int32_t theMessageLedgerRecId) {
  if (!theBDocOrder) throw Exception(u"Order from ebComposerWrapper not set");
  TvqDefaultDatabase& database = Database();
  TransactionScope transaction(database);
  auto& heads = dynamic_cast<TTableSoHead&>(tables::SoHeadTable(database));
  auto& lines = dynamic_cast<TTableSoLine&>(tables::SoLineTable(database));
  // The table is shared: a head for an unknown customer is allowed for this order only (its
  // lines post the head again with their totals).
  const bool allowedEmptyBefore = heads.OKToCreateEmptyRecord;
  RestoreOnExit restoreEmptyRecord(
      [&heads, allowedEmptyBefore] { heads.OKToCreateEmptyRecord = allowedEmptyBefore; });
  try {
    heads.ActiveDetail(&lines);
    heads.SetWorkingSalesType(kBackOrder);
    heads.Insert();
    FillHead(*this, database, heads, *theBDocOrder, theMessageLedgerRecId);
    if (!database.CustomerExists(heads.Obj()->Customer()->GetAsString(), false)) {
      heads.OKToCreateEmptyRecord = true;
    }
    heads.Post();
    for (int32_t i = 0; i < theBDocOrder->GetLineCount(); ++i) {
      WriteLine(database, OrderHelper(), lines, *theBDocOrder->GetLine(i));
    }
  } catch (...) {
    if (lines.State() != dsBrowse) lines.Cancel();
    if (heads.State() != dsBrowse) heads.Cancel();
    throw;
  }
  transaction.Commit();
}

}  // namespace brennic
