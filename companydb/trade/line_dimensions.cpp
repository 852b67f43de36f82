// Which dimensions a company uses, and the default dimension values of item lines.
#include "companydb/default_database.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/generated/ap_tables.h"
#include "companydb/generated/gl_tables.h"
#include "companydb/generated/in_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/lookups/other_company.h"
#include "companydb/user_tables.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/icelandic_collation.h"

namespace brennic {
namespace {

using lookups::FieldText;

// PERSISTENT: the item-warehouse and ledger-code indexes searched here.
constexpr int32_t kWarehousesByCode = 1;
constexpr int32_t kSalesLedgerCodePairs = 1;  // (SalesLedgerCode, CustomerLedgerCode)
constexpr int32_t kLinksByAccount = 2;        // GLDIMACC (AccountNumber)

// Any number other than 1 and 2 gives Dim3, so a caller has to rule out numbers outside 1 to 3
// first, as DimForItem does with ownValues.
const char16_t* DimFieldName(int32_t dimNumber) {
  switch (dimNumber) {
    case 1:
      return u"Dim1";
    case 2:
      return u"Dim2";
    default:
      return u"Dim3";
  }
}

}  // namespace

// The choice of no dimension counts as visible; the three real dimensions follow the company's own
// settings.
bool TvqDefaultDatabase::DimVisible(TComboBox_DimensionType dim) {
  switch (dim) {
    case TComboBox_DimensionType::_cbNoDimensions:
      return true;
    case TComboBox_DimensionType::_cbDim1:
      return Dim1Visible();
    case TComboBox_DimensionType::_cbDim2:
      return Dim2Visible();
    case TComboBox_DimensionType::_cbDim3:
      return Dim3Visible();
  }
  // Reached only when a number that names none of the cases above was cast to the enum.
  return false;
}

bool TvqDefaultDatabase::Dim1VisibleInCompany(const String& company) {
  return lookups::InUsableCompany(*this, company, false,
                                  [](TvqDefaultDatabase& other) { return other.Dim1Visible(); });
}

// When several warehouses carry the same dimension, the first one in index order is the answer.
// The shared table stays on that row, or at its end when nothing matches.
String TvqDefaultDatabase::WarehouseForDim1(const String& dim1) {
  TvqTable& warehouses = tables::InWarehouseTable(*this);
  warehouses.SetIndexNumber(kWarehousesByCode);
  for (warehouses.First(); !warehouses.Eof(); warehouses.Next()) {
    if (CompareTextIcelandic(FieldText(warehouses, u"Dim1"), dim1) == 0) {
      return FieldText(warehouses, u"Code");
    }
  }
  return String();
}

// The first non-empty value wins, in this order: the line's own, the warehouse's, the item's, the
// line's earlier value, the head's and, for dimension 1 alone, the one on the ledger code that
// pairs the item with the customer or vendor. With an empty line value, a warehouse without one,
// an item holding "20" and a head holding "30", the result is "20".
String TvqDefaultDatabase::DimForItem(TComboBox_DimensionType dimType,
                                      const String& customerVendor, const String& itemCode,
                                      const String& warehouse, const String& lineDim,
                                      const String& headDim, bool sale,
                                      const String& editOldLineDim) {
  // This comes before the visibility test, so a value already on the line is kept even for a
  // dimension the company does not show.
  if (!lineDim.empty()) return lineDim;
  const auto dimNumber = static_cast<int32_t>(dimType);
  if (!DimVisible(dimType)) return String();
  // DimVisible also passes the choice of no dimension. The range test keeps such a number from
  // reading Dim3 by way of DimFieldName's default; the search then has only the old line value and
  // the head value to offer.
  const bool ownValues = dimNumber >= 1 && dimNumber <= 3;
  if (ownValues && InWarehouseVisible() && WarehouseExists(warehouse, false) &&
      ItemExistsInWarehouse(itemCode, warehouse)) {
    // The read depends on the WarehouseExists check above, which has to leave the shared warehouse
    // table on the row it found.
    String value = FieldText(tables::InWarehouseTable(*this), DimFieldName(dimNumber));
    if (!value.empty()) return value;
  }
  // An unknown item ends the search here, so neither the old line value nor the head's is used for
  // it.
  if (!ItemCodeExists(itemCode, false)) return String();
  String itemLedgerCode;
  if (ownValues) {
    TvqTable& items = tables::InItemsTable(*this);
    String value = FieldText(items, DimFieldName(dimNumber));
    if (!value.empty()) return value;
    if (dimNumber == 1) {
      // Read while the items table still stands on this item. Only the last step for dimension 1
      // needs it, so the other dimensions leave it empty.
      itemLedgerCode = FieldText(items, sale ? u"SalesLedgerCode" : u"PurchaseLedgerCode");
    }
  }
  if (!editOldLineDim.empty()) return editOldLineDim;
  if (!headDim.empty()) return headDim;
  // Ledger codes supply a default for dimension 1 only.
  if (dimNumber != 1) return String();
  if (sale) {
    if (!CustomerExists(customerVendor, false)) return String();
    TvqTable& codes = tables::InSalesLedgerCodesTable(*this);
    const String customerCode = FieldText(tables::ARCustomerTable(*this), u"LedgerCode");
    // The row is found by both codes together: the item's sales ledger code and the customer's
    // ledger code. A pair without a row gives an empty dimension.
    if (!lookups::FindExact(codes, kSalesLedgerCodePairs,
                            {Variant::Str(itemLedgerCode), Variant::Str(customerCode)})) {
      return String();
    }
    return FieldText(codes, u"SalesDim1");
  }
  if (!VendorExists(customerVendor, false)) return String();
  const String vendorCode = FieldText(tables::APVendorTable(*this), u"LedgerCode");
  // The purchase side mirrors the sales side, with the item's purchase ledger code and the
  // vendor's ledger code as the pair.
  if (!INPurchaseLedgerCodeExists(itemLedgerCode, vendorCode, false)) return String();
  return FieldText(tables::INPurchaseLedgerCodesTable(*this), u"PurchaseDim1");
}

String TvqDefaultDatabase::Dim1ForItem(const String& customerVendor, const String& itemCode,
                                       const String& warehouse, const String& lineDim,
                                       const String& headDim, bool sale) {
  // No old line value is passed, so the search goes on from the item's own value straight to
  // headDim.
  return DimForItem(TComboBox_DimensionType::_cbDim1, customerVendor, itemCode, warehouse,
                    lineDim, headDim, sale, String());
}

String TvqDefaultDatabase::Dim2ForItem(const String& customerVendor, const String& itemCode,
                                       const String& warehouse, const String& lineDim,
                                       const String& headDim, bool sale) {
  return DimForItem(TComboBox_DimensionType::_cbDim2, customerVendor, itemCode, warehouse,
                    lineDim, headDim, sale, String());
}

String TvqDefaultDatabase::Dim3ForItem(const String& customerVendor, const String& itemCode,
                                       const String& warehouse, const String& lineDim,
                                       const String& headDim, bool sale) {
  return DimForItem(TComboBox_DimensionType::_cbDim3, customerVendor, itemCode, warehouse,
                    lineDim, headDim, sale, String());
}

// Stores dim first, even when it is empty, and then tries the defaults in order until the field
// holds something. With dim and defaultDim empty and extraDefaultDim "20", the field ends as "20"
// and the last default is not tried. A hidden dimension or a number outside 1 to 3 leaves the
// field as it was.
void TvqDefaultDatabase::AssignDim(int32_t dimNumber, TvqField& dimField, const String& dim,
                                   const String& defaultDim, const String& extraDefaultDim,
                                   const String& extraExtraDefaultDim) {
  if (dimNumber < 1 || dimNumber > 3) return;
  if (!DimVisible(static_cast<TComboBox_DimensionType>(dimNumber))) return;
  dimField.SetAsString(dim);
  // What the field stores decides, not the argument: it may cut or refuse a value.
  for (const String* value : {&defaultDim, &extraDefaultDim, &extraExtraDefaultDim}) {
    if (!dimField.GetAsString().empty()) return;
    dimField.SetAsString(*value);
  }
}

// True when the account has exactly one link row, whose dimension is then handed out, and also for
// an empty account, which clears dimension1. With no row or more than one the answer is false and
// dimension1 keeps what the caller had in it.
bool TvqDefaultDatabase::OneAndOnlyOneInstanceInDimension1(const String& theAccount,
                                                           String& dimension1) {
  if (theAccount.empty()) {
    dimension1.clear();
    return true;
  }
  TvqTable& links = tables::GLDimAccountTable(*this);
  links.SetIndexNumber(kLinksByAccount);
  links.SetRange({Variant::Str(theAccount)}, {Variant::Str(theAccount)});
  const RangeWalk range(links);
  links.First();
  if (links.Eof()) return false;
  // Copied before Next moves the table off the row; the second row is looked for only to prove
  // that there is none.
  const String onlyDim = FieldText(links, u"Dim");
  links.Next();
  if (!links.Eof()) return false;
  dimension1 = onlyDim;
  return true;
}

}  // namespace brennic
