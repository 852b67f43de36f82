/*
 * Sets up the table of journal lines and its posted twin, from opening the tables they lean on to
 * filling lookup fields and the defaults of a new line. DoCreateFields binds the record object and
 * keeps pointers to the calculated fields, which DoLookupFields later fills from the memo, head,
 * employee and job. For a new line RefreshHead sets its number and defaults, DoOnNewRecord
 * completes them, and DoAfterInsert clears the marks on the head. Both tables run the same code,
 * with IsPostedTable choosing the matching kind of head.
 */
#include "tables/pj/journal_line_tables.h"

#include "companydb/default_database.h"
#include "companydb/generated/pj_tables.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "db/table_lookup_manager.h"
#include "db/table_open_procedures.h"
#include "db/table_registry.h"
#include "foundation/messages.h"
#include "foundation/packed_dates.h"
#include "records/base/head_line_fillers.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/ge_records.h"
#include "records/definitions/generated/in_records.h"
#include "records/definitions/generated/pj_records.h"
#include "records/definitions/generated/system_records.h"
#include "tables/ge/employee_lookup_table.h"
#include "tables/ge/ge_groups_layout.h"
#include "tables/gl/journal_text_table.h"
#include "tables/in/inventory_trans_tables.h"
#include "tables/in/items_table.h"
#include "tables/pj/code_tables.h"
#include "tables/pj/job_table.h"
#include "tables/pj/journal_head_tables.h"
#include "tables/pj/owned_tables.h"
#include "tables/pj/pj_codes.h"
#include "tables/pj/pj_helpers.h"
#include "tables/system/holidays_table.h"

namespace brennic {
namespace {

constexpr int32_t kSequenceIndex = 0;
// PERSISTENT: the control numbers of the journal lines.
constexpr int32_t kDriveInJournal = 16;
constexpr int32_t kDefaultDriveUnit = 17;
constexpr int32_t kRequestsSubView = 1;

// Lets DoLookupFields skip the reads behind a calculated field that was not created or is not
// active.
bool Shown(const TvqField* field) { return field != nullptr && field->Active(); }

}  // namespace

TTablePjJournalLine::TTablePjJournalLine() {
  SetTableName(IdTableConsToFileName(IDTABLEPJJOURNALLINE, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEPJJOURNALLINE);
  SetSeqNumberIndexNumber(kSequenceIndex);
  ChangeLogEntryNameField = u"Text";
}

// Frees the tables this line table opened for itself. The items and employees tables are left
// alone, since they come from the database's register of lookup tables.
TTablePjJournalLine::~TTablePjJournalLine() {
  TvqDatabase* database = Database();
  pj::FreeOwned(fInTrans, database);
  pj::FreeOwned(fJobs, database);
  pj::FreeOwned(fTaxCodes, database);
  pj::FreeOwned(fJournalTexts, database);
  pj::FreeOwned(fHolidays, database);
}

TvqDefaultDatabase& TTablePjJournalLine::Company() const { return DefaultDatabase(*this); }

// Without a database nothing is opened here, and the methods that need the jobs, items or
// employees must cope with a null pointer. Journal texts and holidays are not opened here but on
// first use.
void TTablePjJournalLine::InternalOpen() {
  BaseLineTable::InternalOpen();
  TvqDatabase* database = Database();
  if (database == nullptr) return;
  OpenTableForDatabase(database, fJobs, true);
  OpenTableForDatabase(database, fTaxCodes, true);
  OpenTableForDatabase(database, fInTrans, false);
  fItems = &database->RegisterLookupTable<TTableINItemsLookup>();
  fEmployees = &database->RegisterLookupTable<TTableGeEmplLookup>();
}

// The table stays owned by this line table, so the reference must not outlive it.
TTableGLJournalText& TTablePjJournalLine::JournalTexts() {
  return *OpenTableForDatabase(Database(), fJournalTexts, true);
}

// A date missing from the register is no holiday, and a registered date counts only when at least
// one of its three flags is set.
bool TTablePjJournalLine::IsHoliday(uint32_t date) {
  // One register for the life of the line table: the answer is the same as a fresh one's.
  OpenTableForDatabase(Database(), fHolidays, true);
  fHolidays->SetIndexNumber(1);
  if (!fHolidays->Findkey({Variant::UInt32(date)})) return false;
  const HoliDaysObject& day = *fHolidays->Obj();
  return day.GeneralHoliday()->GetAsBoolean() || day.BankHoliday()->GetAsBoolean() ||
         day.GreatHoliday()->GetAsBoolean();
}

// The master is asked for by class name, so a posted line gets a posted head. HeadIsTimeJournal
// and HeadIsCostJournal use the result at once and therefore need a master; DoOnNewRecord and
// DoAfterInsert test for one first.
TTablePjJournalHead* TTablePjJournalLine::GetJournalHead() {
  const TableClassInfo* headClass = FindTableClassByName(
      IsPostedTable() ? u"_TTablePjPostedJournalHead" : u"_TTablePjJournalHead");
  return static_cast<TTablePjJournalHead*>(GetMaster(*headClass));
}

bool TTablePjJournalLine::HeadIsTimeJournal() { return GetJournalHead()->isTimeJournal(); }
bool TTablePjJournalLine::HeadIsCostJournal() { return GetJournalHead()->isCostJournal(); }

// The names given here must match those DoCreateFields looks up, or the kept pointers will not
// find their fields.
void TTablePjJournalLine::DoCreateCalcFields() {
  BaseLineTable::DoCreateCalcFields();
  const struct {
    const char16_t* name;
    String label;
    int32_t size;
  } fields[] = {
      {u"MemoText", pj::Label(u"Ítartexti", 3040211), pj::kMemoTextSize},
      {u"JournalCode", pj::Label(u"Tími/kostn.", 3050307), 20},
      {u"EmployeeName", pj::Label(u"Nafn starfsmanns", 3051788), 41},
      {u"JournalEmployeeNumber", pj::Label(u"Eigandi dagbókar", 3051614), 13},
      {u"EmployeeGroup", pj::Label(u"Flokkur Starfsmanns", 3053649), 7},
      {u"EmployeeTag", pj::Label(u"Merking starfsmanns", 3053650), 21},
      {u"JobName", u"Verkheiti", 21},
  };
  for (const auto& field : fields) {
    AddLookupField(field.name, field.label, ftString, field.size, nullptr, false, 0, 0);
  }
}

void TTablePjJournalLine::SetUpLookups() {
  PjJournalLineObject& row = *fObj;
  row.EmployeeNumber()->StringRJust = true;
  const struct {
    TvqField* field;
    int32_t view;
  } views[] = {
      {row.EmployeeNumber(), IDTABLEGEEMPLOYEES}, {row.JobRequestId(), IDTABLEGEREQUEST},
      {row.JobNumber(), IDTABLEPJJOB},            {row.PhaseId(), IDTABLEPJPHASES},
      {row.TaskId(), IDTABLEPJTASKS},             {row.ItemNumber(), IDTABLEINITEMS},
      {row.Warehouse(), IDTABLEINWAREHOUSE},      {row.ItemSalesPerson(), IDTABLEGESALESPERSONS},
      {row.UnitCode(), IDTABLEINUNITS},           {row.CurrencyCode(), IDTABLECURRENCYHEADS},
      {row.ToolsFeeType(), IDTABLEGEGROUPS},      {row.Reference(), IDTABLEGEREFERENCE},
  };
  for (const auto& view : views) view.field->Viewid = view.view;
  row.JobRequestId()->SubViewid = kRequestsSubView;
  row.ToolsFeeType()->SubViewid = kGroupKindToolFees;
  row.ToolsFeeType()->FieldOptions = foLookup;
  // A total of the percentage is weighted by amount, not a plain average: margins of 20 on 100 and
  // 30 on 300 give 50 on 400, or 12.5 percent, where averaging 20 and 10 percent would give 15.
  row.MarginRatioPercent()->FieldOptions = foSumKindWeightedAVG;
  row.MarginRatioPercent()->NumeratorField = row.MarginRatio();
  row.MarginRatioPercent()->DenominatorField = row.Amount();
}

void TTablePjJournalLine::HideSwitchedOffFields(TvqDefaultDatabase& company) {
  PjJournalLineObject& row = *fObj;
  auto hideUnless = [](bool shown, std::initializer_list<TvqField*> fields) {
    if (shown) return;
    for (TvqField* field : fields) HideField(field);
  };
  hideUnless(company.PjPhasesVisible(), {row.PhaseId()});
  hideUnless(company.PjTasksVisible(), {row.TaskId()});
  hideUnless(company.Dim1Visible(), {row.Dim1()});
  hideUnless(company.Dim2Visible(), {row.Dim2()});
  hideUnless(company.Dim3Visible(), {row.Dim3()});
  hideUnless(company.PjJobRequestInCompanyVisible(), {row.JobRequestId()});
  // Form 0 hides the from, to and subtract times and keeps the overtime quantity; form 1 does the
  // reverse. With any other number both sets stay visible.
  const int32_t timeForm = company.GetGeCtrlNumber(pj::kTimeEntryForm);
  hideUnless(timeForm != 0, {row.FromTime(), row.ToTime(), row.SubtractTime()});
  hideUnless(timeForm != 1, {row.QuantityOverTime()});
  // The constant false hides these two fields in every company, whatever its settings.
  hideUnless(false, {row.SpecialByte(), row.SpecialDouble()});
  if (company.GetGeCtrlNumber(pj::kToolsFeeEntered) != 0) {
    row.ToolsFeeType()->SetDisplayLabel(u"Verkfæragjald");
    row.ToolsFeeQuantity()->SetDisplayLabel(u"Magn verkfæragjalds");
  } else {
    hideUnless(false, {row.ToolsFeeType(), row.ToolsFeeQuantity()});
  }
}

// The record object must be bound before SetUpLookups and the later steps, which reach the fields
// through it.
void TTablePjJournalLine::DoCreateFields() {
  BaseLineTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  PjJournalLineObject& row = *fObj;
  SetUpLookups();
  fMemoText = vqFieldByName(u"MemoText", true);
  fJournalCode = vqFieldByName(u"JournalCode", true);
  fJournalEmployeeNumber = vqFieldByName(u"JournalEmployeeNumber", true);
  fEmployeeName = vqFieldByName(u"EmployeeName", true);
  fEmployeeGroup = vqFieldByName(u"EmployeeGroup", true);
  fEmployeeTag = vqFieldByName(u"EmployeeTag", true);
  fJobName = vqFieldByName(u"JobName", true);
  // A change in the memo alone then marks the line as modified too, although the text is stored
  // outside the line's own row.
  if (fMemoText != nullptr) fMemoText->RecordModifiedOnChange = true;
  if (Database() != nullptr) HideSwitchedOffFields(Company());
  SetItemCodeField(row.ItemNumber());
  SetDateField(row.JournalDate());
  WareHouseField = row.Warehouse();
  QuantityField = row.QuantityItem();
  SetVariationTransType(TComboBox_InVariatinTransType::_invTransTypeSOProject);
  SetMasterVariationTableId(IsPostedTable() ? IDTABLEPJPOSTEDJOURNALHEAD : IDTABLEPJJOURNALHEAD);
}

void TTablePjJournalLine::DoLookupFields() {
  BaseLineTable::DoLookupFields();
  TvqDefaultDatabase& company = Company();
  PjJournalLineObject& row = *fObj;
  // PERSISTENT: a line's memo is kept under its table id, HeadId and fixed number.
  if (Shown(fMemoText)) {
    fMemoText->SetAsString(company.GetGeMemo(
        TableID(), row.HeadId()->GetAsInteger(),
        static_cast<int32_t>(LineFixedSeqNumber(*row.FixedFiller())), pj::kMemoPage));
    // Filling the field is not an edit. InternalPost writes the memo back only when this flag is
    // set, so it has to be cleared after each load.
    fMemoText->SetModified(false);
  }
  if (Shown(fJournalCode) || Shown(fJournalEmployeeNumber)) {
    PjJournalHeadObject& head = *GetJournalHead()->Obj();
    if (Shown(fJournalCode)) fJournalCode->SetAsString(head.JournalCode()->GetText(true));
    if (Shown(fJournalEmployeeNumber)) {
      fJournalEmployeeNumber->SetAsString(head.EmployeeNumber()->GetText(true));
    }
  }
  if (Shown(fEmployeeName) || Shown(fEmployeeGroup) || Shown(fEmployeeTag)) {
    // EmployeeObj moves the employees table to this line's employee. An unknown number leaves an
    // empty record there, so the three fields turn blank instead of keeping the previous line's
    // values.
    GeEmployeeObject& employee = *EmployeeObj();
    if (Shown(fEmployeeName)) fEmployeeName->SetAsString(employee.Name()->GetAsString());
    if (Shown(fEmployeeGroup)) fEmployeeGroup->SetAsString(employee.Group()->GetAsString());
    if (Shown(fEmployeeTag)) fEmployeeTag->SetAsString(employee.Tag()->GetAsString());
  }
  if (Shown(fJobName)) {
    fJobName->SetAsString(company.JobName(row.JobNumber()->GetAsString()));
    fJobName->SetModified(false);
  }
}

void TTablePjJournalLine::AssignHeadIdAndLineIdentifier(BaseHeadTable* head) {
  AssignHeadId(head);
  if (head == nullptr || State() != dsInsert) return;
  const int32_t last = head->vqFieldByName(u"LineIdentifier")->GetAsInteger();
  AssignValueNoChangeEvent(fObj->LineIdentifier(), Variant::Integer(last + 1));
}

void TTablePjJournalLine::RefreshHead(BaseHeadTable* master) {
  if (SkipRefreshHead()) return;
  // Without the identifier every new line of a head would have 0, and the lines would share one
  // inventory-transaction key.
  AssignHeadIdAndLineIdentifier(master);
  // The defaults below are for a new line only; a line being edited keeps its own values.
  if (master == nullptr || State() != dsInsert) return;
  TvqDefaultDatabase& company = Company();
  auto& head = static_cast<TTablePjJournalHead&>(*master);
  PjJournalLineObject& row = *fObj;
  AssignValueNoChangeEvent(row.EmployeeNumber(),
                           Variant::Str(head.Obj()->EmployeeNumber()->GetAsString()));
  AssignValueNoChangeEvent(row.JournalDate(),
                           Variant::Integer(static_cast<int32_t>(UtcTodayRec())));
  AssignValueNoChangeEvent(row.Warehouse(), Variant::Str(company.GetDefaultWareHouse()));
  // The default drive unit is read only when this setting is exactly 1; otherwise the line's drive
  // unit is left as it is.
  if (company.GetGeCtrlNumber(kDriveInJournal) == 1) {
    AssignValueNoChangeEvent(row.DriveUnit(),
                             Variant::Integer(company.GetGeCtrlNumber(kDefaultDriveUnit)));
  }
  if (head.isCostJournal()) {
    AssignValueNoChangeEvent(row.ItemSalesPerson(), Variant::Str(company.UserSalesPersonNumber()));
  }
}

void TTablePjJournalLine::DoOnNewRecord() {
  BaseLineTable::DoOnNewRecord();
  TvqDefaultDatabase& company = Company();
  PjJournalLineObject& row = *fObj;
  // The master is tested first because HeadIsTimeJournal needs one. The employee's reference fills
  // only an empty field, so a reference already on the line wins.
  if (MasterTable() != nullptr && HeadIsTimeJournal() &&
      company.GetGeCtrlNumber(pj::kReferenceFromEmployee) == 1 &&
      row.Reference()->GetAsString().empty()) {
    row.Reference()->SetAsString(GetJournalHead()->GetEmployeeObj()->Reference()->GetAsString());
  }
  // With warehouses switched off the default replaces whatever the line holds.
  if (!company.InWarehouseVisible()) row.Warehouse()->SetAsString(company.GetDefaultWareHouse());
  // Kept here and in DoAfterEdit, so the day-time quantity from the start of the insert or edit is
  // still known after the field changes.
  fDayTimeBefore = row.QuantityDayTime()->GetAsFloat();
}

void TTablePjJournalLine::DoAfterEdit() {
  BaseLineTable::DoAfterEdit();
  fDayTimeBefore = fObj->QuantityDayTime()->GetAsFloat();
}

// A line added to a head marked as posted or checked takes both marks off that head. When neither
// is set, the head is not written at all.
void TTablePjJournalLine::DoAfterInsert() {
  BaseLineTable::DoAfterInsert();
  if (MasterTable() == nullptr) return;
  PjJournalHeadObject& head = *GetJournalHead()->Obj();
  if (!head.Posted()->GetAsBoolean() && !head.Checked()->GetAsBoolean()) return;
  // The line's own kind of head: a posted line must not reach an open journal that happens to
  // share its head's id.
  TvqDefaultDatabase& company = Company();
  const int32_t headId = fObj->HeadId()->GetAsInteger();
  const bool exists = IsPostedTable() ? company.PjPostedJournalExists(headId, false)
                                      : company.PjJournalExists(headId, false);
  if (!exists) return;
  TvqTable& heads = IsPostedTable() ? tables::PjPostedJournalHeadTable(company)
                                    : tables::PjJournalHeadTable(company);
  // Edit works on the row the table stands on, which the exists call above has placed on this
  // head; nothing may move the table in between.
  heads.Edit();
  heads.vqFieldByName(u"Posted")->SetAsBoolean(false);
  heads.vqFieldByName(u"Checked")->SetAsBoolean(false);
  heads.Post();
}

// Not a pure read despite the const: Initemsobj may move the items table and, while the line is
// being typed in, replace a scanned bar code with the item's code. Before the table is opened the
// answer is false, where Initemsobj would throw.
bool TTablePjJournalLine::ItemUsesSerialNumbers() const {
  if (fItems == nullptr) return false;
  return const_cast<TTablePjJournalLine*>(this)->Initemsobj()->UseSerialNumbers()->GetAsBoolean();
}

bool TTablePjJournalLine::SerialCountMustMatch() const { return ItemUsesSerialNumbers(); }

// An item has variations when its variation code is filled in. An unknown item leaves an empty
// record and so counts as having none.
bool TTablePjJournalLine::ItemUsesVariations() const {
  if (fItems == nullptr) return false;
  return !const_cast<TTablePjJournalLine*>(this)->Initemsobj()->Variation()->GetAsString().empty();
}

// The base constructor has already set the open table's name and id, and these calls replace them.
// Memos are kept by table id, so those of posted lines stay apart from those of open ones.
TTablePjPostedJournalLine::TTablePjPostedJournalLine() {
  SetTableName(IdTableConsToFileName(IDTABLEPJPOSTEDJOURNALLINE, u".DAT"));
  SetTableDefFileName(u"PJJLINE");
  SetTableID(IDTABLEPJPOSTEDJOURNALLINE);
  SetBoolProp(tbpIsPostedTable, true);
}

}  // namespace brennic
