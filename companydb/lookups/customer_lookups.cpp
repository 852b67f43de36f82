// The customer and doctor lookups that are more than one search: doctors by their number as typed
// or zero-padded, the summary of a customer for screens, the customer's doctor code and record
// object, and the workplace divisions whose caption names the customer and the workplace.
#include "companydb/default_database.h"
#include "companydb/exists_lookup.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/lookups/not_found_captions.h"
#include "foundation/stock_messages.h"
#include "foundation/text_helpers.h"
#include "platform/string_functions.h"
#include "tables/ar/customer_table.h"

namespace brennic {
namespace {

// Finds doctors, customers and workplace divisions by key, and reads fields from the row that the
// search has made current. The existence tests therefore come first, and the methods that return
// details rely on the position those tests leave behind. Doctor numbers pass through one padding
// helper, both when they are searched for and when they are read from a customer. Absence is
// reported through empty results, a message text or an exception, depending on the method.
constexpr int kDoctorNumberWidth = 4;
constexpr const char16_t* kDoctorCodeField = u"TheriakDoctor";  // the customer's doctor code

String CustomerCaption() { return lookups::CatalogueCaption(u"Skuldunautur", 3018199); }

// Brings a number to the four-character form: 12 becomes 0012.
String ZeroPaddedDoctorNumber(const String& number) {
  return FromAnsi(ZeroPad(ToAnsi(number), kDoctorNumberWidth));
}

}  // namespace

bool TvqDefaultDatabase::ARDoctorExists(const String& number, bool raiseIfNot) {
  const String trimmed = Trim(number);
  bool found = false;
  if (!trimmed.empty()) {
    TvqTable& doctors = tables::ARDoctorsTable(*this);
    // The number is tried exactly as given first, and the trimmed and padded form only if that
    // fails. Typing 12 finds a doctor stored as 12 before one stored as 0012. A blank number is
    // never searched for.
    found = lookups::FindExact(doctors, 1, {Variant::Str(number)}) ||
            lookups::FindExact(doctors, 1, {Variant::Str(ZeroPaddedDoctorNumber(trimmed))});
  }
  return ExistsAnswer(found, raiseIfNot, u"Læknir", 3050521, number);
}

void TvqDefaultDatabase::GetARDoctorInfo(const String& doctorNumber, String& workplace,
                                         String& publisher, String& owner) {
  // Cleared before the search, so an unknown doctor gives three empty texts and not what the
  // caller's variables held before.
  workplace.clear();
  publisher.clear();
  owner.clear();
  if (!ARDoctorExists(doctorNumber, false)) return;
  TvqTable& doctors = tables::ARDoctorsTable(*this);
  workplace = lookups::FieldText(doctors, u"Workplace");
  publisher = lookups::FieldText(doctors, u"Publisher");
  owner = lookups::FieldText(doctors, u"Owner");
}

void TvqDefaultDatabase::GetCustomerInfo(const String& customerNumber, bool& customerExists,
                                         bool& customerActive, String& customerDesc) {
  // The description starts as the not-found text and is replaced once the customer is found: by
  // the name, or by the closed message if the customer is blocked.
  customerDesc = FormatNotExistsMessage(CustomerCaption(), customerNumber);
  customerExists = CustomerExists(customerNumber, false);
  // customerActive is not set on this path, so it has meaning only when customerExists is true. A
  // blocked customer still counts as existing.
  if (!customerExists) return;
  TvqTable& customers = tables::ARCustomerTable(*this);
  customerDesc = lookups::FieldText(customers, u"Name");
  customerActive = !lookups::FieldBoolean(customers, u"Blocked");
  if (!customerActive) customerDesc = FormatClosedMessage(CustomerCaption(), customerNumber);
}

ARCustomerObject& TvqDefaultDatabase::CustomerObject(const String& number) {
  // Called for its effects: it raises for an unknown customer and otherwise puts the shared table
  // on the customer's row before the object is fetched.
  CustomerExists(number, true);
  return *static_cast<TTableARCustomer&>(tables::ARCustomerTable(*this)).Obj();
}

String TvqDefaultDatabase::CustomerDoctor(const String& number) {
  if (!CustomerExists(number, false)) return String();
  const String code = lookups::FieldText(tables::ARCustomerTable(*this), kDoctorCodeField);
  // A code of nothing but spaces counts as no doctor and must not reach the padding. The code that
  // is returned is not checked against the doctor register.
  if (RemoveChar(code, u' ').empty()) return String();
  return ZeroPaddedDoctorNumber(code);
}

bool TvqDefaultDatabase::ARWorkplaceDivisionExists(const String& customer, const String& workplace,
                                                   const String& number, bool raiseIfNot) {
  const bool found =
      lookups::FindExact(tables::ARWorkPlaceDivisionTable(*this), 1,
                         {Variant::Str(customer), Variant::Str(workplace), Variant::Str(number)});
  return ExistsAnswer(
      found, raiseIfNot,
      [&] {
        // Leading spaces are stripped for display only; the search above uses the values as given.
        // Customer "    1234" and workplace "  7" are shown as 1234/7.
        return lookups::CatalogueCaption(
            u"Vinnustaðadeild %s/%s", 3024171,
            {TrimLeftChar(customer, u' '), TrimLeftChar(workplace, u' ')});
      },
      number);
}

}  // namespace brennic
