// Price rounding by the rounding rules of the company: a step per rule, rounded ordinarily or
// always up or down by the rule's offset, on the price with or without VAT.
#include <array>
#include <optional>

#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/amounts.h"

namespace brennic {
namespace {

// ApplyRoundingRule rounds a price to a multiple of step, shifted by offset first when the rule
// rounds up or down; RoundingRuleDecimals returns decimals, where -1 means no count of its own.
struct RoundingStep {
  double step;
  double offset;  // not half a step: rule 6 has 4.99, not 5
  int32_t decimals;
};

// PERSISTENT: the values of the rule field.
constexpr std::array<RoundingStep, 17> kRoundingSteps = {{
    {0.01, 0.0049, 2},          {0.05, 0.0249, 2},         {0.1, 0.049, 1},
    {0.5, 0.249, 1},            {1, 0.49, 0},              {5, 2.49, 0},
    {10, 4.99, 0},              {50, 24.99, 0},            {100, 49.99, 0},
    {0.001, 0.00049, 3},        {0.005, 0.00249, 3},       {0.0001, 0.000049, 4},
    {0.0005, 0.000249, 4},      {0.00001, 0.0000049, 5},   {0.00005, 0.0000249, 5},
    {0.000001, 0.00000049, 6},  {0.000005, 0.00000249, 6},
}};
// Serves rule values 17 to 127, which have no table entry: whole units, and with offset 0 rounding
// up or down equals ordinary rounding.
constexpr RoundingStep kBeyondTheRules = {1, 0, -1};

constexpr int32_t kOrdinary = 0;
// Any other nonzero value rounds up.
constexpr int32_t kAlwaysDown = 2;

struct RoundingRule {
  double minAmount;
  int32_t upDown;
  bool withVat;
  RoundingStep step;
};

// Copies the values out of the table row, so the result does not depend on where the table moves
// next. An empty or unknown code gives nullopt.
std::optional<RoundingRule> FindRule(TvqDefaultDatabase& database, const String& code) {
  if (code.empty()) return std::nullopt;
  TvqTable& rules = tables::GeRoundingRuleTable(database);
  rules.SetIndexNumber(1);
  if (!rules.Findkey({Variant::Str(code)})) return std::nullopt;
  // The mask leaves 0 to 127, so the index cannot be negative and just its upper end needs a test.
  const int32_t rule = rules.vqFieldByName(u"Rule")->GetAsInteger() & 0x7F;
  return RoundingRule{rules.vqFieldByName(u"MinAmount")->GetAsFloat(),
                      rules.vqFieldByName(u"UpDownRule")->GetAsInteger(),
                      rules.vqFieldByName(u"WithVAT")->GetAsBoolean(),
                      rule < static_cast<int32_t>(kRoundingSteps.size())
                          ? kRoundingSteps[static_cast<size_t>(rule)]
                          : kBeyondTheRules};
}

}  // namespace

void TvqDefaultDatabase::ApplyRoundingRule(const String& rule, TvqField& unitPriceWithTax,
                                           TvqField& unitPrice, double taxPercent) {
  const double factor = 1 + taxPercent / 100;
  const bool noTax = taxPercent == 0;
  const std::optional<RoundingRule> found = FindRule(*this, rule);
  if (!found) {
    // Without a rule the price with VAT is rounded and the other derived from it: at 24% and 0
    // decimals, 99.99 gives 123.9876, stored as 124 and 100.
    const double price = unitPrice.GetAsFloat();
    const double withTax = RoundToDecimals(static_cast<int16_t>(CompanyDecimals()),
                                           noTax ? price : price * factor);
    unitPriceWithTax.SetAsFloat(withTax);
    unitPrice.SetAsFloat(withTax / factor);
    return;
  }
  double base = found->withVat ? unitPriceWithTax.GetAsFloat() : unitPrice.GetAsFloat();
  // Below the minimum both fields stay as they were; a price equal to it is rounded.
  if (base - found->minAmount < 0) return;
  double offset = 0;
  if (found->upDown != kOrdinary) {
    offset = found->upDown == kAlwaysDown ? -found->step.offset : found->step.offset;
  }
  // With step 10 and offset 4.99, rounding up takes 123 to 127.99, then 12.799, 13 and 130, while
  // 120 becomes 124.99 and stays 120. An offset of 5 would put 120 on the tie at 12.5.
  base = RoundToDecimals(0, (base + offset) / found->step.step) * found->step.step;
  if (found->withVat) {
    unitPriceWithTax.SetAsFloat(base);
    // The derived price is not rounded: 130 at 24% gives about 104.8387.
    unitPrice.SetAsFloat(noTax ? base : base / factor);
  } else {
    unitPrice.SetAsFloat(base);
    unitPriceWithTax.SetAsFloat(noTax ? base : base * factor);
  }
}

int32_t TvqDefaultDatabase::RoundingRuleDecimals(const String& rule) {
  const std::optional<RoundingRule> found = FindRule(*this, rule);
  if (found && found->step.decimals >= 0) return found->step.decimals;
  return SetUnitPriceDecimals(nullptr, false);
}

}  // namespace brennic
