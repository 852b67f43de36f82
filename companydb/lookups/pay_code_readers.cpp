// What a general pay code says about its entry: the decimals of its units and the state of its
// tax-free allowance.
#include "companydb/default_database.h"
#include "companydb/generated/pr_tables.h"
#include "companydb/lookups/lookup_shapes.h"

namespace brennic {
namespace {

constexpr int32_t kDefaultUnitDecimals = 2;
constexpr int32_t kEnteredAsTime = 1;
constexpr int32_t kTimeUnitDecimals = 4;

}  // namespace

int32_t TvqDefaultDatabase::PrGeneralPaymentCodeNumberOfUnitDecimals(const String& code) {
  if (!PrGeneralPaymentCodeExists(code, false)) return kDefaultUnitDecimals;
  const TvqTable& codes = tables::PrGeneralPaymentCodeTable(*this);
  const int32_t decimals = lookups::FieldInteger(codes, u"NumberOfDecimals");
  if (decimals > 0) return decimals;
  return lookups::FieldInteger(codes, u"EnterType") == kEnteredAsTime ? kTimeUnitDecimals
                                                                       : kDefaultUnitDecimals;
}

String TvqDefaultDatabase::PrGeneralPaymentCodeFritokuretturStatus(const String& code) {
  if (!PrGeneralPaymentCodeExists(code, false)) return String();
  const TvqTable& codes = tables::PrGeneralPaymentCodeTable(*this);
  if (lookups::FieldFloat(codes, u"FritokuretturMultiplier") == 0) return String();
  return lookups::FieldBoolean(codes, u"FritokuretturUsed") ? u"Nýttur" : u"Áunninn";
}

float TvqDefaultDatabase::PrGeneralPaymentCodeFritokuretturMultiplier(const String& code) {
  if (!PrGeneralPaymentCodeExists(code, false)) return 0;
  return static_cast<float>(
      lookups::FieldFloat(tables::PrGeneralPaymentCodeTable(*this), u"FritokuretturMultiplier"));
}

}  // namespace brennic
