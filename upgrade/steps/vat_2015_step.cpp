// Step 300: the VAT rates of 2015 in Iceland. A code at 25.5 % goes to 24 % and one at 7 % to
// 11 %, valid from 1.1.2015; the rates they replace (and an older rate the code still held)
// stay as history rows.
#include <cmath>
#include <memory>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "foundation/packed_dates.h"
#include "tables/ge/tax_code_tables.h"
#include "upgrade/company_upgrade_services.h"
#include "upgrade/steps/built_steps.h"
#include "upgrade/steps/step_progress.h"

namespace brennic {
namespace {

constexpr uint32_t kOldRatesFrom = PackDateRec(2000, 1, 1);
constexpr uint32_t kNewRatesFrom = PackDateRec(2015, 1, 1);

bool IsRate(double percent, double rate) { return std::abs(percent - rate) < 0.0001; }

String ReplaceEvery(String text, const String& oldText, const String& newText) {
  for (size_t at = text.find(oldText); at != String::npos;
       at = text.find(oldText, at + newText.size())) {
    text.replace(at, oldText.size(), newText);
  }
  return text;
}

TvqField& FieldOf(TvqTable& table, const char16_t* name) { return *table.vqFieldByName(name); }

void AddHistory(TvqTable& history, TvqTable& code, uint32_t validFrom, const String& description,
                double percent) {
  history.Append();
  FieldOf(history, u"Number").SetAsString(FieldOf(code, u"Number").GetAsString());
  FieldOf(history, u"ValidFromDate").SetAsDate(validFrom);
  FieldOf(history, u"Description").SetAsString(description);
  FieldOf(history, u"Percent").SetAsFloat(percent);
  FieldOf(history, u"AccountNumber").SetAsString(FieldOf(code, u"AccountNumber").GetAsString());
  history.Post();
}

void ConvertCode(TvqTable& code, TvqTable& history) {
  TvqField& percent = FieldOf(code, u"Percent");
  TvqField& description = FieldOf(code, u"Description");
  TvqField& validFrom = FieldOf(code, u"ValidFromDate");
  TvqField& oldPercent = FieldOf(code, u"NotUsed_OldPercent");
  TvqField& oldDescription = FieldOf(code, u"NotUsed_OldDescription");
  const bool higherRate = IsRate(percent.GetAsFloat(), 25.5);
  if (!higherRate && !IsRate(percent.GetAsFloat(), 7)) return;
  const uint32_t from = validFrom.GetAsDate();
  AddHistory(history, code, from == 0 ? kOldRatesFrom : from, description.GetAsString(),
             percent.GetAsFloat());
  if (std::abs(oldPercent.GetAsFloat()) >= 0.0001 && from != 0) {
    AddHistory(history, code, kOldRatesFrom, oldDescription.GetAsString(),
               oldPercent.GetAsFloat());
  }
  code.Edit();
  String text = description.GetAsString();
  if (higherRate) {
    percent.SetAsFloat(24);
    for (const char16_t* shown : {u"25.5", u"25,5"}) text = ReplaceEvery(text, shown, u"24");
  } else {
    percent.SetAsFloat(11);
    for (const char16_t* shown : {u"7.0", u"7,0", u"7"}) text = ReplaceEvery(text, shown, u"11");
  }
  description.SetAsString(text);
  validFrom.SetAsDate(kNewRatesFrom);
  oldDescription.SetAsString(String());
  oldPercent.SetAsFloat(0);
  code.Post();
}

}  // namespace

void Step300Vat2015(TStepContext& context) {
  TvqDefaultDatabase& database = context.Company.CompanyDatabase();
  if (!database.SystemCountryIsIceLand()) return;
  const std::unique_ptr<TTableGETaxCodes> codes = database.Factory<TTableGETaxCodes>();
  const std::unique_ptr<TTableGETaxOldPercent> history = database.Factory<TTableGETaxOldPercent>();
  codes->SetIndexNumber(1);
  StartStepPhase(context, 0, codes->GetRecordCount());
  for (codes->First(); !codes->Eof(); codes->Next()) {
    AdvanceStep(context, FieldOf(*codes, u"Description").GetAsString());
    ConvertCode(*codes, *history);
  }
}

}  // namespace brennic
