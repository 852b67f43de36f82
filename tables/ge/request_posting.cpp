// The work request's post, delete and checks (request_table.h). Post and delete run in one
// transaction of the table's database: a failing rescheduling, booking update or memo write
// leaves nothing of the post behind.
#include <memory>

#include "companydb/attachments/blob_manager.h"
#include "companydb/default_database.h"
#include "companydb/generated/em_tables.h"
#include "companydb/generated/pj_tables.h"
#include "db/database.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/transaction_scope.h"
#include "foundation/messages.h"
#include "foundation/value_lists.h"
#include "platform/string_functions.h"
#include "platform/variant.h"
#include "tables/ge/ge_codes.h"
#include "tables/ge/request_table.h"
#include "tables/pj/journal_line_tables.h"
#include "tables/pj/project_transaction_tables.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// PERSISTENT: the stored statuses, the memo kinds of a request and the control numbers of the
// checks; the indexes the project rows name their request on.
constexpr int32_t kJobStatusClosed = 3;
constexpr int32_t kMemoTextMiscId = 100;
constexpr int32_t kMemoPlannerMiscId = 101;
constexpr int32_t kAllMemos = -1;
constexpr int32_t kSupervisorRequired = 17490;
constexpr int32_t kWorkerRequired = 17491;
constexpr int32_t kTransactionsByRequest = 15;
constexpr int32_t kJournalLinesByRequest = 10;

// The booking status that mirrors a request status; -1 leaves the booking's own.
int32_t BookingStatusOf(int32_t requestStatus) {
  // Indexed by the request status: 3 gives 2, 6 gives 3, and 9 lies past the end and gives -1.
  // Several request statuses share a booking status, so the mapping cannot be reversed. A new
  // request status needs an entry here, or bookings stop following it.
  static constexpr int32_t kMap[] = {0, 1, 1, 2, 0, 1, 3, 2, 2};
  if (requestStatus < 0 || requestStatus >= static_cast<int32_t>(std::size(kMap))) return -1;
  return kMap[requestStatus];
}

// Blanks alone count as empty.
bool IsBlank(const TvqField* field) { return Trim(field->GetAsString()).empty(); }

}  // namespace

// Reads through the fields, so the table's state decides which values come back: the row's current
// ones, or the old ones while StoredSlot has switched the state. The values must stay in the order
// of TSlot's members.
TTableGeRequest::TSlot TTableGeRequest::CurrentSlot() const {
  GeRequestObject& o = *Obj();
  return {o.Worker()->GetAsString(),         o.DateTimeFrom()->GetAsDateTime(),
          o.DateTimeTo()->GetAsDateTime(),   o.Scheduled()->GetAsBoolean(),
          o.Locked()->GetAsBoolean(),        o.Status()->GetAsInteger(),
          o.NumberOfWorkers()->GetAsInteger()};
}

// The slot as it was before the edit, read by running CurrentSlot in the dsOldValue state. Outside
// an edit there is no earlier row, and a default TSlot stands for it, so an insert is compared
// with the defaults.
TTableGeRequest::TSlot TTableGeRequest::StoredSlot() {
  if (State() != dsEdit) return {};
  const TDataSetState saved = SetTempState(dsOldValue);
  TSlot old;
  try {
    old = CurrentSlot();
  } catch (...) {
    // The state must be put back on a failure too, or later reads and writes of this table would
    // still run in dsOldValue.
    RestoreState(saved);
    throw;
  }
  RestoreState(saved);
  return old;
}

// Does nothing when the request has no booking. Otherwise the existence check has placed the
// shared booking table on the row that is edited here. A status without a counterpart leaves the
// booking's Status alone, but the booking is still posted.
void TTableGeRequest::UpdateBookingStatus(int32_t status) {
  TvqDefaultDatabase* company = Company();
  if (company == nullptr || !company->EMBookingExists(Obj()->RequestId()->GetAsString(), false)) {
    return;
  }
  TvqTable& bookings = tables::EMBookingTable(*company);
  bookings.Edit();
  try {
    if (const int32_t mirrored = BookingStatusOf(status); mirrored >= 0) {
      bookings.vqFieldByName(u"Status")->SetAsInteger(mirrored);
    }
    bookings.Post();
  } catch (...) {
    // The booking table is shared, so it must not be left in edit. The rethrow then makes the
    // surrounding post fail as well.
    if (bookings.State() == dsEdit) bookings.Cancel();
    throw;
  }
}

void TTableGeRequest::InternalPost() {
  const bool savedSameBufferCheck = SameBufferCheckOnEditPost;
  // The write reads the row back into the buffer: the memo texts are taken before it.
  struct TMemo {
    TvqField* field;
    int32_t miscId;
    String text;
  };
  std::vector<TMemo> memos;
  // A memo field that was not built is null and is skipped, as is one the user has not changed.
  // The numbers are the memo kinds the texts are stored under.
  for (const TMemo& memo : {TMemo{fExtraDesc, 200, {}}, TMemo{fInvoiceText, 300, {}},
                            TMemo{fCustCommunText, 400, {}}, TMemo{fMemoText, kMemoTextMiscId, {}}}) {
    if (memo.field != nullptr && memo.field->Modified()) {
      memos.push_back({memo.field, memo.miscId, memo.field->GetAsString()});
    }
  }
  // A memo alone changes no byte of the row, and the row must still be written.
  if (!memos.empty()) SameBufferCheckOnEditPost = false;
  // Taken before the write, while the table is still in edit and the old values can be read.
  const TSlot old = StoredSlot();
  try {
    RunInTransaction(*Database(), [&] {
      // Must come before the row is written: rescheduling can set this request's own DateTimeTo,
      // and the new end has to go out with the same write.
      if (Reschedule) RescheduleRequests(old);
      const int32_t status = Obj()->Status()->GetAsInteger();
      if (status != old.Status) UpdateBookingStatus(status);
      TBoundTable::InternalPost();
      TvqDefaultDatabase* company = Company();
      // Without a company database the row is still written, but the memo texts are not stored.
      if (company == nullptr) return;
      for (const TMemo& memo : memos) {
        // The memo of kind 100 gets a title; the others are stored with an empty name.
        const String name = memo.miscId == kMemoTextMiscId
                                ? FormatCatalogMessage(u"Minnispunktar", {}, 3051552)
                                : String();
        // Keyed by this row's RecordId, so it follows the row's write. Passing Database() ties the
        // memo to the database the transaction runs on.
        company->InsertUpdateGeMemo(TableID(), RecordId()->GetAsInteger(), memo.miscId, 0,
                                    memo.text, name, ge::kMemoPrintWithLine, Database());
      }
    });
  } catch (...) {
    // Restored on both ways out, or one post with a memo would switch the check off for later
    // posts of this instance.
    SameBufferCheckOnEditPost = savedSameBufferCheck;
    throw;
  }
  SameBufferCheckOnEditPost = savedSameBufferCheck;
}

// Removes what hangs on the request before the row itself, so a failure in an earlier step keeps
// the row from being deleted. With no company database just the row is deleted.
void TTableGeRequest::InternalDelete() {
  TvqDefaultDatabase* company = Company();
  if (company == nullptr) {
    TBoundTable::InternalDelete();
    return;
  }
  const int32_t recordId = RecordId()->GetAsInteger();
  RunInTransaction(*Database(), [&] {
    company->DeleteGeMemo(TableID(), recordId, Database(), kAllMemos, kAllMemos);
    // The planner memo has its own call, with null in place of the table's database.
    company->DeleteGeMemo(TableID(), recordId, nullptr, kMemoPlannerMiscId, kAllMemos);
    TBlobManager blobs(false, company);
    const std::unique_ptr<TBlobList> attachments = blobs.GetBlobList(recordId, TableID());
    // Attachments are found by record id and table id together, since a record id alone does not
    // tell which table it belongs to.
    for (const auto& attachment : *attachments) blobs.RemoveBlob(attachment->HeadID);
    TBoundTable::InternalDelete();
  });
}

// Requests of other types than job may go once the base class agrees. A job request is held back
// by project transactions, journal lines or posted journal lines naming it, and errorText tells of
// the first such use found.
bool TTableGeRequest::CanDelete(String& errorText) {
  if (!TBoundTable::CanDelete(errorText)) return false;
  if (Obj()->RequestType()->GetAsInteger() !=
      static_cast<int32_t>(TComboBox_GeRequestType::_cbRequestTypeJob)) {
    return true;
  }
  TvqDefaultDatabase* company = Company();
  if (company == nullptr) return true;
  // A one-part key: the indexes used below must begin with the request id.
  const std::vector<Variant> request = {Obj()->RequestId()->GetAsVariant()};
  const struct {
    TableClassFactory tableClass;
    int32_t index;
    const char16_t* text;
    int32_t id;
  } uses[] = {
      {&NewTable<TTablePJTrans>, kTransactionsByRequest,
       u"Verkbeiðnin er með verkhreyfingar og því má ekki fella hana!", 3048025},
      {&NewTable<TTablePjJournalLine>, kJournalLinesByRequest,
       u"Verkbeiðnin er skráð í verkdagbók og því má ekki fella hana!", 3049547},
      {&NewTable<TTablePjPostedJournalLine>, kJournalLinesByRequest,
       u"Verkbeiðnin er skráð í uppfærða verkdagbók og því má ekki fella hana!", 3049548},
  };
  for (const auto& use : uses) {
    if (company->TableHasTransactions(use.tableClass, use.index, request)) {
      errorText = FormatCatalogMessage(use.text, {}, use.id);
      return false;
    }
  }
  return true;
}

// --- validation ---

void TTableGeRequest::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  // Collects the failures of this method and of ValidateJobRequest, so that they are raised
  // together at the end.
  TValidationMessages messages(*this);
  TvqDefaultDatabase* company = Company();
  GeRequestObject& o = *Obj();
  if (IsBlank(o.RequestId())) {
    messages.Fail(u"Númer beiðni má ekki vera tómt.", 3039915, o.RequestId());
  }
  if (company != nullptr) {
    const struct {
      bool visible;
      TvqField* field;
      bool (TvqDefaultDatabase::*exists)(const String&, bool);
      const char16_t* text;
      int32_t id;
    } dimensions[] = {
        {company->Dim1Visible(), o.Dim1(), &TvqDefaultDatabase::Dim1Exists, u"Deild %s er ekki til.",
         3039916},
        {company->Dim2Visible(), o.Dim2(), &TvqDefaultDatabase::Dim2Exists,
         u"Verkefni %s er ekki til.", 3039917},
        {company->Dim3Visible(), o.Dim3(), &TvqDefaultDatabase::Dim3Exists,
         u"Viðfangsefni %s er ekki til.", 3039918},
    };
    // A dimension that is not visible is not checked, even when it holds a value, as the user
    // could not correct it. An empty one passes.
    for (const auto& dim : dimensions) {
      const String value = dim.field->GetAsString();
      if (dim.visible && !Trim(value).empty() && !(company->*dim.exists)(value, false)) {
        messages.Fail(dim.text, {value}, dim.id, dim.field);
      }
    }
    // Right-justified here, found by the number itself.
    const String supervisor = Trim(o.Supervisor()->GetAsString());
    if (!supervisor.empty() && !company->GeEmployeeExists(supervisor, false)) {
      messages.Fail(u"Umsjónarmaður %s finnst ekki í starfsmannaskrá.", {supervisor},
                    3036604, o.Supervisor());
    }
    const String worker = Trim(o.Worker()->GetAsString());
    if (!worker.empty() && !company->GeEmployeeExists(worker, false)) {
      messages.Fail(u"Starfsmaður %s finnst ekki í starfsmannaskrá.", {worker}, 3036605,
                    o.Worker());
    }
    // Inside the null check because ValidateJobRequest uses the company database without testing
    // it.
    if (fRequestType == TComboBox_GeRequestType::_cbRequestTypeJob) ValidateJobRequest(messages);
  }
  messages.RaiseIfAny();
}

// Adds its failures to the caller's messages. A blank or unknown job ends the checks early, as the
// rest depend on the job's own row and links.
void TTableGeRequest::ValidateJobRequest(TValidationMessages& messages) {
  TvqDefaultDatabase& company = *Company();
  GeRequestObject& o = *Obj();
  const String job = o.JobNumber()->GetAsString();
  if (Trim(job).empty()) {
    messages.Fail(u"Verknúmer má ekki vera tómt á verkbeiðni.", 3040841, o.JobNumber());
    return;
  }
  if (!company.PjJobExists(job, false)) {
    messages.Fail(u"Verk %s er ekki til.", {job}, 3039919, o.JobNumber());
    return;
  }
  // Read before the look-ups below move the shared job table.
  TvqTable& jobs = tables::PjJobTable(company);
  // PjJobExists has just placed the shared table on this job.
  const int32_t jobStatus = jobs.vqFieldByName(u"JobStatus")->GetAsInteger();
  const bool phaseRequired = jobs.vqFieldByName(u"PhaseRequired")->GetAsBoolean();
  const bool taskRequired = jobs.vqFieldByName(u"TaskRequired")->GetAsBoolean();
  if (jobStatus == kJobStatusClosed) {
    messages.Fail(u"Verk %s er með stöðuna \"Lokið\", ekki hægt að stofna beiðni.", {job}, 3040842,
                  o.JobNumber());
  }
  // The control number is read only for a blank field, and any value other than 1 leaves the field
  // optional. The worker follows the same rule.
  if (IsBlank(o.Supervisor()) && company.GetGeCtrlNumber(kSupervisorRequired) == 1) {
    messages.Fail(u"Verður að tilgreina umsjónarmann.", 3050973, o.Supervisor());
  }
  if (IsBlank(o.Worker()) && company.GetGeCtrlNumber(kWorkerRequired) == 1) {
    messages.Fail(u"Verður að tilgreina starfsmann.", 3050974, o.Worker());
  }
  // Phases and tasks share their rules, each with its own texts and look-ups.
  const struct {
    bool visible, required;
    TvqField* field;
    bool (TvqDefaultDatabase::*exists)(const String&, bool);
    bool (TvqDefaultDatabase::*hasLinks)(const String&);
    bool (TvqDefaultDatabase::*linked)(const String&, const String&, bool);
    const char16_t *requiredText, *missingText, *linkRequiredText, *unlinkedText;
    int32_t requiredId, missingId, linkRequiredId, unlinkedId;
  } parts[] = {
      {company.PjPhasesVisible(), phaseRequired, o.PhaseId(), &TvqDefaultDatabase::PjPhaseExists,
       &TvqDefaultDatabase::PjJob_HasPhasesLinked, &TvqDefaultDatabase::PjJobPhaseLinkExists,
       u"Verður að tilgreina verkþátt.", u"Verkþáttur %s er ekki til.",
       u"Verður að tilgreina tengdan verkþátt.", u"Verkþáttur %s er ekki tengdur verkinu.",
       3040843, 3039920, 3040844, 3040845},
      {company.PjTasksVisible(), taskRequired, o.TaskId(), &TvqDefaultDatabase::PjTaskExists,
       &TvqDefaultDatabase::PjJob_HasTasksLinked, &TvqDefaultDatabase::PjJobTaskLinkExists,
       u"Verður að tilgreina verklið.", u"Verkliður %s er ekki til.",
       u"Verður að tilgreina tengdan verklið.", u"Verkliður %s er ekki tengdur verkinu.", 3050968,
       3039921, 3050969, 3050970},
  };
  // The tests are independent, so one field can fail twice. An empty phase on a job that requires
  // one and has phases linked gives both the required and the linked message.
  for (const auto& part : parts) {
    if (!part.visible) continue;
    const String code = part.field->GetAsString();
    const bool empty = Trim(code).empty();
    if (part.required && empty) messages.Fail(part.requiredText, part.requiredId, part.field);
    if (!empty && !(company.*part.exists)(code, false)) {
      messages.Fail(part.missingText, {code}, part.missingId, part.field);
    }
    // A job with nothing linked accepts any code that exists. Once it has links, the field must
    // hold one of them, even if the job does not mark the part as required.
    if (!(company.*part.hasLinks)(job)) continue;
    if (empty) {
      messages.Fail(part.linkRequiredText, part.linkRequiredId, part.field);
    } else if (!(company.*part.linked)(job, code, false)) {
      messages.Fail(part.unlinkedText, {code}, part.unlinkedId, part.field);
    }
  }
}

}  // namespace brennic
