// The tests on the general registers that do more than one search: activity links by type and
// number, report blobs, time-clock transactions from today on, rule lines under their rule,
// value changes, control strings and a member's allergies.
#include "companydb/default_database.h"
#include "companydb/exists_lookup.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/me_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/icelandic_collation.h"
#include "foundation/messages.h"
#include "foundation/packed_dates.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "records/keys/control_keys.h"
#include "tables/ge/control_number_tables.h"

namespace brennic {

// Tests whether rows exist in the general registers, mostly by one exact or range search whose
// result ExistsAnswer turns into an answer or an exception. Two tests use FindNearest instead,
// which can stop on a row of another key, so they compare the row's own field before saying yes.
// Where one record hangs under another, the parent is looked up first and its row supplies the id
// for the second search.
double TvqDefaultDatabase::GeActivityLinksExists(int32_t id, int32_t activityLinkType,
                                                 const String& linkNumber, bool raiseIfNot) {
  TvqTable& links = tables::GeActivityLinkTable(*this);
  const bool found = lookups::FindExact(
      links, 4, {Variant::Integer(id), Variant::Integer(activityLinkType), Variant::Str(linkNumber)});
  // The answer is the link's LineId and not a yes or no; 0 stands for a missing link.
  if (!ExistsAnswer(found, raiseIfNot, u"Linkur fyrir aðgerð", 3018795, IntToStr(id))) return 0;
  return lookups::FieldFloat(links, u"LineId");
}

bool TvqDefaultDatabase::GeReportBlobExists(int32_t number) {
  if (!GeReportExists(number, false)) return false;
  TvqTable& blobs = tables::GeReportsBlobTable(*this);
  blobs.SetIndexNumber(2);
  blobs.FindNearest({Variant::Integer(number)}, true);
  // The search stops on the next higher key when the number has no blob. Asked for report 40 with
  // blobs for 39 and 42, it stands on 42, and this comparison answers false.
  return !blobs.Eof() && lookups::FieldInteger(blobs, u"ReportNumber") == number;
}

bool TvqDefaultDatabase::GeTcHasTransaction(const String& number, bool raiseIfNot) {
  TvqTable& transactions = tables::GETimeClockTransTable(*this);
  transactions.SetIndexNumber(1);
  // The key is employee and then date, so the row reached is the first from today on, today being
  // the UTC date. The date needs no check afterwards, but the employee does: if the last
  // transaction of employee 100 was yesterday, the search runs on into the next employee's rows.
  transactions.FindNearest({Variant::Str(number), Variant::UInt32(UtcTodayRec())}, true);
  const bool found = !transactions.Eof() &&
                     CompareTextIcelandic(lookups::FieldText(transactions, u"Employee"), number) == 0;
  return ExistsAnswer(found, raiseIfNot, u"Færsla fyrir starfsmann með númer:", 3021405, number);
}

bool TvqDefaultDatabase::GeRuleLineExists(const String& headCode, const String& lineCode,
                                          bool raiseIfNot) {
  // A missing rule raises its own error here, before the line is considered. The call also places
  // the rule table on the row whose RecordId is read next.
  if (!GeRuleHeadExists(headCode, raiseIfNot)) return false;
  const int32_t headId = lookups::FieldInteger(tables::GeRuleHeadTable(*this), u"RecordId");
  const bool found = lookups::FindExact(tables::GeRuleLineTable(*this), 1,
                                        {Variant::Integer(headId), Variant::Str(lineCode)});
  return ExistsAnswer(found, raiseIfNot, u"Stimpilklukkuregla lína", 3049852,
                      headCode + u" - " + lineCode);
}

bool TvqDefaultDatabase::GeValueChangeExists(int32_t tableID, int32_t valueType,
                                             const String& tableFieldName, const String& key,
                                             bool raiseIfNot) {
  // The key parts follow the order of index 1, with the field name before the value type, which
  // differs from the order of the parameters.
  const bool found = lookups::RangeHoldsRow(
      tables::GeValueChangeTable(*this), 1,
      {Variant::Integer(tableID), Variant::Str(tableFieldName), Variant::Integer(valueType),
       Variant::Str(key)},
      true);
  if (found || !raiseIfNot) return found;
  throw Exception(FormatCatalogMessage(u"Fann ekki færslu í gildisbreytingartöflu", {}, 3021407));
}

bool TvqDefaultDatabase::GeControlStringExists(int32_t value, bool raiseIfNot) {
  // The index holds text keys, so the number is translated first; the error still shows the
  // number.
  const bool found = lookups::FindExact(tables::GeControlStringsTable(*this), 1,
                                        {Variant::Str(GetGeCtrlStringKey(value))});
  return ExistsAnswer(found, raiseIfNot, u"Stýristrengur", 3021408, IntToStr(value));
}

bool TvqDefaultDatabase::MeAllergyExists(const String& member, bool raiseIfNot) {
  // One row for the member is enough, whatever the allergy.
  const bool found =
      lookups::RangeHoldsRow(tables::MEAllergiesTable(*this), 1, {Variant::Str(member)}, false);
  if (found || !raiseIfNot) return found;
  throw Exception(u"Villa við sérfæði");
}

}  // namespace brennic
