// Whether the company books vacation homes instead of hotel rooms; the event captions ask it.
#include "companydb/default_database.h"

namespace brennic {
namespace {

constexpr int32_t kHotelBookingIsVacationHome = 25014;  // "EM-HOTELBOOKINGISVACATIONHOME"

}  // namespace

bool TvqDefaultDatabase::EMHotelBookingIsVacationHome() {
  if (!Connected() || Company().empty()) return false;
  return GetGeCtrlNumber(kHotelBookingIsVacationHome) == 1;
}

}  // namespace brennic
