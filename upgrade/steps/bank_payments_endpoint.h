// The online banks' payments service endpoint, control string "WSKbIOBSPAYMENTSYSTEMURL":
// written with the other bank endpoints and once more on its own by a later step.
#pragma once

namespace brennic {

class TvqDefaultDatabase;

// The banks' shared host from the installation settings with the payments service's path.
void WriteBankPaymentsEndpoint(TvqDefaultDatabase& database);

}  // namespace brennic
