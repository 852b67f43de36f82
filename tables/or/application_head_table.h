// The grant applications: ORAPHEAD.DAT in the company folder, index 1 by application number,
// 5 by fund and grant, 11 by status, member and fund. A head names the applicant, the fund and
// grant with the purposes and attachments the grant asks for, the status and how it is decided;
// its lines (ORAPLINE.DAT) are the scheduled payments and make up TotalAmount, its sub-group
// lines (ORAPSUBL.DAT) split it over member subgroups. Long texts live as memos of the row
// (sub-ids 202 web message, 203 work point, 900 mark), a misc row (sequence 300) flags a new web
// message, and file links hold the attachments; a post or delete writes them with the row in one
// transaction.
//
// Ownership: the linked line and sub-group line tables are set by their own LinkMaster and not
// owned (the head unlinks them when freed); the own look-up tables and the CRM person are owned.
#pragma once

#include <functional>
#include <memory>

#include "db/table/table.h"
#include "records/base/detail_link.h"

namespace brennic {

class ORApplicationHeadObject;
class TCRMPerson;
class TTableGeFileLink;
class TTableGeMessageHead;
class TTableORApplicationLine;
class TTableORApplicationLineLookup;
class TTableORApplicationSubGroupLine;
class TTableORGrantPostedPaymentLine;

class TTableORApplicationHead : public TvqTable {
 public:
  TTableORApplicationHead();
  ~TTableORApplicationHead() override;
  ORApplicationHeadObject* Obj() const { return fObj; }
  TCRMPerson* CRMPerson() const { return fCRMPerson.get(); }
  // Draw the application number when the row is posted instead of when it is made or its fund
  // changes.
  bool AssignApplicationNumberOnPost() const { return fAssignApplicationNumberOnPost; }
  void SetAssignApplicationNumberOnPost(bool value) { fAssignApplicationNumberOnPost = value; }
  // "-;" and the grant's purposes, each followed by ";"; empty without a grant.
  const String& Purposes() const { return fPurposes; }
  // A calculated field by name; null when there is none.
  TvqField* Calc(const String& name) const;
  void Validate(StringList* warningMessage) override;

  // Reopens with the calculated field _HasLinkFiles (whether file links exist).
  void OpenWithLinkFieldsField();
  // Store (null: clear) the linked detail of each kind; nothing else happens.
  void SetApplicationLineTable(TTableORApplicationLine* line) { fLineTable = line; }
  void SetApplicationSubGroupLineTable(TTableORApplicationSubGroupLine* line) {
    fSubGroupLineTable = line;
  }
  TTableORApplicationLine* ApplicationLineTable() const { return fLineTable; }
  TDetailLinks& DetailLinks() { return fDetailLinks; }
  // A line's change of the head: puts the head into edit state (noting an edit under way), then
  // stores it and gives an edit under way its edit state back. Nothing while the head posts.
  void EditFromLine();
  void PostFromLine();
  bool InLinePost() const { return fInLinePost; }
  // The grant's attachment captions and purposes, for an application still open.
  void RefreshFromGrant();
  // Member, fund and grant into every line; Member into every sub-group line.
  void CopyHeadToLines();
  void DeleteLines();
  void OpenPostedPaymentLines();

 protected:
  void DoAfterScroll() override;
  void DoBeforePost() override;
  void DoOnNewRecord() override;
  // Memos, file links and lines go with the row, in one transaction.
  void InternalDelete() override;
  // The row, its memos and its misc row in one transaction.
  void InternalPost() override;
  void InternalOpen() override;
  void DoFieldChange(TvqField& field) override;
  void DoLookupFields() override;
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  String ClassName() const override { return u"_TTableORApplicationHead"; }

 private:
  // Positions the company's grant table on the head's grant when it exists.
  bool GrantExists();
  void FundOrGrantChanged(TvqField& field);
  void ApplicationDateChanged();
  void LookupLineSums();
  void LookupPostedPayments();
  void LookupUnreadCommunication();
  void FlagNewWebMessage(int32_t recordId);
  void ForEachOwnLine(const std::function<void(TvqTable&)>& action, bool subGroups);
  bool EditState() const { return State() == dsEdit || State() == dsInsert; }

  ORApplicationHeadObject* fObj = nullptr;
  std::unique_ptr<TCRMPerson> fCRMPerson;
  TTableORApplicationLine* fLineTable = nullptr;
  TTableORApplicationSubGroupLine* fSubGroupLineTable = nullptr;
  TDetailLinks fDetailLinks{*this};
  TTableORGrantPostedPaymentLine* fPostedPaymentLines = nullptr;
  TTableORApplicationLineLookup* fLineLookup = nullptr;
  TTableGeFileLink* fFileLinks = nullptr;
  TTableGeMessageHead* fMessageHeads = nullptr;
  String fLastFundCode;
  String fPurposes;
  bool fAssignApplicationNumberOnPost = false;
  bool fMasterInEditMode = false;
  bool fInLinePost = false;
};

}  // namespace brennic
