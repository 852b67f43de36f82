// The line items of a bill of material: the first of an item class, and the one a sales line's
// item stands for.
#include <memory>

#include "companydb/default_database.h"
#include "companydb/generated/in_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/trade/stock_read_scope.h"
#include "db/field/field.h"
#include "platform/string_functions.h"
#include "tables/in/bom_tables.h"
#include "tables/in/generated/least_tables.h"

namespace brennic {
namespace {

// PERSISTENT: the bill's lines by head id; the sales bills by (type 1, item).
constexpr int32_t kBillLinesByHead = 0;
constexpr int32_t kBillsByTypeAndItem = 4;
constexpr int32_t kSalesBill = 1;
constexpr size_t kComparedLength = 4;

void RangeOnBill(TvqTable& lines, int32_t headId) {
  lines.SetIndexNumber(kBillLinesByHead);
  lines.SetRange({Variant::Integer(headId)}, {Variant::Integer(headId)});
}

// The code in lower case without surrounding blanks, cut to the characters that are compared.
String ComparedStart(const String& code) {
  return LowerCase(Trim(code)).substr(0, kComparedLength);
}

}  // namespace

bool TvqDefaultDatabase::InGetFirstBOMLineItemCode(const String& bomItemCode,
                                                   TComboBox_ItemClass itemClass,
                                                   String& itemCode, double& bomQuantity) {
  if (!InBOMItemCodeExists(bomItemCode, false)) return false;
  const int32_t headId = lookups::FieldInteger(tables::InBOMHeadTable(*this), u"RecordId");
  TvqTable& lines = tables::InBOMLineTable(*this);
  const RangeScope lift(lines);
  RangeOnBill(lines, headId);
  for (lines.First(); !lines.Eof(); lines.Next()) {
    if (!ItemCodeExists(lookups::FieldText(lines, u"ItemCode"), false)) continue;
    const TvqTable& items = tables::InItemsTable(*this);
    if (lookups::FieldInteger(items, u"ItemClass") != static_cast<int32_t>(itemClass)) continue;
    itemCode = lookups::FieldText(items, u"ItemCode");
    bomQuantity = lookups::FieldFloat(lines, u"Quantity");
    return true;
  }
  return false;
}

String TvqDefaultDatabase::GetBomLineItemCodeFromSOLineItemCode(const String& itemCode) {
  std::unique_ptr<TTableInBOMHead> bills = Factory<TTableInBOMHead>();
  if (!lookups::FindExact(*bills, kBillsByTypeAndItem,
                          {Variant::Integer(kSalesBill), Variant::Str(itemCode)})) {
    return String();
  }
  std::unique_ptr<TTableInBOMLine> lines = Factory<TTableInBOMLine>();
  RangeOnBill(*lines, lookups::FieldInteger(*bills, u"RecordId"));
  lines->First();
  if (lines->Eof()) return String();
  const String first = lookups::FieldText(*lines, u"ItemCode");
  lines->Next();
  if (lines->Eof()) return first;
  const String wanted = ComparedStart(itemCode);
  for (lines->First(); !lines->Eof(); lines->Next()) {
    const String code = lookups::FieldText(*lines, u"ItemCode");
    if (ComparedStart(code) == wanted) return code;
  }
  return String();
}

}  // namespace brennic
