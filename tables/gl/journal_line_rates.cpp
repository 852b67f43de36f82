// The VAT percent, the amount entered and the exchange rate of a journal line. Which rate a
// foreign line takes is a table: the first rule that holds decides.
#include <array>
#include <cmath>

#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "db/field/field.h"
#include "foundation/amounts.h"
#include "platform/string_functions.h"
#include "records/definitions/generated/gl_records.h"
#include "tables/gl/gl_codes.h"
#include "tables/gl/journal_line_change.h"
#include "tables/gl/journal_line_table.h"

namespace brennic {
namespace {

// Serves for comparing exchange rates with 0 and with 1, where an exact comparison of doubles
// could miss.
constexpr double kTolerance = 0.0001;

enum class RateSubject { kHeadJournalType, kLineJournalType, kAccountSubGroup };
enum class Rate { kBuying, kSelling };

// A rule holds when the value named by subject is one of values. To add a rule with fewer than
// seven values, fill up with -1, which Holds skips.
struct RateRule {
  RateSubject subject;
  std::array<int32_t, 7> values;  // -1 fills the rest
  Rate rate;
};

// The order is the precedence: the head's journal type beats the line's, and the line's beats the
// account's sub-group. With head type 4 and line type 1 the second rule answers first and gives
// the selling rate, although the line type alone would give the buying rate.
constexpr RateRule kRateRules[] = {
    {RateSubject::kHeadJournalType, {3, -1, -1, -1, -1, -1, -1}, Rate::kBuying},
    {RateSubject::kHeadJournalType, {4, -1, -1, -1, -1, -1, -1}, Rate::kSelling},
    {RateSubject::kHeadJournalType, {7, -1, -1, -1, -1, -1, -1}, Rate::kBuying},
    {RateSubject::kLineJournalType, {1, 10, 11, -1, -1, -1, -1}, Rate::kBuying},
    {RateSubject::kLineJournalType, {2, -1, -1, -1, -1, -1, -1}, Rate::kSelling},
    // Expenses, financial and other operating items, liabilities and equity.
    {RateSubject::kAccountSubGroup, {1, 2, 3, 8, 9, 10, 11}, Rate::kSelling},
};
// Revenue and assets (sub-groups 0, 4, 5, 6 and 7), and a line without account.
constexpr Rate kOtherwise = Rate::kBuying;

// The test v >= 0 keeps the -1 fillers from matching the -1 that SetExchangeRate passes for a line
// whose account is not found.
bool Holds(const RateRule& rule, int32_t value) {
  for (int32_t v : rule.values) {
    if (v >= 0 && v == value) return true;
  }
  return false;
}

}  // namespace

// Group and percent are written on every path, so values of a former tax code cannot linger. A
// blank or unknown code gives 0 for both and also clears Code.
void JournalLineChange::RefreshTaxPercent() {
  const String code = Text(row.TaxCode());
  int32_t group = 0;
  double percent = 0;
  if (!Trim(code).empty() && company.TaxCodeExists(code, false)) {
    const int32_t taxType =
        tables::GeTaxCodesTable(company).vqFieldByName(u"TaxType")->GetAsInteger();
    // Tax types 0 and 1 become groups 1 and 2, which leaves group 0 for "no VAT". Any other type
    // keeps group and percent at 0 although the code exists.
    if (taxType == 0 || taxType == 1) {
      group = taxType + 1;
      // The percent is the one valid on the journal date, so a new date calls for a new refresh.
      percent = company.GetVatPercent(code, row.JournalDate()->GetAsDate());
    }
  } else {
    Quiet(row.Code(), Variant::Integer(0));
  }
  Quiet(row.TaxGroup(), Variant::Integer(group));
  Quiet(row.TaxPercent(), Variant::Double(percent));
}

// Rounds the input to the decimals of the line's currency and writes it back, so the fields agree:
// with two decimals 10.126 becomes 10.13 in the input and in InputAmount. An exchange-difference
// line keeps its CurAmount.
void JournalLineChange::ApplyAmountInput() {
  const int32_t decimals = company.CurrencyDecimals(Text(row.CurrencyCode()));
  const double amount =
      RoundToDecimals(static_cast<int16_t>(decimals), in.AmountInput->GetAsFloat());
  Quiet(in.AmountInput, Variant::Double(amount));
  if (row.LineType()->GetAsInteger() != gl::kExchangeDifferenceLine) {
    Quiet(row.CurAmount(), Variant::Double(amount));
  }
  F = row.CurAmount();
  Quiet(row.InputAmount(), Variant::Double(amount));
}

// Writes CurAmount once more without asking for the line type, so here an exchange-difference line
// takes the amount too.
void JournalLineChange::ApplyAmountInputToCurAmount() {
  ApplyAmountInput();
  Quiet(row.CurAmount(), Variant::Double(in.AmountInput->GetAsFloat()));
  C = true;
}

void JournalLineChange::SetExchangeRate(bool force) {
  if (row.LineType()->GetAsInteger() == gl::kExchangeDifferenceLine) return;
  const double exchange = row.Exchange()->GetAsFloat();
  // A rate of 0 or 1 counts as not yet chosen and is looked up; an entered rate such as 137.5
  // stays unless force is set.
  if (force || std::abs(exchange) < kTolerance || std::abs(exchange - 1) < kTolerance) {
    auto subjectValue = [this](RateSubject subject) -> int32_t {
      switch (subject) {
        case RateSubject::kHeadJournalType:
          return lines.HeadInteger(u"JournalType");
        case RateSubject::kLineJournalType:
          return JournalType();
        case RateSubject::kAccountSubGroup:
          // AccountRowFound is asked first because GLAccountObj may stand on a neighbouring
          // account, whose sub-group would pick the wrong rate.
          return lines.AccountRowFound() ? lines.GLAccountObj()->SubGroup()->GetAsInteger() : -1;
      }
      return -1;
    };
    Rate rate = kOtherwise;
    for (const RateRule& rule : kRateRules) {
      if (Holds(rule, subjectValue(rule.subject))) {
        rate = rule.rate;
        break;
      }
    }
    const String currency = Text(row.CurrencyCode());
    const uint32_t date = row.JournalDate()->GetAsDate();
    Quiet(row.Exchange(),
          Variant::Double(rate == Rate::kSelling ? company.CurrencyRateSell(currency, date)
                                                 : company.CurrencyRateBuy(currency, date)));
  }
  // Stands outside the lookup on purpose of the result: when the rate found is 0, the line gets 1,
  // so that multiplying by it does not wipe out the local amount.
  if (std::abs(row.Exchange()->GetAsFloat()) < kTolerance) {
    Quiet(row.Exchange(), Variant::Double(1));
  }
}

}  // namespace brennic
