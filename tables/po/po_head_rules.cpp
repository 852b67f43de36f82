// What a new purchase-order head starts with and what a changed field does to the others: the
// vendor's defaults, currency and rate, the purchase person's warehouse, the deliverer's and the
// ship-to customer's addresses and the contact names.
#include <initializer_list>
#include <utility>

#include "companydb/default_database.h"
#include "companydb/generated/ar_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "platform/variant.h"
#include "records/definitions/generated/ap_records.h"
#include "records/definitions/generated/gebase_records.h"
#include "tables/ap/vendor_lookup_table.h"
#include "tables/ar/payment_terms_table.h"
#include "tables/po/po_head_tables.h"
#include "tables/po/purchasing_keys.h"
#include "tables/so/generated/least_tables.h"
#include "tables/so/so_misc_table.h"

namespace brennic {
namespace {

// PERSISTENT: number series and keys the rules use.
constexpr int32_t kOrderNumberSeries = 25;  // "PO-PURCHASEORDERNUMBER"
constexpr int32_t kByNumber = 1;

// Each head field from the found row's field of that name; empty when nothing was found.
void CopyAddress(TvqTable& from, bool found,
                 std::initializer_list<std::pair<TvqField*, const char16_t*>> fields) {
  for (const auto& [to, name] : fields) {
    TvqField* field = found ? from.vqFieldByName(name) : nullptr;
    // A target is cleared when nothing was found and also when the row has no field of that name,
    // so no part of the previous address stays behind.
    to->SetAsString(field == nullptr ? String() : field->GetAsString());
  }
}

}  // namespace

void TTablePOHead::DoOnNewRecord() {
  BaseHeadTable::DoOnNewRecord();
  TvqDefaultDatabase& company = Company();
  PurchaseOrderHeadObject& head = *fObj;
  if (TakesOrderNumber()) {
    head.PurchaseOrderNumber()->SetAsInteger(company.GetNextGeNumbers(kOrderNumberSeries));
  }
  head.Exchange()->SetAsFloat(1);
  head.CurrencyCode()->SetAsString(company.LocalCurrency());
  head.PurchaseOrderPerson()->SetAsString(company.UserPurchasePersonNumber());
}

void TTablePOHead::DoFieldChange(TvqField& field) {
  BaseHeadTable::DoFieldChange(field);
  // fObj is null until DoCreateFields has bound it, and a change in a field that is not stored
  // data has no follow-up here.
  if (fObj == nullptr || field.FieldKind() != fkData) return;
  PurchaseOrderHeadObject& head = *fObj;
  if (&field == head.Vendor()) {
    VendorChanged();
    // Must follow VendorChanged, which sets the currency and may fill in the date; the rate
    // depends on both.
    ExchangeFromCurrency();
  } else if (&field == head.PurchaseOrderDate()) {
    ExchangeFromCurrency();
  } else if (&field == head.CurrencyCode()) {
    CurrencyCodeChanged();
  } else if (&field == head.PurchaseOrderPerson()) {
    PurchasePersonChanged();
  } else if (&field == head.Deliverer()) {
    DelivererChanged();
  } else if (&field == head.ShipToNumber()) {
    ShipToChanged();
  } else if (&field == head.VContact()) {
    head.VContactName()->SetAsString(Company().VendorContactName(
        head.Vendor()->GetAsString(), head.VContact()->GetAsString()));
  } else if (&field == head.ShipToContact()) {
    head.ShipToContactName()->SetAsString(Company().CustomerContactName(
        head.ShipToNumber()->GetAsString(), head.ShipToContact()->GetAsString()));
  }
}

void TTablePOHead::VendorChanged() {
  TvqDefaultDatabase& company = Company();
  PurchaseOrderHeadObject& head = *fObj;
  // Runs first because it moves the vendor table to the new row and may write the stored spelling
  // into the head; vendor below then refers to that table's live record.
  PositionLookups(LookupTrigger::kVendor);
  APVendorObject& vendor = *VendorObj();
  TvqTable& terms = tables::ARPaymentTermsTable(company);
  terms.SetIndexNumber(kByNumber);
  // The payment mode depends on the term: a vendor whose term is not in the terms table leaves
  // both empty, even when it has a mode of its own.
  if (terms.Findkey({Variant::Str(vendor.PaymentTerm()->GetAsString())})) {
    head.PaymentTerm()->SetAsString(vendor.PaymentTerm()->GetAsString());
    head.PaymentMode()->SetAsString(vendor.PaymentMode()->GetAsString());
  } else {
    head.PaymentTerm()->SetAsString(String());
    head.PaymentMode()->SetAsString(String());
  }
  // Filled before the caller asks for the rate, which is looked up by this date. A date already
  // given is kept.
  if (head.PurchaseOrderDate()->GetAsInteger() == 0) {
    head.PurchaseOrderDate()->SetAsInteger(static_cast<int32_t>(UtcTodayRec()));
  }
  // Empty vendor values are copied too, so nothing of the former vendor remains in these fields.
  // The currency is settled afterwards by ExchangeFromCurrency.
  const std::pair<TvqField*, TvqField*> copies[] = {
      {head.VName(), vendor.Name()},           {head.VAddress1(), vendor.Address1()},
      {head.VAddress2(), vendor.Address2()},   {head.VAddress3(), vendor.Address3()},
      {head.VAddress4(), vendor.Address4()},   {head.VZipCode(), vendor.ZipCode()},
      {head.VCountryCode(), vendor.CountryCode()}, {head.VSSNumber(), vendor.SSNumber()},
      {head.VPhone(), vendor.Phone()},         {head.TermOfDelivery(), vendor.TermOfDelivery()},
      {head.DeliveryMode(), vendor.DeliveryMode()}, {head.VEmail(), vendor.Email()},
      {head.LanguageCode(), vendor.LanguageCode()}, {head.CurrencyCode(), vendor.CurrencyCode()},
  };
  for (const auto& [to, from] : copies) to->SetAsString(from->GetAsString());
  // The vendor's warehouse comes first, the company default fills an empty one, and
  // PurchasePersonChanged below has the last word. With vendor warehouse 02 and person warehouse
  // 05 the head ends at 05; with a person who has none it stays at 02.
  if (company.InWarehouseVisible()) head.Warehouse()->SetAsString(vendor.Warehouse()->GetAsString());
  if (head.Warehouse()->GetAsString().empty()) {
    head.Warehouse()->SetAsString(company.GetDefaultWareHouse());
  }
  const String person = head.PurchaseOrderPerson()->GetAsString();
  // The user's own number is kept against the vendor's choice. With user 7 and a vendor naming 9,
  // an order on 7 stays on 7, while one on 8 or with no person goes to 9.
  const bool ownPerson = !person.empty() && person == company.UserPurchasePersonNumber();
  if (!ownPerson && !vendor.PurchasePerson()->GetAsString().empty()) {
    head.PurchaseOrderPerson()->SetAsString(vendor.PurchasePerson()->GetAsString());
  }
  PurchasePersonChanged();
  head.Deliverer()->SetAsString(vendor.Deliverer()->GetAsString());
  DelivererChanged();
  if (fQualityRows != nullptr && company.GetGeCtrlNumber(po::kCtrlQualityControl) == 1) {
    CopyVendorQualityRows();
  }
}

// The quality fields show the new vendor's row at once. The stored rows change only with the
// head's post (ReplaceQualityRowsByVendor), so a cancelled edit leaves the head's own row; a head
// not stored yet has no record id to own rows, and its post stores the fields under the new id.
void TTablePOHead::CopyVendorQualityRows() {
  // An edit left open on the quality table is dropped before the table is moved to the vendor's
  // row.
  if (fQualityRows->State() != dsBrowse) fQualityRows->Cancel();
  // A stored head's fields mirror the rows its post copies: only later edits are its own.
  const bool stored = State() != dsInsert;
  // The first argument moves the quality table to the vendor's row, which ShowQualityRow then
  // reads. For a new head the modified marks stay, which is what makes InternalPost store the
  // fields.
  ShowQualityRow(VendorAsksQualityChecking(), stored);
  if (stored) fVendorQualityPending = true;
}

// Leaves the quality table on the vendor's row when the answer is yes.
bool TTablePOHead::VendorAsksQualityChecking() {
  // VendorObj positions the vendor table, so this must come before the number is read below. An
  // empty number there counts as no vendor.
  const int32_t vendorId = VendorObj()->RecordId()->GetAsInteger();
  const bool vendorFound = !fVendors->Obj()->Number()->GetAsString().empty();
  return vendorFound && fQualityRows->NeedsQualityCheckingConfirmation(IDTABLEAPVENDORS, vendorId);
}

void TTablePOHead::ReplaceQualityRowsByVendor() {
  // The head's rows go even when the vendor has none to copy, which leaves the head without
  // quality rows.
  fQualityRows->DeleteTableSOMisc(*this);
  if (VendorAsksQualityChecking()) {
    fQualityRows->CopyTableSOMiscFromTo(IDTABLEAPVENDORS, VendorObj()->RecordId()->GetAsInteger(),
                                        TableID(), RecordId()->GetAsInteger(), true);
  }
}

void TTablePOHead::ExchangeFromCurrency() {
  TvqDefaultDatabase& company = Company();
  PurchaseOrderHeadObject& head = *fObj;
  if (!company.CurrencyVisible()) head.CurrencyCode()->SetAsString(company.LocalCurrency());
  const String code = head.CurrencyCode()->GetAsString();
  head.Exchange()->SetAsFloat(company.CurrencyRateSell(
      code, static_cast<uint32_t>(head.PurchaseOrderDate()->GetAsInteger())));
  // Whatever code was accepted as local is replaced by the company's own spelling, and the
  // looked-up rate gives way to exactly 1.
  if (company.IsLocalCurrency(code)) {
    head.CurrencyCode()->SetAsString(company.LocalCurrency());
    head.Exchange()->SetAsFloat(1);
  }
}

void TTablePOHead::CurrencyCodeChanged() {
  TvqDefaultDatabase& company = Company();
  PurchaseOrderHeadObject& head = *fObj;
  if (!company.CurrencyVisible() || company.IsLocalCurrency(head.CurrencyCode()->GetAsString())) {
    head.CurrencyCode()->SetAsString(company.LocalCurrency());
  }
  ExchangeFromCurrency();
}

void TTablePOHead::PurchasePersonChanged() {
  PositionLookups(LookupTrigger::kPurchasePerson);
  const String warehouse = PurchasePersonObj()->Warehouse()->GetAsString();
  // A person without a warehouse leaves the head's as it is, so the vendor's or the default
  // survives.
  if (!warehouse.empty()) fObj->Warehouse()->SetAsString(warehouse);
}

void TTablePOHead::DelivererChanged() {
  PurchaseOrderHeadObject& head = *fObj;
  TvqTable& deliverers = tables::ARDelivererTable(Company());
  deliverers.SetIndexNumber(kByNumber);
  const bool found = deliverers.Findkey({Variant::Str(head.Deliverer()->GetAsString())});
  CopyAddress(deliverers, found,
              {{head.DelivererName(), u"Name"},
               {head.DelivererAddress1(), u"Address1"},
               {head.DelivererAddress2(), u"Address2"},
               {head.DelivererAddress3(), u"Address3"},
               {head.DelivererZipCode(), u"ZipCode"},
               {head.DelivererCountryCode(), u"CountryCode"},
               {head.DelivererContact(), u"Contact"}});
  // No fourth line is taken from the deliverer, so the old one is cleared separately to keep it
  // out of the new address.
  head.DelivererAddress4()->SetAsString(String());
}

void TTablePOHead::ShipToChanged() {
  TvqDefaultDatabase& company = Company();
  PurchaseOrderHeadObject& head = *fObj;
  // CopyAddress reads the row this check leaves the customer table on, so no other search may come
  // between.
  const bool found = company.ARCustomerExists(head.ShipToNumber()->GetAsString(), false, false);
  CopyAddress(tables::ARCustomerTable(company), found,
              {{head.ShipToName(), u"Name"},
               {head.ShipToAddress1(), u"Address1"},
               {head.ShipToAddress2(), u"Address2"},
               {head.ShipToAddress3(), u"Address3"},
               {head.ShipToAddress4(), u"Address4"},
               {head.ShipToZipCode(), u"ZipCode"},
               {head.ShipToCountryCode(), u"CountryCode"}});
  // Contacts belong to a customer, so the former customer's contact may not outlive the change.
  head.ShipToContact()->SetAsString(String());
  head.ShipToContactName()->SetAsString(String());
}

}  // namespace brennic
