// Registers the table classes of container deposits: the collection machines' batch lines, the
// receptions and their registers, the bar-code register with its code tables and the
// deposit-management reports.
#pragma once

namespace brennic {

void RegisterDepositTableClasses();

}  // namespace brennic
