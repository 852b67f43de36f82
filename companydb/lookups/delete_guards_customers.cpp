// Whether a receivables customer, a member or a project job may be deleted: not while it has
// transactions (for a customer also dues-journal lines as a member) or activities.
#include "companydb/default_database.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/pj_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "db/table/table.h"
#include "foundation/icelandic_collation.h"
#include "foundation/messages.h"
#include "foundation/text_helpers.h"

namespace brennic {
namespace {

// PERSISTENT: activity link type 1 links an activity to a customer number.
constexpr int32_t kActivityLinkCustomer = 1;

bool SameTrimmed(const String& a, const String& b) {
  return CompareTrimmedShort(ToAnsi(a), ToAnsi(b)) == 0;
}

// The refusals of a customer and of a member: transactions first, then activities.
bool CustomerCanGo(TvqDefaultDatabase& db, const String& number, String& errorText,
                   const std::function<String()>& hasTransactions,
                   const std::function<String()>& hasActivities) {
  errorText.clear();
  if (db.ARCustomer_HasTransactions(number, String())) {
    errorText = hasTransactions();
  } else if (db.ARCustomer_HasGeActivities(number)) {
    errorText = hasActivities();
  }
  return errorText.empty();
}

}  // namespace

// Only the one row reached is examined: with a period, a first row after the period's end
// means no transactions in it, whatever later rows hold.
bool TvqDefaultDatabase::ARCustomer_HasTransactions(const String& number,
                                                   const String& accountPeriod) {
  TvqTable& trans = tables::ARTransTable(*this);
  trans.SetIndexNumber(2);
  bool result = false;
  if (!accountPeriod.empty()) {
    const uint32_t firstDay = FirstDayOfAccountPeriod(accountPeriod);
    if (firstDay == 0) return false;
    trans.FindNearest({Variant::Str(number), Variant::UInt32(firstDay)}, true);
    result = !trans.Eof() && SameTrimmed(lookups::FieldText(trans, u"Customer"), number) &&
             DateWithinAccountPeriod(
                 static_cast<uint32_t>(lookups::FieldInteger(trans, u"JournalDate")),
                 accountPeriod);
  } else {
    trans.FindNearest({Variant::Str(number)}, true);
    result = !trans.Eof() && SameTrimmed(lookups::FieldText(trans, u"Customer"), number);
  }
  return result || ORLastJournalLine(number) != nullptr;
}

bool TvqDefaultDatabase::ARCustomer_HasGeActivities(const String& number) {
  return lookups::FindExact(tables::GeActivityLinkTable(*this), 2,
                            {Variant::Integer(kActivityLinkCustomer), Variant::Str(number)});
}

bool TvqDefaultDatabase::ARCustomer_CanDelete(const String& number, String& errorText) {
  return CustomerCanGo(
      *this, number, errorText,
      [] {
        return FormatCatalogMessage(u"Skuldunautur á sér hreyfingar og því má ekki fella hann!", {},
                                    3006158);
      },
      [] {
        return FormatCatalogMessage(
            u"Skuldunautur er skráður með aðgerðir og því má ekki fella hann!", {}, 3021236);
      });
}

bool TvqDefaultDatabase::OrMember_CanDelete(const String& number, String& errorText) {
  const String shown = TrimLeftChar(number, u' ');
  return CustomerCanGo(
      *this, number, errorText,
      [&] {
        return FormatCatalogMessage(u"Félagi %s á sér hreyfingar og því má ekki fella hann!",
                                    {FormatArg(shown)}, 3022705);
      },
      [&] {
        return FormatCatalogMessage(
            u"Félagi %s er skráður með aðgerðir og því má ekki fella hann!", {FormatArg(shown)},
            3022706);
      });
}

bool TvqDefaultDatabase::PjJob_HasTransactions(const String& number) {
  TvqTable& trans = tables::PjTransTable(*this);
  trans.SetIndexNumber(1);
  trans.FindNearest({Variant::Str(number)}, true);
  return !trans.Eof() &&
         CompareTextIcelandic(lookups::FieldText(trans, u"JobNumber"), number) == 0;
}

bool TvqDefaultDatabase::PjJob_CanDelete(const String& number, String& errorText) {
  errorText.clear();
  if (!PjJob_HasTransactions(number)) return true;
  errorText = FormatCatalogMessage(u"Verk %s á sér hreyfingar og því má ekki fella það!",
                                   {FormatArg(TrimLeftChar(number, u' '))}, 3036612);
  return false;
}

}  // namespace brennic
