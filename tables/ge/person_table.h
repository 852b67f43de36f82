// The person register ("GEPERSON"): one row per party and role (person type), keyed by the
// party's national identification number. A table object works for one person type: posting a
// row copies its data onto the party's rows of other roles and writes the role's module row back
// (through TPersonController); subscribers (type 10) stand alone and edit their subscription link
// through mirror fields. A table object may be given a link table, the module table of its role,
// whose row for the same number is mirrored in "<field>_" look-up fields and edited, cancelled and
// deleted together with the person.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "db/table/table.h"

namespace brennic {

class GePersonObject;
class TTableARCustomer;
class TTableGePersonLink;

class TTableGePerson : public TvqTable {
 public:
  // PERSISTENT: the person types the rules single out (value list 401).
  static constexpr int32_t kProspect = 0, kCustomer = 1, kNameRegister = 6, kGrantRecipient = 7,
                           kSubscriber = 10, kMember = 11, kMeetingAttendee = 20, kLastType = 25;

  TTableGePerson();
  ~TTableGePerson() override;

  GePersonObject* Obj() const { return fObj; }
  int32_t PersonType() const { return fPersonType; }
  // Stores the type first, then refuses one above 25 ("Þekki ekki þessa persónutegund: <n>").
  void SetPersonType(int32_t type);
  static bool IsStandalonePersonType(int32_t type) { return type == kSubscriber; }

  // The link table is taken over (freed with this table unless its database is going); a second
  // one raises "Hef þegar linktable".
  TvqTable* LinkTable() const { return fLinkTable; }
  void SetLinkTable(std::unique_ptr<TvqTable> table);
  int32_t LinkTableId = 0;
  // The look-ups computed again, then the link table's active record buffer.
  TRecordBuffer LinkActiveBuffer();
  TvqField* GetLinkFieldList(int index) const { return fLinkFields.at(index); }
  int LinkFieldListCount() const { return static_cast<int>(fLinkFields.size()); }
  bool LastLinkFound() const { return fLastLinkFound; }
  // The upper-case names of the link table's fields that are never mirrored, each followed by
  // ";". The base leaves out the standard header, so identity and stamps stay the module's.
  virtual String ExcludedLinkFields() const;

  // Every look-up field of the table in field order, rebuilt at each open.
  const std::vector<TvqField*>& LookupList() const { return fLookupList; }
  void AddLookupViewFields(TvqField* field) { fLookupViewFields.push_back(field); }
  TvqField* GetLookupViewFields(int index) const { return fLookupViewFields.at(index); }
  int LookupViewFieldsCount() const { return static_cast<int>(fLookupViewFields.size()); }

  TvqField* Age() const { return vqFieldByName(u"Age", true); }
  // A subscription mirror field ("GEPLinkQuantity", ...), null before the fields are built.
  TvqField* SubscriptionField(const char16_t* name) const { return vqFieldByName(name, true); }

  // Switches the filter by subscription number on (a number) or off (empty). The handler installed
  // before the first number is remembered once and put back when the number is cleared.
  void ActivateFilterLinkOnExtraNumber(const String& number);
  const String& ExtraNumberFilter() const { return fExtraNumberFilter; }
  // True when the person-link table has this row's subscription link (fee head ORFEEExtraNumber,
  // else ExtraNumberFilter); the person-link table then stands on it.
  bool HasSubscriptionLink();

  // Set by callers before a subscriber is inserted.
  int32_t MemFeeRecordId = 0;
  String ORMFeeMember;
  String ORFEEExtraNumber;
  // Set by the person controller while it updates persons from a customer.
  bool SkipCustomerUpdate = false;

  void Validate(StringList* warningMessage) override;
  bool CanDelete(String& errorText) override;

  // The person-link table, opened on first use.
  TTableGePersonLink& PersonLinks();

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoAfterEdit() override;
  void DoAfterInsert() override;
  void DoOnCalcFields() override;
  void DoOnNewRecord() override;
  void DoFieldChange(TvqField& field) override;
  void DoLookupFields() override;
  void InternalCancel() override;
  void InternalClose() override;
  void InternalDelete() override;
  void InternalOpen() override;
  void InternalPost() override;
  String ClassName() const override { return u"_TTableGePerson"; }

 private:
  void LinkFollowsPerson();
  void FillFromNumber(TvqField& field);
  void DateFromIssue(const TvqField& issue, const char16_t* dateField);
  void ValidateIssues(class TValidationMessages& messages);
  void DeleteSameNumberPersons();
  void SyncSameNumberPersons();
  void PostSubscriber();
  void PostSubscriptionLink();
  void UpdatePayingCustomer(bool addressOnly);
  // The register opened on first use for look-ups of the party's other rows.
  TTableGePerson& LookupPersons();
  TTableARCustomer& Customers();
  bool OwnsTables() const;

  GePersonObject* fObj = nullptr;
  int32_t fPersonType = kNameRegister;
  TvqTable* fLinkTable = nullptr;
  std::vector<TvqField*> fLinkFields;
  int fFirstLookupIndex = -1;
  bool fLastLinkFound = false;
  std::vector<TvqField*> fLookupList;
  std::vector<TvqField*> fLookupViewFields;
  String fExtraNumberFilter;
  FilterRecordEvent fPrevFilterRecord;
  TTableGePersonLink* fPersonLinks = nullptr;
  TTableGePerson* fLookupPersons = nullptr;
  TTableARCustomer* fCustomers = nullptr;
};

}  // namespace brennic
