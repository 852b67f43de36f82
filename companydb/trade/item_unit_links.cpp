// The unit-code links of items (made, updated, deleted), the items' own unit codes and the small
// item and bill-of-material attributes the sales lines ask for.
#include "companydb/trade/item_unit_links.h"

#include <vector>

#include "companydb/default_database.h"
#include "companydb/generated/in_tables.h"
#include "companydb/trade/stock_read_scope.h"
#include "companydb/trade/stock_rows.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/amounts.h"
#include "foundation/icelandic_collation.h"
#include "platform/string_functions.h"

namespace brennic {
namespace units {

// Finds, reads and maintains the links between items and their unit codes, and answers small
// questions about items and bills of material. FindLink moves the shared link table, and LinkValue
// and LinkRatio then read the row it stands on; ItemText and ItemValue do the same for the items
// table after ItemCodeExists. A read is therefore only meaningful straight after a successful
// find. Creating and deleting links go through the same table and move it too.
bool FindLink(TvqDefaultDatabase& database, const String& itemCode, const String& unitCode) {
  TvqTable& links = tables::InItemUnitCodeLinkTable(database);
  links.SetIndexNumber(1);
  return links.Findkey({Variant::Str(itemCode), Variant::Str(unitCode)});
}

// Takes no key: it reads the current link row, so call it only after FindLink has returned true.
double LinkValue(TvqDefaultDatabase& database, const char16_t* name) {
  return tables::InItemUnitCodeLinkTable(database).vqFieldByName(name)->GetAsFloat();
}

// The zero limit follows the field's own Decimals, so 3 decimals give the exponent -3. Returning 1
// for a zero keeps callers that divide by the ratio from dividing by zero.
double LinkRatio(TvqDefaultDatabase& database) {
  TvqField* field = tables::InItemUnitCodeLinkTable(database).vqFieldByName(u"UnitQuantity");
  const double ratio = field->GetAsFloat();
  return IsZeroWithin(static_cast<int16_t>(-field->Decimals), ratio) ? 1 : ratio;
}

// Reads whatever item the table stands on; any call in between that looks up another item changes
// the answer.
String ItemText(TvqDefaultDatabase& database, const char16_t* name) {
  return tables::InItemsTable(database).vqFieldByName(name)->GetAsString();
}

double ItemValue(TvqDefaultDatabase& database, const char16_t* name) {
  return tables::InItemsTable(database).vqFieldByName(name)->GetAsFloat();
}

}  // namespace units

namespace {

// Looks the item up before reading, so an unknown item gives an empty string and not a field of
// the row read earlier.
String ItemUnitField(TvqDefaultDatabase& database, const String& itemCode,
                     const char16_t* name) {
  return database.ItemCodeExists(itemCode, false) ? units::ItemText(database, name) : String();
}

}  // namespace

String TvqDefaultDatabase::GetInItemUnitCode(const String& itemCode) {
  return ItemUnitField(*this, itemCode, u"UnitCode");
}

String TvqDefaultDatabase::GetInItemSalesUnitCode(const String& itemCode) {
  return ItemUnitField(*this, itemCode, u"SaleUnitCode");
}

String TvqDefaultDatabase::GetInItemPurchaseUnitCode(const String& itemCode) {
  return ItemUnitField(*this, itemCode, u"PurchaseUnitCode");
}

bool TvqDefaultDatabase::InItemUnitCodeLinkExists(const String& itemCode, const String& unitCode,
                                                  bool checkBaseUnitCode) {
  // With unit codes not in use every unit passes, even for an unknown item, because no link is
  // needed then.
  if (!InItemUnitCodesVisible()) return true;
  if (checkBaseUnitCode) {
    if (!ItemCodeExists(itemCode, false)) return false;
    // The base unit needs no link row, so it is accepted here before the search; with
    // checkBaseUnitCode false it passes only if a link exists for it.
    if (CompareTextIcelandic(unitCode, units::ItemText(*this, u"UnitCode")) == 0) return true;
  }
  return units::FindLink(*this, itemCode, unitCode);
}

bool TvqDefaultDatabase::BomItemUnitCodeLinkExists(const String& bomNumber,
                                                   const String& unitCode) {
  // This test comes first, so an unknown bill gives false even while unit codes are not in use.
  if (!InBOMExists(bomNumber, false)) return false;
  const String item = tables::InBOMHeadTable(*this).vqFieldByName(u"ItemCode")->GetAsString();
  return InItemUnitCodeLinkExists(item, unitCode, false);
}

void TvqDefaultDatabase::CreateInItemUnitCodeLink(const String& itemCode, const String& unitCode,
                                                  double quantity, bool updateIfFound) {
  // Trim serves only this blank test; the codes are searched for and stored as they were passed.
  if (Trim(itemCode).empty() || Trim(unitCode).empty() || !InItemUnitCodesVisible()) return;
  TvqTable& links = tables::InItemUnitCodeLinkTable(*this);
  if (!units::FindLink(*this, itemCode, unitCode)) {
    links.Insert();
    stock::PostOrCancel(links, [&] {
      links.vqFieldByName(u"ItemCode")->SetAsString(itemCode);
      links.vqFieldByName(u"UnitCode")->SetAsString(unitCode);
      links.vqFieldByName(u"UnitQuantity")->SetAsFloat(quantity);
    });
  } else if (updateIfFound && units::LinkValue(*this, u"UnitQuantity") != quantity) {
    // FindLink has left the table on the existing link, so Edit changes that row. An equal
    // quantity is not written again, and without updateIfFound the old quantity stays.
    links.Edit();
    stock::PostOrCancel(links,
                        [&] { links.vqFieldByName(u"UnitQuantity")->SetAsFloat(quantity); });
  }
}

// An empty unitCode removes all links of the item, so a caller must not pass one to mean that
// there is nothing to delete.
void TvqDefaultDatabase::DeleteInItemUnitCodeLink(const String& itemCode,
                                                  const String& unitCode) {
  TvqTable& links = tables::InItemUnitCodeLinkTable(*this);
  if (!unitCode.empty()) {
    if (units::FindLink(*this, itemCode, unitCode)) links.Delete();
    return;
  }
  // The record ids first: a delete inside the range would move the walk.
  std::vector<int32_t> recordIds;
  {
    // The range ends with this block, before the deletes below search the table by record id.
    const RangeScope range(links);
    links.SetIndexNumber(1);
    links.SetRange({Variant::Str(itemCode)});
    for (links.First(); !links.Eof(); links.Next()) {
      recordIds.push_back(links.vqFieldByName(u"RecordId")->GetAsInteger());
    }
  }
  // Index 0 is searched by RecordId alone, so each delete finds its row regardless of the ones
  // before it. A row that is no longer there is skipped.
  links.SetIndexNumber(0);
  for (int32_t recordId : recordIds) {
    if (links.Findkey({Variant::Integer(recordId)})) links.Delete();
  }
}

double TvqDefaultDatabase::GetInItemSaleTaxpercent(const String& itemCode) {
  // An empty code skips the lookup on purpose, so the caller must already have the items table on
  // the wanted item.
  if (!itemCode.empty() && !ItemCodeExists(itemCode, false)) return 0;
  return GetVatPercent(units::ItemText(*this, u"SalesTaxCode"), 0);
}

double TvqDefaultDatabase::GetInItemSaleTaxpercent(int32_t itemRecordId) {
  if (itemRecordId != 0 && !ItemCodeExists(itemRecordId, false)) return 0;
  return GetVatPercent(units::ItemText(*this, u"SalesTaxCode"), 0);
}

bool TvqDefaultDatabase::IsInItemOnMedSpecialList(const String& itemCode) {
  // Unlike the VAT percent above, an empty code does not fall back on the current item here but
  // gives false.
  if (itemCode.empty() || !ItemCodeExists(itemCode, false)) return false;
  return tables::InItemsTable(*this).vqFieldByName(u"OnMedSpecialList")->GetAsBoolean();
}

bool TvqDefaultDatabase::BomCloseIfLackOfcomponents(const String& bomNumber) {
  if (!InBOMExists(bomNumber, false)) return false;
  return tables::InBOMHeadTable(*this)
      .vqFieldByName(u"CloseIfLackOfcomponents")
      ->GetAsBoolean();
}

}  // namespace brennic
