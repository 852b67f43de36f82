// The general links between keys of records (GELINKS, ge_links_tables.h) and the links between
// two persons (GEPERLNK), each link a pair of rows pointing at each other.
#pragma once

#include <memory>

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/ge_records.h"
#include "tables/ge/ge_links_tables.h"

namespace brennic {

class TCRMPerson;
class TTableGePerson;
class TTableORMemberFee;

// A link from one party of the person register to another, under an optional extra number: a
// subscription (to a subscriber, type 10, under the fee head's number, billed by a member-fee
// row), or a relation between parties (RelationRecordId set). The table can show the from- or
// the to-party in "<field>_" mirror fields. A subscription link's post keeps its member-fee
// row's IsDisabled True exactly when every link of that fee is inactive, in one transaction.
class TTableGePersonLink : public TBoundTable<GePersonLinkObject> {
 public:
  TTableGePersonLink();
  ~TTableGePersonLink() override;

  // Show the party through the CRM person object ("_" fields) instead of the mirror fields; set
  // before the first open.
  bool UseCRMPerson = false;
  // Show the from-party; otherwise the to-party.
  bool LookupFrom = false;
  // Fill the person mirror fields.
  bool GePersonObjActive = false;
  // Bound to the person mirror fields; null before the fields are built.
  GePersonObject* GePersonObj() const { return fGePersonObj; }
  TCRMPerson& CRMPerson() const { return *fCRMPerson; }
  bool UsedForRelations() const { return fUsedForRelations; }
  void SetUsedForRelations(bool value) { fUsedForRelations = value; }
  // Set while the member-fee side writes links: the post then leaves the member fee alone.
  bool UpdatingFromORMemberFee = false;

  TvqField* SubscrDesc() const { return vqFieldByName(u"SUBSCRDESC", true); }
  TvqField* RelationDesc() const { return vqFieldByName(u"RelationDesc", true); }
  TvqField* RelationToDesc() const { return vqFieldByName(u"RelationToDesc", true); }
  TvqField* RelationColor() const { return vqFieldByName(u"RelationColor", true); }
  TvqField* RelationToColor() const { return vqFieldByName(u"RelationToColor", true); }

 protected:
  void DoCreateCalcFields() override;
  void DoCreateFields() override;
  void DoLookupFields() override;
  void DoOnNewRecord() override;
  void InternalClose() override;
  void InternalOpen() override;
  void InternalPost() override;
  String ClassName() const override { return u"_TTableGePersonLink"; }

 private:
  void AddPersonMirror();
  bool FeeDisabled();
  void RelationGroup(const TvqField& code, TvqField* description, TvqField* color);

  TTableGePerson* fLookupPersons = nullptr;  // created with the table
  TTableGePersonLink* fOtherLinks = nullptr;  // opened on first use
  TTableORMemberFee* fMemberFees = nullptr;   // opened on first use
  GePersonObject* fGePersonObj = nullptr;
  std::unique_ptr<TCRMPerson> fCRMPerson;
  bool fUsedForRelations = false;
};

}  // namespace brennic
