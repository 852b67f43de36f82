// The parent chains of donation funds and appeals, the search for a supporter that may already
// be registered, and the next numbers of declarations and standing orders.
#include <cstdlib>
#include <functional>
#include <set>

#include "companydb/default_database.h"
#include "companydb/generated/do_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "db/table/table.h"
#include "foundation/icelandic_collation.h"
#include "foundation/text_helpers.h"
#include "foundation/trailing_numbers.h"
#include "platform/string_functions.h"
#include "platform/string_list.h"

namespace brennic {
namespace {

// Declaration strings are at most this long.
constexpr size_t kDeclarationStringLength = 10;

// Binds one table to its code and parent columns, so that ChainMeets can walk funds and appeals
// alike. The table must be the very one that exists positions, because the walk reads both fields
// from whatever row exists left current.
struct ParentChain {
  std::function<bool(const String&)> exists;  // positions the table on the row when found
  TvqTable& table;
  const char16_t* codeField;
  const char16_t* parentField;
};

bool SameTrimmed(const String& a, const String& b) {
  return CompareTrimmedShort(ToAnsi(a), ToAnsi(b)) == 0;
}

// Whether the chain above parent meets code. A stored chain that comes round to a row a second
// time without meeting code would be followed for ever: it counts as circular.
bool ChainMeets(const ParentChain& chain, const String& code, const String& parent) {
  // A record without a parent ends here, before any row is looked up.
  if (Trim(parent).empty()) return false;
  std::set<String> visited;
  String current = parent;
  while (chain.exists(current)) {
    // The set keeps the code stored in the row, not the text searched for, so two spellings that
    // find the same row count as one visit. Example: code X is to get parent B, while B points to
    // C and C back to B. The walk records B and C, finds B again and answers true.
    if (!visited.insert(lookups::FieldText(chain.table, chain.codeField)).second) return true;
    // The parent is read from the row that exists has just positioned, so no other search of this
    // table may come between.
    current = lookups::FieldText(chain.table, chain.parentField);
    if (SameTrimmed(current, code)) return true;
    if (Trim(current).empty()) return false;
  }
  // The chain led to a code that has no row, so it ends without meeting the code.
  return false;
}

// Both given, the same first letter and lengths at most 2 apart.
bool SimilarNames(const String& a, const String& b) {
  if (a.empty() || b.empty()) return false;
  if (UpperCaseShort(ToAnsi(a.substr(0, 1))) != UpperCaseShort(ToAnsi(b.substr(0, 1)))) {
    return false;
  }
  // The casts make the difference signed: for lengths 3 and 5 it is -2, where unsigned sizes would
  // wrap. "Jon" and "Jonas" pass, "Jon" and "Jonatan" (3 and 7) do not.
  return std::abs(static_cast<long>(a.size()) - static_cast<long>(b.size())) <= 2;
}

// Values outside these four count as not known, so they never rule a supporter out.
bool DefiniteGender(int32_t gender) {
  switch (static_cast<TComboBox_Gender>(gender)) {
    case TComboBox_Gender::_cbMale:
    case TComboBox_Gender::_cbFemale:
    case TComboBox_Gender::_cbBoy:
    case TComboBox_Gender::_cbGirl:
      return true;
    default:
      return false;
  }
}

// With equal surnames the first names decide; with different surnames only the surnames have to be
// similar and the first name is not looked at. Gender excludes a row only when both sides are
// definite and differ, so a stored male and a given boy do not match.
bool MayBeTheSamePerson(const TvqTable& supporter, const String& surName, const String& firstName,
                        TComboBox_Gender gender) {
  const String rowSurName = lookups::FieldText(supporter, u"SurName");
  const bool names = CompareTextIcelandic(rowSurName, surName) == 0
                         ? SimilarNames(lookups::FieldText(supporter, u"FirstName"), firstName)
                         : SimilarNames(rowSurName, surName);
  if (!names) return false;
  const int32_t given = static_cast<int32_t>(gender);
  const int32_t stored = lookups::FieldInteger(supporter, u"Gender");
  return !DefiniteGender(given) || !DefiniteGender(stored) || given == stored;
}

}  // namespace

// Relies on DoFundExists moving the same table that is handed over beside it. The walk leaves that
// table on the last fund it found, not on the row the caller may have had.
bool TvqDefaultDatabase::DoFundHasCircularParentFundReference(const String& fundCode,
                                                              const String& parentFundCode) {
  const ParentChain funds{[this](const String& code) { return DoFundExists(code, false); },
                          tables::DoFundTable(*this), u"FundCode", u"ParentFundCode"};
  return ChainMeets(funds, fundCode, parentFundCode);
}

// The same walk over appeals: true when the chain above parentAppeal comes to appeal, or when the
// stored chain already runs in a circle.
bool TvqDefaultDatabase::CircularParentAppealReference(const String& appeal,
                                                       const String& parentAppeal) {
  const ParentChain appeals{[this](const String& code) { return DoAppealExists(code, false); },
                            tables::DoAppealTable(*this), u"AppealCode", u"ParentAppealCode"};
  return ChainMeets(appeals, appeal, parentAppeal);
}

bool TvqDefaultDatabase::DoSupporterPossibleExists(const String& idNumber, const String& surName,
                                                   const String& firstName, const String& zipCode,
                                                   TComboBox_Gender gender,
                                                   StringList& idNumberList) {
  // Cleared before the search, so the list holds hits of this call only and is empty when the
  // answer is false.
  idNumberList.Clear();
  bool found = false;
  TvqTable& supporters = tables::DoSupporterTable(*this);
  const Variant zip = Variant::Str(TrimLeftChar(zipCode, u' '));
  supporters.SetIndexNumber(16);
  // The same value at both ends limits the loop to supporters of one zip code.
  supporters.SetRange({zip}, {zip});
  for (supporters.First(); !supporters.Eof(); supporters.Next()) {
    const String rowIdNumber = lookups::FieldText(supporters, u"IdNumber");
    // Skips the supporter being checked, and rows without a surname: with an empty surName those
    // would compare as equal and be judged on the first name alone.
    if (rowIdNumber == idNumber || lookups::FieldText(supporters, u"SurName").empty()) continue;
    if (MayBeTheSamePerson(supporters, surName, firstName, gender)) {
      found = true;
      // The loop goes on after a hit, because the caller gets every candidate and not just the
      // first.
      idNumberList.Add(rowIdNumber);
    }
  }
  return found;
}

// Counts on from the last row in the order of index 2. Nothing is reserved here: until a new
// declaration is stored, a second call answers the same number.
String TvqDefaultDatabase::NextDoGADSDeclarationStringNumber() {
  TvqTable& declarations = tables::DoGADSTable(*this);
  declarations.SetIndexNumber(2);
  declarations.Last();
  if (declarations.IsEmpty()) return u"1";
  return FromAnsi(IncrementTrailingNumber(
      ToAnsi(lookups::FieldText(declarations, u"DeclarationString")), kDeclarationStringLength));
}

// One more than the number in the last row of index 2, so 41 there gives 42; an empty table starts
// at 1. The answer is a new highest number only as long as that index ends with the highest
// StandingOrderNumber.
int32_t TvqDefaultDatabase::NextDOSOMandateNumber() {
  TvqTable& mandates = tables::DOSOMandateTable(*this);
  mandates.SetIndexNumber(2);
  mandates.Last();
  if (mandates.IsEmpty()) return 1;
  return lookups::FieldInteger(mandates, u"StandingOrderNumber") + 1;
}

}  // namespace brennic
