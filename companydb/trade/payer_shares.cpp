// The customer attributes and payer shares of the company database.
#include "companydb/default_database.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "tables/ar/generated/least_tables.h"

namespace brennic {

ARLedgerCodesObject* TvqDefaultDatabase::ArCustomerLedgerCode(const String& customer) {
  TvqTable& customers = tables::ARCustomerTable(*this);
  if (!lookups::FindExact(customers, 1, {Variant::Str(customer)})) return nullptr;
  if (!CustomerLedgerCodeExists(lookups::FieldText(customers, u"LedgerCode"), false)) {
    return nullptr;
  }
  return dynamic_cast<TTableARLedgerCodes&>(tables::ARLedgerCodesTable(*this)).Obj();
}

}  // namespace brennic
