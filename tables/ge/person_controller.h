// Keeps the person register in step with the customer and prospect tables that hold the same
// parties: a posted prospect or customer refreshes its register row, a posted customer the
// subscribers it pays for, and a posted register row is written back to its module row.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/text.h"

namespace brennic {

class ARCustomerObject;
class CRProspectObject;
class TTableARCustomer;
class TTableCRProspect;
class TTableGePerson;
class TTableGePersonLink;
class TvqDefaultDatabase;
class TvqTable;

class TPersonController {
 public:
  // Called with the number text of each record a walk reaches.
  using ProgressEvent = std::function<void(const String& number)>;

  // Opens its customer, register, prospect and person-link tables on database.
  explicit TPersonController(TvqDefaultDatabase& database);
  ~TPersonController();

  // The party's register row (prospect: type 0; customer: the type of its RecType) made or
  // refreshed from the module row. True when the row was there already (also when it is newer
  // and is left as it is); false when one was made, and for a customer RecType above 3, which
  // has no person type and writes nothing.
  bool InsertUpdatePerson(const CRProspectObject& prospect);
  bool InsertUpdatePerson(const ARCustomerObject& customer);
  // Every customer (a customer and member, RecType 1, gets a customer and a member row) or
  // every prospect, in index-1 order.
  void CreatePersonsFromCustomers(const ProgressEvent& progress);
  void CreatePersonsFromProspects(const ProgressEvent& progress);
  int32_t ARCustomerCount();
  int32_t CRProspectCount();

  // Copies the source's record onto the target's active record, keeping the target's identity,
  // stamps, number, role, state, group, tag and sync flags.
  static void AssignFieldsValues(TTableGePerson& from, TTableGePerson& to);
  // The register row written back to the customer row the customer table stands on (person
  // types 1, 7, 10 and 11; else "Vitlaus týpa í TPersonController.UpdateCustomer", nothing
  // written), then the register's link mirror fields to the fields they mirror.
  static void UpdateCustomer(TTableGePerson& persons, TvqTable& customers);
  static void UpdateCustomerAddress(TTableGePerson& persons, TvqTable& customers);
  // The same for a prospect (person type 0).
  static void UpdateProspect(TTableGePerson& persons, TvqTable& prospects);
  // The subscribers the customer pays for that share its address or contact data, refreshed
  // from it, leaving out the register row excludedRecordId. The register's SkipCustomerUpdate,
  // the links' UpdatingFromORMemberFee and their range are reset also on an error.
  static void UpdateGePerson(const ARCustomerObject& customer, int32_t personType,
                             TTableGePerson& persons, TTableGePersonLink& links,
                             int32_t excludedRecordId, bool updatingFromORMemberFee);

 private:
  bool InsertUpdatePersonOfType(const ARCustomerObject& customer, int32_t personType);

  std::unique_ptr<TTableARCustomer> fTableARCustomer;
  std::unique_ptr<TTableGePerson> fTableGePerson;
  std::unique_ptr<TTableCRProspect> fTableCRProspect;
  std::unique_ptr<TTableGePersonLink> fTableGePersonLink;
};

}  // namespace brennic
