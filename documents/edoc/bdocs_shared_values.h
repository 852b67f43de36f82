// Values that more than one source file of the received-document service reads.
#pragma once

#include <cstdint>

namespace brennic {

// PERSISTENT: control number "AP-AutoCreateOnNewInvoice"; 1 makes a document's missing vendor.
constexpr int32_t kAutoCreateVendorsId = 25909;
// PERSISTENT: the control string of the template of a payables head's text.
constexpr char16_t kHeadTextTemplate[] = u"AP-IRINVOICETEXT";
// The ledger row of a vendor look-up that has no row to log on.
constexpr int32_t kNoLedgerRow = -1;

}  // namespace brennic
