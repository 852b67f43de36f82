/*
 * Defines the holiday table and works out three lookup fields: a start time, an end time and a
 * kind of day. DoCreateCalcFields adds them, DoCreateFields keeps pointers to them, and
 * DoOnCalcFields fills them from the row's date and flags. Validate demands a real date and a
 * description.
 */
#include "tables/system/holidays_table.h"

#include "db/field/field.h"
#include "db/field_padding.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "db/table_registry.h"
#include "foundation/messages.h"
#include "foundation/packed_dates.h"
#include "platform/string_functions.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/system_records.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

constexpr int32_t kDayTypeValueList = 357;

bool IsHalfDay(uint32_t date) {
  const TDateTypeRec day = DateRecParts(date);
  return day.Month == 12 && (day.Day == 24 || day.Day == 31);
}

}  // namespace

TTableHoliDays::TTableHoliDays() {
  SetTableName(IdTableConsToFileName(IDTABLEHOLIDAYS, u".DAT"));
  SetDatapath(u"COMMON");
  SetCountryDependent(true);
  SetTableID(IDTABLEHOLIDAYS);
}

void TTableHoliDays::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  // These are the fields added in DoCreateCalcFields, so they must exist by the time the base call
  // above returns.
  fTimeFrom = vqFieldByName(u"TimeFrom", true);
  fTimeTo = vqFieldByName(u"TimeTo", true);
  fDayType = vqFieldByName(u"DayType", true);
  fTimeFrom->SetDisplayLabel(FormatCatalogMessage(u"Tími frá", {}, 3052822));
  fTimeTo->SetDisplayLabel(FormatCatalogMessage(u"Tími til", {}, 3052823));
  fDayType->SetDisplayLabel(FormatCatalogMessage(u"Tegund", {}, 3052824));
  fDayType->SetComboKey(kDayTypeValueList);
  vqFieldByName(u"BankHoliday")->SetDisplayLabel(FormatCatalogMessage(u"Frídagur", {}, 3052821));
  HideField(vqFieldByName(u"GeneralHoliday"));
  HideField(vqFieldByName(u"OverTimeHoliday"));
}

void TTableHoliDays::DoCreateCalcFields() {
  TvqTable::DoCreateCalcFields();
  AddLookupField(u"TimeFrom", ftTime, 4);
  AddLookupField(u"TimeTo", ftTime, 4);
  AddLookupField(u"DayType", ftInteger, 4);
}

void TTableHoliDays::DoOnCalcFields() {
  TvqTable::DoOnCalcFields();
  // The fallback is set first and replaced when a flag is on. A row with both flags gets
  // hdtGreatHoliday, since GreatHoliday is tested first; one with neither keeps hdtOtherHoliday.
  fDayType->SetAsInteger(hdtOtherHoliday);
  if (IsHalfDay(vqFieldByName(u"HoliDay")->GetAsDate())) {
    // A row for 24 December runs from 12:00 to the field's high value; for 23 December neither
    // time is assigned here.
    fTimeFrom->SetAsTime(PackTimeRec(12, 0, 0, 0));
    SetFieldHighValue(*fTimeTo);
  }
  if (vqFieldByName(u"GreatHoliday")->GetAsBoolean()) {
    fDayType->SetAsInteger(hdtGreatHoliday);
  } else if (vqFieldByName(u"BankHoliday")->GetAsBoolean()) {
    fDayType->SetAsInteger(hdtBankHoliday);
  }
}

void TTableHoliDays::Validate(StringList* warningMessage) {
  TvqTable::Validate(warningMessage);
  TValidationMessages messages(*this);
  TvqField* holiDay = vqFieldByName(u"HoliDay");
  const uint32_t date = holiDay->GetAsDate();
  // A date of 0 is refused without asking IsValidDateRec.
  if (date == 0 || !IsValidDateRec(date)) {
    messages.Fail(u"Slá verður inn löglega dagsetningu.", 3011465, holiDay);
  }
  TvqField* description = vqFieldByName(u"Description");
  if (Trim(description->GetAsString()).empty()) {
    messages.Fail(u"Slá verður inn heiti", 3037474, description);
  }
  messages.RaiseIfAny();
}

}  // namespace brennic
