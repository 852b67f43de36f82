// The payables services of the company database.
#include "companydb/default_database.h"
#include "companydb/generated/ap_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "tables/ap/generated/least_tables.h"

namespace brennic {

APLedgerCodesObject* TvqDefaultDatabase::ApLedgerCode(const String& vendor) {
  TvqTable& vendors = tables::APVendorTable(*this);
  if (!lookups::FindExact(vendors, 1, {Variant::Str(vendor)})) return nullptr;
  if (!VendorLedgerCodeExists(lookups::FieldText(vendors, u"LedgerCode"), false)) return nullptr;
  return dynamic_cast<TTableAPLedgerCodes&>(tables::APLedgerCodesTable(*this)).Obj();
}

}  // namespace brennic
