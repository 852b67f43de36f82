#include "tables/so/sales_balance_table.h"

#include <vector>

#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "db/table_registry.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "platform/variant.h"

namespace brennic {
namespace {

constexpr int32_t kByKey = 1;  // KeyId, RecordType, AccountPeriod
constexpr int kAccountPeriodAt = 6, kRecordTypeAt = 7, kKeyIdAt = 8;
// Month m's block begins at field 7m + 2.
constexpr int FirstFieldOfMonth(int month) { return 7 * month + 2; }

// A definition that has moved a key field would have the class write another one in its place.
TvqField* NamedFieldAt(const TvqTable& table, int position, const char16_t* name) {
  TvqField* field = position < table.vqFieldCount() ? table.vqFields(position) : nullptr;
  if (field == nullptr || field->FieldName() != name) {
    throw Exception(table.TableName() + u": field " + IntToStr(position) + u" is not \"" + name +
                    u"\"");
  }
  return field;
}

}  // namespace

TTableSOBalance::TTableSOBalance() {
  SetTableName(IdTableConsToFileName(IDTABLESOBALANCE, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLESOBALANCE);
}

void TTableSOBalance::DoCreateFields() {
  TvqTable::DoCreateFields();
  fAccountPeriod = NamedFieldAt(*this, kAccountPeriodAt, u"AccountPeriod");
  fRecordType = NamedFieldAt(*this, kRecordTypeAt, u"RecordType");
  fKeyId = NamedFieldAt(*this, kKeyIdAt, u"KeyId");
  if (FirstFieldOfMonth(12) + kFigureCount > vqFieldCount()) {
    throw Exception(TableName() + u": the monthly figures are incomplete");
  }
  for (int month = 1; month <= 12; ++month) {
    for (int figure = 0; figure < kFigureCount; ++figure) {
      fMonths[month - 1][figure] = vqFields(FirstFieldOfMonth(month) + figure);
    }
  }
}

TvqField* TTableSOBalance::MonthField(Figure figure, int32_t month) const {
  CheckMonthIndex(month, *fMonths[0][figure]);
  return fMonths[month - 1][figure];
}

// A row of the key already holding figures gains the new ones, as the sales totals do, so that
// a second call for a key keeps the first one's figures.
void TTableSOBalance::UpdateBalacne(const String& keyId, int32_t recordType,
                                    const String& accountPeriod, int32_t month,
                                    double saleRevenue, double taxAmount,
                                    double saleRevenueWithTax, double costAmount,
                                    double discount, double marginRatio) {
  CheckMonthIndex(month, *fMonths[0][kSaleRevenue]);
  SetIndexNumber(kByKey);
  if (Findkey({Variant::Str(keyId), Variant::Integer(recordType), Variant::Str(accountPeriod)})) {
    Edit();
  } else {
    Insert();
    fKeyId->SetAsString(keyId);
    fRecordType->SetAsInteger(recordType);
    fAccountPeriod->SetAsString(accountPeriod);
  }
  const double amounts[kFigureCount] = {saleRevenue, taxAmount, saleRevenueWithTax,
                                        costAmount,  discount,  marginRatio};
  try {
    for (int figure = 0; figure < kFigureCount; ++figure) {
      TvqField* field = fMonths[month - 1][figure];
      field->SetAsFloat(field->GetAsFloat() + amounts[figure]);
    }
    Post();
  } catch (...) {
    if (State() != dsBrowse) Cancel();
    throw;
  }
}

}  // namespace brennic
