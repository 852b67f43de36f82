/*
 * Tells whether a comma-separated list holds a code by comparing Icelandic sort keys of the
 * trimmed texts, item by item, so spaces around an item do not matter.
 */
#include "companydb/membership/membership_number_list.h"

#include "foundation/icelandic_collation.h"
#include "platform/string_functions.h"

namespace brennic {
namespace {

AnsiStr MembershipListKey(const String& number) {
  return IcelandicSortKeyShort(ToAnsi(Trim(number)));
}

}  // namespace

bool MembershipListServes(const String& list, const String& number) {
  if (list.empty() || number.empty()) return true;
  const AnsiStr wanted = MembershipListKey(number);
  size_t start = 0;
  while (true) {
    const size_t comma = list.find(u',', start);
    const String item = list.substr(start, comma == String::npos ? String::npos : comma - start);
    if (MembershipListKey(item) == wanted) return true;
    // The last item has no comma after it, so it is compared before the walk gives up.
    if (comma == String::npos) return false;
    start = comma + 1;
  }
}

}  // namespace brennic
