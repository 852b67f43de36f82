/*
 * Finds account links by key, tests an entry against a row's list of codes, and puts a till number
 * into a row's text. The list and text methods read the current row, so a row must have been found
 * first, for example by a successful GLJournalBreakUp.
 */
#include "tables/ge/account_links_table.h"

#include "db/field/field.h"
#include "foundation/icelandic_collation.h"
#include "foundation/text_helpers.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "platform/variant.h"

namespace brennic {
namespace {

constexpr int32_t kLinksByAccountTypeAndPayment = 4;
constexpr int32_t kBreakUpLinkType = 2;
constexpr int kKeyWidth = 2;
constexpr char16_t kTillPlaceholder[] = u"<TILL>";

// Pads to two characters so that text order follows number order: "5" becomes "05" and sorts
// before "10", where a bare "5" would sort after it.
String KeyForm(const String& text) { return FromAnsi(ZeroPad(ToAnsi(text), kKeyWidth)); }

}  // namespace

bool TTableGeAccontLinks::GLJournalBreakUp(const String& account, const String& /*dim1*/,
                                          const String& /*dim2*/, const String& /*dim3*/,
                                          const String& /*reference*/, int32_t paymentTypeId) {
  if (paymentTypeId == 0) return false;
  const int32_t index = IndexNumber();
  bool found = false;
  // The index is put back on both ways out, so a search that throws does not leave the caller on
  // this one.
  try {
    SetIndexNumber(kLinksByAccountTypeAndPayment);
    found = Findkey({Variant::Str(account), Variant::Integer(kBreakUpLinkType),
                     Variant::Integer(paymentTypeId)});
  } catch (...) {
    SetIndexNumber(index);
    throw;
  }
  SetIndexNumber(index);
  return found;
}

bool TTableGeAccontLinks::ExistsInSumList(const String& listEntry) {
  const String sumList = RemoveChar(Obj()->SumList()->GetAsString(), u' ');
  if (RemoveChar(listEntry, u' ').empty() || sumList.empty()) return false;
  const String entry = KeyForm(listEntry);
  size_t start = 0;
  // For the list "1,3..5" and entry 4, "01" differs from "04"; the next item splits at the dots,
  // and "03" <= "04" <= "05" gives true.
  while (start <= sumList.size()) {
    size_t end = sumList.find(u',', start);
    if (end == String::npos) end = sumList.size();
    const String item = sumList.substr(start, end - start);
    const size_t range = item.find(u"..");
    if (range == String::npos) {
      if (CompareTextIcelandic(KeyForm(item), entry) == 0) return true;
    } else if (CompareTextIcelandic(KeyForm(item.substr(0, range)), entry) <= 0 &&
               CompareTextIcelandic(entry, KeyForm(item.substr(range + 2))) <= 0) {
      return true;
    }
    start = end + 1;
  }
  return false;
}

bool TTableGeAccontLinks::ExistsInSumList(int32_t listEntry) {
  return ExistsInSumList(IntToStr(listEntry));
}

String TTableGeAccontLinks::FormattedTillText(const String& tillNumber) {
  const String text = Obj()->Text()->GetAsString();
  const String upper = UpperCase(text);
  const String placeholder = kTillPlaceholder;
  String result;
  size_t from = 0;
  // The search runs on the upper-case copy but the pieces are cut from the original, which keeps
  // its letter case. "Kassi <till>" with till 7 gives "Kassi 7". Inserted text is not searched
  // again.
  for (size_t at = upper.find(placeholder); at != String::npos;
       at = upper.find(placeholder, from)) {
    result += text.substr(from, at - from) + tillNumber;
    from = at + placeholder.size();
  }
  return result + text.substr(from);
}

String TTableGeAccontLinks::FormattedTillText(int32_t tillNumber) {
  return FormattedTillText(IntToStr(tillNumber));
}

}  // namespace brennic
