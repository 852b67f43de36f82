// Quantities, prices and weights of an item between its base unit and the units of its unit-code
// links. The link table is left on the link it found.
#include "companydb/default_database.h"
#include "companydb/generated/in_tables.h"
#include "companydb/trade/item_unit_links.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/amounts.h"
#include "foundation/icelandic_collation.h"

namespace brennic {
namespace {

// Converts quantities, prices and weights between an item's base unit and its other units, using
// the factors stored on the unit-code links. The quantity and package methods end in the
// four-argument GetInItemUnitCodeQuantity, while prices and weights read the link fields directly.
// Lookups work by position: a successful find leaves the shared items, link or bill table on a row
// and the next read takes its fields from there, so a find must come right before its reads. When
// nothing is found, a neutral result comes back instead of an error.
constexpr double kPositive = 0.0001;
constexpr int16_t kRatioZeroExponent = -6;

bool SameUnit(const String& a, const String& b) { return CompareTextIcelandic(a, b) == 0; }

}  // namespace

// The unit comparison comes before the link search, so the default unit is never scaled, even if a
// link row exists for it. With UnitQuantity 12 on the link, a quantity of 3 gives 36.
double TvqDefaultDatabase::GetInItemUnitCodeQuantity(const String& itemCode,
                                                     const String& defaultUnitCode,
                                                     const String& unitCode, double quantity) {
  if (!InItemUnitCodesVisible() || SameUnit(unitCode, defaultUnitCode)) return quantity;
  if (!units::FindLink(*this, itemCode, unitCode)) return quantity;
  const double unitQuantity = units::LinkValue(*this, u"UnitQuantity");
  // A UnitQuantity of 0.0001 or less counts as not filled in; multiplying by it would wipe out the
  // quantity or turn its sign.
  return unitQuantity > kPositive ? quantity * unitQuantity : quantity;
}

double TvqDefaultDatabase::GetInItemUnitCodeQuantity(const String& itemCode,
                                                     const String& unitCode, double quantity) {
  if (!ItemCodeExists(itemCode, false)) return quantity;
  const String baseUnit = units::ItemText(*this, u"UnitCode");
  return GetInItemUnitCodeQuantity(itemCode, baseUnit, unitCode, quantity);
}

// Converts a quantity of 1, so the result is the link's UnitQuantity or 1 and stays above zero.
// Callers can therefore multiply by it without a check of their own.
double TvqDefaultDatabase::UnitCodeRatio(const String& itemCode, const String& unitCode) {
  return GetInItemUnitCodeQuantity(itemCode, unitCode, 1);
}

double TvqDefaultDatabase::UnitUnitQuantity(const String& itemCode, const String& unitCode) {
  return UnitCodeRatio(itemCode, unitCode);
}

double TvqDefaultDatabase::UnitQuantity(const String& itemCode, const String& unitCode,
                                        double numberOfPackages) {
  return numberOfPackages * UnitCodeRatio(itemCode, unitCode);
}

double TvqDefaultDatabase::UnitQuantityDelivered(const String& itemCode, const String& unitCode,
                                                 double quantityDelivered) {
  return quantityDelivered * UnitCodeRatio(itemCode, unitCode);
}

// The reverse of UnitQuantity: with 12 base units to the package, 36 gives 3 packages.
double TvqDefaultDatabase::UnitNumberOfPackages(const String& itemCode, const String& unitCode,
                                                double quantity) {
  const double ratio = UnitCodeRatio(itemCode, unitCode);
  return IsZeroWithin(kRatioZeroExponent, ratio) ? quantity : quantity / ratio;
}

double TvqDefaultDatabase::GetBOMInItemUnitCodeQuantity(const String& bomNumber,
                                                        const String& unitCode,
                                                        double quantity) {
  if (!InBOMExists(bomNumber, false)) return quantity;
  // InBOMExists has left the bill head table on the bill, whose ItemCode names the item that owns
  // the links.
  const String item = tables::InBOMHeadTable(*this).vqFieldByName(u"ItemCode")->GetAsString();
  return GetInItemUnitCodeQuantity(item, unitCode, quantity);
}

// Here 0 stands both for a missing link and for unit codes not being in use, so a caller can't
// tell it from a stored zero.
double TvqDefaultDatabase::GetInItemUnitCodeDefaultSaleQuantity(const String& itemCode,
                                                                const String& unitCode) {
  if (!InItemUnitCodesVisible() || !units::FindLink(*this, itemCode, unitCode)) return 0;
  return units::LinkValue(*this, u"DefaultSaleQuantity");
}

double TvqDefaultDatabase::GetInItemUnitCodeUnitPriceRatio(const String& itemCode,
                                                           const String& unitCode) {
  if (!InItemUnitCodesVisible() || !units::FindLink(*this, itemCode, unitCode)) return 1;
  const double ratio = units::LinkValue(*this, u"UnitPriceRatio");
  return ratio == 0 ? 1 : ratio;
}

// UnitPriceRatio adjusts the price per base unit and UnitQuantity scales it up to the whole unit.
// A UnitPrice1 of 100 with ratio 0.9 and quantity 12 gives 1080; with ratio 0 it gives 1200.
double TvqDefaultDatabase::GetInItemUnitCodeUnitPrice(const String& itemCode,
                                                      const String& unitCode) {
  if (!InItemUnitCodesVisible() || !units::FindLink(*this, itemCode, unitCode)) return 0;
  const double ratio = units::LinkValue(*this, u"UnitPriceRatio");
  const double unitQuantity = units::LinkValue(*this, u"UnitQuantity");
  const double price = ItemUnitPrice1(itemCode);
  return ratio == 0 ? price * unitQuantity : price * ratio * unitQuantity;
}

// Applies the price ratio only; unlike GetInItemUnitCodeUnitPrice it does not multiply by
// UnitQuantity.
double TvqDefaultDatabase::UnitUnitPrice(const String& itemCode, const String& unitCode,
                                         double unitPrice) {
  return unitPrice * GetInItemUnitCodeUnitPriceRatio(itemCode, unitCode);
}

double TvqDefaultDatabase::MapItemUnitFromTo(const String& itemCode, const String& unitFrom,
                                             const String& unitTo, double value,
                                             const String& itemUnitFieldIfFromEmpty) {
  if (!InItemUnitCodesVisible() || !ItemCodeExists(itemCode, false)) return value;
  const String baseUnit = units::ItemText(*this, u"UnitCode");
  const String from =
      unitFrom.empty() ? units::ItemText(*this, itemUnitFieldIfFromEmpty.c_str()) : unitFrom;
  double f = 1;
  if (!SameUnit(from, baseUnit) && units::FindLink(*this, itemCode, from)) {
    f = units::LinkRatio(*this);
  }
  double t = 1;
  if (units::FindLink(*this, itemCode, unitTo)) t = units::LinkRatio(*this);
  // The value is per unit, so it grows with the target unit and shrinks with the source unit: 120
  // per box of 12 becomes 120 * 1 / 12 = 10 per piece when the piece has no link.
  return value * t / f;
}

double TvqDefaultDatabase::GetInItemUnitCodeNetWeight(const String& itemCode,
                                                      const String& unitCode, double netWeight) {
  if (!InItemUnitCodesVisible() || !ItemCodeExists(itemCode, false)) return netWeight;
  const String baseUnit = units::ItemText(*this, u"UnitCode");
  const double itemWeight = units::ItemValue(*this, u"NetWeight");
  // A link's own NetWeight is returned as stored, not calculated from the item's weight, and only
  // when its UnitQuantity is positive. Without a link only the base unit gets the item's weight;
  // other units keep the caller's netWeight.
  if (units::FindLink(*this, itemCode, unitCode)) {
    if (units::LinkValue(*this, u"UnitQuantity") > kPositive) {
      return units::LinkValue(*this, u"NetWeight");
    }
    return netWeight;
  }
  return SameUnit(unitCode, baseUnit) ? itemWeight : netWeight;
}

double TvqDefaultDatabase::GetNetWeightPerBaseUnit(const String& itemCode) {
  if (!ItemCodeExists(itemCode, false)) return 0;
  String unit = units::ItemText(*this, u"NetWeightUnitCode");
  if (unit.empty()) unit = units::ItemText(*this, u"UnitCode");
  const double netWeight = units::ItemValue(*this, u"NetWeight");
  const double ratio = UnitCodeRatio(itemCode, unit);
  // The item's weight is stated for one of its weight unit, so 24 for a unit of 12 base units
  // gives 2.
  return IsZeroWithin(kRatioZeroExponent, ratio) ? netWeight : netWeight / ratio;
}

}  // namespace brennic
