// The work request's fields, calculated fields, type and numbering (request_table.h).
#include "tables/ge/request_table.h"

#include "companydb/default_database.h"
#include "companydb/document_numbering.h"
#include "companydb/generated/em_tables.h"
#include "companydb/generated/pj_tables.h"
#include "companydb/generated/so_tables.h"
#include "db/database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "foundation/messages.h"
#include "foundation/text_helpers.h"
#include "foundation/trailing_numbers.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "platform/variant.h"
#include "records/keys/control_keys.h"
#include "tables/ge/ge_helpers.h"
#include "tables/ge/ge_links_tables.h"
#include "vocabulary/value_lists.h"

namespace brennic {
namespace {

// PERSISTENT: control numbers and the control string of the job requests, the value list of the
// request types, the views of the look-ups and the link unit of invoice lines.
constexpr int32_t kUseJobRequestInCompany = 148;
// Zero switches off both the drawing of job request numbers and the giving back of unused ones.
constexpr int32_t kJobRequestAutoNumbering = 157;
constexpr int32_t kUserIsDefaultSupervisor = 17492;
constexpr int32_t kUserIsDefaultWorker = 17493;
constexpr int32_t kInProgressIsDefaultStatus = 17494;
constexpr int32_t kShowCalendarInfo = 17511;
constexpr int32_t kUseJobRequestBookings = 25044;
constexpr int32_t kCurrentJobRequestNumber = 97;
// Bounds the counter when it is stepped up and when it is stepped back, so both directions have to
// use the same width.
constexpr size_t kJobRequestNumberWidth = 10;
constexpr int32_t kRequestTypes = 549;
constexpr int32_t kStatusInProgress = 1;
constexpr int32_t kLinkUnitSoLineToRequest = 17;
constexpr int32_t kLinksByUnitAndKeyTo = 4;
constexpr int32_t kBookingsByNumber = 2;
constexpr int32_t kPostedHeadsByRecordId = 0;
// Counted in characters, with separators and the closing mark included.
constexpr size_t kInvoiceNumbersLength = 60;
constexpr int32_t kMemoSize = 2001;
constexpr int32_t kNameSize = 31;

// The entries of a ", "-joined list, so that "12" is not taken for a part of "123".
bool Lists(const String& text, const String& entry) {
  // Whole entries are compared, from one separator to the next. Looking for "12" in "123, 45"
  // tests "123", moves on to position 5, tests "45" and returns false. An empty text is tested
  // once as an empty entry, so an ordinary entry is not found in it.
  size_t from = 0;
  while (from <= text.size()) {
    const size_t comma = text.find(u", ", from);
    const size_t end = comma == String::npos ? text.size() : comma;
    if (text.compare(from, end - from, entry) == 0) return true;
    if (comma == String::npos) return false;
    from = comma + 2;
  }
  return false;
}

// One more invoice entry: appended while the text stays within its length, else the text ends
// in ",.." once, entries dropped from its end where the mark would not fit.
void AppendInvoiceEntry(String& text, const String& entry) {
  // The two characters of the separator are counted even for the first entry, so a single entry
  // may be at most 58 characters long. An entry that is already listed is not repeated.
  if (text.size() + 2 + entry.size() <= kInvoiceNumbersLength) {
    if (Lists(text, entry)) return;
    if (!text.empty()) text += u", ";
    text += entry;
    return;
  }
  if (text.find(u",..") != String::npos) return;
  // Whole entries go, so no number is shown cut in half. Ten four-character numbers take 58
  // characters; the mark would make that 61, so the last number goes and 52 + 3 = 55 remain. If no
  // separator is left, the text becomes empty and only the mark is shown.
  while (!text.empty() && text.size() + 3 > kInvoiceNumbersLength) {
    const size_t comma = text.rfind(u", ");
    text = comma == String::npos ? String() : text.substr(0, comma);
  }
  text += u",..";
}

}  // namespace

TTableGeRequest::TTableGeRequest() : TBoundTable(u"COMPANY", IDTABLEGEREQUEST) {}

TTableGeRequest::~TTableGeRequest() {
  // A database that is being destroyed frees the private tables itself, so deleting them here as
  // well would free them twice. Otherwise they belong to this table, and those never made are
  // null, which delete ignores.
  if (Database() != nullptr && Database()->Destroying()) return;
  delete fGeRequestTableLookUp;
  delete fGeRequestTableEdit;
  delete fTableGeLinks;
}

// Null when there is no database or when it is of another class. Callers test for that before they
// use company settings or registers.
TvqDefaultDatabase* TTableGeRequest::Company() const {
  return dynamic_cast<TvqDefaultDatabase*>(Database());
}

void TTableGeRequest::SetRequestType(TComboBox_GeRequestType value) {
  // Before the open the value is only remembered, because applying it needs the record's fields;
  // InternalOpen applies it then.
  fRequestType = value;
  if (Active()) ApplyRequestType();
}

void TTableGeRequest::ApplyRequestType() {
  const int32_t type = static_cast<int32_t>(fRequestType);
  // The sub-view narrows the request look-up to the table's own type. The same type also gives the
  // table its display name and, if a short text exists, the label of the number field; an empty
  // short text leaves the label as it was.
  Obj()->RequestId()->SubViewid = type;
  SetDisplayName(ValueListText(kRequestTypes, type, false));
  const String shortText = ValueListText(kRequestTypes, type, true);
  if (!shortText.empty()) Obj()->RequestId()->SetDisplayLabel(shortText);
}

// --- fields ---

void TTableGeRequest::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  // The label of ExtraDesc is settled here from the type held at this moment, so the type should
  // be set before the fields are created.
  const bool job = fRequestType == TComboBox_GeRequestType::_cbRequestTypeJob;
  const auto text = [this](const char16_t* name, const String& label, int32_t size) {
    AddLookupField(name, label, ftString, size, nullptr, false, 0, 0);
  };
  text(u"ExtraDesc",
       job ? ge::Label(u"Verkbeiðnalýsing", 3040301) : ge::Label(u"Beiðnalýsing", 3040302),
       kMemoSize);
  text(u"InvoiceText", ge::Label(u"Texti á reikning", 3051550), kMemoSize);
  text(u"MemoText", ge::Label(u"Minnispunktar", 3051551), kMemoSize);
  text(u"CustCommunText", ge::Label(u"Samskipti við skuldunaut", 3051842), kMemoSize);
  text(u"JobName", ge::Label(u"Verkheiti", 3041121), kNameSize);
  text(u"SupervisorName", ge::Label(u"Heiti umsjónarmanns", 3041122), kNameSize);
  text(u"PhaseName", ge::Label(u"Verkþáttarheiti", 3041123), kNameSize);
  text(u"TaskName", ge::Label(u"Verkliðaheiti", 3041124), kNameSize);
  text(u"WorkerName", ge::Label(u"Heiti starfsmanns", 3041125), kNameSize);
  AddLookupField(u"BookingDate", ge::Label(u"Bókaður tími", 3052274), ftDateTime, 8, nullptr, false,
                 0, 0);
  text(u"CreatedByName", ge::Label(u"Heiti stofnanda", 3052379), kNameSize);
  // The size is 61 for a text that AppendInvoiceEntry keeps within 60 characters; the two have to
  // change together.
  text(u"InvoiceNumbers", ge::Label(u"Reikningsnúmer", 3053711),
       static_cast<int32_t>(kInvoiceNumbersLength) + 1);
}

void TTableGeRequest::DoCreateFields() {
  TBoundTable::DoCreateFields();
  GeRequestObject& o = *Obj();
  o.Supervisor()->StringRJust = true;
  o.Worker()->StringRJust = true;
  o.RequestId()->Viewid = IDTABLEGEREQUEST;
  o.RequestId()->SubViewid = static_cast<int32_t>(fRequestType);
  o.JobNumber()->Viewid = IDTABLEPJJOB;
  o.PhaseId()->Viewid = IDTABLEPJPHASES;
  o.TaskId()->Viewid = IDTABLEPJTASKS;
  o.Supervisor()->Viewid = IDTABLEGEEMPLOYEES;
  o.Worker()->Viewid = IDTABLEGEEMPLOYEES;
  o.DateTimeFrom()->DisplayFormat = u"d/M/yyyy hh:mm";
  o.DateTimeTo()->DisplayFormat = u"d/M/yyyy hh:mm";
  // These names have to match the ones added in DoCreateCalcFields. The pointers are kept so that
  // DoLookupFields need not search by name for each row.
  fExtraDesc = vqFieldByName(u"ExtraDesc", true);
  fInvoiceText = vqFieldByName(u"InvoiceText", true);
  fMemoText = vqFieldByName(u"MemoText", true);
  fCustCommunText = vqFieldByName(u"CustCommunText", true);
  fJobName = vqFieldByName(u"JobName", true);
  fSupervisorName = vqFieldByName(u"SupervisorName", true);
  fPhaseName = vqFieldByName(u"PhaseName", true);
  fTaskName = vqFieldByName(u"TaskName", true);
  fWorkerName = vqFieldByName(u"WorkerName", true);
  fBookingDate = vqFieldByName(u"BookingDate", true);
  fCreatedByName = vqFieldByName(u"CreatedByName", true);
  fInvoiceNumbers = vqFieldByName(u"InvoiceNumbers", true);
  // Editing a memo alone makes the record dirty.
  for (TvqField* memo : {fExtraDesc, fInvoiceText, fMemoText, fCustCommunText}) {
    memo->RecordModifiedOnChange = true;
  }
  // Without a company there are no settings to ask, so the fields below keep their visibility.
  TvqDefaultDatabase* company = Company();
  if (company == nullptr) return;
  if (!company->PjPhasesVisible()) HideField(o.PhaseId());
  if (!company->PjTasksVisible()) HideField(o.TaskId());
  if (!company->Dim1Visible()) HideField(o.Dim1());
  if (!company->Dim2Visible()) HideField(o.Dim2());
  if (!company->Dim3Visible()) HideField(o.Dim3());
  // The time slot, planning and parent fields are shown or hidden together by one control number.
  if (company->GetGeCtrlNumber(kShowCalendarInfo) == 0) {
    for (TvqField* field : {o.DateTimeFrom(), o.DateTimeTo(), o.Priority(), o.NumberOfWorkers(),
                            o.Scheduled(), o.Locked(), o.ParentRequestId()}) {
      HideField(field);
    }
  }
  // Hiding a calculated field also matters for speed: DoLookupFields asks ge::Shown first and
  // skips the search behind a field that is not shown.
  if (company->GetGeCtrlNumber(kUseJobRequestBookings) == 0) HideField(fBookingDate);
  // Both conditions must hold for the invoice numbers to be shown: the job request part has to be
  // visible in the company and its control number must not be zero.
  if (!company->PjJobRequestInCompanyVisible() ||
      company->GetGeCtrlNumber(kUseJobRequestInCompany) == 0) {
    HideField(fInvoiceNumbers);
  }
}

void TTableGeRequest::InternalOpen() {
  TBoundTable::InternalOpen();
  // Comes after the base open, since the type is applied to fields that exist only from then on.
  ApplyRequestType();
}

// --- calculated fields ---

TTableGeLinks& TTableGeRequest::Links() {
  // Made on the first call and reused afterwards. The unique_ptr holds the table until its set-up
  // is done, so an exception on the way does not leak it. Calculated fields are switched off
  // because only the stored keys are read. A table that has been closed is opened again.
  if (fTableGeLinks == nullptr) {
    auto links = std::make_unique<TTableGeLinks>();
    links->SetBoolProp(tbpDoNotCalcFields, true);
    links->SetDatabase(Database());
    fTableGeLinks = links.release();  // the database frees it should it go first
  }
  if (!fTableGeLinks->Active()) fTableGeLinks->Open();
  return *fTableGeLinks;
}

void TTableGeRequest::DoLookupFields() {
  TBoundTable::DoLookupFields();
  TvqDefaultDatabase* company = Company();
  if (company == nullptr) return;
  GeRequestObject& o = *Obj();
  const int32_t recordId = RecordId()->GetAsInteger();
  // The four memos are stored under the same table and record id and differ only in this number,
  // which therefore must not change.
  const struct {
    TvqField* field;
    int32_t miscId;
  } memos[] = {{fExtraDesc, 200}, {fInvoiceText, 300}, {fCustCommunText, 400}, {fMemoText, 100}};
  for (const auto& memo : memos) {
    if (!ge::Shown(memo.field)) continue;
    memo.field->SetAsString(company->GetGeMemo(TableID(), recordId, memo.miscId, 0));
    // These fields mark the record as modified when they change. Clearing the flag keeps a text
    // that was merely loaded from standing as the user's edit.
    memo.field->SetModified(false);
  }
  if (ge::Shown(fJobName)) fJobName->SetAsString(company->JobName(o.JobNumber()->GetAsString()));
  if (ge::Shown(fSupervisorName)) {
    fSupervisorName->SetAsString(company->EmployeeName(o.Supervisor()->GetAsString()));
  }
  if (ge::Shown(fPhaseName))
    fPhaseName->SetAsString(company->PjPhaseName(o.PhaseId()->GetAsString()));
  if (ge::Shown(fTaskName)) fTaskName->SetAsString(company->PjTaskName(o.TaskId()->GetAsString()));
  if (ge::Shown(fWorkerName)) {
    fWorkerName->SetAsString(company->EmployeeName(o.Worker()->GetAsString()));
  }
  if (ge::Shown(fBookingDate) && fGeRequestTableLookUp == nullptr) {
    TvqTable& bookings = tables::EMResourceBookingTable(*company);
    bookings.SetIndexNumber(kBookingsByNumber);
    const Variant number = o.RequestId()->GetAsVariant();
    // Both bounds are the request's own number, so only its bookings are in range. If there are
    // several, the first in index order gives the date; if there are none, the field is not set
    // here.
    bookings.SetRange({number}, {number});
    bookings.First();
    if (!bookings.Eof()) {
      fBookingDate->SetAsDateTime(bookings.vqFieldByName(u"DateFrom")->GetAsDateTime());
    }
  }
  if (ge::Shown(fCreatedByName)) {
    fCreatedByName->SetAsString(company->UserName(RecordCreator()->GetAsString()));
  }
  if (ge::Shown(fInvoiceNumbers)) LookupInvoiceNumbers();
}

// Walks the links from sales order lines to this request, finds the posted head behind each one
// and joins the invoice numbers. Called only from DoLookupFields, which has already made sure that
// there is a company.
void TTableGeRequest::LookupInvoiceNumbers() {
  TvqDefaultDatabase& company = *Company();
  // Emptied first, so that a failure further down does not leave an earlier text standing.
  fInvoiceNumbers->SetAsString(String());
  TTableGeLinks& links = Links();
  links.SetIndexNumber(kLinksByUnitAndKeyTo);
  // The range fixes the two leading parts of the key: the link unit and the request number the
  // links point to.
  links.SetRange({Variant::Integer(kLinkUnitSoLineToRequest), Obj()->RequestId()->GetAsVariant()});
  try {
    TvqTable& heads = tables::SoHeadPostedTable(company);
    heads.SetIndexNumber(kPostedHeadsByRecordId);
    String text;
    for (links.First(); !links.Eof(); links.Next()) {
      // Stands for a link whose head is not among the posted ones or has invoice number zero.
      // Links giving 501, zero and 501 produce "501, " followed by this label once, as
      // AppendInvoiceEntry skips the repeated 501.
      String entry = ge::Label(u"Óprentaður verkreikningur", 3053712);
      // The key is stored as text; one that is not a number is searched for as 0 instead of
      // raising an error.
      const int32_t headId = StrToIntDef(Trim(links.Obj()->KeyFrom()->GetAsString()), 0);
      if (heads.Findkey({Variant::Integer(headId)})) {
        TvqField& invoice = *heads.vqFieldByName(u"InvoiceNumber");
        if (invoice.GetAsInteger() != 0) entry = Trim(invoice.GetAsString());
      }
      AppendInvoiceEntry(text, entry);
    }
    fInvoiceNumbers->SetAsString(text);
  } catch (...) {
    // Links() hands out the same table every time, so the range is lifted on the failing path as
    // well as on the normal one.
    links.CancelRange();
    throw;
  }
  links.CancelRange();
}

// --- new rows and their numbers ---

void TTableGeRequest::DoFieldChange(TvqField& field) {
  TBoundTable::DoFieldChange(field);
  // The record object may not be bound yet when a field changes, hence the null test. Only a
  // change of the job number has anything more to do.
  if (Obj() == nullptr || &field != Obj()->JobNumber()) return;
  TvqDefaultDatabase* company = Company();
  const String job = field.GetAsString();
  // The existence check also places the job table on the job, and the copying below reads that
  // current row. It must therefore stay ahead of the reads. A blank or unknown job leaves the
  // other fields alone.
  if (company == nullptr || Trim(job).empty() || !company->PjJobExists(job, false)) return;
  TvqTable& jobs = tables::PjJobTable(*company);
  GeRequestObject& o = *Obj();
  // Each field is read from the job by its own name, so the names have to agree in both tables.
  // Values entered earlier are overwritten, also by empty ones from the job.
  for (TvqField* target : {o.Dim1(), o.Dim2(), o.Dim3(), o.PhaseId(), o.TaskId()}) {
    target->SetAsString(jobs.vqFieldByName(target->FieldName())->GetAsString());
  }
}

void TTableGeRequest::DoOnNewRecord() {
  TBoundTable::DoOnNewRecord();
  GeRequestObject& o = *Obj();
  // Set ahead of the company test, so a new row has its type even without a company.
  o.RequestType()->SetAsInteger(static_cast<int32_t>(fRequestType));
  TvqDefaultDatabase* company = Company();
  if (company == nullptr) return;
  // Each default applies only when its control number is exactly 1; with another value the field
  // is left as it is.
  if (company->GetGeCtrlNumber(kUserIsDefaultSupervisor) == 1) {
    o.Supervisor()->SetAsString(company->Employee(String()));
  }
  if (company->GetGeCtrlNumber(kUserIsDefaultWorker) == 1) {
    o.Worker()->SetAsString(company->Employee(String()));
  }
  if (company->GetGeCtrlNumber(kInProgressIsDefaultStatus) == 1) {
    o.Status()->SetAsInteger(kStatusInProgress);
  }
}

// As soon as a row is begun, so that the user sees its number.
void TTableGeRequest::DoAfterInsert() {
  TBoundTable::DoAfterInsert();
  if (fRequestType == TComboBox_GeRequestType::_cbRequestTypeJob) {
    // The number is taken from the counter now, not at the post. If the row is given up, the
    // number stays used unless it is handed to RestoreUnusedJobRequestNumber. With automatic
    // numbering off, an empty text is set.
    Obj()->RequestId()->SetAsString(NextJobRequestNumber());
  }
}

// Read, stepped and stored under the counter row's waiting lock: two users never get one number.
String TTableGeRequest::NextJobRequestNumber() {
  TvqDefaultDatabase* company = Company();
  if (company == nullptr || company->GetGeCtrlNumber(kJobRequestAutoNumbering) == 0) {
    return String();
  }
  String number;
  // The counter holds the number last handed out: from "1041" it goes to "1042", and the new
  // request gets "1042". Returning true has the changed text stored.
  company->ChangeGeCtrlStringLocked(kCurrentJobRequestNumber, [&](String& text) {
    const AnsiStr stored = ToAnsi(text);
    const AnsiStr stepped = IncrementTrailingNumber(stored, kJobRequestNumberWidth);
    // Unchanged, the number last handed out would be handed out again.
    if (!stored.empty() && stepped == stored) {
      RaiseCounterFull(GetGeCtrlStringKey(kCurrentJobRequestNumber), kJobRequestNumberWidth);
    }
    // Leading blanks are removed before storing, so the counter and the request hold the identical
    // text. RestoreUnusedJobRequestNumber depends on that when it compares them.
    text = TrimLeftChar(FromAnsi(stepped), u' ');
    number = text;
    return true;
  });
  return number;
}

void TTableGeRequest::RestoreUnusedJobRequestNumber(const String& myNumber) {
  TvqDefaultDatabase* company = Company();
  if (company == nullptr || company->GetGeCtrlNumber(kJobRequestAutoNumbering) == 0) return;
  // Compared under the lock: a number handed out since by another user stays handed out.
  company->ChangeGeCtrlStringLocked(kCurrentJobRequestNumber, [&](String& text) {
    // If 1042 was drawn here and 1043 by someone else since, the counter differs, nothing is
    // stored and 1042 remains a gap. If 1042 is still the last one, the counter steps back to 1041
    // and the next draw gives 1042 again.
    if (text != myNumber) return false;
    text = TrimLeftChar(DecrementTrailingNumberText(text, kJobRequestNumberWidth), u' ');
    return true;
  });
}

}  // namespace brennic
