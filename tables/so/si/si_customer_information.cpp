// What the institution's services said about a customer and an invoice, and what became of the
// invoice's documents sent to it.
#include <cmath>

#include "foundation/amounts.h"
#include "platform/numbers.h"
#include "platform/format.h"
#include "tables/so/si/si_member_listing.h"
#include "tables/so/si/si_models.h"

namespace brennic {
namespace {

// Both absent, or both present and equal.
template <class T>
bool BothAbsentOrEqual(const T* a, const T* b) {
  // With at least one null, a == b holds only when both are null; past this line both pointers can
  // be dereferenced.
  if (a == nullptr || b == nullptr) return a == b;
  return a->Equals(b);
}

// Puts a clone of the given object in place of the held one, so the caller keeps ownership of what
// it passed in. The pointer-taking setters below are built on it.
template <class T>
void StoreCopy(std::unique_ptr<T>& held, const T* value) {
  // Setting the object that is already held, or null on an empty holder, changes nothing, and
  // pointers to the held object stay good. Another value destroys the old object, and pointers
  // taken from the getter earlier go with it.
  if (value == held.get()) return;
  held = CloneOf(value);
}

// No document, a document without a reply and a document with a failed reply all give false.
// HasErrors tells them apart: only the failed reply is an error there.
bool SentWithSuccess(const TDocumentSendingInfo* document) {
  return document != nullptr && document->SendingDocumentReply() != nullptr &&
         document->SendingDocumentReply()->Success();
}

}  // namespace

// --- status replies ---

bool TSICustomerStatusInfo::Equals(const TSIObject* obj) const {
  // The cast has to come before the member comparison, which reads both objects through this
  // class's listing. A null obj fails the cast too, so *obj is not reached with a null pointer.
  return TSIExtendedReply::Equals(obj) && dynamic_cast<const TSICustomerStatusInfo*>(obj) &&
         OwnPlainMembersEqual(StaticClassInfo(), *this, *obj);
}

bool TSILKSCustomerStatusResult::Equals(const TSIObject* obj) const {
  return TSIExtendedReply::Equals(obj) && dynamic_cast<const TSILKSCustomerStatusResult*>(obj) &&
         OwnPlainMembersEqual(StaticClassInfo(), *this, *obj, {"sidastaInnsendingSkjala"});
}

// Adds only the class test to the base's comparison; the lines of fGreidsluthatttaka are not
// compared here. TInvoiceSIInformation::Equals takes over this notion of equality for its results.
bool TSILKSParticipationResult::Equals(const TSIObject* obj) const {
  return TSIExtendedReply::Equals(obj) && dynamic_cast<const TSILKSParticipationResult*>(obj);
}

// The list is made on the first call, which turns an absent list into an empty one. The const
// queries below test fGreidsluthatttaka itself and leave it absent.
std::vector<std::unique_ptr<TSILKSGreidsluthatttakaRecord>>&
TSILKSParticipationResult::GreidsluthatttokuListi() {
  if (!fGreidsluthatttaka) {
    fGreidsluthatttaka =
        std::make_unique<std::vector<std::unique_ptr<TSILKSGreidsluthatttakaRecord>>>();
  }
  return *fGreidsluthatttaka;
}

// One line with a zero Hlutursi is enough. A result without lines, absent or empty, is not
// limited.
bool TSILKSParticipationResult::IsLimitedParticipation() const {
  if (!fGreidsluthatttaka) return false;
  for (const auto& line : *fGreidsluthatttaka) {
    if (line->Hlutursi == 0) return true;
  }
  return false;
}

// An absent list gives 0, just as an empty one does; lines with quantities 2 and 3 give 5.
double TSILKSParticipationResult::ParticipationTotalQuantity() const {
  double total = 0;
  if (fGreidsluthatttaka) {
    for (const auto& line : *fGreidsluthatttaka) total += line->Quantity;
  }
  return total;
}

// --- assistive devices ---

bool TSIHTMParticipationResult::Equals(const TSIObject* obj) const {
  return TSIRestReply::Equals(obj) && dynamic_cast<const TSIHTMParticipationResult*>(obj);
}

// The view is built from fCoPayments on the first call and kept. Later calls return that same view
// and do not hand it fCoPayments again, so the moment of the first call matters.
TSIListView<TSIHTMParticipationResultRecord>& TSIHTMParticipationResult::ParticipationList() {
  if (!fParticipationView) {
    fParticipationView = TSIListView<TSIHTMParticipationResultRecord>::Snapshot(fCoPayments);
  }
  return *fParticipationView;
}

// Gives the list's own record, not a copy, so changes to it show in the list. If several records
// carry the number, the first in list order is found.
TSIHTMParticipationResultRecord* TSIHTMParticipationResult::GetRecordForLineSeqNumber(
    int32_t lineSeqNumber) {
  for (auto* record : ParticipationList().Items()) {
    if (record->LineSeqNumber == lineSeqNumber) return record;
  }
  return nullptr;
}

// The test is for non-zero, so a negative amount counts as participation as well.
bool TSIHTMParticipationResult::HasParticipation() {
  for (auto* record : ParticipationList().Items()) {
    if (record->SIAmount != 0) return true;
  }
  return false;
}

// True at the first record whose amount is zero or is not exactly the rounded percentage share,
// whether higher or lower. With Percentage 70 and TotalPrice 1012 the share is 708.4: an amount of
// 708 is not limited, 700 is. An empty list gives false.
bool TSIHTMParticipationResult::IsLimitedParticipation() {
  for (auto* record : ParticipationList().Items()) {
    if (record->SIAmount == 0) return true;
    // Dividing by 100.0 keeps the calculation in floating point. The share is rounded before the
    // exact comparison below, as 708.4 would never match 708.
    const double share = record->Percentage / 100.0 * record->TotalPrice;
    if (RoundToDecimals(0, share) != record->SIAmount) return true;
  }
  return false;
}

int32_t TSIHTMParticipationResult::TotalUnitCount() {
  int32_t total = 0;
  for (auto* record : ParticipationList().Items()) total += record->UnitCount;
  return total;
}

// The view over fFourthSteps is made once and kept. Adding and sorting in this class go through
// it, not through the vector directly.
TSIListView<TSIHTMFourthStepRecord>& TSIHTMISORecord::FourthStepsList() {
  if (!fFourthStepsView) fFourthStepsView = TSIListView<TSIHTMFourthStepRecord>::Live(fFourthSteps);
  return *fFourthStepsView;
}

// Looks up without creating, so asking for a description leaves the list as it was. An unknown
// name and a step with an empty description give the same empty text.
String TSIHTMISORecord::GetFourthStepDescription(const String& name) {
  TSIHTMFourthStepRecord* step = GetFourthStepRecord(name, false);
  return step == nullptr ? String() : step->Description;
}

// The search is linear, by exact name, and the first match wins. A new step has only its name
// filled in and passes into the list's ownership; the caller gets a plain pointer that it must not
// delete.
TSIHTMFourthStepRecord* TSIHTMISORecord::GetFourthStepRecord(const String& name,
                                                             bool createIfNotExists) {
  for (auto* step : FourthStepsList().Items()) {
    if (step->Name == name) return step;
  }
  if (!createIfNotExists) return nullptr;
  auto step = std::make_unique<TSIHTMFourthStepRecord>();
  step->Name = name;
  return FourthStepsList().Add(std::move(step));
}

// Names are ordered as text, not as numbers: "10" comes before "9".
void TSIHTMISORecord::SortTheList() {
  FourthStepsList().Sort(
      [](const TSIHTMFourthStepRecord* a, const TSIHTMFourthStepRecord* b) {
        return a->Name < b->Name;
      },
      true);
}

bool TSIHTMHeimild::Equals(const TSIObject* obj) const {
  return TSIRestReply::Equals(obj) && dynamic_cast<const TSIHTMHeimild*>(obj);
}

TSIListView<TSIHTMISORecord>& TSIHTMHeimild::ISORecordsList() {
  if (!fISORecordsView) fISORecordsView = TSIListView<TSIHTMISORecord>::Live(fIsoList);
  return *fISORecordsView;
}

// Pass false for a plain lookup. With true an unknown code adds a record that has only its Code
// set, so the caller has to fill in the Name that GetISODescription returns.
TSIHTMISORecord* TSIHTMHeimild::GetISORecord(const String& code, bool createIfNotExists) {
  for (auto* record : ISORecordsList().Items()) {
    if (record->Code == code) return record;
  }
  if (!createIfNotExists) return nullptr;
  auto record = std::make_unique<TSIHTMISORecord>();
  record->Code = code;
  return ISORecordsList().Add(std::move(record));
}

String TSIHTMHeimild::GetISODescription(const String& iso) {
  TSIHTMISORecord* record = GetISORecord(iso, false);
  return record == nullptr ? String() : record->Name;
}

// Two lookups in turn, the record by its code and then the step by its name. If either is missing
// the text is empty, and neither is created.
String TSIHTMHeimild::GetFourthStepDescription(const String& iso, const String& fourthStep) {
  TSIHTMISORecord* record = GetISORecord(iso, false);
  return record == nullptr ? String() : record->GetFourthStepDescription(fourthStep);
}

void TSIHTMHeimild::SortTheList() {
  // Sorting the records does not touch the steps inside them, so both levels are sorted here.
  for (auto* record : ISORecordsList().Items()) record->SortTheList();
  ISORecordsList().Sort(
      [](const TSIHTMISORecord* a, const TSIHTMISORecord* b) { return a->Code < b->Code; },
      false);
}

// --- diagnoses and sent documents ---

TSISpecialistDiagnosisInfo::TSISpecialistDiagnosisInfo(const String& number,
                                                       const String& description)
    : TSISpecialistDiagnosisInfo() {
  Number = number;
  Description = description;
}

// Copies through the two-argument constructor, so a member added to the class has to be added here
// too, or SetICD10DiagnosesList would lose it from its copies.
std::unique_ptr<TSISpecialistDiagnosisInfo> TSISpecialistDiagnosisInfo::CloneItem() const {
  return std::make_unique<TSISpecialistDiagnosisInfo>(Number, Description);
}

// A TDateTime is a floating-point number, and two values for one moment can differ in their last
// bits. The sent times are therefore compared to the millisecond, the finest unit of the JSON
// form.
bool TDocumentSendingInfo::Equals(const TSIObject* obj) const {
  const auto* other = dynamic_cast<const TDocumentSendingInfo*>(obj);
  return other != nullptr && other->AudkenniVQ == AudkenniVQ &&
         SameDateTimeToTheMillisecond(other->DagsetningSent, DagsetningSent) &&
         BothAbsentOrEqual(SendingDocumentReply(), other->SendingDocumentReply());
}

void TDocumentSendingInfo::SetSendingDocumentReply(const TSISendingDocumentReply* value) {
  StoreCopy(fSendingDocumentReply, value);
}

bool TInvoiceDocumentsSendingInfo::Equals(const TSIObject* obj) const {
  const auto* other = dynamic_cast<const TInvoiceDocumentsSendingInfo*>(obj);
  return other != nullptr && BothAbsentOrEqual(SIDocument(), other->SIDocument()) &&
         BothAbsentOrEqual(SISpecialistDocument(), other->SISpecialistDocument()) &&
         BothAbsentOrEqual(SIRannsoknDocument(), other->SIRannsoknDocument()) &&
         BothAbsentOrEqual(HTMDocument(), other->HTMDocument());
}

void TInvoiceDocumentsSendingInfo::SetSIDocument(const TDocumentSendingInfo* value) {
  StoreCopy(fSIDocument, value);
}
void TInvoiceDocumentsSendingInfo::SetSISpecialistDocument(const TDocumentSendingInfo* value) {
  StoreCopy(fSISpecialistDocument, value);
}
void TInvoiceDocumentsSendingInfo::SetSIRannsoknDocument(const TDocumentSendingInfo* value) {
  StoreCopy(fSIRannsoknDocument, value);
}
void TInvoiceDocumentsSendingInfo::SetHTMDocument(const TDocumentSendingInfo* value) {
  StoreCopy(fHTMDocument, value);
}

// Makes the list on first use, so GetLKSDocument and ClearLKSDocuments, which call this, can leave
// an empty list where there was none. The success queries treat absent and empty alike.
std::vector<std::unique_ptr<TDocumentSendingInfo>>& TInvoiceDocumentsSendingInfo::LKSDocuments() {
  if (!fLKSDocuments) {
    fLKSDocuments = std::make_unique<std::vector<std::unique_ptr<TDocumentSendingInfo>>>();
  }
  return *fLKSDocuments;
}

bool TInvoiceDocumentsSendingInfo::HasSuccessfullySentSIDocument() const {
  return SentWithSuccess(SIDocument());
}
bool TInvoiceDocumentsSendingInfo::HasSuccessfullySentSISpecialistDocument() const {
  return SentWithSuccess(SISpecialistDocument());
}
bool TInvoiceDocumentsSendingInfo::HasSuccessfullySentSIRannsoknDocument() const {
  return SentWithSuccess(SIRannsoknDocument());
}
bool TInvoiceDocumentsSendingInfo::HasSuccessfullySentHTMDocument() const {
  return SentWithSuccess(HTMDocument());
}

bool TInvoiceDocumentsSendingInfo::HasSuccessfullySentAnyLKSDocument() const {
  if (!fLKSDocuments) return false;
  for (const auto& document : *fLKSDocuments) {
    if (SentWithSuccess(document.get())) return true;
  }
  return false;
}

// An empty list gives false, so true means that at least one document was sent. With one success
// and one failure this is false, while HasSuccessfullySentAnyLKSDocument is true.
bool TInvoiceDocumentsSendingInfo::HasSuccessfullySentAllLKSDocuments() const {
  if (!fLKSDocuments || fLKSDocuments->empty()) return false;
  for (const auto& document : *fLKSDocuments) {
    if (!SentWithSuccess(document.get())) return false;
  }
  return true;
}

// The document stays owned by the list, and the pointer is good only until ClearLKSDocuments
// removes it.
TDocumentSendingInfo* TInvoiceDocumentsSendingInfo::GetLKSDocument(int32_t prescriptionNumber) {
  for (const auto& document : LKSDocuments()) {
    if (document->AudkenniVQ == prescriptionNumber) return document.get();
  }
  return nullptr;
}

void TInvoiceDocumentsSendingInfo::ClearLKSDocuments(int32_t audkenniVQ) {
  auto& documents = LKSDocuments();
  // Going from the end, an erase moves only documents already looked at, so duplicates of the
  // number are all removed. With 3 documents i runs 2, 1, 0; with none the test fails before the
  // body is entered.
  for (size_t i = documents.size(); i-- > 0;) {
    if (documents[i]->AudkenniVQ == audkenniVQ) documents.erase(documents.begin() + i);
  }
}

// Rebuilds ErrorsList and ErrorsCount from the replies held now, so it has to be called again
// after a document or its reply changes. A document without a reply is passed over.
bool TInvoiceDocumentsSendingInfo::HasErrors() {
  ErrorsList.clear();
  // The order of this table is the order of the messages; those of the LKS documents follow in
  // list order.
  const std::pair<const TDocumentSendingInfo*, const char16_t*> singles[] = {
      {SIDocument(), u"Komureikningur: %s"},
      {SISpecialistDocument(), u"Sérfræðireikningur: %s"},
      {SIRannsoknDocument(), u"Rannsóknarreikningur: %s"},
      {HTMDocument(), u"Hjálpartækjareikningur: %s"}};
  for (const auto& [document, line] : singles) {
    if (document == nullptr || document->SendingDocumentReply() == nullptr) continue;
    const TSISendingDocumentReply& reply = *document->SendingDocumentReply();
    if (!reply.Success()) ErrorsList.push_back(Format(line, {reply.ErrorDescription}));
  }
  if (fLKSDocuments) {
    for (const auto& document : *fLKSDocuments) {
      const TSISendingDocumentReply* reply = document->SendingDocumentReply();
      if (reply == nullptr || reply->Success()) continue;
      // There can be several of these documents, so the message carries the number: AudkenniVQ
      // 1234 with the description "X" gives "Lyfjareikningur 1234: X".
      ErrorsList.push_back(Format(u"Lyfjareikningur %s: %s",
                                  {IntToStr(document->AudkenniVQ), reply->ErrorDescription}));
    }
  }
  ErrorsCount = static_cast<int32_t>(ErrorsList.size());
  // Without errors ErrorsDescription is not touched; the return value and ErrorsCount tell the
  // outcome.
  if (!ErrorsList.empty()) {
    ErrorsDescription.clear();
    for (size_t i = 0; i < ErrorsList.size(); ++i) {
      // The carriage return stands between messages only, so a single message has none.
      if (i > 0) ErrorsDescription += u'\r';
      ErrorsDescription += ErrorsList[i];
    }
  }
  return !ErrorsList.empty();
}

// --- customer and invoice information ---

bool TCustomerSIInformation::Equals(const TSIObject* obj) const {
  // The cast accepts a TInvoiceSIInformation as well, which lets that class's Equals leave the
  // three shared children to this one.
  const auto* other = dynamic_cast<const TCustomerSIInformation*>(obj);
  return other != nullptr &&
         BothAbsentOrEqual(SICustomerStatusInfo(), other->SICustomerStatusInfo()) &&
         BothAbsentOrEqual(LKSCustomerStatus(), other->LKSCustomerStatus()) &&
         BothAbsentOrEqual(HTMHeimild(), other->HTMHeimild());
}

void TCustomerSIInformation::SetSICustomerStatusInfo(const TSICustomerStatusInfo* value) {
  StoreCopy(fSICustomerStatusInfo, value);
}
void TCustomerSIInformation::SetLKSCustomerStatus(const TSILKSCustomerStatusResult* value) {
  StoreCopy(fLKSCustomerStatus, value);
}
void TCustomerSIInformation::SetHTMHeimild(const TSIHTMHeimild* value) {
  StoreCopy(fHTMHeimild, value);
}

TInvoiceSIInformation::~TInvoiceSIInformation() = default;

// Leaves the diagnoses view built, as SetICD10DiagnosesList does; the view of the LKS results
// waits for its first use.
void TInvoiceSIInformation::AfterClone() { ICD10DiagnosesList(); }

// Being const, this cannot make the view as LKSParticipationList does, so it reads the view if
// there is one and the vector otherwise. The pointers are borrowed, for use before the results
// change.
std::vector<const TSILKSParticipationResult*> TInvoiceSIInformation::LKSResultsForComparison()
    const {
  if (fLKSParticipationView) {
    return {fLKSParticipationView->Items().begin(), fLKSParticipationView->Items().end()};
  }
  std::vector<const TSILKSParticipationResult*> results;
  for (const auto& result : fLKSGreidsluThatttokuListi) results.push_back(result.get());
  return results;
}

bool TInvoiceSIInformation::Equals(const TSIObject* obj) const {
  const auto* other = dynamic_cast<const TInvoiceSIInformation*>(obj);
  if (!TCustomerSIInformation::Equals(obj) || other == nullptr) return false;
  if (other->UserAcceptedArrival != UserAcceptedArrival ||
      other->ArrivalAcceptedBy != ArrivalAcceptedBy) {
    return false;
  }
  const auto mine = LKSResultsForComparison();
  const auto theirs = other->LKSResultsForComparison();
  // Results are paired by position, so the same results in another order are not equal. Equal
  // sizes also keep theirs[i] in range below.
  if (mine.size() != theirs.size()) return false;
  for (size_t i = 0; i < mine.size(); ++i) {
    if (!BothAbsentOrEqual(mine[i], theirs[i])) return false;
  }
  return BothAbsentOrEqual(HTMParticipation(), other->HTMParticipation()) &&
         BothAbsentOrEqual(DocumentsSendingInfo(), other->DocumentsSendingInfo());
}

void TInvoiceSIInformation::SetHTMParticipation(const TSIHTMParticipationResult* value) {
  StoreCopy(fHTMParticipation, value);
}
void TInvoiceSIInformation::SetDocumentsSendingInfo(const TInvoiceDocumentsSendingInfo* value) {
  StoreCopy(fDocumentsSendingInfo, value);
}

TSIListView<TSILKSParticipationResult>& TInvoiceSIInformation::LKSParticipationList() {
  if (!fLKSParticipationView) {
    fLKSParticipationView = TSIListView<TSILKSParticipationResult>::Live(fLKSGreidsluThatttokuListi);
  }
  return *fLKSParticipationView;
}

// The caller owns the result, a clone: changing it does not change the invoice. Null means no
// result has the number.
std::unique_ptr<TSILKSParticipationResult> TInvoiceSIInformation::GetLKSParticipation(
    int32_t prescriptionNumber) {
  for (auto* result : LKSParticipationList().Items()) {
    if (result->Lyfsedilsnumer == prescriptionNumber) return CloneOf(*result);
  }
  return nullptr;
}

TSIListView<TSISpecialistDiagnosisInfo>& TInvoiceSIInformation::ICD10DiagnosesList() {
  if (!fICD10DiagnosesView) {
    fICD10DiagnosesView = TSIListView<TSISpecialistDiagnosisInfo>::Live(fICD10Diagnoses);
  }
  return *fICD10DiagnosesView;
}

void TInvoiceSIInformation::SetICD10DiagnosesList(
    const TSIListView<TSISpecialistDiagnosisInfo>& list) {
  // Given its own view, the invoice already holds the content, and the view stays where it is for
  // callers that keep a reference to it.
  if (&list == fICD10DiagnosesView.get()) return;
  // The clones are finished before anything is replaced, so an exception while cloning leaves the
  // invoice's diagnoses as they were.
  std::vector<std::unique_ptr<TSISpecialistDiagnosisInfo>> copies;
  for (auto* diagnosis : list.Items()) copies.push_back(diagnosis->CloneItem());
  // The old view goes before the vector it was built over is replaced; the last call then builds a
  // new one over the new contents. References to the old view end here.
  fICD10DiagnosesView.reset();
  fICD10Diagnoses = std::move(copies);
  ICD10DiagnosesList();
}

}  // namespace brennic
