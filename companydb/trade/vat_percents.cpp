// The VAT percent of a code on a date: the code's own percent from its ValidFromDate on, the
// former percents (GETAXOLD) before it. The cache keeps each percent with the days it holds for.
#include <memory>

#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/icelandic_collation.h"
#include "foundation/packed_dates.h"
#include "platform/variant.h"
#include "records/definitions/generated/ge_records.h"
#include "tables/ge/tax_code_tables.h"

namespace brennic {
namespace {

// PERSISTENT: GETAXOLD index 1 is (Number, ValidFromDate).
constexpr int32_t kFormerByCodeAndDayIndex = 1;

bool SameCode(const String& a, const String& b) { return CompareTextIcelandic(a, b) == 0; }

// The former table stands on a row of the code.
bool OnCodesRow(const TvqTable& former, const String& number) {
  return !former.Eof() && !former.IsEmpty() &&
         SameCode(former.vqFieldByName(u"Number")->GetAsString(), number);
}

uint32_t DayOf(const TvqTable& former) {
  return former.vqFieldByName(u"ValidFromDate")->GetAsDate();
}

// Positions the former table on the code's last row at or before the date; whether there is one.
bool FindFormerRow(TvqTable& former, const String& number, uint32_t date) {
  former.SetIndexNumber(kFormerByCodeAndDayIndex);
  former.FindNearest({Variant::Str(number), Variant::UInt32(date)}, false);
  return OnCodesRow(former, number) && DayOf(former) <= date;
}

// The code's row on the shared code table (index 1); null when there is none.
const GETaxObject* FindCode(TvqDefaultDatabase& database, const String& code) {
  if (code.empty() || !database.GeTaxCodeExists(code)) return nullptr;
  return dynamic_cast<TTableGETaxCodes&>(tables::GeTaxCodesTable(database)).Obj();
}

}  // namespace

TvqDefaultDatabase::VatPercentSpan TvqDefaultDatabase::VatPercentSpanOf(const GETaxObject& code,
                                                                         uint32_t date) {
  if (CurrentGeCompanyObject().SkipVATIncompany()->GetAsBoolean()) return VatPercentSpan();
  if (date == 0) date = UtcTodayRec();
  const uint32_t validFrom = code.ValidFromDate()->GetAsDate();
  const double percent = code.Percent()->GetAsFloat();
  if (date >= validFrom) return {validFrom, UINT32_MAX, percent};
  // Before the code's date: the former row of that day holds until the next former row, or
  // until the code's own date.
  const String number = code.Number()->GetAsString();
  TvqTable& former = tables::GETaxOldPercentTable(*this);
  VatPercentSpan span{0, validFrom, 0};
  if (FindFormerRow(former, number, date)) {
    span.from = DayOf(former);
    span.percent = former.vqFieldByName(u"Percent")->GetAsFloat();
    former.Next();
  } else {
    former.FindNearest({Variant::Str(number), Variant::UInt32(0)}, true);
  }
  if (OnCodesRow(former, number) && DayOf(former) > date && DayOf(former) < span.until) {
    span.until = DayOf(former);
  }
  return span;
}

double TvqDefaultDatabase::ReturnVatPercent(const GETaxObject& geTaxObj, uint32_t aDate) {
  return VatPercentSpanOf(geTaxObj, aDate).percent;
}

double TvqDefaultDatabase::ReturnOldVatPercent(const GETaxObject& geTaxObj, uint32_t aDate) {
  TvqTable& former = tables::GETaxOldPercentTable(*this);
  if (!FindFormerRow(former, geTaxObj.Number()->GetAsString(), aDate)) return 0;
  return former.vqFieldByName(u"Percent")->GetAsFloat();
}

double TvqDefaultDatabase::GetVatPercent(const String& salesTaxCode, uint32_t aDate) {
  const GETaxObject* code = FindCode(*this, salesTaxCode);
  return code == nullptr ? 0 : ReturnVatPercent(*code, aDate);
}

double TvqDefaultDatabase::GetPurchaseVatPercent(const String& purchaseTaxCode, uint32_t aDate) {
  return GetVatPercent(purchaseTaxCode, aDate);
}

double TvqDefaultDatabase::ReturnVatPercentDict(const String& taxCode, uint32_t aDate) {
  if (aDate == 0) aDate = UtcTodayRec();
  if (!fTaxpercent) fTaxpercent = std::make_unique<decltype(fTaxpercent)::element_type>();
  std::vector<VatPercentSpan>& spans = (*fTaxpercent)[taxCode];
  for (const VatPercentSpan& span : spans) {
    if (span.from <= aDate && aDate < span.until) return span.percent;
  }
  // An empty or unknown code has no percent on any day.
  const GETaxObject* code = FindCode(*this, taxCode);
  spans.push_back(code == nullptr ? VatPercentSpan() : VatPercentSpanOf(*code, aDate));
  return spans.back().percent;
}

}  // namespace brennic
