// The purchase person of the user's employee, or else of a vendor.
#include "companydb/default_database.h"
#include "companydb/generated/ap_tables.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "db/table/table.h"

namespace brennic {
namespace {

constexpr int32_t kPurchasePersonsByEmployee = 2;

}  // namespace

String TvqDefaultDatabase::PurchasePersonNumber(const String& aEmployee) {
  const String employee = aEmployee.empty() ? Employee(String()) : aEmployee;
  // Purchase persons tied to no employee are not the purchase person of a user without one.
  if (employee.empty()) return String();
  TvqTable& persons = tables::GePurchasePersonTable(*this);
  if (!lookups::FindExact(persons, kPurchasePersonsByEmployee, {Variant::Str(employee)})) {
    return String();
  }
  return lookups::FieldText(persons, u"Number");
}

String TvqDefaultDatabase::PurchasePerson(const String& vendor) {
  const String number = PurchasePersonNumber(String());
  if (!number.empty() || vendor.empty() || !VendorExists(vendor, false)) return number;
  return lookups::FieldText(tables::APVendorTable(*this), u"PurchasePerson");
}

}  // namespace brennic
