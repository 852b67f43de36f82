/*
 * Builds the one-line text of an item and writes it to that item's own file in a folder per
 * warehouse. The caller makes the text first and passes it in; nothing is written until the names
 * that become path parts have passed their checks.
 */
#include "tables/in/pharmacy_link_file.h"

#include "db/database.h"
#include "foundation/number_texts.h"
#include "platform/exception.h"
#include "platform/filesystem.h"
#include "platform/text_file.h"

namespace brennic {

bool IsPlainPathName(const String& name) {
  if (name.empty() || name.find(u"..") != String::npos) return false;
  for (char16_t c : name) {
    if (c == u'\\' || c == u'/' || c < 0x20 || c == 0x7f) return false;
  }
  return true;
}

AnsiStr PharmacyLinkLine(double quantity, bool withPrices, double purchasePrice,
                         double priceWithTax) {
  // With quantity 12 and prices 100 and 124 this gives "12.0|100.0|124.0" with prices and
  // "12.0|124.0" without, so the price with tax is the last part either way.
  AnsiStr line = FloatToDotStr(1, quantity);
  if (withPrices) line += "|" + FloatToDotStr(1, purchasePrice);
  return line + "|" + FloatToDotStr(1, priceWithTax);
}

bool WritePharmacyLinkFile(const String& dataDirectory, const String& companyId,
                           const String& warehouse, const String& code, const AnsiStr& line) {
  if (!TvqDatabase::ValidCompanyId(companyId) || !IsPlainPathName(warehouse) ||
      !IsPlainPathName(code)) {
    return false;
  }
  const String delim(1, PathDelim);
  const String folder = IncludeTrailingPathDelimiter(dataDirectory) + u"Company" + delim +
                        companyId + delim + u"Messages" + delim + u"PharmacyLink" + delim +
                        u"Out" + delim + warehouse + delim;
  if (!ForceDirectories(folder)) throw Exception(u"Tókst ekki að stofna möppu " + folder);
  const String fileName = folder + code + u".vq";
  // Zero means success. An error code becomes an exception, which leaves a false result to mean a
  // refused name.
  const int error = ReplaceFileBytes(NativePath(fileName), line + "\r\n");
  if (error != 0) throw Exception(FileErrorMessage(u"Cannot create file", fileName, error));
  return true;
}

}  // namespace brennic
