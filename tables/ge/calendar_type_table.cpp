/*
 * Opens the calendar types and narrows them, row by row, to those one of two systems uses. The
 * constructor installs a filter callback that reads fTypeFilter at each call, so a later
 * SetTypeFilter needs no new callback. The filter value also drives the estimate flag and the
 * display name, which is why changes should go through SetTypeFilter.
 */
#include "tables/ge/calendar_type_table.h"

#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/messages.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/ge_records.h"
#include "tables/company_table_setup.h"
#include "tables/validation_messages.h"

namespace brennic {

using enum TTableGeCalendarTypeSubView;

TTableGeCalendarType::TTableGeCalendarType() {
  SetUpCompanyTable(*this, IDTABLEGECALENDARTYPES);
  // The qualified call matters: this class's own SetOnFilterRecord only stores the handler, so the
  // table would show all rows.
  TvqTable::SetOnFilterRecord(
      [this](DataSetCore&, bool& accept) { accept = TypeFilterAccepts(); });
}

void TTableGeCalendarType::SetTypeFilter(TTableGeCalendarTypeSubView value) {
  fTypeFilter = value;
  // Only these two values make TypeFilterAccepts turn rows away.
  RecordCountReturnsIsEstimated = value == svGeCalTypeInPayroll || value == svGeCalTypeEventManagement;
  if (Active()) ApplyTypeFilterName();
}

void TTableGeCalendarType::SetOnFilterRecord(FilterRecordEvent handler) {
  fOnFilterRecord = std::move(handler);
}

bool TTableGeCalendarType::TypeFilterAccepts() {
  switch (fTypeFilter) {
    case svGeCalTypeInPayroll:
      return vqFieldByName(u"UseInPayroll")->GetAsBoolean();
    case svGeCalTypeEventManagement:
      return vqFieldByName(u"UseInEventManagement")->GetAsBoolean();
    default:
      return true;
  }
}

void TTableGeCalendarType::AssignProperties(TvqTable& aClone) {
  TvqTable::AssignProperties(aClone);
  // Goes through the setter so that the clone's estimate flag follows too; a clone of another
  // class gets only the base properties.
  if (auto* clone = dynamic_cast<TTableGeCalendarType*>(&aClone)) clone->SetTypeFilter(fTypeFilter);
}

void TTableGeCalendarType::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  vqFieldByName(u"ColorCode")->FieldOptions = foColorCombox;
}

void TTableGeCalendarType::InternalOpen() {
  TvqTable::InternalOpen();
  // A filter chosen while the table was closed gets its display name here, since SetTypeFilter
  // names only an open table.
  ApplyTypeFilterName();
}

void TTableGeCalendarType::ApplyTypeFilterName() {
  if (fTypeFilter == svGeCalTypeInPayroll) {
    SetDisplayName(FormatCatalogMessage(u"Dagatalstegundir í launakerfi", {}, 3026221));
  } else if (fTypeFilter == svGeCalTypeEventManagement) {
    SetDisplayName(FormatCatalogMessage(u"Dagatalstegundir í bókunarkerfi", {}, 3026222));
  }
}

void TTableGeCalendarType::Validate(StringList* warningMessage) {
  TvqTable::Validate(warningMessage);
  TValidationMessages messages(*this);
  TvqField* type = vqFieldByName(u"CalendarType");
  TvqField* description = vqFieldByName(u"Description");
  if (OnlySpaces(type->GetAsString())) messages.Fail(u"Slá verður inn tegund", 3037430, type);
  if (OnlySpaces(description->GetAsString())) {
    messages.Fail(u"Slá verður inn lýsingu", 3037431, description);
  }
  // Raised after both checks, so that a row lacking type and description can report both together.
  messages.RaiseIfAny();
}

}  // namespace brennic
