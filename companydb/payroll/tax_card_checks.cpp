// An employee's tax cards against each other, the last tax row, the end of the last pay period
// that used a tax card, and the post-paid taxes and child support registered for the employee.
#include <cstdint>

#include "companydb/default_database.h"
#include "companydb/events/range_walk.h"
#include "companydb/generated/pr_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/amounts.h"
#include "foundation/packed_dates.h"
#include "platform/exception.h"
#include "records/definitions/fields_base_object.h"

namespace brennic {
namespace {

constexpr int32_t kByEmployeeIndex = 1;
constexpr int32_t kPaySlipsByEmployeeIndex = 3;
// An open-ended validated card reaches to the end of time.
constexpr int64_t kOpenEnded = 2147483647;

int64_t DateOf(const TFieldsBaseObject& object, const char16_t* name) {
  const int slot = object.PublishedFieldSlot(name);
  if (slot < 0) throw Exception(String(u"The tax card has no field ") + name);
  return object.Slot(static_cast<size_t>(slot))->GetAsInteger();
}

bool Within(int64_t date, int64_t from, int64_t to) { return date >= from && date <= to; }

// Whether another card of the employee can stand beside the validated one. A card that begins
// before the validated one and ends after it covers the same days too, so it also clashes.
bool Compatible(int64_t cardFrom, int64_t cardTo, int64_t objFrom, int64_t objTo, bool objHasEnd) {
  if (cardTo == 0 && !objHasEnd) return false;
  if (cardFrom >= cardTo) return false;
  if (Within(cardFrom, objFrom, objTo) || Within(cardTo, objFrom, objTo)) return false;
  return !Within(objFrom, cardFrom, cardTo);
}

}  // namespace

bool TvqDefaultDatabase::PrEmployeeTaxInfoValid(const String& employee,
                                                const TFieldsBaseObject& obj, bool isSpouse) {
  TvqTable& cards = isSpouse ? tables::PrSkattkortMakaTable(*this) : tables::PrSkattkortTable(*this);
  const int64_t objId = DateOf(obj, u"RecordId");
  const int64_t objFrom = DateOf(obj, u"DateFrom");
  const int64_t objEnd = DateOf(obj, u"DateTo");
  const int64_t objTo = objEnd == 0 ? kOpenEnded : objEnd;
  const lookups::Key key{Variant::Str(employee)};
  events::ScopedRange range(cards, kByEmployeeIndex, key, key);
  for (cards.First(); !cards.Eof(); cards.Next()) {
    if (lookups::FieldInteger(cards, u"RecordId") == objId) continue;
    const int64_t cardFrom = lookups::FieldDate(cards, u"DateFrom");
    const int64_t cardTo = lookups::FieldDate(cards, u"DateTo");
    if (!Compatible(cardFrom, cardTo, objFrom, objTo, objEnd != 0)) return false;
  }
  return true;
}

bool TvqDefaultDatabase::GetLastPrEmployeeTax(const String& employee, const String& year) {
  TvqTable& taxes = tables::PrEmployeeTaxTable(*this);
  taxes.SetIndexNumber(kByEmployeeIndex);
  if (year.empty()) {
    taxes.SetRange({Variant::Str(employee)});
  } else {
    taxes.SetRange({Variant::Str(employee), Variant::Str(year)});
  }
  taxes.Last();
  return !(taxes.Eof() && taxes.Bof());
}

uint32_t TvqDefaultDatabase::PrEmployeeLastTaxCardUsed(const String& employee, bool isSpouse) {
  TvqTable& slips = tables::PrPostedPaySlipHeadTable(*this);
  const char16_t* used = isSpouse ? u"CalculatedFromSpouseTaxCard" : u"CalculatedFromTaxCard";
  const lookups::Key key{Variant::Str(employee)};
  events::ScopedRange range(slips, kPaySlipsByEmployeeIndex, key, key);
  for (slips.Last(); !slips.Bof(); slips.Prior()) {
    if (IsNonZeroAmount(lookups::FieldFloat(slips, used))) {
      return IncDays(static_cast<uint32_t>(lookups::FieldDate(slips, u"PeriodTo")), 1);
    }
  }
  return 0;
}

bool TvqDefaultDatabase::EmployeeHasEftiraGreiddaSkatta(const String& employee) {
  return lookups::RangeHoldsRow(tables::PrEftiraGreiddirSkattarTable(*this), kByEmployeeIndex,
                                {Variant::Str(employee)}, false);
}

bool TvqDefaultDatabase::EmployeeHasMedlag(const String& employee) {
  return lookups::FindExact(tables::PrMedlagTable(*this), kByEmployeeIndex,
                            {Variant::Str(employee)});
}

}  // namespace brennic
