// The ledger's bank accounts and accounting periods as the migration steps look them up.
#include "companydb/default_database.h"
#include "companydb/exists_lookup.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/gl_tables.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/packed_dates.h"
#include "platform/numbers.h"

namespace brennic {

bool TvqDefaultDatabase::GLBankaccountExits(const String& number, bool raiseIfNot) {
  TvqTable& accounts = tables::GLBankAccountTable(*this);
  accounts.SetIndexNumber(1);
  const bool found = !number.empty() && accounts.Findkey({Variant::Str(number)});
  return ExistsAnswer(found, raiseIfNot, u"Bankareikningur", 3022719, number);
}

bool TvqDefaultDatabase::GLBankaccountExits(int32_t recordId, bool raiseIfNot) {
  TvqTable& accounts = tables::GLBankAccountTable(*this);
  accounts.SetIndexNumber(0);
  const bool found = accounts.Findkey({Variant::Integer(recordId)});
  return ExistsAnswer(found, raiseIfNot, u"Bankareikningur", 3022719, IntToStr(recordId));
}

bool TvqDefaultDatabase::Dimension1AndGLAccountsConnected() {
  TvqTable& links = tables::GLDimAccountTable(*this);
  links.First();
  return !links.IsEmpty();
}

int32_t TvqDefaultDatabase::AccountPeriodIdForDate(TDateTime date, bool firstWhenZero) {
  TvqTable& periods = tables::GeAccountPeriodTable(*this);
  periods.SetIndexNumber(3);
  auto periodId = [&] {
    return StrToIntDef(periods.vqFieldByName(u"PeriodId")->GetAsString(), 0);
  };
  if (date == 0) {
    if (!firstWhenZero) return 0;
    periods.First();
    return periods.IsEmpty() ? 0 : periodId();
  }
  // The first period ending on or after the date holds it unless it starts after it.
  periods.FindNearest({Variant::Date(date)}, true);
  if (periods.Eof() || periods.IsEmpty()) return 0;
  const uint32_t day = DateTimeToDateRec(date);
  if (periods.vqFieldByName(u"ToDate")->GetAsDate() < day) return 0;
  if (periods.vqFieldByName(u"FromDate")->GetAsDate() > day) return 0;
  return periodId();
}

}  // namespace brennic
