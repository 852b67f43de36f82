// The tokens of a vendor-message template.
#include "companydb/default_database.h"
#include "companydb/generated/ap_tables.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "platform/string_functions.h"

namespace brennic {
namespace {

// Puts value in front of the first token (found without regard to letter case) and removes the
// token.
void ReplaceFirst(String& text, const String& token, const String& value) {
  const size_t at = UpperCase(text).find(token);
  if (at == String::npos) return;
  text.replace(at, token.size(), value);
}

}  // namespace

String TvqDefaultDatabase::ReplaceStringToken(const String& vendor, const String& invoiceNumber,
                                              const String& text, const String& theString) {
  String result = theString;
  // A vendor that does not exist names nobody: the vendor table's current row would be
  // another vendor's.
  String name, number;
  if (VendorExists(vendor, false)) {
    TvqTable& vendors = tables::APVendorTable(*this);
    name = vendors.vqFieldByName(u"Name")->GetAsString();
    number = vendors.vqFieldByName(u"Number")->GetText(true);
  }
  ReplaceFirst(result, u"<N>", name);
  ReplaceFirst(result, u"<L>", number);
  ReplaceFirst(result, u"<R>", invoiceNumber);
  ReplaceFirst(result, u"<TXT>", text);
  return result;
}

}  // namespace brennic
