// The copy of a stored customer to the companies its company names ("SYNCARCUSTCOMPANYS"). The
// running flag and the markers of the companies being written are one process-wide state, so a
// copy never starts another one and two companies never copy a row back and forth.
#pragma once

namespace brennic {

class TTableARCustomer;

// Holds the running flag for its life, so that no store copies meanwhile; the flag is given back
// as it was. The upgrade program holds one for its whole run: each company gets the same change
// from its own steps, and a named company may not be in the new layout yet.
class CustomerCopyGuard {
 public:
  CustomerCopyGuard();
  ~CustomerCopyGuard();
  CustomerCopyGuard(const CustomerCopyGuard&) = delete;
  CustomerCopyGuard& operator=(const CustomerCopyGuard&) = delete;
  static bool Running();

 private:
  bool fWasRunning;
};

// Writes the current row of customers into each named company that exists, is not this one and
// that the database's user may use, by the mode "SYNCARCUSTEXISTS" and field by field of the same
// name (except "SYNCARCUSTSKIPFIELDS" and MiscFiller). Nothing while a guard is held.
void CopyCustomerToOtherCompanies(TTableARCustomer& customers);

}  // namespace brennic
