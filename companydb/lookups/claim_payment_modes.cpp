// Whether receiving a payment mode creates a claim in the bank: the letters IB, a payment mode of
// a claim type, or the claim payment mode of the company's collection service.
#include <cstdint>

#include "companydb/default_database.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "db/table/table.h"
#include "foundation/colour_and_terms.h"
#include "foundation/icelandic_collation.h"
#include "foundation/text_helpers.h"

namespace brennic {
namespace {

constexpr int32_t kUsesCollectionService = 16649;  // control number: 1 = a service is used
constexpr int32_t kCollectionService = 16650;      // control number: which service

// The control string that holds each collection service's claim payment mode. Service 3 has
// none here, so its payment mode never creates a claim.
struct ServiceClaimMode {
  int32_t service;
  int32_t controlString;
};
constexpr ServiceClaimMode kServiceClaimModes[] = {
    {0, 20595}, {1, 20596}, {2, 20598}, {6, 20617}, {7, 25513}, {8, 25514},
};

bool IsClaimPaymentModeType(int32_t type) { return type == 1 || (type >= 5 && type <= 10); }

}  // namespace

bool TvqDefaultDatabase::IsCreatingClaim(const String& paymentMode) {
  if (paymentMode.empty() || IsCashPaymentTerm(paymentMode)) return false;
  if (CompareTextIcelandic(RemoveChar(paymentMode, u' '), u"IB") == 0) return true;
  TvqTable& modes = tables::ARPaymentModesTable(*this);
  modes.SetIndexNumber(1);
  const AnsiStr wanted = ToAnsi(paymentMode);
  for (modes.First(); !modes.Eof(); modes.Next()) {
    if (CompareTrimmedShort(ToAnsi(lookups::FieldText(modes, u"Code")), wanted) == 0 &&
        IsClaimPaymentModeType(lookups::FieldInteger(modes, u"PaymentModeType"))) {
      return true;
    }
  }
  if (GetGeCtrlNumber(kUsesCollectionService) != 1) return false;
  const int32_t service = GetGeCtrlNumber(kCollectionService);
  for (const ServiceClaimMode& mode : kServiceClaimModes) {
    if (mode.service == service) {
      return CompareTextIcelandic(paymentMode, GetGeCtrlString(mode.controlString)) == 0;
    }
  }
  return false;
}

}  // namespace brennic
