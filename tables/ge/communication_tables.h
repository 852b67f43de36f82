// The communication log (GECOMMUN), in the company folder: calls and messages with a party
// (a customer or a member), with their type, property, result, status and reason from the code
// tables of communication_code_tables.h. The caller sets the party being worked on
// (SetWorkingType, WorkingMember) before adding rows; new rows take it, the current time, the
// user's employee and the first row of each code table. The stored Date holds the date and the
// time, which the user edits apart in DateInput and TimeInput.
#pragma once

#include <memory>

#include "db/table/table.h"
#include "tables/ge/communication_code_tables.h"

namespace brennic {

class GECommunicationObject;
class TCRMPerson;

class TTableGECommunication : public TvqTable {
 public:
  // The party kinds of WorkingType. PERSISTENT (stored as MemberType).
  static constexpr int32_t kWorkingCustomers = 1;
  static constexpr int32_t kWorkingMembers = 11;

  TTableGECommunication();
  ~TTableGECommunication() override;
  GECommunicationObject* Obj() const { return fObj; }

  int32_t WorkingType() const { return fWorkingType; }
  void SetWorkingType(int32_t value) { fWorkingType = value; }
  String WorkingMember;
  // The employee linked to the current user, refreshed by each open.
  String WorkingEmployeeNumber;
  TvqField* DateInput() const { return fDateInput; }
  TvqField* TimeInput() const { return fTimeInput; }
  // The party of the row (MemberType, Member) in the CRM person's unprefixed fields.
  TCRMPerson& CRMPerson() const { return *fCRMPerson; }

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoLookupFields() override;
  void DoFieldChange(TvqField& field) override;
  void DoOnNewRecord() override;
  void InternalOpen() override;
  void InternalPost() override;
  String ClassName() const override { return u"_TTableGECommunication"; }

 private:
  void TakeFirstCodeRows();
  // Copies Date's parts to the input fields, or the input fields back to Date.
  void ShowDateParts();

  GECommunicationObject* fObj = nullptr;
  TvqField* fDateInput = nullptr;
  TvqField* fTimeInput = nullptr;
  std::unique_ptr<TCRMPerson> fCRMPerson;
  int32_t fWorkingType = 0;
  bool fSyncingDate = false;
  // The display name before the party's suffix was added to it.
  String fPlainDisplayName, fShownDisplayName;
};

}  // namespace brennic
