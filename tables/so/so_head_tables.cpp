/*
 * Opens the sales head tables, binds their record objects, and gives access to the rows and tables
 * that belong to the current head. One class carries the behaviour, and the variants mainly point
 * it at another data file and another detail table. Opening sets the sales person filter,
 * registers the shared lookups, refreshes the captions and opens the misc table, on which the side
 * record code depends. Lookup tables come from the database and are shared, while the transaction,
 * link, misc and group tables are owned by the head, opened on first use and freed with it.
 */
#include "tables/so/so_head_tables.h"

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "db/table_lookup_manager.h"
#include "db/table_open_procedures.h"
#include "db/table_registry.h"
#include "foundation/icelandic_collation.h"
#include "foundation/messages.h"
#include "platform/exception.h"
#include "platform/variant.h"
#include "records/base/base_raw_line_table.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/ar_records.h"
#include "records/definitions/generated/ge_records.h"
#include "records/definitions/generated/so_records.h"
#include "tables/ar/ar_trans_table.h"
#include "tables/ar/customer_lookup_table.h"
#include "tables/ge/ge_groups_table.h"
#include "tables/ge/ge_links_tables.h"
#include "tables/ge/sales_person_tables.h"
#include "tables/so/so_field_setup.h"
#include "tables/so/so_head_calc_fields.h"
#include "tables/so/so_head_codes.h"
#include "tables/so/so_misc_table.h"

namespace brennic {
namespace {

constexpr int32_t kGroupsByType = 1;  // GEGROUPS: (GroupType, Group)
constexpr int32_t kIncReferenceOnQtyDelChange = 24788;
constexpr int32_t kOtherPayerMiscRow = 2;

// A table is deleted unless its database is itself being destroyed, in which case only the pointer
// is dropped. A head without a database still deletes its tables.
template <class Table>
void FreeOwned(Table*& table, TvqDatabase* database) {
  if (table != nullptr && !(database != nullptr && database->Destroying())) delete table;
  table = nullptr;
}

// An owned table of the head: made once, calculated fields as asked, opened when closed.
template <class Table>
Table& OpenOwned(TvqDatabase* database, Table*& table, bool readOnly, bool calcFields) {
  TvqTable* generic = table;
  const auto create = [calcFields]() -> TvqTable* {
    auto* made = new Table();
    made->SetBoolProp(tbpDoNotCalcFields, !calcFields);
    return made;
  };
  try {
    DoOpenTableForDatabase(database, create, generic, readOnly);
  } catch (...) {
    // The open call may have made the table before it failed. Storing the pointer even then means
    // that the destructor frees it and the next call uses it again instead of making another.
    table = static_cast<Table*>(generic);
    throw;
  }
  table = static_cast<Table*>(generic);
  return *table;
}

struct Caption {
  int32_t salesType;
  const char16_t* text;
  int32_t messageId;
};

// Sales types missing from this list, such as 0, 4 and 5, leave the label of the invoice number as
// it is.
constexpr Caption kInvoiceNumberCaptions[] = {
    {1, u"Sölupöntun nr.", 3025269},
    {2, u"Tilboð nr.", 3025270},
    {3, u"Áskrift nr.", 3025271},
    {6, u"Dreifing nr.", 3029150},
    {7, u"Staðfest - sölupöntun nr.", 3032539},
    {8, u"Lyfseðill nr.", 3037683},
};

}  // namespace

TTableSoHead::TTableSoHead() {
  SetDatapath(u"COMPANY");
  UseCompany = true;
  UseFileOf(IDTABLESOHEAD);
  ChangeLogEntryIDField = u"RecordId";
  ChangeLogEntryNameField = u"Customer";
  ChangeLogSkipUpdate = true;
}

// Only the four owned tables are freed. fCustomers and fSalesPersons were handed out by the
// database's RegisterLookupTable and must not be deleted here.
TTableSoHead::~TTableSoHead() {
  TvqDatabase* database = Database();
  FreeOwned(fARTrans, database);
  FreeOwned(fLinks, database);
  FreeOwned(fMisc, database);
  FreeOwned(fGroups, database);
}

// Derived constructors call this again after the base constructor has run, which replaces file
// name and table id. The definition stays SOHEAD, so all these files share one field layout.
void TTableSoHead::UseFileOf(int32_t tableId) {
  SetTableName(IdTableConsToFileName(tableId, u".DAT"));
  SetTableDefFileName(u"SOHEAD");
  SetTableID(tableId);
}

TvqDefaultDatabase& TTableSoHead::Company() const { return DefaultDatabase(*this); }

const TableClassInfo* TTableSoHead::DetailTableClass() const {
  return FindTableClassByName(u"_TTableSoLine");
}

void TTableSoHead::DoCreateFields() {
  BaseHeadTable::DoCreateFields();
  // The record object must be bound before the field setup, which works on *fObj. The setup is
  // skipped when the database is not a company database.
  BindRecordObject(*this, fObj);
  if (auto* company = dynamic_cast<TvqDefaultDatabase*>(Database())) SetupSoHeadFields(*fObj, *company);
  PrepareCalcFields();
}

void TTableSoHead::InternalOpen() {
  BaseHeadTable::InternalOpen();
  FilterByLockedSalesPerson();
  fCustomers = &Database()->RegisterLookupTable<TTableARCustomerLookup>();
  fSalesPersons = &Database()->RegisterLookupTable<TTableGeSalesPersonLookup>();
  // Passing true gets past the Active() test. SetWorkingSalesType passes false, so a type chosen
  // while the table is closed gets its captions here.
  RefreshCaptions(true);
  if (TableID() == IDTABLESOHEAD) {
    SOIncReferenceOnQtyDelChangeActive =
        Company().GetGeCtrlNumber(kIncReferenceOnQtyDelChange) == 1;
  }
  // Quality data (row 1) and other-payer data (row 2) live side by side: no refusal at open.
  MiscSeqnumber = kOtherPayerMiscRow;
  // Called for its effect of opening fMisc. SaveSideRecords only checks that the table is open, so
  // without this call changed misc and quality values would be passed over without an error.
  MiscTable();
}

void TTableSoHead::FilterByLockedSalesPerson() {
  // The old filter is removed before the user is checked, so that a table opened again for a user
  // without a locked sales person shows all rows.
  ClearSystemFilter();
  SetSystemFiltered(false);
  TvqDefaultDatabase& company = Company();
  if (!company.UserLockedSalesperson()) return;
  SystemFilter(fObj->SalesPerson(), Variant::Str(company.UserSalesPersonNumber()), Eq, false);
  SetSystemFiltered(true);
}

void TTableSoHead::SetWorkingSalesType(int32_t value) {
  fWorkingSalesType = value;
  TableDefRangeValue = value;
  // The detail table needs the same range value as the head. It is set only if a detail table is
  // attached at this moment.
  if (DetailTable() != nullptr) DetailTable()->TableDefRangeValue = value;
  RefreshCaptions(false);
}

void TTableSoHead::RefreshCaptions(bool force) {
  if (!force && !Active()) return;
  if (fObj == nullptr) return;
  for (const Caption& caption : kInvoiceNumberCaptions) {
    if (caption.salesType != fWorkingSalesType) continue;
    fObj->InvoiceNumber()->SetDisplayLabel(
        FormatCatalogMessage(caption.text, {}, caption.messageId));
  }
  if (fWorkingSalesType == 2) {
    fObj->InvoiceDueDate()->SetDisplayLabel(FormatCatalogMessage(u"Gildir til", {}, 3025428));
  }
  fObj->InvoiceNumber()->Viewid = IDTABLESOHEAD;
  fObj->InvoiceNumber()->SubViewid = fWorkingSalesType;
}

ARCustomerObject* TTableSoHead::CustomerObj() {
  const bool force = ForceCustomerObj;
  // The request to search again holds for one call. It is cleared before the check below can
  // throw, so a failed call uses it up too.
  ForceCustomerObj = false;
  if (fCustomers == nullptr || !fCustomers->Active()) {
    throw Exception(u"Error _TTableSoHead.GetCustomerObj");
  }
  const String number = fObj->Customer()->GetAsString();
  ARCustomerObject* row = fCustomers->Obj();
  // A search is made only when the lookup row is for another number, so repeated calls for one
  // head cost a single read. Changes made to the customer since then are not seen unless
  // ForceCustomerObj is set first.
  if (force || CompareTextIcelandic(row->Number()->GetAsString(), number) != 0) {
    fCustomers->SetIndexNumber(so::kByNumber);
    if (!fCustomers->Findkey({Variant::Str(number)})) {
      // Emptying the row keeps an unknown number from returning the customer found before. Callers
      // get a blank row, not null. The pointer is to the lookup table's own row, so a later call
      // for another number changes what it shows.
      brennic::ClearActiveRecordBuffers(*fCustomers);
    }
  }
  return row;
}

GeSalesPersonObject* TTableSoHead::SalesPersonObj() {
  if (fSalesPersons == nullptr || !fSalesPersons->Active()) {
    throw Exception(u"Error _TTableSoHead.GetSalesPersonObj");
  }
  const String number = fObj->SalesPerson()->GetAsString();
  GeSalesPersonObject* row = fSalesPersons->Obj();
  if (CompareTextIcelandic(row->Number()->GetAsString(), number) != 0) {
    fSalesPersons->SetIndexNumber(so::kByNumber);
    if (!fSalesPersons->Findkey({Variant::Str(number)})) {
      brennic::ClearActiveRecordBuffers(*fSalesPersons);
    }
  }
  return row;
}

void TTableSoHead::AssignObjValues(const SOHeadObject& from, bool doZeroTotals) {
  AssignValues(from, -1);
  if (doZeroTotals) ZeroTotals();
}

void TTableSoHead::SetSIInfoMemo(const String& text) {
  fSIInfoMemo = text;
  // The flag makes TakeSideChanges pass the text on to SaveSideRecords. LookupSIState resets both
  // text and flag, so a text set before that call is lost.
  fSIInfoMemoModified = true;
}

String TTableSoHead::Status() const { return fObj->HStatus()->GetAsString(); }

TTableARTrans& TTableSoHead::ARTransTable() {
  return OpenOwned(Database(), fARTrans, false, false);
}

TTableGeLinks& TTableSoHead::LinksTable() { return OpenOwned(Database(), fLinks, false, false); }

TTableSOMisc& TTableSoHead::MiscTable() { return OpenOwned(Database(), fMisc, false, false); }

TTableGeGroups& TTableSoHead::GroupsTable(int32_t groupType) {
  // One table serves every group type, so the type is set again on each call. A reference kept
  // from an earlier call then follows the new type as well.
  TTableGeGroups& groups = OpenOwned(Database(), fGroups, true, true);
  groups.SetGroupType(groupType);
  groups.SetIndexNumber(kGroupsByType);
  return groups;
}

TTableSoHeadLookup::TTableSoHeadLookup() {
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableName(IdTableConsToFileName(IDTABLESOHEAD, u".DAT"));
  SetTableDefFileName(u"SOHEAD");
  SetTableID(IDTABLESOHEAD);
  // The lookup variant is read-only and skips calculated fields, yet it sets up its fields through
  // the same SetupSoHeadFields as the full table.
  SetOpenMode(omREADONLY);
  SetBoolProp(tbpDoNotCalcFields, true);
}

void TTableSoHeadLookup::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  if (auto* company = dynamic_cast<TvqDefaultDatabase*>(Database())) SetupSoHeadFields(*fObj, *company);
}

TTableSoHeadDB::TTableSoHeadDB() { UseFileOf(IDTABLESOHEADDB); }

const TableClassInfo* TTableSoHeadDB::DetailTableClass() const {
  return FindTableClassByName(u"_TTableSOLineDB");
}

TTableSoPostedHeadLookup::TTableSoPostedHeadLookup() {
  SetTableName(IdTableConsToFileName(IDTABLESOPOSTEDHEAD, u".DAT"));
  SetTableID(IDTABLESOPOSTEDHEAD);
  SetBoolProp(tbpIsPostedTable, true);
}

TTableSoPostedHead::TTableSoPostedHead() {
  UseFileOf(IDTABLESOPOSTEDHEAD);
  SetBoolProp(tbpIsPostedTable, true);
}

// The detail table is found by class name, so the name must match the registered one. Each head
// variant names its own line class; a variant that left this out would inherit the lines of the
// ordinary sales head.
const TableClassInfo* TTableSoPostedHead::DetailTableClass() const {
  return FindTableClassByName(u"_TTableSoPostedLine");
}

TTableSoPostedHeadBQ::TTableSoPostedHeadBQ() {
  UseFileOf(IDTABLESOPOSTEDHEADBQ);
  SetBoolProp(tbpIsPostedTable, true);
}

const TableClassInfo* TTableSoPostedHeadBQ::DetailTableClass() const {
  return FindTableClassByName(u"_TTableSoPostedLineBQ");
}

}  // namespace brennic
