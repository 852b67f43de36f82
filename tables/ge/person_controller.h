// Keeps the person register in step with the customer and prospect tables that hold the same
// parties: a posted prospect or customer refreshes its register row, a posted customer the
// subscribers it pays for, and a posted register row is written back to its module row.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/text.h"

namespace brennic {

class TTableGePerson;
class TvqTable;

class TPersonController {
 public:
  // Copies the source's record onto the target's active record, keeping the target's identity,
  // stamps, number, role, state, group, tag and sync flags.
  static void AssignFieldsValues(TTableGePerson& from, TTableGePerson& to);
  // The register row written back to its customer (person types 1, 7, 10 and 11).
  static void UpdateCustomer(TTableGePerson& persons, TvqTable& customers);
  static void UpdateCustomerAddress(TTableGePerson& persons, TvqTable& customers);
  // The register row written back to its prospect (person type 0).
  static void UpdateProspect(TTableGePerson& persons, TvqTable& prospects);
};

}  // namespace brennic
