#include "tables/pr/pay_code_use.h"

#include <memory>

#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"

namespace brennic {
namespace {

// Only the two fields compared are read; a failure of the engine ends the walk as not completed.
bool LinesHoldCode(TvqDatabase& database, int32_t tableId, const String& code,
                   const String& codeType) {
  TvqTable* opened = nullptr;
  OpenTableById(&database, opened, tableId, u"COMPANY", true);
  std::unique_ptr<TvqTable> lines(opened);
  TvqField* payCode = lines->vqFieldByName(u"PaymentCode");
  TvqField* type = lines->vqFieldByName(u"TypeOfPaymentCode");
  for (int i = 0; i < lines->vqFieldCount(); ++i) {
    TvqField* field = lines->vqFields(i);
    if (field != payCode && field != type) field->SetActive(false);
  }
  for (lines->First(); !lines->Eof(); lines->Next()) {
    // The kind is compared as text, so that a line file keeping it as text reads the same.
    if (payCode->GetAsString() == code && Trim(type->GetAsString()) == codeType) return true;
  }
  return false;
}

}  // namespace

TPayCodeUse PayCodeUseOnPaySlips(TvqDatabase& database, const String& code, int32_t codeType) {
  const String type = IntToStr(codeType);
  try {
    for (int32_t tableId : {IDTABLEPRPAYSLIPLINE, IDTABLEPRPOSTEDPAYSLIPLINE}) {
      if (LinesHoldCode(database, tableId, code, type)) return TPayCodeUse::kUsed;
    }
  } catch (const Exception&) {
    return TPayCodeUse::kNotCompleted;
  }
  return TPayCodeUse::kUnused;
}

}  // namespace brennic
