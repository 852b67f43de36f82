// The application groups of members: ORMEAPGR.DAT in the company folder, index 1 by code, index 3
// by job title and job-title flag. A group tells the posting of a membership application whether
// the applicant becomes active and which membership row is added; a job-title group stands for an
// application for the right to a professional title. Its accept, denial and member-memo texts are
// memos of the row (101 to 103).
#pragma once

#include "db/table/table.h"
#include "tables/or/memo_text_fields.h"

namespace brennic {

class ORMemberApplicationGroupObject;

class TTableORMemberApplicationGroup : public TvqTable {
 public:
  TTableORMemberApplicationGroup();
  ORMemberApplicationGroupObject* Obj() const { return fObj; }
  TvqField* AcceptText() const { return fMemos.Field(0); }
  TvqField* DenialText() const { return fMemos.Field(1); }
  TvqField* AddToMemoText() const { return fMemos.Field(2); }
  void Validate(StringList* warningMessage) override;

 protected:
  void DoLookupFields() override;
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  String ClassName() const override { return u"_TTableORMemberApplicationGroup"; }

 private:
  ORMemberApplicationGroupObject* fObj = nullptr;
  TMemoTextFields fMemos;
};

}  // namespace brennic
