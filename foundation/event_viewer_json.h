// The JSON records of user actions and event-viewer activities. Included only where records
// are built: it brings in the JSON library.
#pragma once

#include <nlohmann/json.hpp>

#include "foundation/log_interfaces.h"

namespace brennic {

class TEventViewerJSONHelper {
 public:
  // Every pair in its fixed order; a new GUID as "Id" and the local clock as "CreatedDateTime".
  // The informations must be set.
  static nlohmann::ordered_json CreateActionLogJsonObject(const IActionLogInfo& action,
                                                          const ISystemLogInfo* system,
                                                          const ICompanyLogInfo* company,
                                                          const IUserLogInfo* user);
  // Groups only for the informations given; inside the user, activity and company groups a
  // pair with an empty text is left out.
  static nlohmann::ordered_json CreateActivityLogJsonObject(const IActivityLogInfo& activity,
                                                            const ISystemLogInfo* system,
                                                            const ICompanyLogInfo* company,
                                                            const IUserLogInfo* user);
};

}  // namespace brennic
