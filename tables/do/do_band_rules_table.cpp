/*
 * Checks a band of values against the other bands of its type before it is saved. Validate
 * compares the bounds, looks for an identical band and hands over to CheckOverlaps, which walks
 * the rows of the type; the failures are raised together after the walk. Searching moves the
 * cursor of the table searched, so it runs on a second table object and leaves the row being saved
 * in place.
 */
#include "tables/do/do_band_rules_table.h"

#include <memory>

#include "companydb/default_database.h"
#include "companydb/generated/do_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "platform/numbers.h"
#include "platform/variant.h"
#include "tables/do/companion_tables.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// PERSISTENT: the index on value type, lower and upper value.
constexpr int32_t kTypeIndex = 1;

struct Band {
  int32_t from, to, recordId;
};

// Reads by field name because the callers hold the rules as a plain TvqTable, without the record
// object.
Band BandOf(TvqTable& rules) {
  return {rules.vqFieldByName(u"ValueFrom")->GetAsInteger(),
          rules.vqFieldByName(u"ValueTo")->GetAsInteger(),
          rules.vqFieldByName(u"RecordId")->GetAsInteger()};
}

}  // namespace

TTableDoRFVBandRules::TTableDoRFVBandRules() : TBoundTable(u"COMPANY", IDTABLEDORFVBANDRULES) {}

void TTableDoRFVBandRules::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  TValidationMessages messages(*this);
  DORFVBandRulesObject* obj = Obj();
  const int32_t type = obj->ValueType()->GetAsInteger();
  const int32_t from = obj->ValueFrom()->GetAsInteger();
  const int32_t to = obj->ValueTo()->GetAsInteger();
  const int32_t recordId = obj->RecordId()->GetAsInteger();
  // Equal bounds pass: 5 to 5 is accepted here, 5 to 4 is not.
  if (to < from) {
    messages.Fail(u"\"Gildi frá\" verður að vera lægra en \"Gildi til\"", 3045745,
                  obj->ValueFrom());
  }
  TvqTable* rules = &tables::DoRFVBandRulesTable(company);
  std::unique_ptr<TTableDoRFVBandRules> privateRules;
  if (rules == this) {
    // Moving the shared object would lose the row being saved.
    privateRules = std::make_unique<TTableDoRFVBandRules>();
    // The database must be set before opening. The unique pointer deletes the table when Validate
    // ends, also by an exception.
    privateRules->SetDatabase(Database());
    privateRules->Open();
    rules = privateRules.get();
  }
  rules->SetIndexNumber(kTypeIndex);
  // The next check reads the found row from rules, so either way of searching has to leave that
  // table on the match.
  const bool sameBandExists =
      rules == privateRules.get()
          ? rules->Findkey({Variant::Integer(type), Variant::Integer(from), Variant::Integer(to)})
          : company.DoRFVBandRulesExists(type, from, to);
  // A stored row that is saved again finds itself; only a match with another record id is a
  // duplicate.
  if (sameBandExists && BandOf(*rules).recordId != recordId) {
    messages.Fail(u"Þegar er til færsla af tiltekinni týpu með sömu gildi", 3045746,
                  obj->ValueFrom());
  }
  CheckOverlaps(*rules, messages);
  messages.RaiseIfAny();
}

void TTableDoRFVBandRules::CheckOverlaps(TvqTable& rules, TValidationMessages& messages) {
  DORFVBandRulesObject* obj = Obj();
  const int32_t type = obj->ValueType()->GetAsInteger();
  const Band own = {obj->ValueFrom()->GetAsInteger(), obj->ValueTo()->GetAsInteger(),
                    obj->RecordId()->GetAsInteger()};
  rules.SetIndexNumber(kTypeIndex);
  rules.SetRange({Variant::Integer(type)}, {Variant::Integer(type)});
  // Without the guard, an exception in the walk would leave the shared table limited to this one
  // type for its next user.
  RangeCancelledOnExit cancelRange(rules);
  for (rules.First(); !rules.Eof(); rules.Next()) {
    const Band other = BandOf(rules);
    // Skips the stored copy of the row being saved. A new row has id 0 and is compared with every
    // band of the type.
    if (other.recordId == own.recordId && own.recordId != 0) continue;
    const FormatArgs bounds{FormatArg(IntToStr(other.from)), FormatArg(IntToStr(other.to))};
    // The strict upper comparison lets bands touch. Beside a stored 10 to 20, a band 20 to 30
    // passes because 20 < 20 is false, while 15 to 30 fails here.
    if (other.from <= own.from && own.from < other.to) {
      messages.Fail(
          u"Til er færsla af sama tagi með talnabil(%s - %s) sem tiltekið \"Gildi frá\" skarast við",
          bounds, 3050003, obj->ValueFrom());
    }
    // The mirror case for the upper bound: beside 10 to 20, a band 5 to 10 passes and 5 to 15
    // fails. A band lying inside, such as 12 to 18, gets both messages.
    if (other.from < own.to && own.to <= other.to) {
      messages.Fail(
          u"Til er færsla af sama tagi með talnabil(%s - %s) sem tiltekið \"Gildi til\" skarast við",
          bounds, 3050004, obj->ValueTo());
    }
    // Catches a band that encloses another: 5 to 25 around 10 to 20 has neither bound inside the
    // other band, so the two checks above miss it.
    if (own.from < other.from && other.to < own.to) {
      messages.Fail(
          u"Til er færsla af sama tagi með talnabil(%s - %s) sem lendir inni í völdu talnabili",
          bounds, 3050005, obj->ValueTo());
    }
  }
}

}  // namespace brennic
