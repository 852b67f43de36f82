// The committee meetings that decide on membership applications: heads (ORMEETHE) numbered from
// series 83, with their agenda texts in the memo store; lines (ORMEETLI) naming the applications
// taken up, with the application and applicant shown; persons (ORMEETPE) on the meeting.
#pragma once

#include <cstdint>

#include "records/base/after_scroll_link.h"
#include "records/base/base_head_table.h"
#include "records/base/base_line_table.h"
#include "records/definitions/generated/or_records.h"
#include "tables/or/memo_text_fields.h"

namespace brennic {

class TTableORMemberShipLookup;
class TTableORMeetingLine;

class TTableORMeetingHead : public BaseHeadTable {
 public:
  TTableORMeetingHead();
  ~TTableORMeetingHead() override;
  ORMeetingHeadObject* Obj() const { return fObj; }
  const TableClassInfo* DetailTableClass() const override;
  using TvqTable::CanDelete;
  // Only the newest meeting, and only one without lines.
  bool CanDelete(String& errorText) override;
  TvqField* HeadMemoText() const { return fMemos.Field(kAgenda); }
  TvqField* OtherIssuesMemo() const { return fMemos.Field(kOtherIssues); }
  TvqField* SendEmailToMemo() const { return fMemos.Field(kSendEmailTo); }
  TvqField* BeenHandled() const { return fBeenHandled; }

 protected:
  void DoOnNewRecord() override;
  void InternalDelete() override;
  void InternalPost() override;
  void DoLookupFields() override;
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  String ClassName() const override { return u"_TTableORMeetingHead"; }

 private:
  // The places of the memo fields, in the order the fields are made.
  static constexpr size_t kAgenda = 0, kOtherIssues = 1, kSendEmailTo = 2;
  void CarryObsoleteToLines(bool obsolete);

  ORMeetingHeadObject* fObj = nullptr;
  TMemoTextFields fMemos;
  TvqField* fBeenHandled = nullptr;
  // Opened on first use; freed with the head unless its database is freeing its tables.
  TTableORMeetingLine* fObsoleteLines = nullptr;
};

class TTableORMeetingLine : public BaseLineTable {
 public:
  TTableORMeetingLine();
  ~TTableORMeetingLine() override;
  ORMeetingLineObject* Obj() const { return fObj; }
  // The line's application in the line's own membership table; null before the fields exist.
  ORMembershipPeriodObject* ApplicationObj() const;
  // The meeting of the current line.
  TTableORMeetingHead* HeadTable();
  void LinkMaster(TTableORMeetingHead* masterTable) { ActiveMaster(masterTable, true); }
  void Validate(StringList* warningMessage) override;

 protected:
  void DoLookupFields() override;
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void InternalDelete() override;
  String ClassName() const override { return u"_TTableORMeetingLine"; }

 private:
  void LookupApplication();

  ORMeetingLineObject* fObj = nullptr;
  TTableORMemberShipLookup* fApplications = nullptr;
};

class TTableORMeetingPerson : public TvqTable {
 public:
  TTableORMeetingPerson();
  ORMeetingPersonObject* Obj() const { return fObj; }
  // Follows tableHead (null: unlinks, giving the head back the handler it had).
  void LinkMaster(TTableORMeetingHead* tableHead);
  void AfterMasterScroll(TvqTable& dataSet);
  void Validate(StringList* warningMessage) override;

 protected:
  void DoOnNewRecord() override;
  void DoLookupFields() override;
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  String ClassName() const override { return u"_TTableORMeetingPerson"; }

 private:
  ORMeetingPersonObject* fObj = nullptr;
  TTableORMeetingHead* fHead = nullptr;
  TAfterScrollLink fHeadScroll;
};

}  // namespace brennic
