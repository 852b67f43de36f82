// The installation's companies (COMPANY.DAT) and the membership companies of a member
// organisation (MEMBCOMP.DAT), both in the SYSTEM folder.
#pragma once

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/system_records.h"

namespace brennic {

// Deleting a company also takes its folder, its user-company rows, its printer settings and its
// group lines. The folder's refusals (no company file, someone logged in) come before anything is
// deleted; the references and the row go in one transaction; the folder goes after the commit,
// so a failure there leaves the row deleted and the folder for a second delete of the folder.
class TTableCompany : public TBoundTable<CompanyObject> {
 public:
  TTableCompany();
  // Set before a delete, the company's folder stays.
  bool SkipDeleteDirectory = false;
  // Whether the company's customer-users file carries an owner name; computed while active.
  TvqField* DataEncryptedField() const { return fDataEncryptedField; }

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoLookupFields() override;
  void InternalDelete() override;
  void DoAfterDelete() override;
  String ClassName() const override { return u"_TTableCompany"; }

 private:
  TvqField* fDataEncryptedField = nullptr;
  // The company whose folder goes once the delete has resynchronised; empty: none.
  String fFolderToDelete;
};

class TTableMembershipCompany : public TBoundTable<MembershipCompanyObject> {
 public:
  TTableMembershipCompany();
  void Validate(StringList* warningMessage) override;
  // The name of the main company; computed while active.
  TvqField* CompanyName() const { return fCompanyName; }

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoOnCalcFields() override;
  String ClassName() const override { return u"_TTableMembershipCompany"; }

 private:
  TvqField* fCompanyName = nullptr;
};

}  // namespace brennic
