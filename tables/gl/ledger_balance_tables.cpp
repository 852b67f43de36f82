#include "tables/gl/ledger_balance_tables.h"

#include "db/field/field.h"
#include "foundation/list_error.h"
#include "platform/numbers.h"

namespace brennic {
namespace {

constexpr int kColumns = 13;  // the opening column and the twelve months

// The column field "<prefix>00" .. "<prefix>12".
double Column(const TvqTable& table, const char16_t* prefix, int month) {
  CheckListIndex(month, kColumns);
  const String number = IntToStr(month);
  return table.vqFieldByName(prefix + (month < 10 ? u"0" + number : number))->GetAsFloat();
}

}  // namespace

double TTableGLAccBalance::GetDebet(int month) const { return Column(*this, u"Debet", month); }

double TTableGLAccBalance::GetCredit(int month) const { return Column(*this, u"Credit", month); }

double TTableGLBudget::getBudget(int month) const { return Column(*this, u"Budget", month); }

}  // namespace brennic
