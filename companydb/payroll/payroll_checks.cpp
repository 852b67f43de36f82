// The payroll existence checks whose search or error is their own: fishing trips, payment
// registrations, wage scales and the emptiness tests of two tables.
#include "companydb/default_database.h"
#include "companydb/exists_lookup.h"
#include "companydb/generated/pr_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/lookups/not_found_captions.h"
#include "db/table/table.h"
#include "foundation/icelandic_collation.h"
#include "foundation/messages.h"
#include "platform/exception.h"
#include "platform/numbers.h"

namespace brennic {
namespace {

// The message is built only when it is raised; value fills the %s of text and id is the message's
// catalogue number.
bool AnswerWithMessage(bool found, bool raiseIfNot, const String& text, int32_t id,
                       const String& value) {
  if (!found && raiseIfNot) throw Exception(FormatCatalogMessage(text, {FormatArg(value)}, id));
  return found;
}

// Moves the cursor; with a range set, the first row is that of the range, so the caller chooses
// the range beforehand.
bool HasFirstRow(TvqTable& table) {
  table.First();
  return !table.Eof();
}

}  // namespace

bool TvqDefaultDatabase::PrFishingTripExists(int32_t fishingTripID, bool raiseIfNot) {
  const bool found = lookups::FindExact(tables::PrFishingTripsTable(*this), 0,
                                        {Variant::Integer(fishingTripID)});
  return AnswerWithMessage(found, raiseIfNot, u"Veiðiferð með auðkennið %s er ekki til", 3028827,
                           IntToStr(fishingTripID));
}

bool TvqDefaultDatabase::PrPaymentInfoHeadExists(const String& empNo, const String& year,
                                                 int32_t payRun, bool raiseIfNot) {
  TvqTable& heads = tables::PrPaymentInfoHeadTable(*this);
  const bool found =
      year.empty() ? lookups::RangeHoldsRow(heads, 1, {Variant::Str(empNo)}, true)
                   : lookups::FindExact(heads, 1, {Variant::Str(empNo), Variant::Str(year),
                                                   Variant::Integer(payRun)});
  // The key as the error shows it: employee 1001, year 2024 and run 3 give "1001-2024-3", an empty
  // year just "1001".
  const String shown = year.empty() ? empNo : empNo + u"-" + year + u"-" + IntToStr(payRun);
  return ExistsAnswer(
      found, raiseIfNot, [] { return lookups::CatalogueCaption(u"Skráning tíma/launa", 3040252); },
      shown);
}

bool TvqDefaultDatabase::PrKaupSkraExists(const String& year, bool raiseIfNot) {
  const bool found =
      lookups::RangeHoldsRow(tables::PrKaupSkraTable(*this), 2, {Variant::Str(year)}, true);
  return AnswerWithMessage(found, raiseIfNot, u"Kaupskrá fyrir árið %s er ekki til", 3028830,
                           year);
}

bool TvqDefaultDatabase::PrActiveKaupSkraWithIdExists(const String& kskrId, bool raiseIfNot) {
  TvqTable& scales = tables::PrKaupSkraTable(*this);
  // A range left by PrKaupSkraExists would otherwise limit the walk to one year.
  scales.CancelRange();
  scales.SetIndexNumber(3);
  bool found = false;
  // The walk goes backwards, so of several active scales with the id the last in index 3 wins;
  // inactive ones are passed over.
  for (scales.Last(); !found && !scales.Bof(); scales.Prior()) {
    found = lookups::FieldBoolean(scales, u"Active") &&
            CompareTextIcelandic(lookups::FieldText(scales, u"KaupskraId"), kskrId) == 0;
    // Leaves before Prior runs, so the table stays on the matching row; the test of found in the
    // loop head would come one step too late.
    if (found) break;
  }
  return AnswerWithMessage(found, raiseIfNot,
                           u"Virk Kaupskrá með auðkenni \"%s\" er ekki til", 3054693, kskrId);
}

bool TvqDefaultDatabase::PrPaymentInfoHeadTableIsEmpty() {
  TvqTable& heads = tables::PrPaymentInfoHeadTable(*this);
  // PrPaymentInfoHeadExists can leave one employee's range set; without this the test would answer
  // for that employee alone.
  heads.CancelRange();
  heads.SetIndexNumber(0);
  return !HasFirstRow(heads);
}

bool TvqDefaultDatabase::PrPostedPayRunJournalTableIsEmpty(const String& year) {
  TvqTable& journals = tables::PrPostedPayRunJournalTable(*this);
  journals.CancelRange();
  journals.SetIndexNumber(0);
  if (year.empty()) return !HasFirstRow(journals);
  journals.SetIndexNumber(2);
  journals.SetRange({Variant::Str(year)});
  bool empty = false;
  try {
    // Kept in a variable, because the range must be cancelled before returning but still be set
    // while the row is sought.
    empty = !HasFirstRow(journals);
  } catch (...) {
    // The same restoring as on the normal path, so an error in the row test does not leave the
    // year's range behind.
    journals.CancelRange();
    journals.SetIndexNumber(0);
    throw;
  }
  journals.CancelRange();
  journals.SetIndexNumber(0);
  return empty;
}

}  // namespace brennic
