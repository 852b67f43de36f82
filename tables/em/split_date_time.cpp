/*
 * Splits a stored date-time into whole days and a fraction, and adds them up again for the post.
 * Bind must come first, then Show after each read; PostBoth stores a pair only if Edited finds a
 * changed part.
 */
#include "tables/em/split_date_time.h"

#include <cmath>

#include "db/field/field.h"
#include "db/transaction_scope.h"
#include "platform/variant.h"

namespace brennic {

void TSplitDateTime::Bind(TvqTable& table, TvqField* stored, const char16_t* dateName,
                          const char16_t* timeName) {
  fStored = stored;
  fDate = table.vqFieldByName(dateName, true);
  fTime = table.vqFieldByName(timeName, true);
  for (TvqField* part : {fDate, fTime}) {
    if (part != nullptr) part->RecordModifiedOnChange = true;
  }
}

void TSplitDateTime::Show(TvqTable& table) {
  if (fStored == nullptr || fDate == nullptr || fTime == nullptr) return;
  const double value = fStored->GetAsDateTime();
  // 45000.75 becomes day 45000 and time 0.75, which is 18:00.
  const double days = std::trunc(value);
  table.AssignValueNoChangeEvent(fDate, Variant::Date(days));
  table.AssignValueNoChangeEvent(fTime, Variant::Date(value - days));
  // Filling the parts is no edit. With the flags left set, Edited would be true and a plain post
  // would rewrite the stored value.
  fDate->SetModified(false);
  fTime->SetModified(false);
}

bool TSplitDateTime::Edited() const {
  return (fDate != nullptr && fDate->Modified()) || (fTime != nullptr && fTime->Modified());
}

double TSplitDateTime::Value() const {
  return (fDate != nullptr ? fDate->GetAsDateTime() : 0) +
         (fTime != nullptr ? fTime->GetAsDateTime() : 0);
}

void TSplitDateTime::StoreIfEdited() {
  if (Edited()) fStored->SetAsDateTime(Value());
}

void TSplitDateTime::RunInOneTransaction(TvqTable& table, const std::function<void()>& write) {
  RunInTransaction(*table.Database(), write);
}

}  // namespace brennic
