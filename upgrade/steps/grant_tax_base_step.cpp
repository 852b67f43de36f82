// Step 362: the grant payments of 2016, open and posted, get their amounts split into the three
// tax-base steps of that year's withholding-tax income limits. Only Icelandic installations with
// the parameters of 2016.
#include <cmath>
#include <memory>
#include <optional>

#include "companydb/default_database.h"
#include "companydb/generated/system_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "platform/variant.h"
#include "tables/or/grant_table.h"
#include "upgrade/company_upgrade_services.h"
#include "upgrade/steps/built_steps.h"
#include "upgrade/steps/step_fields.h"
#include "upgrade/steps/step_progress.h"
#include "upgrade/update_progress.h"

namespace brennic {
namespace {

constexpr int32_t kGrantKeyIndex = 1;        // (FundCode, Grant)
constexpr int32_t kPaymentDateIndex = 1;     // PaymentDate first
constexpr int32_t kTaxStepWholeAmount = 2;   // the whole amount in the third step
constexpr int32_t kTaxStepTwoSteps = 1;      // up to the third limit in the second step
constexpr int32_t kPaymentTypeOrdinary = 0;  // TypeOfPayment of a payment that is taxed

// The income limits and the grants' default tax step of 2016.
struct TaxLimits {
  double Limit1 = 0;
  double Limit2 = 0;
  double Limit3 = 0;
  int32_t DefaultTaxStep = 0;
};

struct TaxBases {
  double Step1 = 0;
  double Step2 = 0;
  double Step3 = 0;
};

TaxBases SplitAmount(double amount, TaxLimits limits, int32_t taxStep) {
  if (amount < 0) {
    limits.Limit1 = -limits.Limit1;
    limits.Limit2 = -limits.Limit2;
    limits.Limit3 = -limits.Limit3;
  }
  TaxBases bases;
  auto cutAtLimit3 = [&] {
    if (limits.Limit3 != 0 && std::fabs(amount) > std::fabs(limits.Limit3)) {
      bases.Step3 = amount - limits.Limit3;
      amount = limits.Limit3;
    }
  };
  if (taxStep == kTaxStepWholeAmount) {
    bases.Step3 = amount;
  } else if (taxStep == kTaxStepTwoSteps) {
    cutAtLimit3();
    bases.Step2 = amount;
  } else {
    cutAtLimit3();
    if (std::fabs(amount) > std::fabs(limits.Limit2)) {
      bases.Step2 = amount - limits.Limit2;
      amount = limits.Limit2;
    }
    if (std::fabs(amount) > std::fabs(limits.Limit1)) bases.Step1 = amount - limits.Limit1;
  }
  return bases;
}

// The step of a line's grant, or nullopt when the line is not taxed that way.
std::optional<int32_t> TaxStepOfLine(TvqTable& grants, TvqTable& line, const TaxLimits& limits) {
  if (!grants.Findkey(
          {FieldOf(line, u"FundCode").GetAsVariant(), FieldOf(line, u"Grant").GetAsVariant()})) {
    return std::nullopt;
  }
  if (!FieldOf(grants, u"CalcTax").GetAsBoolean()) return std::nullopt;
  if (FieldOf(line, u"TypeOfPayment").GetAsInteger() != kPaymentTypeOrdinary) return std::nullopt;
  if (FieldOf(grants, u"UseSkattThrepFyrirStyrk").GetAsBoolean()) {
    return FieldOf(grants, u"SkattThrepFyrirStyrk").GetAsInteger();
  }
  return limits.DefaultTaxStep;
}

void SplitPaymentLines(TStepContext& context, int32_t tableId, const TaxLimits& limits) {
  TvqDefaultDatabase& database = context.Company.CompanyDatabase();
  const std::unique_ptr<TTableORGrant> grants = database.Factory<TTableORGrant>();
  grants->SetIndexNumber(kGrantKeyIndex);
  const std::unique_ptr<TvqTable> lines = database.Factory(tableId, u"COMPANY");
  lines->SetIndexNumber(kPaymentDateIndex);
  // A packed date field takes its key value as the packed integer.
  lines->SetRange({Variant::Integer(static_cast<int32_t>(PackDateRec(2016, 1, 1)))},
                  {Variant::Integer(static_cast<int32_t>(PackDateRec(2016, 12, 31)))});
  ShowUpdateProgress(context.Handlers, StepText(context, 0, {FormatArg(lines->TableName())}),
                     lines->GetRecordCount());
  for (lines->First(); !lines->Eof(); lines->Next()) {
    AdvanceStep(context);
    const std::optional<int32_t> taxStep = TaxStepOfLine(*grants, *lines, limits);
    if (!taxStep) continue;
    const TaxBases bases =
        SplitAmount(FieldOf(*lines, u"GrantAmount").GetAsFloat(), limits, *taxStep);
    lines->Edit();
    FieldOf(*lines, u"TaxBaseAmountStep1").SetAsFloat(bases.Step1);
    FieldOf(*lines, u"TaxBaseAmountStep2").SetAsFloat(bases.Step2);
    FieldOf(*lines, u"TaxBaseAmountStep3").SetAsFloat(bases.Step3);
    lines->Post();
  }
  lines->CancelRange();
}

// The limits of 2016, or nullopt outside Iceland or without that year's parameters.
std::optional<TaxLimits> Limits2016(TvqDefaultDatabase& database) {
  if (!database.SystemCountryIsIceLand() || !database.StadgreidsluforsendurExists(u"2016", false)) {
    return std::nullopt;
  }
  TvqTable& parameters = tables::StadgreidsluforsendurTable(database);
  return TaxLimits{FieldOf(parameters, u"TekjumorkThrep1").GetAsFloat(),
                   FieldOf(parameters, u"TekjumorkThrep2").GetAsFloat(),
                   FieldOf(parameters, u"TekjumorkThrep3").GetAsFloat(),
                   FieldOf(parameters, u"SkattThrepFyrirStyrki").GetAsInteger()};
}

}  // namespace

void Step362GrantTaxBases(TStepContext& context) {
  for (const int32_t tableId : {IDTABLEORGRANTPAYMENTLINE, IDTABLEORGRANTPOSTEDPAYMENTLINE}) {
    const std::optional<TaxLimits> limits = Limits2016(context.Company.CompanyDatabase());
    if (limits) SplitPaymentLines(context, tableId, *limits);
  }
}

}  // namespace brennic
