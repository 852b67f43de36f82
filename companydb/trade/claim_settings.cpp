// The settings and tables around claims: the collection agency of a payment mode, the second
// finance charge by claim amount and the two claim switches.
#include <cstdint>

#include "companydb/default_database.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/trade/collection_agencies.h"
#include "db/table/table.h"
#include "foundation/icelandic_collation.h"
#include "foundation/messages.h"
#include "foundation/number_texts.h"
#include "foundation/text_helpers.h"

namespace brennic {
namespace {

constexpr int32_t kBandsByAmount = 1;           // PERSISTENT: ARBSFINC index 1 ClaimAmount
constexpr int32_t kDueDateNotOnHolidays = 16651;  // "AR-BSSDUEDATENOTONBANKHOLIDAYS"
constexpr int32_t kUseSedilgjald = 16646;         // "AR-BSSUSESEDILGJALD"

}  // namespace

double TvqDefaultDatabase::GetSecondFinanceChargeFromTable(double claimAmount) {
  TvqTable& bands = tables::ARBSFinanceChargeTable(*this);
  bands.SetIndexNumber(kBandsByAmount);
  // The nearest band at or above the amount, then one back when it starts above it.
  bands.FindNearest({Variant::Double(claimAmount)}, false);
  if (bands.Eof()) {
    bands.Last();
  } else if (lookups::FieldFloat(bands, u"ClaimAmount") > claimAmount) {
    bands.Prior();
  }
  if (bands.IsEmpty() || lookups::FieldFloat(bands, u"ClaimAmount") > claimAmount) {
    throw Exception(FormatCatalogMessage(
        u"Ekki til seinna vanskilagjald fyrir kröfuupphæð %s",
        {RemoveChar(FromAnsi(FormatFloatFixed(15, 2, false, claimAmount)), u' ')}, 3043049));
  }
  return lookups::FieldFloat(bands, u"FinanceChargeAmount");
}

TComboBox_BSSClaimLocation TvqDefaultDatabase::ARBSSClaimLocation(const String& paymentMode) {
  if (paymentMode.empty()) return TComboBox_BSSClaimLocation::_cbBSSLocClaimpot;
  const agencies::CollectionAgency* agency =
      agencies::ByService(GetGeCtrlNumber(agencies::kCollectService));
  if (agency == nullptr ||
      CompareTextIcelandic(paymentMode, GetGeCtrlString(agency->controlString)) != 0) {
    return TComboBox_BSSClaimLocation::_cbBSSLocClaimpot;
  }
  return static_cast<TComboBox_BSSClaimLocation>(agency->location);
}

bool TvqDefaultDatabase::ARBSSDueDateNotOnBankHolidays() {
  return GetGeCtrlNumber(kDueDateNotOnHolidays) != 0;
}

bool TvqDefaultDatabase::ARBSSUseSedilgjald() { return GetGeCtrlNumber(kUseSedilgjald) != 0; }

}  // namespace brennic
