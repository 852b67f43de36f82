// Pay-slip heads and lines, unposted and posted, reached by employee and run or by head and
// sequence number.
#include <optional>

#include "companydb/default_database.h"
#include "companydb/generated/pr_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "db/table/table.h"
#include "tables/pr/pay_slip_tables.h"

namespace brennic {
namespace {

// The key is employee, year, run in this order, which is why a range on the employee alone can use
// the same index.
constexpr int32_t kHeadsByEmployeeYearAndRun = 3;

// The period end of the employee's last head in the table; none without one.
std::optional<uint32_t> LastPeriodEnd(TvqTable& heads, const String& employee) {
  heads.SetIndexNumber(kHeadsByEmployeeYearAndRun);
  heads.SetRange({Variant::Str(employee)});
  // Last stays within the employee's range, so this is the last head in index order, not a search
  // for the highest PeriodTo.
  heads.Last();
  if (heads.Bof() && heads.Eof()) return std::nullopt;
  return static_cast<uint32_t>(lookups::FieldInteger(heads, u"PeriodTo"));
}

}  // namespace

bool TvqDefaultDatabase::PrIsUnpostedPayslip(const String& employeeNumber) {
  return lookups::RangeHoldsRow(tables::PrPaySlipHeadTable(*this), kHeadsByEmployeeYearAndRun,
                                {Variant::Str(employeeNumber)}, true);
}

PrPaySlipHeadObject* TvqDefaultDatabase::GetPrPaySlipHeadObject(const String& employee,
                                                               const String& year,
                                                               int32_t payrunNumber,
                                                               bool isPosted) {
  TvqTable& heads =
      isPosted ? tables::PrPostedPaySlipHeadTable(*this) : tables::PrPaySlipHeadTable(*this);
  if (!lookups::FindExact(heads, kHeadsByEmployeeYearAndRun,
                          {Variant::Str(employee), Variant::Str(year),
                           Variant::Integer(payrunNumber)})) {
    return nullptr;
  }
  // Each table has its own class, so the cast must follow the same isPosted choice as the table; a
  // mismatch raises std::bad_cast.
  return isPosted ? dynamic_cast<TTablePrPostedPaySlipHead&>(heads).Obj()
                  : dynamic_cast<TTablePrPaySlipHead&>(heads).Obj();
}

PrPaySlipLineObject* TvqDefaultDatabase::GetPrPaySlipLineObject(int32_t headId,
                                                               int32_t sequenceNumber,
                                                               bool isPosted) {
  if (isPosted && PrPostedPaySlipLineExists(headId, sequenceNumber)) {
    // Obj is taken from the row the existence check has just found, so nothing may move the table
    // between the two.
    return dynamic_cast<TTablePrPostedPaySlipLine&>(tables::PrPostedPaySlipLineTable(*this)).Obj();
  }
  if (PrPaySlipLineExists(headId, sequenceNumber)) {
    return dynamic_cast<TTablePrPaySlipLine&>(tables::PrPaySlipLineTable(*this)).Obj();
  }
  return nullptr;
}

uint32_t TvqDefaultDatabase::PrEmployeeLastPayDate(const String& empNo) {
  // Any posted head settles the answer, even if an unposted head ends later or the posted PeriodTo
  // is 0; the unposted table is asked only when the employee has no posted head.
  if (const auto posted = LastPeriodEnd(tables::PrPostedPaySlipHeadTable(*this), empNo)) {
    return *posted;
  }
  return LastPeriodEnd(tables::PrPaySlipHeadTable(*this), empNo).value_or(0);
}

}  // namespace brennic
