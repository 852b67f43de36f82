// Registers the donation module's table classes that carry rules of their own with the
// table-class registry under their names and ids.
#pragma once

namespace brennic {

void RegisterDonationTableClasses();

}  // namespace brennic
