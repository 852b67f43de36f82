// The chart of accounts (GLACCNTS), the department-account links (GLDIMACC) and the mapping of
// accounts to another chart (GLACCMAP). An account is deleted with its budget rows, mappings and
// department links in one transaction.
#pragma once

#include "db/table_ids.h"
#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/gl_records.h"

namespace brennic {

class TvqDefaultDatabase;

class TTableGLAccount : public TBoundTable<GLAccountObject> {
 public:
  TTableGLAccount();
  // The rules in their order; a rule bound compares the value's low byte, read unsigned.
  void Validate(StringList* warningMessage) override;
  bool CanDelete(String& errorText) override;

 protected:
  String ClassName() const override { return u"_TTableGLAccount"; }
  void DoCreateFields() override;
  void InternalOpen() override;
  void DoOnNewRecord() override;
  void InternalDelete() override;

 private:
  void HideSwitchedOffFields(TvqDefaultDatabase& company);
};

class TTableGLDimAccount : public TBoundTable<GLDimAccountObject> {
 public:
  TTableGLDimAccount() : TBoundTable(u"COMPANY", IDTABLEGLDIMACCOUNT) {}

 protected:
  String ClassName() const override { return u"_TTableGLDimAccount"; }
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoLookupFields() override;

 private:
  TvqField* fDimName = nullptr;
  TvqField* fAccountName = nullptr;
};

class TTableGLAccountMapping : public TBoundTable<GLAccountMappingObject> {
 public:
  TTableGLAccountMapping() : TBoundTable(u"COMPANY", IDTABLEGLACCOUNTMAPPING) {}
  // Calculated: the name of VQAccountNumber in this company's chart.
  TvqField* AccountName() const { return fAccountName; }

 protected:
  String ClassName() const override { return u"_TTableGLAccountMapping"; }
  void DoCreateCalcFields() override;
  void DoCreateFields() override;
  void DoOnCalcFields() override;

 private:
  TvqField* fAccountName = nullptr;
};

}  // namespace brennic
