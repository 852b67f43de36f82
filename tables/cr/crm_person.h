// The party a host table's row points at (a customer, member, prospect, supporter, employee,
// person-register entry, workplace, contact, work organisation, event participant or national
// register entry), shown in a fixed set of prefixed calculated fields of the host and filled for
// the current row from the party's own table. Customers and members are read once per number
// through the database's CRM cache. The host calls, in order: DoCreateCalcFields after its
// inherited one, DoCreateFields after binding its record, and DoOnLookupfields from its
// lookup-fields pass; it may set Active or call HideAll once the fields exist.
#pragma once

#include <array>
#include <cstdint>

#include "platform/text.h"
#include "tables/cr/crm_person_field_ids.h"

namespace brennic {

class TvqField;
class TvqTable;
class TvqDefaultDatabase;
class TTableARCustomer;
class TTableARCustomerLookup;
class TTableORMember;
class TTableARWorkPlaceLookup;
class TTableORWorkOrganisation;
class TTableCRProspect;
class TTableCRAttributeLink;
class TTableCRAttributeHead;
class TTableCRAttributeLine;
class TTableGeEmplLookup;
class TTableNation;
class TTableDoSupporter;
class TTableGePerson;
class TTableEMParticipants;
class TTableARContact;
struct TCrmItem;

// The member table's extras the person object reads (membership number, member-start year and
// the workplace object); the member table class provides them once it is built.
class TCrmMemberExtras {
 public:
  virtual ~TCrmMemberExtras() = default;
  virtual void ActivateMemberExtras() = 0;
  virtual TvqField* MembershipNumberField() = 0;
  virtual TvqField* MemberStartYearField() = 0;
  virtual TvqField* WorkplaceNumberField() = 0;
  virtual TvqField* WorkplaceNameField() = 0;
};

class TCRMPerson {
 public:
  explicit TCRMPerson(TvqTable& table);
  ~TCRMPerson();
  TCRMPerson(const TCRMPerson&) = delete;
  TCRMPerson& operator=(const TCRMPerson&) = delete;

  bool Active() const { return fActive; }
  void SetActive(bool value);
  bool ForceRefresh = false;
  bool CreateIfNotExist = false;
  // False before DoCreateCalcFields leaves the five member fields out.
  bool DoMemberExtra = true;
  int32_t TableID() const { return fTableID; }
  int32_t RecordID() const { return fRecordID; }

  // The host field bound to the look-up field; null before DoCreateFields or for a member field
  // left out.
  TvqField* Field(CrmPersonField id) const { return fFields[static_cast<size_t>(id)]; }

  void DoCreateCalcFields(const String& prefix, const String& captionPrefix);
  // Raises when a prefixed field is missing.
  void DoCreateFields();
  // linkType travels as one byte: 255 and -1 are the same.
  void DoOnLookupfields(int32_t linkType, const String& number, const String& ownerNumber);
  void HideAll();
  void FieldActivate(TvqField& field);

 private:
  friend class CrmPersonLookup;
  TvqDefaultDatabase& Company() const;
  TTableARCustomerLookup* OpenCustomerTable();
  TTableORMember* OpenMemberTable();
  TTableCRProspect* OpenProspectTable();
  TTableDoSupporter* OpenSupporterTable();
  TTableGeEmplLookup* OpenEmployeeTable();
  TTableGePerson* OpenPersonTable();
  TTableARWorkPlaceLookup* OpenWorkPlaceTable();
  TTableORWorkOrganisation* OpenWorkOrganisationTable();
  TTableEMParticipants* OpenParticipantTable();
  TTableARContact* OpenContactTable();
  TTableNation* OpenNationTable();
  void OpenAttributeTables();
  TCrmMemberExtras* MemberExtras();
  void AssignFromCrmItem(const TCrmItem& item);

  TvqTable& fTable;
  bool fActive = false;
  std::array<TvqField*, kCrmPersonFieldCount> fFields{};
  TTableORMember* fTableOrMember = nullptr;
  TTableARCustomerLookup* fTableArCustomer = nullptr;
  TTableARWorkPlaceLookup* fTableARWorkPlace = nullptr;
  TTableORWorkOrganisation* fTableORWorkOrganisation = nullptr;
  TTableCRProspect* fTableCRProspect = nullptr;
  TTableCRAttributeLink* fTableCRAttributeLink = nullptr;
  TTableCRAttributeHead* fTableCRAttributeHead = nullptr;
  TTableCRAttributeLine* fTableCRAttributeLine = nullptr;
  TTableGeEmplLookup* fTableGeEmpl = nullptr;
  TTableNation* fTableNation = nullptr;
  TTableDoSupporter* fTableDoSupporter = nullptr;
  TTableGePerson* fTableGePerson = nullptr;
  TTableEMParticipants* fTableEMParticipants = nullptr;
  TTableARContact* fTableArContact = nullptr;
  String fPreFix;
  int32_t fTableID = 0;
  int32_t fRecordID = 0;
};

}  // namespace brennic
