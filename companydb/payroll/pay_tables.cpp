// Pay tables: one head per version of a pay table, index 1 ordering the versions of a number
// from the newest to the oldest (a descending FromDate segment), and their pay-code lines.
#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/pr_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/payroll/pay_table_dates.h"
#include "db/table/table.h"
#include "foundation/date_texts.h"
#include "foundation/icelandic_collation.h"
#include "foundation/messages.h"
#include "platform/exception.h"

namespace brennic {
namespace {

constexpr int32_t kHeadsById = 0;
constexpr int32_t kHeadsByNumberNewestFirst = 1;
constexpr int32_t kLinesByHeadAndPayCode = 1;

// The first head at or after the key in index 1: the newest version of number with FromDate on
// or before the key's date, or, without a date, the newest version of number.
bool NearestHeadOf(TvqTable& heads, const String& number, const std::vector<Variant>& key) {
  heads.SetIndexNumber(kHeadsByNumberNewestFirst);
  heads.FindNearest(key, true);
  if (heads.Eof()) return false;
  return CompareTextIcelandic(lookups::FieldText(heads, u"Number"), number) == 0;
}

bool FindPayCodeLine(TvqDefaultDatabase& database, int32_t headId, const String& payCode) {
  return lookups::FindExact(tables::PrPayTableLineTable(database), kLinesByHeadAndPayCode,
                            {Variant::Integer(headId), Variant::Str(payCode)});
}

}  // namespace

String PayTableDateText(uint32_t date) {
  return date == kNoDateLimit ? String() : FromAnsi(DateRecToStr(date));
}

bool TvqDefaultDatabase::PrPayTableHeadExists(const String& number, uint32_t toDate,
                                              bool raiseIfNot) {
  TvqTable& heads = tables::PrPayTableHeadTable(*this);
  // Before the number's first version the search can come to rest on a later one of the same
  // number (the last number of the file): a version from after toDate is not valid then.
  const bool found =
      NearestHeadOf(heads, number, {Variant::Str(number), Variant::UInt32(toDate)}) &&
      static_cast<uint32_t>(lookups::FieldDate(heads, u"FromDate")) <= toDate;
  if (!found && raiseIfNot) {
    throw Exception(FormatCatalogMessage(u"Launatafla %s %s er ekki til",
                                         {FormatArg(number), FormatArg(PayTableDateText(toDate))},
                                         3047631));
  }
  return found;
}

bool TvqDefaultDatabase::PayTableHeadIsOldVersion(int32_t recId) {
  TvqTable& heads = tables::PrPayTableHeadTable(*this);
  heads.SetIndexNumber(kHeadsById);
  const bool onHead = !(heads.Bof() && heads.Eof()) &&
                      lookups::FieldInteger(heads, u"RecordId") == recId;
  if (!onHead && !lookups::FindExact(heads, kHeadsById, {Variant::Integer(recId)})) return false;
  const String number = lookups::FieldText(heads, u"Number");
  if (!NearestHeadOf(heads, number, {Variant::Str(number)})) return false;
  return lookups::FieldInteger(heads, u"RecordId") != recId;
}

bool TvqDefaultDatabase::PrPayTableLineExists(const String& number, uint32_t toDate,
                                              const String& payCode, bool raiseIfNot) {
  if (!PrPayTableHeadExists(number, toDate, false)) return false;
  const int32_t headId = lookups::FieldInteger(tables::PrPayTableHeadTable(*this), u"RecordId");
  const bool found = FindPayCodeLine(*this, headId, payCode);
  if (!found && raiseIfNot) {
    throw Exception(FormatCatalogMessage(
        u"Launatafla %s %s Launaliður %s er ekki til",
        {FormatArg(number), FormatArg(PayTableDateText(toDate)), FormatArg(payCode)}, 3038841));
  }
  return found;
}

bool TvqDefaultDatabase::PrPayTablePayCodeExists(const String& employeeNumber,
                                                 const String& payCode, bool raiseIfNot) {
  TvqTable& employees = tables::GeEmployeeTable(*this);
  if (!lookups::FindExact(employees, 1, {Variant::Str(employeeNumber)})) return false;
  const String salaryCode = lookups::FieldText(employees, u"SalaryCode");
  TvqTable& heads = tables::PrPayTableHeadTable(*this);
  if (!lookups::RangeHoldsRow(heads, kHeadsByNumberNewestFirst, {Variant::Str(salaryCode)},
                              true)) {
    return false;
  }
  const bool found = FindPayCodeLine(*this, lookups::FieldInteger(heads, u"RecordId"), payCode);
  if (!found && raiseIfNot) {
    throw Exception(FormatCatalogMessage(
        u"Launatafla hjá %s Númer %s, launaliður %s er ekki til",
        {FormatArg(employeeNumber), FormatArg(salaryCode), FormatArg(payCode)}, 3054692));
  }
  return found;
}

}  // namespace brennic
