#include "tables/ge/small_general_tables.h"

#include <cmath>
#include <memory>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "foundation/text_helpers.h"
#include "platform/variant.h"
#include "tables/ge/ge_helpers.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// PERSISTENT: the view of the accounting periods.
constexpr int32_t kViewAccountPeriods = 10248;
constexpr int32_t kRatiosByDim1AndPeriod = 1;

}  // namespace

void TTableGeRoundingRule::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TValidationMessages messages(*this);
  if (ge::IsBlank(*Obj()->Code())) {
    messages.Fail(u"Slá verður inn kóda afrúningsreglu.", 3038064, Obj()->Code());
  }
  if (ge::IsBlank(*Obj()->Description())) {
    messages.Fail(u"Slá verður inn heiti afrúningsreglu", 3038065, Obj()->Description());
  }
  messages.RaiseIfAny();
}

void TTableGeDim1Ratio::DoCreateFields() {
  TBoundTable::DoCreateFields();
  Obj()->AccountPeriod()->Viewid = kViewAccountPeriods;
}

void TTableGeDim1Ratio::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  TValidationMessages messages(*this);
  GeDim1RatioObject& row = *Obj();
  const String period = row.AccountPeriod()->GetAsString();
  if (ge::IsBlank(*row.AccountPeriod())) {
    messages.Fail(u"Slá verður inn bókhaldstímabil.", {}, 3011248, row.AccountPeriod());
  }
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  if (company != nullptr && !company->AccountPeriodExists(period, false)) {
    messages.Fail(u"Innslegið bókhaldstímabil ekki til.", {}, 3011249, row.AccountPeriod());
  }
  {
    // A second instance, so that the row being edited keeps its place.
    auto others = std::make_unique<TTableGeDim1Ratio>();
    others->SetDatabase(Database());
    others->Open();
    others->SetIndexNumber(kRatiosByDim1AndPeriod);
    const String dim1 = row.Dim1()->GetAsString();
    if (others->Findkey({Variant::Str(dim1), Variant::Str(period)}) &&
        others->RecordId()->GetAsInteger() != row.RecordId()->GetAsInteger()) {
      messages.Fail(u"Það er nú þegar til færsla undir deild %s með bókhaldstímabil %s.", {dim1, period},
           3040642, row.AccountPeriod());
    }
  }
  const double ratio = row.MixedBuisnessTaxRatio()->GetAsFloat();
  if (std::fabs(ratio) < 0.0001 || ratio < 0 || ratio > 100) {
    messages.Fail(u"Nýtanlegur innskattur verður að vera stærri en 0, en þó ekki hærri en 100", {},
         3011250, row.MixedBuisnessTaxRatio());
  }
  messages.RaiseIfAnyOnLastField();
}

}  // namespace brennic
