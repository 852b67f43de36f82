// Step 286: the per-day booking index built whole from the bookings and resource bookings, and
// then switched on together with the new hotel wizard that reads it.
#include <limits>

#include "companydb/default_database.h"
#include "tables/em/booking_index.h"
#include "upgrade/company_upgrade_services.h"
#include "upgrade/steps/built_steps.h"
#include "upgrade/steps/step_progress.h"

namespace brennic {
namespace {

// Persistent control-number ids.
constexpr int32_t kUseBookingIndex = 25773;    // "EM-USEBOOKINGINDEX"
constexpr int32_t kUseNewHotelWizard = 25769;  // "EM-USENEWHOTELWIZARD"

}  // namespace

void Step286BookingIndex(TStepContext& context) {
  {
    TBookingIndexUtils bookingIndex;
    StartStepPhase(context, 0, 0);
    // The tick count goes back to 0 however the rebuild ends.
    struct TickReset {
      TBookingIndexUtils& utils;
      ~TickReset() { utils.SetTickCount(0); }
    } tickReset{bookingIndex};
    bookingIndex.RebuildIndexes(0, std::numeric_limits<double>::max());
  }
  TvqDefaultDatabase& database = context.Company.CompanyDatabase();
  database.SetGeCtrlNumber(kUseBookingIndex, 1);
  database.SetGeCtrlNumber(kUseNewHotelWizard, 1);
}

}  // namespace brennic
