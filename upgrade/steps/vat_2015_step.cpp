// Step 300: the VAT rates of 2015 in Iceland. A code at 25.5 % goes to 24 % and one at 7 % to
// 11 %, valid from 1.1.2015; the rates they replace (and an older rate the code still held)
// stay as history rows.
// Unlike the system's own step, which replaced every "25.5", "7.0" or "7" inside the description
// (so "17 %" became "111 %" and "25.50" became "240"), only a whole number that reads as the old
// rate is rewritten: "7,00%" becomes "11%", while "17 %" and "2007" stay.
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "foundation/packed_dates.h"
#include "tables/ge/tax_code_tables.h"
#include "upgrade/company_upgrade_services.h"
#include "upgrade/steps/built_steps.h"
#include "upgrade/steps/step_fields.h"
#include "upgrade/steps/step_progress.h"

namespace brennic {
namespace {

constexpr uint32_t kOldRatesFrom = PackDateRec(2000, 1, 1);
constexpr uint32_t kNewRatesFrom = PackDateRec(2015, 1, 1);

bool IsRate(double percent, double rate) { return std::abs(percent - rate) < 0.0001; }

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool IsSeparator(char16_t c) { return c == u'.' || c == u','; }

// Every number in the text (a run of digits, with at most one "." or "," between digits) whose
// value is rate becomes newText; a longer run such as "1.250.000" is no rate and stays whole.
String ReplaceRate(const String& text, double rate, const String& newText) {
  String result;
  size_t at = 0;
  while (at < text.size()) {
    if (!IsDigit(text[at])) {
      result += text[at++];
      continue;
    }
    size_t end = at;
    int separators = 0;
    while (end < text.size()) {
      if (IsDigit(text[end])) {
        ++end;
      } else if (IsSeparator(text[end]) && end + 1 < text.size() && IsDigit(text[end + 1])) {
        ++separators;
        ++end;
      } else {
        break;
      }
    }
    String number = text.substr(at, end - at);
    bool isRate = false;
    if (separators <= 1) {
      std::string ascii;
      for (char16_t c : number) ascii += IsSeparator(c) ? '.' : static_cast<char>(c);
      isRate = IsRate(std::strtod(ascii.c_str(), nullptr), rate);
    }
    result += isRate ? newText : number;
    at = end;
  }
  return result;
}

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
  percent.SetAsFloat(higherRate ? 24 : 11);
  description.SetAsString(
      ReplaceRate(description.GetAsString(), higherRate ? 25.5 : 7, higherRate ? u"24" : u"11"));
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
