// The bar codes of customer warehouse locations: whether another location line of the customer
// and item receiver carries a bar code, the first free bar code of an item, the descriptions of a
// bar code's location, and the clearing of bar codes when a bar code or a location head goes.
#include "companydb/default_database.h"
#include "companydb/generated/in_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/lookups/range_walks.h"
#include "companydb/user_tables.h"
#include "db/database.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/transaction_scope.h"
#include "foundation/messages.h"
#include "platform/exception.h"
#include "platform/string_functions.h"
#include "records/definitions/generated/in_records.h"

namespace brennic {
namespace {

constexpr int32_t kHeadsByBarcode = 4;  // bar code, customer, item receiver
constexpr int32_t kLinesByBarcode = 8;  // bar code, customer, item receiver

// The range of one bar code, of any customer or of one customer and item receiver.
lookups::Key BarcodeRange(const String& barCode, bool anyCustomer, const String& customer,
                          const String& itemReceiver) {
  if (anyCustomer) return {Variant::Str(barCode)};
  return {Variant::Str(barCode), Variant::Str(customer), Variant::Str(itemReceiver)};
}

// Runs the walk in one transaction of the table's database: committed when it answers true,
// rolled back when it answers false or raises (raised again then).
template <class Walk>
bool AllOrNothing(TvqTable& table, Walk&& walk) {
  TvqDatabase& database = *table.Database();
  database.StartTransaction();
  bool keep = false;
  try {
    keep = walk();
  } catch (...) {
    try {
      database.Rollback();
    } catch (...) {
      // The walk's failure is the one the caller must see.
    }
    throw;
  }
  if (keep) {
    database.Commit();
  } else {
    database.Rollback();
  }
  return keep;
}

}  // namespace

bool TvqDefaultDatabase::BarcodeExistsInCustomerWarehouse(const String& barCode,
                                                          const INWHLocationLineObject& lineObj,
                                                          String& errorMessageString,
                                                          bool raiseIf) {
  if (barCode.empty()) return false;
  TvqTable& lines = tables::InLookupWhLocationLine(*this);
  const int32_t ownHead = lineObj.HeadId()->GetAsInteger();
  const int32_t ownSequence = lineObj.SequenceNumber()->GetAsInteger();
  const bool found = lookups::FindInRange(
      lines, kLinesByBarcode,
      BarcodeRange(barCode, false, lineObj.Customer()->GetAsString(),
                   lineObj.ItemReceiver()->GetAsString()),
      [&] {
        return lookups::FieldInteger(lines, u"HeadId") != ownHead ||
               lookups::FieldInteger(lines, u"SequenceNumber") != ownSequence;
      });
  if (!found) return false;
  errorMessageString = FormatCatalogMessage(
      u"Strikamerki %s er þegar tengt staðsetningu %s %s skuldunauts %s í birgðageymslu %s",
      {barCode, lookups::FieldText(lines, u"HeadCode"), lookups::FieldText(lines, u"Code"),
       Trim(lookups::FieldText(lines, u"Customer")),  // stored right-justified
       lookups::FieldText(lines, u"ItemReceiver")},
      3033488);
  if (raiseIf) throw Exception(errorMessageString);
  return true;
}

String TvqDefaultDatabase::GetBarcodeForInCustomerWarehouse(const INWHLocationLineObject& lineObj) {
  TvqTable& barCodes = tables::InBarCodeTable(*this);
  const String itemCode = lineObj.ItemCode()->GetAsString();
  String message;
  String free;
  lookups::FindInRange(barCodes, 1, {Variant::Str(itemCode)}, [&] {
    const String barCode = lookups::FieldText(barCodes, u"BarCode");
    if (BarcodeExistsInCustomerWarehouse(barCode, lineObj, message, false)) return false;
    free = barCode;
    return true;
  });
  return free;
}

bool TvqDefaultDatabase::DeleteInCustomerWarehouseHeadBarcode(int32_t theHeadRecordId) {
  if (theHeadRecordId == 0) return true;
  TvqTable& barCodes = tables::InBarCodeTable(*this);
  barCodes.SetIndexNumber(6);
  RunInTransaction(*barCodes.Database(), [&] {
    barCodes.SetRange({Variant::Integer(theHeadRecordId)}, {Variant::Integer(theHeadRecordId)});
    const RangeWalk cancel(barCodes);
    for (barCodes.First(); !barCodes.Eof(); barCodes.First()) barCodes.Delete();
  });
  return true;
}

bool TvqDefaultDatabase::ClearBarcodeFromInCustomerWarehouseHead(const String& barCode) {
  if (barCode.empty()) return true;
  TvqTable& heads = tables::InLookupWhLocationHead(*this);
  heads.SetIndexNumber(kHeadsByBarcode);
  RunInTransaction(*heads.Database(), [&] {
    heads.SetRange({Variant::Str(barCode)}, {Variant::Str(barCode)});
    const RangeWalk cancel(heads);
    // A cleared head leaves the range, so the walk goes on from the range's first row; the heads
    // another user holds stay in it and are passed over.
    heads.First();
    while (!heads.Eof()) {
      // Only another user's lock counts: this session's own, taken earlier in the caller's
      // transaction, is no reason to leave the head as it is.
      if (isRecordLocked(heads, false, true)) {
        heads.Next();
        continue;
      }
      heads.Edit();
      heads.vqFieldByName(u"Barcode")->SetAsString(String());
      heads.vqFieldByName(u"BarcodeMandatory")->SetAsBoolean(false);
      heads.Post();
      heads.First();
    }
  });
  return true;
}

bool TvqDefaultDatabase::ClearBarcodeFromInCustomerWarehouseLine(const String& barCode) {
  if (barCode.empty()) return true;
  TvqTable& lines = tables::InLookupWhLocationLine(*this);
  TvqTable& heads = tables::InLookupWhLocationHead(*this);
  lines.SetIndexNumber(kLinesByBarcode);
  return AllOrNothing(lines, [&] {
    lines.SetRange({Variant::Str(barCode)}, {Variant::Str(barCode)});
    const RangeWalk cancel(lines);
    lines.First();
    while (!lines.Eof()) {
      if (lookups::FieldText(lines, u"Barcode").empty() ||
          !lookups::FindExact(heads, 0, {Variant::Integer(lookups::FieldInteger(lines, u"HeadId"))})) {
        lines.Next();  // a line without a head is left as it is
        continue;
      }
      if (isRecordLocked(heads, false, true)) return false;  // another user holds the head
      lines.Edit();
      lines.vqFieldByName(u"Barcode")->SetAsString(String());
      lines.Post();
      lines.First();  // the cleared line has left the range
    }
    return true;
  });
}

int32_t TvqDefaultDatabase::GetInCustomerWarehouseLocationDesc(const String& barCode,
                                                               const String& customer,
                                                               const String& itemReceiver,
                                                               String& headDesc,
                                                               String& lineDesc) {
  headDesc.clear();
  lineDesc.clear();
  if (barCode.empty()) return 0;
  const bool anyCustomer = customer.empty() && itemReceiver.empty();
  const lookups::Key range = BarcodeRange(barCode, anyCustomer, customer, itemReceiver);
  // Without a customer a second location makes the answer "Multible Locations"; with one the
  // first location is the answer.
  const auto enough = [&](int32_t count) {
    if (!anyCustomer) return true;
    if (count < 2) return false;
    headDesc = u"Multible Locations";
    return true;
  };
  int32_t count = 0;
  TvqTable& heads = tables::InLookupWhLocationHead(*this);
  const bool stopped = lookups::FindInRange(heads, kHeadsByBarcode, range, [&] {
    ++count;
    headDesc = lookups::FieldText(heads, u"Code");
    return enough(count);
  });
  if (stopped) return count;
  count = 0;
  TvqTable& lines = tables::InLookupWhLocationLine(*this);
  lookups::FindInRange(lines, kLinesByBarcode, range, [&] {
    ++count;
    lineDesc = lookups::FieldText(lines, u"Code");
    const int32_t headId = lookups::FieldInteger(lines, u"HeadId");
    if (lookups::FindExact(heads, 0, {Variant::Integer(headId)})) {
      headDesc = lookups::FieldText(heads, u"Code");
    }
    return enough(count);
  });
  return count;
}

bool TvqDefaultDatabase::HasARCustomerItemReceiverLocation(const String& customer,
                                                           const String& itemReceiver) {
  return lookups::RangeHoldsRow(tables::InLookupWhLocationHead(*this), 1,
                                {Variant::Str(customer), Variant::Str(itemReceiver)}, false);
}

bool TvqDefaultDatabase::LocationExistsForCustomerItemReceiver(
    const String& customer, const String& itemReceiver, const String& itemCode,
    const String& barcode, double& minOrderQuantity, double& reOrderQuantity,
    double& binQuantity) {
  minOrderQuantity = 0;
  TvqTable& lines = tables::InLookupWhLocationLine(*this);
  const lookups::Key key{Variant::Str(customer), Variant::Str(itemReceiver),
                         Variant::Str(itemCode), Variant::Str(barcode)};
  if (!lookups::RangeHoldsRow(lines, 9, key, false)) return false;
  minOrderQuantity = lookups::FieldFloat(lines, u"MinOrderQuantity");
  reOrderQuantity = lookups::FieldFloat(lines, u"ReOrderQuantity");
  binQuantity = lookups::FieldFloat(lines, u"BinQuantity");
  return true;
}

}  // namespace brennic
