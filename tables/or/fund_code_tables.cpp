/*
 * Shows fund transactions with the names behind their codes, and guards the two small code tables
 * against empty or reused codes. The transaction table adds four name fields, opens four helper
 * tables beside itself and fills the names from them for each row through FundTransNameOf. That
 * function moves the cursors of the helper tables, so nothing else should rely on where they
 * stand. The two code tables run the base class's checks and then share ValidateFundCode.
 */
#include "tables/or/fund_code_tables.h"

#include <initializer_list>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "foundation/icelandic_collation.h"
#include "foundation/messages.h"
#include "platform/variant.h"
#include "records/definitions/generated/ar_records.h"
#include "tables/ar/customer_lookup_table.h"
#include "tables/ar/workplace_tables.h"
#include "tables/cr/crm_table_helpers.h"
#include "tables/or/fund_table.h"
#include "tables/or/grant_table.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

constexpr int32_t kFundTransNameSize = 31;
// One index number serves all four helper tables, so the key fields passed to FundTransNameOf have
// to follow the order of index 1 in the table concerned.
constexpr int32_t kFundCodesByKey = 1;

// The name field of the row of key, read from the table's current row when it is on that row
// already, else after a key search; empty when there is no such row.
String FundTransNameOf(TvqTable& table, std::initializer_list<const char16_t*> keyFields,
                       std::initializer_list<String> key, const char16_t* nameField) {
  // Consecutive transactions often share a fund or customer, and then no search is needed: after a
  // row with fund "A", the next row with fund "A" reads the name from where the table already
  // stands. An empty table or one at its end has no row to compare, and the && below then skips
  // reading its fields.
  bool onRow = !table.IsEmpty() && !table.Eof();
  auto value = key.begin();
  for (const char16_t* field : keyFields) {
    // Walks key in step with keyFields, so key needs at least as many parts as there are field
    // names.
    onRow = onRow && CompareTextIcelandic(table.vqFieldByName(field)->GetAsString(), *value) == 0;
    ++value;
  }
  if (!onRow) {
    std::vector<Variant> values;
    for (const String& part : key) values.push_back(Variant::Str(part));
    table.SetIndexNumber(kFundCodesByKey);
    if (!table.Findkey(values)) return String();
  }
  return table.vqFieldByName(nameField)->GetAsString();
}

// The code tables' rule: a code, and a new one unused.
void ValidateFundCode(TvqTable& table, TvqField* code, bool (TvqDefaultDatabase::*exists)(const String&, bool),
                      const char16_t* emptyText, int32_t emptyId, const char16_t* usedText,
                      int32_t usedId) {
  TValidationMessages messages(table);
  if (OnlySpaces(code->GetAsString())) {
    messages.Fail(emptyText, emptyId, code);
  } else if (table.State() == dsInsert &&
             (DefaultDatabase(table).*exists)(code->GetAsString(), false)) {
    messages.Fail(usedText, usedId, code);
  }
  messages.RaiseIfAny();
}

}  // namespace

TTableOrFundTrans::TTableOrFundTrans() : TBoundTable(u"COMPANY", IDTABLEDOTRANSACTIONS) {}

TTableOrFundTrans::~TTableOrFundTrans() {
  // The database is passed along so that tables it is freeing itself are left to it.
  crm::FreeOwned(fGrants, Database());
  crm::FreeOwned(fFunds, Database());
  crm::FreeOwned(fCustomers, Database());
  crm::FreeOwned(fWorkplaces, Database());
}

void TTableOrFundTrans::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  const struct {
    const char16_t* name;
    const char16_t* label;
    int32_t id;
  } names[] = {{u"FundName", u"Heiti sjóðs", 3022817},
               {u"GrantName", u"Heiti styrks", 3022818},
               {u"BatchCustomerName", u"Heiti viðskiptam.", 3022819},
               {u"BatchWorkplaceIdName", u"Heiti vinnust.", 3022820}};
  // DoCreateFields finds these fields again by the same literal names, so a name changed here has
  // to change there too.
  for (const auto& name : names) {
    AddLookupField(name.name, FormatCatalogMessage(name.label, {}, name.id), ftString,
                   kFundTransNameSize, nullptr, false, 0, 0);
  }
}

void TTableOrFundTrans::DoCreateFields() {
  TBoundTable::DoCreateFields();
  DoTransObject& row = *Obj();
  for (TvqField* number : {row.Supporter(), row.BatchCustomer(), row.BatchWorkplaceId()}) {
    number->StringRJust = true;
  }
  row.Fund()->Viewid = IDTABLEDOFUNDS;
  row.Supporter()->Viewid = IDTABLEARCUSTOMERS;
  row.BatchCustomer()->Viewid = IDTABLEARCUSTOMERS;
  row.Appeal()->Viewid = IDTABLEDOAPPEALS;
  row.BatchWorkplaceId()->Viewid = IDTABLEARWORKPLACE;
  row.Dim1()->Viewid = IDTABLEGEDIMENSION1;
  row.Dim2()->Viewid = IDTABLEGEDIMENSION2;
  row.GLIncomeAccount()->Viewid = IDTABLEGLCHARTOFACCOUNTS;
  row.GLContraAccount()->Viewid = IDTABLEGLCHARTOFACCOUNTS;
  row.CurrencyCode()->Viewid = IDTABLECURRENCYHEADS;
  row.GLBankAccount()->Viewid = IDTABLEGLBANKACCOUNTS;
  row.Grant()->Viewid = IDTABLEORGRANT;
  // The pointers are kept so that DoLookupFields need not search by name for each row.
  fFundName = vqFieldByName(u"FundName", true);
  fGrantName = vqFieldByName(u"GrantName", true);
  fBatchCustomerName = vqFieldByName(u"BatchCustomerName", true);
  fBatchWorkplaceIdName = vqFieldByName(u"BatchWorkplaceIdName", true);
}

// DoLookupFields dereferences these four tables without testing them, so they have to be open
// before a row's names are filled.
void TTableOrFundTrans::InternalOpen() {
  TBoundTable::InternalOpen();
  OpenTableForDatabase(Database(), fGrants, true);
  OpenTableForDatabase(Database(), fFunds, true);
  OpenTableForDatabase(Database(), fCustomers, true);
  OpenTableForDatabase(Database(), fWorkplaces, true);
}

// The names are look-up fields, filled with the table's other look-ups.
void TTableOrFundTrans::DoLookupFields() {
  TBoundTable::DoLookupFields();
  DoTransObject& row = *Obj();
  const String fund = row.Fund()->GetAsString();
  const String grant = row.Grant()->GetAsString();
  const String customer = row.BatchCustomer()->GetAsString();
  // A name is looked up only while its field is active, which spares the search when nobody shows
  // it.
  if (fFundName != nullptr && fFundName->Active()) {
    fFundName->SetAsString(FundTransNameOf(*fFunds, {u"FundCode"}, {fund}, u"Name"));
  }
  // A grant is identified by fund and grant code together, since the same grant code can occur
  // under several funds. Without a grant code the name is not written here.
  if (fGrantName != nullptr && fGrantName->Active() && !grant.empty()) {
    fGrantName->SetAsString(
        FundTransNameOf(*fGrants, {u"FundCode", u"Grant"}, {fund, grant}, u"Description"));
  }
  // Both remaining names depend on the customer, because a workplace number is looked up within
  // its customer. Without a customer neither is written here.
  if (customer.empty()) return;
  if (fBatchCustomerName != nullptr && fBatchCustomerName->Active()) {
    fBatchCustomerName->SetAsString(FundTransNameOf(*fCustomers, {u"Number"}, {customer}, u"Name"));
  }
  if (fBatchWorkplaceIdName != nullptr && fBatchWorkplaceIdName->Active()) {
    fBatchWorkplaceIdName->SetAsString(
        FundTransNameOf(*fWorkplaces, {u"Customer", u"Number"},
                        {customer, row.BatchWorkplaceId()->GetAsString()}, u"Name"));
  }
}

// The base class's Validate is not called either, unlike in the two code tables below.
void TTableOrFundTrans::Validate(StringList* /*warningMessage*/) {}

TTableOrFundGroup::TTableOrFundGroup() : TBoundTable(u"COMPANY", IDTABLEDOFUNDGROUPS) {}

void TTableOrFundGroup::DoCreateFields() {
  TBoundTable::DoCreateFields();
  // The code field looks up its own table, so the groups already in use can be seen while a number
  // is chosen.
  Obj()->GroupId()->Viewid = IDTABLEDOFUNDGROUPS;
}

void TTableOrFundGroup::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  ValidateFundCode(*this, Obj()->GroupId(), &TvqDefaultDatabase::ORFundGroupExists,
                   u"Skrá þarf inn númer flokks.", 3022821,
                   u"Þegar er til sjóðsflokkur með þessu númeri.", 3022822);
}

TTableOrGrantDenial::TTableOrGrantDenial() : TBoundTable(u"COMPANY", IDTABLEORGRANTDENIAL) {}

void TTableOrGrantDenial::DoCreateFields() {
  TBoundTable::DoCreateFields();
  Obj()->DenialCode()->Viewid = IDTABLEORGRANTDENIAL;
  Obj()->ReportNumber()->Viewid = IDTABLEGEREPORTS;
}

void TTableOrGrantDenial::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  ValidateFundCode(*this, Obj()->DenialCode(), &TvqDefaultDatabase::OrGrantDenialCodeExists,
                   u"Skrá þarf inn kóda.", 3022823, u"Þegar er til kódi með þessu númeri.",
                   3022824);
}

}  // namespace brennic
