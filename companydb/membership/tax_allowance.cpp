// The personal tax allowance of grant payments: what the member's and the spouse's tax cards and
// the carried-over allowance give for the year up to a date, and what grant payments used.
#include "companydb/default_database.h"
#include "companydb/generated/or_tables.h"
#include "companydb/generated/system_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/membership/card_allowance.h"
#include "companydb/membership/group_row_values.h"
#include "companydb/trade/stock_read_scope.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/amounts.h"
#include "foundation/packed_dates.h"
#include "platform/numbers.h"

namespace brennic {
namespace {

using lookups::FieldDate;
using lookups::FieldFloat;
using lookups::FieldInteger;
using lookups::FindExact;

// The index numbers carry the key order that the ranges below rely on: member first, then date or
// year. A range made under an index with other key parts would pick other rows.
constexpr int32_t kCardsByMemberAndDate = 1;
constexpr int32_t kAccumulatedByMemberAndYear = 1;
constexpr int32_t kPaymentLinesByMemberAndDate = 6;

using membership::I;
using membership::S;

// The year is the upper 16 bits of a packed date: 0x07E8 there gives 2024. The cast to unsigned
// keeps the shift from dragging a sign bit along.
int YearOf(int32_t date) { return static_cast<int>(static_cast<uint32_t>(date) >> 16); }
String YearText(int32_t date) { return IntToStr(YearOf(date)); }

}  // namespace

// The year's row holds a zero-based choice of tax step, so a stored 1 answers SkattprosentaThrep2.
// A year without a row, or a choice outside 0 to 2, answers 0.
double TvqDefaultDatabase::ORTaxPercentInUse(int32_t aDate) {
  if (!FindStadgreidsluforsendurYear(YearText(aDate))) return 0;
  TvqTable& parameters = tables::StadgreidsluforsendurTable(*this);
  switch (FieldInteger(parameters, u"SkattThrepFyrirStyrki")) {
    case 0: return FieldFloat(parameters, u"SkattprosentaThrep1");
    case 1: return FieldFloat(parameters, u"SkattprosentaThrep2");
    case 2: return FieldFloat(parameters, u"SkattprosentaThrep3");
    default: return 0;
  }
}

// Shared by the member's and the spouse's cards; the caller's table decides which, so both tables
// need the same index and field names.
double TvqDefaultDatabase::ORMemberTaxForCard(TvqTable& table, const String& member,
                                              int32_t aDate) {
  if (!FindStadgreidsluforsendurYear(YearText(aDate))) return 0;
  TvqTable& parameters = tables::StadgreidsluforsendurTable(*this);
  const MonthlyTaxAllowances monthly{FieldFloat(parameters, u"Personuafslattur0106"),
                                     FieldFloat(parameters, u"Personuafslattur0712")};
  // Declared before the index and range change, and alive until the return, so it spans the whole
  // read of the table.
  const RangeScope range(table);
  table.SetIndexNumber(kCardsByMemberAndDate);
  // The lower bound names the member alone, so cards dated in earlier years are read too. What
  // each gives by aDate is left to CardTaxAllowance.
  table.SetRange({S(member)}, {S(member), I(aDate)});
  double sum = 0;
  for (table.First(); !table.Eof(); table.Next()) {
    sum += CardTaxAllowance(monthly, FieldFloat(table, u"Percent"),
                            static_cast<uint32_t>(FieldDate(table, u"DateFrom")),
                            static_cast<uint32_t>(FieldDate(table, u"DateTo")),
                            static_cast<uint32_t>(aDate));
  }
  // Rounded once, after the sum: with no decimals, two cards of 0.4 give 1, where rounding each
  // would give 0.
  return RoundToDecimals(static_cast<int16_t>(CompanyDecimals()), sum);
}

double TvqDefaultDatabase::ORMemberTaxAllowance(const String& member, int32_t aDate) {
  return ORMemberTaxForCard(tables::OrTaxCardTable(*this), member, aDate);
}

double TvqDefaultDatabase::ORSpouseTaxAllowance(const String& member, int32_t aDate) {
  return ORMemberTaxForCard(tables::OrTaxCardSpouseTable(*this), member, aDate);
}

double TvqDefaultDatabase::ORAccumulateTaxAllowance(const String& member, int32_t aDate,
                                                    double& spouseAmount) {
  // Set before the early returns, so the caller gets 0 and not an old value when the year or the
  // member's row is missing.
  spouseAmount = 0;
  if (!FindStadgreidsluforsendurYear(YearText(aDate))) return 0;
  const double usable = FieldFloat(tables::StadgreidsluforsendurTable(*this), u"Nytingarhlutfall");
  TvqTable& accumulated = tables::OrTaxCardAccumulateTable(*this);
  if (!FindExact(accumulated, kAccumulatedByMemberAndYear, {S(member), S(YearText(aDate))})) {
    return 0;
  }
  const auto decimals = static_cast<int16_t>(CompanyDecimals());
  // Only the spouse's part is cut by the percentage; the member's own Amount counts in full. With
  // 80 percent, SpouseAmount 10000 and Amount 5000, spouseAmount becomes 8000 and the answer is
  // 13000, the spouse's share included.
  const double spouseShare = usable * FieldFloat(accumulated, u"SpouseAmount") / 100;
  spouseAmount = RoundToDecimals(decimals, spouseShare);
  return RoundToDecimals(decimals, FieldFloat(accumulated, u"Amount") + spouseShare);
}

double TvqDefaultDatabase::ORMemberUsedTaxAllowance(const String& member, int32_t aDate,
                                                    bool spouse) {
  const int32_t yearStart = static_cast<int32_t>(PackDateRec(YearOf(aDate), 1, 1));
  const char16_t* amountField = spouse ? u"SpouseAllowanceAmount" : u"PersonalAllowanceAmount";
  double sum = 0;
  // Open and posted payment lines both count as used, from 1 January of aDate's year through aDate
  // itself. Index 6 must order both tables by member and date.
  for (TvqTable* lines :
       {&tables::ORGrantPaymentLineTable(*this), &tables::ORGrantPostedPaymentLineTable(*this)}) {
    const RangeScope range(*lines);
    lines->SetIndexNumber(kPaymentLinesByMemberAndDate);
    lines->SetRange({S(member), I(yearStart)}, {S(member), I(aDate)});
    for (lines->First(); !lines->Eof(); lines->Next()) sum += FieldFloat(*lines, amountField);
  }
  return RoundToDecimals(static_cast<int16_t>(CompanyDecimals()), sum);
}

// Answers what is left, not what is used. Cards of 100 and 40, carried-over 30 (10 of it the
// spouse's), personal use 50 and spouse use 20 give 120, and spouseAmount 30.
double TvqDefaultDatabase::ORMemberTotalUsedTaxAllowance(const String& member, int32_t aDate,
                                                         double& spouseAmount) {
  const double usedSpouse = ORMemberUsedTaxAllowance(member, aDate, true);
  spouseAmount = ORSpouseTaxAllowance(member, aDate);
  double total = ORMemberTaxAllowance(member, aDate) + spouseAmount;
  // Already part of what ORAccumulateTaxAllowance answers, so it goes into spouseAmount below and
  // is not added to the total again.
  double accumulatedSpouse = 0;
  total += ORAccumulateTaxAllowance(member, aDate, accumulatedSpouse);
  total -= ORMemberUsedTaxAllowance(member, aDate, false);
  spouseAmount = spouseAmount + accumulatedSpouse - usedSpouse;
  // Only the total is held at 0 or above; spouseAmount can go back negative when more was used
  // than the cards and the carried-over share give.
  return total < 0 ? 0 : RoundToDecimals(static_cast<int16_t>(CompanyDecimals()), total);
}

}  // namespace brennic
