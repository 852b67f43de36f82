// The pension and union pay codes of an employee's funds, the union heads whose lines all go to
// receivers of their own, and the shift-supplement pay codes.
#include "companydb/default_database.h"
#include "companydb/events/range_walk.h"
#include "companydb/generated/pr_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "db/table/table.h"

namespace brennic {
namespace {

constexpr int32_t kFundsByEmployeeIndex = 1;
constexpr int32_t kByHeadIndex = 0;
constexpr int32_t kByCodeIndex = 1;
constexpr int32_t kShiftSupplementGroup = 3;

}  // namespace

bool TvqDefaultDatabase::PrPenLabPaymCodeHasSettings(const String& paymentCode,
                                                     TComboBox_PrPenLabType penLabType,
                                                     TComboBox_PrPaidBy paidBy) {
  PrPenLabPaymentCodeExists(paymentCode, true);
  const TvqTable& codes = tables::PrPenLabPaymentCodeTable(*this);
  return lookups::FieldInteger(codes, u"PenLabType") == static_cast<int32_t>(penLabType) &&
         lookups::FieldInteger(codes, u"PaidBy") == static_cast<int32_t>(paidBy);
}

String TvqDefaultDatabase::PrFindEmployeePenLabCodeWithSettings(const String& empNo,
                                                                TComboBox_PrPenLabType penLabType,
                                                                TComboBox_PrPaidBy paidBy) {
  TvqTable& funds = tables::PrEmployeePensionFundsTable(*this);
  TvqTable& fundLines = tables::PrPensionFundLineTable(*this);
  const lookups::Key employee{Variant::Str(empNo)};
  events::ScopedRange employeeFunds(funds, kFundsByEmployeeIndex, employee, employee);
  // The main job's funds first, then every fund.
  for (const bool mainJobOnly : {true, false}) {
    for (funds.First(); !funds.Eof(); funds.Next()) {
      if (mainJobOnly && !lookups::FieldText(funds, u"ExtraJobID").empty()) continue;
      PrPensionFundHeadExists(lookups::FieldText(funds, u"PensionFund"), true);
      const int32_t head = lookups::FieldInteger(tables::PrPensionFundHeadTable(*this), u"RecordId");
      const lookups::Key fund{Variant::Integer(head)};
      events::ScopedRange lines(fundLines, kByHeadIndex, fund, fund);
      for (fundLines.First(); !fundLines.Eof(); fundLines.Next()) {
        const String code = lookups::FieldText(fundLines, u"PaymentCode");
        if (PrPenLabPaymCodeHasSettings(code, penLabType, paidBy)) return code;
      }
    }
  }
  return String();
}

bool TvqDefaultDatabase::PrLabourUnionHeadContainsOnlySpecialReceiverLines(
    int32_t prLabourUnionHeadRecordID) {
  TvqTable& lines = tables::PrLabourUnionLineTable(*this);
  const lookups::Key head{Variant::Integer(prLabourUnionHeadRecordID)};
  events::ScopedRange range(lines, kByHeadIndex, head, head);
  lines.First();
  if (lines.Eof()) return false;
  for (; !lines.Eof(); lines.Next()) {
    if (!lookups::FieldBoolean(lines, u"SpecialReceiver")) return false;
  }
  return true;
}

bool TvqDefaultDatabase::IsShiftSupplementPayCode(const String& payCode) {
  TvqTable& codes = tables::PrGeneralPaymentCodeTable(*this);
  if (!lookups::FindExact(codes, kByCodeIndex, {Variant::Str(payCode)})) return false;
  const int32_t enterType = lookups::FieldInteger(codes, u"EnterType");
  return lookups::FieldInteger(codes, u"PaymentGroupType") == kShiftSupplementGroup &&
         (enterType == 0 || enterType == 1);
}

}  // namespace brennic
