// Customers, vendors and references made from the national registry, and bare customers.
#include "companydb/default_database.h"
#include "companydb/generated/ap_tables.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/system_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/text_helpers.h"
#include "platform/string_functions.h"
#include "tables/ap/vendor_table.h"
#include "tables/ar/customer_table.h"

namespace brennic {
namespace {

// PERSISTENT: NATION index 1 (PersIdNumber); customers and vendors index 1 (Number).
constexpr int32_t kRegistryById = 1;
constexpr int32_t kByNumber = 1;
// Longer numbers are cut to this length for the registry search only; the record made from the row
// keeps the whole number.
constexpr size_t kRegistryKeyLength = 10;
// The registry's gender value that is not carried over to the new record.
const String kGenderNotGiven = u"3";

// Positions the registry on the row of the number's key.
bool FindInRegistry(TvqDefaultDatabase& database, const String& number) {
  // Blanks go first and the cut comes after, so leading blanks do not use up key characters: "
  // 1234567890AB" gives "1234567890". A number of blanks alone gives an empty key and counts as
  // not found without a search.
  const String key = TrimLeftChar(number, u' ').substr(0, kRegistryKeyLength);
  return !key.empty() &&
         lookups::FindExact(tables::NationTable(database), kRegistryById, {Variant::Str(key)});
}

// Takes the field's display text, where lookups::FieldText is used for the values that are copied
// as codes.
String DisplayText(const TvqTable& table, const char16_t* field) {
  return table.vqFieldByName(field)->GetText(true);
}

void SetText(TvqTable& table, const char16_t* field, const String& value) {
  table.vqFieldByName(field)->SetAsString(value);
}

// Leaves the field alone for an empty value, so whatever the new record already holds there is
// kept.
void SetWhenGiven(TvqTable& table, const char16_t* field, const String& value) {
  if (!value.empty()) SetText(table, field, value);
}

// What customers and vendors take alike from the registry row.
void FillPerson(TvqTable& target, const TvqTable& registry, const String& number) {
  // Stored without leading blanks but in full length, while the registry row was found by the
  // first 10 characters only.
  SetText(target, u"Number", TrimLeftChar(number, u' '));
  SetWhenGiven(target, u"SSNumber", lookups::FieldText(registry, u"PersIdNumber"));
  // Name, address and zip code are written even when the registry has them empty, unlike the
  // fields that go through SetWhenGiven.
  SetText(target, u"Name", DisplayText(registry, u"Name"));
  const String gender = lookups::FieldText(registry, u"Gender");
  // Only "3" is held back; an empty gender is written as it is.
  if (gender != kGenderNotGiven) SetText(target, u"Gender", gender);
  SetText(target, u"Address1", DisplayText(registry, u"Address"));
  SetText(target, u"ZipCode", DisplayText(registry, u"Zipcode"));
  SetWhenGiven(target, u"CountyCode", lookups::FieldText(registry, u"County"));
}

// Inserts into the target, fills it and posts it when it is the database's own table; a failed
// fill or post cancels the insert.
template <class Fill>
void InsertFilled(TvqTable& target, bool post, Fill fill) {
  // Stands outside the try, so Cancel runs only for an insert that has succeeded.
  target.Insert();
  try {
    fill();
    if (post) target.Post();
  } catch (...) {
    // Takes the table out of its insert state before the error goes on to the caller; otherwise
    // the half-filled record would still be pending at the next use of this shared table.
    target.Cancel();
    throw;
  }
}

}  // namespace

void TvqDefaultDatabase::CreateFromNationCustomer(const String& number,
                                                  TComboBox_CustomerRecType recType,
                                                  TTableARCustomer* aCustomerTable) {
  // An unknown number ends silently, and as there is no result the caller has to look for the
  // customer to learn whether one was made.
  if (!FindInRegistry(*this, number)) return;
  const TvqTable& registry = tables::NationTable(*this);
  TvqTable& own = tables::ARCustomerTable(*this);
  TvqTable& target = aCustomerTable != nullptr ? *aCustomerTable : own;
  // Whether to post is decided by the table's identity, not by the null argument: a caller who
  // passes the database's own customer table gets the record posted as well.
  InsertFilled(target, &target == &own, [&] {
    target.vqFieldByName(u"RecType")->SetAsInteger(static_cast<int32_t>(recType));
    FillPerson(target, registry, number);
    // These two fields are taken for customers only; FillPerson covers what vendors get too.
    SetWhenGiven(target, u"ISATNumber", lookups::FieldText(registry, u"ISATNumber"));
    SetWhenGiven(target, u"CountryCode", lookups::FieldText(registry, u"Citizenship"));
  });
}

// True means that the registry row was found and the record filled, not always that it was posted:
// a table of the caller's is still in its edit state. A failed fill or post throws and does not
// return false.
bool TvqDefaultDatabase::CreateFromNationVendor(const String& number,
                                                TTableAPVendor* aVendorTable) {
  if (!FindInRegistry(*this, number)) return false;
  const TvqTable& registry = tables::NationTable(*this);
  TvqTable& own = tables::APVendorTable(*this);
  TvqTable& target = aVendorTable != nullptr ? *aVendorTable : own;
  InsertFilled(target, &target == &own, [&] { FillPerson(target, registry, number); });
  return true;
}

bool TvqDefaultDatabase::CreateFromNationReference(const String& number) {
  if (!FindInRegistry(*this, number)) return false;
  const TvqTable& registry = tables::NationTable(*this);
  TvqTable& references = tables::GeReferenceTable(*this);
  // References are filled here and not by FillPerson, as they take no gender and no county. They
  // have no caller's table either, so the record is always posted.
  InsertFilled(references, true, [&] {
    SetText(references, u"Number", TrimLeftChar(number, u' '));
    SetWhenGiven(references, u"SSNumber", lookups::FieldText(registry, u"PersIdNumber"));
    SetText(references, u"Name", DisplayText(registry, u"Name"));
    SetText(references, u"Address1", DisplayText(registry, u"Address"));
    SetText(references, u"ZipCode", DisplayText(registry, u"Zipcode"));
  });
  return true;
}

void TvqDefaultDatabase::CreateNoneExistsCustomer(const String& number,
                                                  TComboBox_CustomerRecType recType,
                                                  const String& name) {
  TvqTable& customers = tables::ARCustomerTable(*this);
  // An existing customer is left as it is; the given name and record type are then ignored.
  if (lookups::FindExact(customers, kByNumber, {Variant::Str(TrimLeftChar(number, u' '))})) {
    return;
  }
  InsertFilled(customers, true, [&] {
    customers.vqFieldByName(u"RecType")->SetAsInteger(static_cast<int32_t>(recType));
    SetText(customers, u"Number", number);
    SetText(customers, u"Name", name);
  });
}

// Null and an empty list mean different things: null is for a vendor that is missing or needs no
// approval, an empty list for one that needs approval but has no approver with a user. Test for
// null before using the list.
std::unique_ptr<StringList> TvqDefaultDatabase::GetApVendorApprovals(const String& vendorNumber) {
  TvqTable& vendors = tables::APVendorTable(*this);
  if (!lookups::FindExact(vendors, kByNumber, {Variant::Str(vendorNumber)}) ||
      !vendors.vqFieldByName(u"Approve")->GetAsBoolean()) {
    return nullptr;
  }
  auto approvers = std::make_unique<StringList>();
  TvqTable& users = tables::UsersTable(*this);
  // The fields are read in this order, so the user ids keep the order of the approvers on the
  // vendor.
  for (const char16_t* field : {u"Approverer", u"Approverer2", u"Approverer3"}) {
    const String employee = Trim(lookups::FieldText(vendors, field));
    if (employee.empty()) continue;
    // Approvers are stored as employees and translated to users on index 3. An employee without a
    // user is left out silently, so the list can be shorter than the number of approvers filled
    // in.
    if (lookups::FindExact(users, 3, {Variant::Str(employee)})) {
      approvers->Add(lookups::FieldText(users, u"UserId"));
    }
  }
  return approvers;
}

}  // namespace brennic
