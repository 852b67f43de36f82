#include "tables/ap/vendor_balance_table.h"

#include "db/field/field.h"

namespace brennic {
namespace {

// PERSISTENT: index 2 (Vendor, RecordType, Dim, ...).
constexpr int32_t kBalancesByVendor = 2;

}  // namespace

void TTableAPVendorBalance::DoCreateFields() {
  TBoundTable::DoCreateFields();
  Obj()->Vendor()->StringRJust = true;
}

void TTableAPVendorBalance::PrepareMap(const String& vendor, int32_t recordType,
                                       const String& dim) {
  fMonthMap.Prepare(*this, kBalancesByVendor, vendor, recordType, dim);
}

}  // namespace brennic
