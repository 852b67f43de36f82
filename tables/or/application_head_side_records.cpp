// The grant application head's writes beside its row (memos, the web-message misc row, file
// links and lines) and its calculated look-ups.
#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "db/enum_values.h"
#include "db/field/field.h"
#include "db/table_open_procedures.h"
#include "db/transaction_scope.h"
#include "foundation/messages.h"
#include "foundation/packed_dates.h"
#include "platform/text.h"
#include "records/base/scope_guards.h"
#include "records/definitions/generated/ge_records.h"
#include "records/definitions/generated/or_records.h"
#include "tables/cr/crm_person.h"
#include "tables/ge/file_link_tables.h"
#include "tables/ge/message_tables.h"
#include "tables/or/application_head_table.h"
#include "tables/or/application_line_tables.h"
#include "tables/or/application_work_point.h"
#include "tables/or/grant_payment_lines.h"

namespace brennic {
namespace {

// PERSISTENT: the head's memo sub-ids (page 0), the misc row that flags a new web message, the
// value list of Status with its highest value, and the indexes the look-ups read.
constexpr int32_t kWebMessageMemo = 202, kWorkPointMemo = 203, kMarkMemo = 900;
constexpr int32_t kHeadMemoPage = 0;
constexpr int32_t kWebMessageMiscSequence = 300;
constexpr int32_t kApplicationStatusList = 421, kHighestApplicationStatus = 10;
constexpr int32_t kMessagesByTableRow = 4;          // (TableId, TableRecordId)
constexpr int32_t kPostedPaymentsByApplication = 2;  // ApplicationNumber
constexpr int32_t kFileLinksByTableRow = 1;          // (TableId, TableRecordId, ...)
constexpr int32_t kApplicationHeadMemberLink = 11;
// The TypeOfPayment of the lines that LookupLineSums adds up as cost.
constexpr int32_t kLineCost = 1;

// The figure from the value list is used as the highest status itself: with 10, status 10 is still
// accepted and 11 is not. A negative answer falls back to the constant.
int32_t HighestApplicationStatus() {
  const int32_t highest = EnumValueCount(kApplicationStatusList);
  return highest >= 0 ? highest : kHighestApplicationStatus;
}

// The text of a calculated field that changed, taken before the write reads the row back.
struct PendingMemo {
  bool changed = false;
  String text;
};
// A field that is absent or untouched gives changed = false, while one the user has emptied gives
// changed = true with an empty text, so clearing a text is written too. This depends on
// DoLookupFields resetting Modified after it fills these fields; otherwise merely showing a row
// would count as a change.
PendingMemo TakePendingMemo(TvqField* field) {
  if (field == nullptr || !field->Modified()) return {};
  return {true, field->GetAsString()};
}

// Lets the look-ups skip the reading for a field that is absent or switched off.
bool FieldShown(const TvqField* field) { return field != nullptr && field->Active(); }

}  // namespace

// Writes the row and the memos kept beside it in one transaction, so a failing memo also undoes
// the row. The calculated texts are taken first, then the number and status are settled, and the
// memos follow the row because they are stored under its RecordId.
void TTableORApplicationHead::InternalPost() {
  const PendingMemo webMessage = TakePendingMemo(Calc(u"MemoForCommunication"));
  const PendingMemo mark = TakePendingMemo(Calc(u"ExtraMark"));
  const PendingMemo workPoint = TakePendingMemo(Calc(u"WorkPointId"));
  ORApplicationHeadObject& head = *fObj;
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  RunInTransaction(*Database(), [&] {
    // A number is drawn only once fund and grant are both filled, and only while the application
    // has none, so a later post keeps the number it got.
    if (fAssignApplicationNumberOnPost && !head.FundCode()->GetAsString().empty() &&
        !head.Grant()->GetAsString().empty() && head.ApplicationNumber()->GetAsInteger() == 0) {
      head.ApplicationNumber()->SetAsInteger(
          company.GetNextApplicationNumber(head.FundCode()->GetAsString()));
    }
    const int32_t status = head.Status()->GetAsInteger();
    // With 10 as the highest, both -1 and 11 are stored as 0.
    if (status < 0 || status > HighestApplicationStatus()) {
      // Stored as 0 without a change event.
      LockDatachangeEvent();
      RestoreOnExit unlock([this] { UnLockDatachangeEvent(); });
      head.Status()->SetAsInteger(0);
    }
    TvqTable::InternalPost();
    // Read after the base post, so that a new row's memos are stored under the id it was written
    // with.
    const int32_t recordId = head.RecordId()->GetAsInteger();
    if (webMessage.changed) {
      company.InsertUpdateGeMemo(TableID(), recordId, kWebMessageMemo, kHeadMemoPage,
                                 webMessage.text, 0, Database());
      // Follows each change of the message, also one that empties it.
      FlagNewWebMessage(recordId);
    }
    if (mark.changed) {
      const bool marked = Calc(u"ExtraMark")->GetAsBoolean();
      company.InsertUpdateGeMemo(TableID(), recordId, kMarkMemo, kHeadMemoPage,
                                 marked ? u"true" : u"false", 0, Database());
    }
    if (workPoint.changed) {
      company.InsertUpdateGeMemo(TableID(), recordId, kWorkPointMemo, kHeadMemoPage,
                                 WorkPointMemoText(workPoint.text), 0, Database());
    }
  });
}

// Keeps one misc row per application for the flag, found by table, record and sequence number. A
// further message reuses that row, setting TheBoolean back to false and the date to today.
void TTableORApplicationHead::FlagNewWebMessage(int32_t recordId) {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  // The day in UTC, which around midnight can differ from the local date.
  const uint32_t today = UtcTodayRec();
  if (company.GeMiscRecordExists(TableID(), recordId, kWebMessageMiscSequence, false)) {
    // A failing post cancels the edit itself (the table's CancelOnPostExceptions).
    TvqTable& misc = tables::GeMiscTable(company);
    // The table already stands on the row the existence test found, so it is edited without
    // another search.
    misc.Edit();
    misc.vqFieldByName(u"TheBoolean")->SetAsBoolean(false);
    misc.vqFieldByName(u"TheDate")->SetAsDate(today);
    misc.Post();
    return;
  }
  GEMiscObject row;
  // This record object belongs to no open table, so its fields must be created before they can be
  // filled.
  row.CreateFields(&company);
  row.TableId()->SetAsInteger(TableID());
  row.HeadRecordId()->SetAsInteger(recordId);
  row.TheString1()->SetAsString(fObj->Member()->GetAsString());
  row.TheString2()->SetAsString(fObj->FundCode()->GetAsString());
  row.SequenceNumber()->SetAsInteger(kWebMessageMiscSequence);
  row.TheBoolean()->SetAsBoolean(false);
  row.TheDate()->SetAsDate(today);
  company.CreateGeMiscRecord(row);
}

// Removes memos, file links and lines before the head itself, all in one transaction, so a failure
// on the way leaves the application whole. The id is taken beforehand, while the row is still
// there.
void TTableORApplicationHead::InternalDelete() {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const int32_t recordId = fObj->RecordId()->GetAsInteger();
  RunInTransaction(*Database(), [&] {
    company.DeleteGeMemo(TableID(), recordId, Database(), -1, -1);
    company.DeleteGeFileLink(TableID(), recordId, Database(), -1, -1);
    DeleteLines();
    TvqTable::InternalDelete();
  });
}

// Fills the calculated fields for the current row. The attachment flags are always set, as they
// need only the row itself; the values that cost a search in another table are mostly fetched only
// when their field is active.
void TTableORApplicationHead::DoLookupFields() {
  TvqTable::DoLookupFields();
  ORApplicationHeadObject& head = *fObj;
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const String member = head.Member()->GetAsString();
  const int32_t recordId = head.RecordId()->GetAsInteger();
  fCRMPerson->DoOnLookupfields(kApplicationHeadMemberLink, member, String());
  TvqField* texts[] = {head.AttachmentText1(), head.AttachmentText2(), head.AttachmentText3(),
                       head.AttachmentText4()};
  TvqField* received[] = {head.AttachmentData1(), head.AttachmentData2(), head.AttachmentData3(),
                          head.AttachmentData4()};
  bool needDocuments = false, needData = false;
  for (int i = 0; i < 4; ++i) {
    // A filled text means the attachment is asked for. With texts 1 and 3 filled and only 1
    // received, NeedAttachment3 and NeedDocuments become true; once 3 has come in as well, both
    // turn false, but NeedAttachmentData stays true because something was asked for.
    const bool asked = !texts[i]->GetAsString().empty();
    const bool missing = asked && !received[i]->GetAsBoolean();
    Calc(u"NeedAttachment" + IntToStr(i + 1))->SetAsBoolean(missing);
    needDocuments = needDocuments || missing;
    needData = needData || asked;
  }
  const String fund = head.FundCode()->GetAsString();
  if (FieldShown(Calc(u"GrantDescription"))) {
    Calc(u"GrantDescription")->SetAsString(company.OrGrantName(fund, head.Grant()->GetAsString()));
  }
  if (FieldShown(Calc(u"FundDescription"))) {
    Calc(u"FundDescription")->SetAsString(company.DoFundName(fund));
  }
  Calc(u"NeedDocuments")->SetAsBoolean(needDocuments);
  Calc(u"NeedAttachmentData")->SetAsBoolean(needData);
  if (TvqField* message = Calc(u"MemoForCommunication"); FieldShown(message)) {
    message->SetAsString(company.GetGeMemo(TableID(), recordId, kWebMessageMemo, kHeadMemoPage));
    // Filling the field marks it as modified, and the next post would then store the text again
    // and flag a new web message.
    message->SetModified(false);
  }
  TvqField* unread = Calc(u"UnreadCommunication");
  // A Tag other than 0 asks for this value even while the field is inactive.
  if (FieldShown(unread) || unread->Tag != 0) LookupUnreadCommunication();
  // One pass over the lines fills all three fields, so any one of them being active is enough to
  // start it.
  if (FieldShown(Calc(u"CostAmount")) || FieldShown(Calc(u"TotalAmountWithCost")) ||
      FieldShown(Calc(u"FirstPaymentDate"))) {
    LookupLineSums();
  }
  if (FieldShown(Calc(u"PaymentAmount")) || FieldShown(Calc(u"TaxAmount")) ||
      FieldShown(Calc(u"PersonalAllowanceAmount")) || FieldShown(Calc(u"MembershipFee"))) {
    LookupPostedPayments();
  }
  if (TvqField* memberShip = Calc(u"MemberShip"); FieldShown(memberShip)) {
    memberShip->SetAsString(company.GetORMembershipCompanyFromJournal(
        member, head.ApplicationDate()->GetAsInteger()));
  }
  // The link table is not opened here: without one the field keeps its value.
  if (TvqField* hasLinks = Calc(u"_HasLinkFiles"); FieldShown(hasLinks) && fFileLinks != nullptr) {
    fFileLinks->SetIndexNumber(kFileLinksByTableRow);
    fFileLinks->SetRange({Variant::Integer(TableID()), Variant::Integer(recordId)});
    fFileLinks->First();
    // Being inside the range with at least one row is enough, so the links are not counted.
    hasLinks->SetAsInteger(fFileLinks->IsEmpty() ? 0 : 1);
    fFileLinks->CancelRange();
  }
  if (TvqField* mark = Calc(u"ExtraMark"); FieldShown(mark)) {
    // Only this exact text, line end included, counts as marked; "false" or no memo gives an
    // unmarked row.
    mark->SetAsBoolean(company.GetGeMemo(TableID(), recordId, kMarkMemo, kHeadMemoPage) ==
                       u"true\r\n");
    mark->SetModified(false);
  }
  if (TvqField* percent = Calc(u"TravelCostPercent"); FieldShown(percent)) {
    const double cost = head.TravelCost()->GetAsFloat();
    const double total = head.TotalAmount()->GetAsFloat();
    // Above 0 over no total has no percentage: it stays empty, as a negative cost does.
    if (cost == 0) {
      percent->SetAsFloat(0);
    } else if (cost > 0 && total != 0) {
      // A travel cost of 200 in a total of 800 gives 25.
      percent->SetAsFloat(cost / total * 100);
    }
  }
  if (TvqField* workPoint = Calc(u"WorkPointId"); FieldShown(workPoint)) {
    const String memo = company.GetGeMemo(TableID(), recordId, kWorkPointMemo, kHeadMemoPage);
    // Without a memo the field is left as it is, not overwritten with an empty id.
    if (!memo.empty()) workPoint->SetAsString(WorkPointIdOfMemo(memo));
    workPoint->SetModified(false);
  }
  if (TvqField* lastDateTo = Calc(u"LastORDateTo"); FieldShown(lastDateTo)) {
    // A member without any journal line gives null, and the date is then not set.
    if (const ORJournalLineObject* line = company.ORLastJournalLine(member)) {
      lastDateTo->SetAsVariant(line->DateTo()->GetAsVariant());
    }
    lastDateTo->SetModified(false);
  }
}

void TTableORApplicationHead::LookupUnreadCommunication() {
  OpenTableForDatabase(Database(), fMessageHeads, false);
  TTableGeMessageHead& messages = *fMessageHeads;
  bool unread = false;
  messages.SetIndexNumber(kMessagesByTableRow);
  messages.SetRange(
      {Variant::Integer(TableID()), Variant::Integer(fObj->RecordId()->GetAsInteger())});
  // Stops after the first message the staff has not read; an application without messages counts
  // as read. The range is cancelled only after the loop, so the reading must not return early.
  for (messages.First(); !messages.Eof() && !unread; messages.Next()) {
    unread = !messages.Obj()->ReadByStaff()->GetAsBoolean();
  }
  messages.CancelRange();
  Calc(u"UnreadCommunication")->SetAsBoolean(unread);
}

// Goes through the application's lines once for the cost, the total with cost and the first
// payment date. The lines are found by the head's RecordId, unlike the posted payments, which go
// by application number.
void TTableORApplicationHead::LookupLineSums() {
  OpenTableForDatabase(Database(), fLineLookup, false);
  TTableORApplicationLineLookup& lines = *fLineLookup;
  double cost = 0;
  uint32_t firstPaid = 0;
  lines.SetIndexNumber(0);
  lines.SetRange({Variant::Integer(fObj->RecordId()->GetAsInteger())});
  for (lines.First(); !lines.Eof(); lines.Next()) {
    const ORApplicationLineObject& line = *lines.Obj();
    if (line.TypeOfPayment()->GetAsInteger() == kLineCost) cost += line.PaymentAmount()->GetAsFloat();
    // Takes the first date that is set in index order, which need not be the earliest: lines
    // without a date, then 12 May, then 3 May give 12 May. It stays 0 when no line has one.
    if (firstPaid == 0) firstPaid = line.ActualPaymentDate()->GetAsDate();
  }
  lines.CancelRange();
  // Written without testing whether each field is active, since the caller starts the pass for any
  // one of them. A total of 1000 with 150 in cost lines gives 1150.
  Calc(u"CostAmount")->SetAsFloat(cost);
  Calc(u"TotalAmountWithCost")->SetAsFloat(fObj->TotalAmount()->GetAsFloat() + cost);
  Calc(u"FirstPaymentDate")->SetAsDate(firstPaid);
}

// Sums the posted payment lines of the application number. The payment amount is counted before
// deductions, so the tax and the allowance of each line are added to its grant amount.
void TTableORApplicationHead::LookupPostedPayments() {
  OpenPostedPaymentLines();
  TTableORGrantPostedPaymentLine& posted = *fPostedPaymentLines;
  double payment = 0, tax = 0, allowance = 0, fee = 0;
  posted.SetIndexNumber(kPostedPaymentsByApplication);
  posted.SetRange({Variant::Integer(fObj->ApplicationNumber()->GetAsInteger())});
  for (posted.First(); !posted.Eof(); posted.Next()) {
    const ORGrantPaymentLineObject& line = *posted.Obj();
    payment += line.GrantAmount()->GetAsFloat() + line.TaxAmount()->GetAsFloat() +
               line.PersonalAllowanceAmount()->GetAsFloat();
    tax += line.TaxAmount()->GetAsFloat();
    allowance += line.PersonalAllowanceAmount()->GetAsFloat();
    fee += line.MembershipFee()->GetAsFloat();
  }
  posted.CancelRange();
  Calc(u"PaymentAmount")->SetAsFloat(payment);
  Calc(u"TaxAmount")->SetAsFloat(tax);
  Calc(u"PersonalAllowanceAmount")->SetAsFloat(allowance);
  Calc(u"MembershipFee")->SetAsFloat(fee);
  // Tax and allowance are also part of payment and cancel out, which leaves the total plus the fee
  // less the grant amounts paid. For a total of 1000 and one line of grant 700, tax 250, allowance
  // 50 and fee 20, payment is 1000 and the difference 1000 + 250 + 50 + 20 - 1000 = 320.
  Calc(u"DiffAmount")->SetAsFloat(fObj->TotalAmount()->GetAsFloat() + tax + allowance + fee -
                                  payment);
}

}  // namespace brennic
