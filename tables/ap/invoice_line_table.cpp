// The purchase invoice line: field set-up, calculated fields, the head's fields in the line and
// the posted line.
#include "tables/ap/invoice_line_table.h"

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "foundation/locale_manager.h"
#include "platform/exception.h"
#include "platform/string_functions.h"
#include "platform/variant.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/ap_records.h"
#include "tables/ap/ap_codes.h"
#include "tables/ap/invoice_head_table.h"
#include "tables/gl/journal_text_table.h"

namespace brennic {
namespace {

// PERSISTENT: the sequence-number index, the control number of the line reference and the
// lookup views of the fields.
constexpr int32_t kSequenceNumberIndex = 0;
constexpr int32_t kCtrlLineReference = 27;
constexpr int32_t kViewJournalTexts = 8204, kViewJobItems = 9216, kViewPhases = 9737,
                  kViewTasks = 9738, kViewTaxCodes = 10241, kViewBreakdowns = 8224,
                  kViewCustomerLedgerCodes = 8450;

}  // namespace

TTableAPInvoiceLine::TTableAPInvoiceLine() : TTableAPInvoiceLine(IDTABLEAPINVOICELINE, false) {}

// Both kinds of line are built here and share one table definition; the table id gives the file
// name, so open and posted lines lie in different files. The sequence index set here is the one
// the store code walks to find a VAT line right after its line.
TTableAPInvoiceLine::TTableAPInvoiceLine(int32_t tableId, bool posted) {
  SetTableName(IdTableConsToFileName(tableId, u".DAT"));
  SetTableDefFileName(u"APILINE");
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(tableId);
  SetSeqNumberIndexNumber(kSequenceNumberIndex);
  ChangeLogSkipUpdate = true;
  if (posted) {
    SetBoolProp(tbpIsPostedTable, true);
    // With this off, InternalPost goes straight to CoreStore, so a line stored as posted keeps the
    // VAT split it came with and gets no second VAT line.
    fCreateVSKRecord = false;
  }
}

TTableAPInvoiceLine::~TTableAPInvoiceLine() {
  // A database that is being destroyed frees its tables itself.
  if (Database() != nullptr && Database()->Destroying()) {
    // Giving up ownership without deleting matters here: the unique_ptr's own destructor runs
    // after this body and would free the object a second time. The early return leaves the two raw
    // pointers below alone for the same reason.
    static_cast<void>(fTableAPInvoiceLine.release());
    return;
  }
  // Both are null until first needed, and deleting null does nothing.
  delete fTableGLJournalText;
  delete fAccounts;
}

void TTableAPInvoiceLine::DoCreateCalcFields() {
  BaseLineTable::DoCreateCalcFields();
  TInvoiceLineAccountColumns::CreateFields(*this);
}

void TTableAPInvoiceLine::DoCreateFields() {
  BaseLineTable::DoCreateFields();
  // fObj is null until this call, so the base must have made the fields before it, and the uses of
  // row come after it.
  BindRecordObject(*this, fObj);
  fColumns.Bind(*this);
  APInvoiceLineObject& row = *fObj;
  for (TvqField* f : {row.Vendor(), row.Voucher(), row.ApprovedBy()}) f->StringRJust = true;
  const struct {
    TvqField* field;
    int32_t view;
  } views[] = {{row.Account(), ap::kViewAccounts},      {row.SubAccount(), ap::kViewAccounts},
               {row.ApprovedBy(), ap::kViewEmployees},  {row.Reference(), ap::kViewReferences},
               {row.Text(), kViewJournalTexts},         {row.PjEmployer(), ap::kViewEmployees},
               {row.PjItemCode(), kViewJobItems},       {row.PjPhaseId(), kViewPhases},
               {row.PjTaskId(), kViewTasks},            {row.TaxCode(), kViewTaxCodes},
               {row.GLBreakDownRecordId(), kViewBreakdowns}};
  for (const auto& view : views) view.field->Viewid = view.view;
  row.ApprovedBy()->SubViewid = 1;
  row.GLBreakDownRecordId()->SubViewid = 1;
  HideField(row.SumLineIdFrom());
  HideField(row.BankAccount());
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  // On another kind of database there are no settings to ask, so the columns below keep their
  // visibility; the lookup views are already set.
  if (company == nullptr) return;
  if (!company->Dim1Visible()) HideField(row.Dim1());
  if (!company->Dim2Visible()) HideField(row.Dim2());
  if (!company->Dim3Visible()) HideField(row.Dim3());
  const TvqSupportedCountries country = company->SystemCountry();
  // The column is hidden but the field stays: InternalPost still fills it from the account.
  if (country == _scIceland || country == _scUSA) HideField(row.TaxCode());
  if (!company->PjPhasesVisible()) HideField(row.PjPhaseId());
  if (!company->PjTasksVisible()) HideField(row.PjTaskId());
  if (company->GLSveitMultiCustLedgerCodes()) {
    row.CustLedgerCode()->Viewid = kViewCustomerLedgerCodes;
  } else {
    HideField(row.CustLedgerCode());
  }
}

void TTableAPInvoiceLine::DoOnCalcFields() {
  BaseLineTable::DoOnCalcFields();
  // Without the calculated columns there is nothing to fill, and the chart of accounts is not
  // opened.
  if (fColumns.AccountName == nullptr) return;
  if (fAccounts == nullptr) {
    // This object takes over the table and keeps it for later records; the destructor deletes it.
    fAccounts = DefaultDatabase(*this).Factory(IDTABLEGLCHARTOFACCOUNTS, u"COMPANY").release();
  }
  if (!fAccounts->Active()) fAccounts->Open();
  fColumns.Calculate(*this, *fAccounts);
}

// --- the head ---

TTableAPInvoiceHead* TTableAPInvoiceLine::Head() {
  // An attached master of another class fails the cast and is passed over; the search by class
  // name then follows the line's own kind, so a posted line looks for a posted head.
  if (auto* head = dynamic_cast<TTableAPInvoiceHead*>(MasterTable())) return head;
  const TableClassInfo* headClass = FindTableClassByName(
      IsPostedTable() ? u"_TTableAPInvoicePostedHead" : u"_TTableAPInvoiceHead");
  if (headClass == nullptr) return nullptr;
  return dynamic_cast<TTableAPInvoiceHead*>(GetMaster(*headClass));
}

// Throws instead of returning null, so StoreWithVat, CoreStore and Validate can use the result
// unchecked.
APInvoiceHeadObject& TTableAPInvoiceLine::HeadObj() {
  TTableAPInvoiceHead* head = Head();
  if (head == nullptr || head->Obj() == nullptr) {
    throw Exception(u"Error _TTableAPInvoiceLine.GetMaster");
  }
  return *head->Obj();
}

void TTableAPInvoiceLine::AddFixedFieldsFromHead(const APInvoiceHeadObject& headObj) {
  APInvoiceLineObject& row = *fObj;
  const std::pair<TvqField*, TvqField*> fields[] = {
      {row.Vendor(), headObj.Vendor()},     {row.InvoiceNumber(), headObj.InvoiceNumber()},
      {row.InvoiceDate(), headObj.InvoiceDate()}, {row.DueDate(), headObj.DueDate()},
      {row.Voucher(), headObj.Voucher()}};
  for (const auto& [to, from] : fields) AssignValueNoChangeEvent(to, from->GetAsVariant());
}

void TTableAPInvoiceLine::AssignObjValues(const APInvoiceLineObject& fromObj,
                                          const APInvoiceHeadObject& currentHeadObj) {
  // The copy comes first because it brings the source's head fields along. A line copied from
  // invoice 100 to invoice 200 must end with 200, which the second call writes over it.
  AssignValues(fromObj, 0);
  AddFixedFieldsFromHead(currentHeadObj);
}

void TTableAPInvoiceLine::RefreshHead(BaseHeadTable* master) {
  BaseLineTable::RefreshHead(master);
  auto* head = dynamic_cast<TTableAPInvoiceHead*>(master);
  if (head == nullptr || head->Obj() == nullptr || SkipRefreshHead()) return;
  const APInvoiceHeadObject& headObj = *head->Obj();
  AddFixedFieldsFromHead(headObj);
  String reference;
  // With setting 2 and invoice number 4711 the line's Reference becomes 4711, replacing what stood
  // there. A value outside 1 to 3 returns before the assignment and leaves the line's own
  // reference.
  switch (DefaultDatabase(*this).GetGeCtrlNumber(kCtrlLineReference)) {
    case 1: reference = Trim(headObj.Vendor()->GetAsString()); break;
    case 2: reference = headObj.InvoiceNumber()->GetAsString(); break;
    case 3: reference = headObj.Reference()->GetAsString(); break;
    default: return;
  }
  AssignValueNoChangeEvent(fObj->Reference(), Variant::Str(reference));
}

TTableAPInvoicePostedLine::TTableAPInvoicePostedLine()
    : TTableAPInvoiceLine(IDTABLEAPPOSTEDINVOICELINE, true) {}

}  // namespace brennic
