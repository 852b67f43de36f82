/*
 * Fills, shows and stores the rows of the communication log. Opening the table sets its display
 * name, the look-up views and the user's employee, which new rows and posts then use. One stored
 * Date is kept in step with two input fields: loading a row splits it, an edit of any of the three
 * updates its counterpart, and a post joins the inputs again. The flag fSyncingDate, held through
 * SyncingDate, stops these copies from setting each other off. The company database supplies the
 * code tables and the employee, and the steps that need it are skipped when the table is bound to
 * another kind of database.
 */
#include "tables/ge/communication_tables.h"

#include <cmath>

#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "db/table_registry.h"
#include "foundation/messages.h"
#include "platform/datetime.h"
#include "platform/string_functions.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/ge_records.h"
#include "tables/cr/crm_person.h"

namespace brennic {
namespace {

// PERSISTENT: the platform's default-colour value a row's LabelColor starts with.
constexpr int32_t kCommunicationDefaultLabelColor = 536870912;
// Look-up views of the party and the employee.
constexpr int32_t kPartyView = 8448;
constexpr int32_t kEmployeeView = 10250;

// Null when the table has no database or one that is not a company database, so callers must test
// the result.
TvqDefaultDatabase* CompanyOf(TvqTable& table) {
  return dynamic_cast<TvqDefaultDatabase*>(table.Database());
}

String Label(const char16_t* text, int32_t id) { return FormatCatalogMessage(text, {}, id); }

// The record id of the first row of a code table on the index, 0 when the table is empty.
int32_t FirstCodeRow(TvqTable& codes, int32_t index) {
  // The index and the current row of the code table are left changed; a caller that needs its old
  // position must restore it.
  codes.SetIndexNumber(index);
  codes.First();
  return codes.Eof() ? 0 : codes.vqFieldByName(u"RecordId")->GetAsInteger();
}

// Keeps the date fields' own changes from echoing back while one of them is copied.
class SyncingDate {
 public:
  explicit SyncingDate(bool& flag) : fFlag(flag) { fFlag = true; }
  // The flag goes to false and not to its earlier value, so guards must not be nested: the inner
  // one would end the outer one's protection.
  ~SyncingDate() { fFlag = false; }
  SyncingDate(const SyncingDate&) = delete;
  SyncingDate& operator=(const SyncingDate&) = delete;

 private:
  bool& fFlag;
};

// The two parts always add up to the value: 45000.75 gives 45000 and 0.75, which is 18:00.
// Rounding down keeps the time from being negative for values below zero as well: -1.25 gives -2
// and 0.75.
double DatePart(double value) { return std::floor(value); }
double TimePart(double value) { return value - std::floor(value); }

}  // namespace

TTableGECommunication::TTableGECommunication() {
  SetTableName(IdTableConsToFileName(IDTABLEGECOMMUNICATION, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEGECOMMUNICATION);
  SetMemoFieldType(ftString);
  // Created here because the field-building methods use it without a null test.
  fCRMPerson = std::make_unique<TCRMPerson>(*this);
}

// Defined here, where TCRMPerson is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
TTableGECommunication::~TTableGECommunication() = default;

void TTableGECommunication::DoCreateCalcFields() {
  TvqTable::DoCreateCalcFields();
  AddLookupField(u"DateInput", Label(u"Dagur", 3032965), ftDate, 8, nullptr, false, 0, 0);
  AddLookupField(u"TimeInput", Label(u"Tími", 3032966), ftTime, 8, nullptr, false, 0, 0);
  fCRMPerson->DoCreateCalcFields(String(), String());
}

void TTableGECommunication::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  fObj->Member()->StringRJust = true;
  fObj->EmployeeNumber()->StringRJust = true;
  for (TvqField* f : {fObj->TypeID(), fObj->StatusID(), fObj->LabelColor(), fObj->EventType(),
                      fObj->ReasonID()}) {
    f->FieldOptions = foLookup;
  }
  fDateInput = vqFieldByName(u"DateInput", true);
  fTimeInput = vqFieldByName(u"TimeInput", true);
  // The user's edit of either part is a change of the row.
  fDateInput->RecordModifiedOnChange = true;
  fTimeInput->RecordModifiedOnChange = true;
  fCRMPerson->DoCreateFields();
  fObj->EmployeeNumber()->Viewid = kEmployeeView;
  if (MemoField() != nullptr) MemoField()->SetDisplayLabel(Label(u"Lýsing", 3032964));
  if (TvqDefaultDatabase* company = CompanyOf(*this)) {
    company->SetQuantityDecimals(fObj->Quantity());
  }
  for (TvqField* f : {fObj->SumLineIdFrom(), fObj->SumLineIdTo(), fObj->FixedFiller(),
                      fObj->MemberType(), fObj->Quantity(), fObj->Options(), fObj->State()}) {
    HideField(f);
  }
  fObj->TypeID()->SetDisplayLabel(Label(u"Samskiptamáti", 3044232));
  fObj->LabelColor()->SetDisplayLabel(Label(u"Eðli samskipta", 3044233));
  fObj->EventType()->SetDisplayLabel(Label(u"Niðurstaða", 3044234));
}

void TTableGECommunication::InternalOpen() {
  TvqTable::InternalOpen();
  // Each open names the party anew, never after the suffix of an earlier open.
  if (DisplayName() != fShownDisplayName || fShownDisplayName.empty()) {
    // On a first open the name is taken as the plain one. On a reopen DisplayName() still equals
    // the shown name, so the old plain name is kept and the suffix is added once, not twice. A
    // name set in between differs from the shown one and becomes the new plain name.
    fPlainDisplayName = DisplayName();
  }
  String name = fPlainDisplayName;
  // Any other working type adds no suffix and leaves the view of Member as it is.
  if (fWorkingType == kWorkingCustomers) {
    name += u" " + Label(u"skuldunauta", 3032967);
    fObj->Member()->Viewid = kPartyView;
  } else if (fWorkingType == kWorkingMembers) {
    name += u" " + Label(u"félaga", 3032968);
    fObj->Member()->Viewid = kPartyView;
  }
  SetDisplayName(name);
  fShownDisplayName = name;
  fObj->TypeID()->Viewid = IDTABLEGECOMMUNICATIONTYPE;
  fObj->EventType()->Viewid = IDTABLEGECOMMUNICATIONRESLT;
  fObj->LabelColor()->Viewid = IDTABLEGECOMMUNICATIONPROP;
  fObj->StatusID()->Viewid = IDTABLEGECOMMUNICATIONSTAT;
  fObj->ReasonID()->Viewid = IDTABLEGECOMMUNICATIONREASON;
  TvqDefaultDatabase* company = CompanyOf(*this);
  WorkingEmployeeNumber = company ? company->Employee(String()) : String();
}

void TTableGECommunication::DoOnNewRecord() {
  TvqTable::DoOnNewRecord();
  // This value lasts only while the property table is empty; otherwise TakeFirstCodeRows puts the
  // first property's id over it, and so has to run after this line.
  fObj->LabelColor()->SetAsInteger(kCommunicationDefaultLabelColor);
  fObj->MemberType()->SetAsInteger(fWorkingType);
  fObj->Member()->SetAsString(WorkingMember);
  fObj->Date()->SetAsDateTime(CurrentClock().NowLocal());
  fObj->EmployeeNumber()->SetAsString(WorkingEmployeeNumber);
  fObj->RecordCreator()->SetAsString(Database()->UserId);
  TakeFirstCodeRows();
}

// An empty code table leaves its field as it was.
void TTableGECommunication::TakeFirstCodeRows() {
  TvqDefaultDatabase* company = CompanyOf(*this);
  if (company == nullptr) return;
  // Pairs each code table with the index that decides which row is first and with the field that
  // takes it. The field names do not follow the tables: a property goes to LabelColor and a result
  // to EventType.
  const struct {
    TvqTable& codes;
    int32_t index;
    TvqField* field;
  } sources[] = {
      {tables::GeCommunicationTypeTable(*company), 2, fObj->TypeID()},
      {tables::GeCommunicationStatusTable(*company), 2, fObj->StatusID()},
      {tables::GeCommunicationPropTable(*company), 1, fObj->LabelColor()},
      {tables::GeCommunicationResultTable(*company), 1, fObj->EventType()},
      {tables::GeCommunicationReasonTable(*company), 1, fObj->ReasonID()},
  };
  for (const auto& source : sources) {
    const int32_t recordId = FirstCodeRow(source.codes, source.index);
    // Zero is FirstCodeRow's sign for an empty table and is never written as an id.
    if (recordId != 0) source.field->SetAsInteger(recordId);
  }
}

void TTableGECommunication::ShowDateParts() {
  // The inputs are null until DoCreateFields has run. They are set there after fObj is bound, so
  // past this test fObj can be used. Both callers hold a SyncingDate, without which each set below
  // would come back through DoFieldChange as an edit.
  if (fDateInput == nullptr || fTimeInput == nullptr) return;
  const double value = fObj->Date()->GetAsDateTime();
  fDateInput->SetAsDateTime(DatePart(value));
  fTimeInput->SetAsDateTime(TimePart(value));
}

void TTableGECommunication::DoLookupFields() {
  TvqTable::DoLookupFields();
  SyncingDate syncing(fSyncingDate);
  ShowDateParts();
  // Filling the inputs from the stored date is no edit by the user, so their modified marks are
  // taken off again.
  if (fDateInput != nullptr) fDateInput->SetModified(false);
  if (fTimeInput != nullptr) fTimeInput->SetModified(false);
  if (fObj != nullptr) {
    fCRMPerson->DoOnLookupfields(fObj->MemberType()->GetAsInteger(), fObj->Member()->GetAsString(),
                                 String());
  }
}

void TTableGECommunication::DoFieldChange(TvqField& field) {
  TvqTable::DoFieldChange(field);
  // Changes made while a guard is held are copies, not edits, and stop here after the inherited
  // handling.
  if (fSyncingDate || fObj == nullptr) return;
  const bool isDate = &field == fObj->Date();
  const bool isDateInput = &field == fDateInput && fDateInput != nullptr;
  const bool isTimeInput = &field == fTimeInput && fTimeInput != nullptr;
  if (!isDate && !isDateInput && !isTimeInput) return;
  SyncingDate syncing(fSyncingDate);
  // The old value supplies the part that was not edited. With 45000.75 stored, a DateInput of
  // 45010 gives 45010.75, while a TimeInput of 0.5 gives 45000.5.
  const double stored = fObj->Date()->GetAsDateTime();
  if (isDate) {
    ShowDateParts();
  } else if (isDateInput) {
    fObj->Date()->SetAsDateTime(DatePart(fDateInput->GetAsDateTime()) + TimePart(stored));
  } else {
    fObj->Date()->SetAsDateTime(DatePart(stored) + TimePart(fTimeInput->GetAsDateTime()));
  }
}

void TTableGECommunication::InternalPost() {
  if (fDateInput != nullptr && fTimeInput != nullptr) {
    SyncingDate syncing(fSyncingDate);
    // The inputs decide what is stored. A Date set directly survives because DoFieldChange has
    // already copied its parts into them.
    fObj->Date()->SetAsDateTime(fDateInput->GetAsDateTime() + fTimeInput->GetAsDateTime());
  }
  // An empty employee stays empty; a set one becomes the user's own.
  if (!Trim(WorkingEmployeeNumber).empty() && !Trim(fObj->EmployeeNumber()->GetAsString()).empty()) {
    fObj->EmployeeNumber()->SetAsString(WorkingEmployeeNumber);
  }
  TvqTable::InternalPost();
}

}  // namespace brennic
