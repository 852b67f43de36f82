/*
 * Builds and maintains the heads and lines of collection letters; the posted classes differ from
 * the open ones only in table id, definition name and class name. Every constructor ends in
 * SetUpCompanyFile, and the posted flag set there later decides which line class a head names as
 * its detail. Building the fields binds fObj, so methods that read it need a table that has been
 * opened. A line reaches its transaction through a lookup table registered at open and shared
 * within the database, and falls back to an empty object of its own.
 */
#include "tables/ar/collection_tables.h"

#include <algorithm>
#include <vector>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "db/table_lookup_manager.h"
#include "db/table_open_procedures.h"
#include "db/transaction_scope.h"
#include "platform/exception.h"
#include "platform/variant.h"
#include "records/base/head_line_fillers.h"
#include "records/base_tables/bind_record_object.h"
#include "tables/company_table_setup.h"
#include "records/definitions/generated/ar_records.h"
#include "tables/ar/ar_codes.h"
#include "tables/ar/ar_trans_table.h"
#include "tables/cr/crm_person.h"

namespace brennic {
namespace {

// PERSISTENT: the lookups the fields show; index 0 of the lines is (HeadId, SequenceNumber).
constexpr int32_t kViewCustomers = 8448, kViewTermsOfCollection = 8457;
constexpr int32_t kCollectionLinesByHead = 0;
// PERSISTENT: the CRM link type of a customer.
constexpr int32_t kCustomerLinkType = 1;

// An empty definition name means the open files. A given one sets the posted flag and also makes
// the table use that definition, which is how the posted heads take the layout of ARCOLLEC.
void SetUpCompanyFile(TvqTable& table, int32_t tableId, const String& definitionName) {
  SetUpCompanyTable(table, tableId);
  if (!definitionName.empty()) {
    table.SetBoolProp(tbpIsPostedTable, true);
    table.SetTableDefFileName(definitionName);
  }
}

// A transaction object of the transaction file's fields, every value zero.
std::unique_ptr<ARTransObject> EmptyTransaction(TvqDatabase* database) {
  auto object = std::make_unique<ARTransObject>();
  object->CreateFields(database);
  size_t size = 0;
  // The buffer must reach the end of the furthest field, because each field below takes its value
  // at its own offset. A 4-byte field at offset 0 and an 8-byte field at offset 10 need 18 bytes,
  // not 12.
  for (int i = 0; i < object->Count(); ++i) {
    const TvqField& field = *object->Fields(i);
    size = std::max(size, static_cast<size_t>(field.RecOffset()) +
                              static_cast<size_t>(field.GetDataSize()));
  }
  const std::vector<uint8_t> zeros(size, 0);
  for (int i = 0; i < object->Count(); ++i) {
    TvqField& field = *object->Fields(i);
    field.SetInternalBufferValue(zeros.data() + field.RecOffset());
  }
  return object;
}

// A database that is not a company database gives null in the cast and counts as showing
// currencies, so fields are hidden only when a company says so.
bool CurrenciesShown(const TvqTable& table) {
  auto* company = dynamic_cast<TvqDefaultDatabase*>(table.Database());
  return company == nullptr || company->CurrencyVisible();
}

}  // namespace

// --- heads ---

TTableARCollection::TTableARCollection() : TTableARCollection(IDTABLEARCOLLECTION, String()) {}

TTableARCollection::TTableARCollection(int32_t tableId, const String& definitionName)
    : fCRMPerson(std::make_unique<TCRMPerson>(*this)) {
  SetUpCompanyFile(*this, tableId, definitionName);
}

// Defined here because the unique_ptr needs the complete TCRMPerson to destroy it, and the header
// only declares that class.
TTableARCollection::~TTableARCollection() = default;

TTableARPostedCollection::TTableARPostedCollection()
    : TTableARCollection(IDTABLEARPOSTEDCOLLECTION, u"ARCOLLEC") {}

// The class is found by name at each call. The result is null when that name is not registered, so
// a caller has to test it.
const TableClassInfo* TTableARCollection::DetailTableClass() const {
  return FindTableClassByName(BoolProp(tbpIsPostedTable) ? u"_TTableARPostedCollectionLine"
                                                         : u"_TTableARCollectionLine");
}

void TTableARCollection::DoCreateCalcFields() {
  BaseHeadTable::DoCreateCalcFields();
  fCRMPerson->DoCreateCalcFields(String(), String());
}

void TTableARCollection::DoCreateFields() {
  BaseHeadTable::DoCreateFields();
  // The binding needs the fields made by the base call, and everything below needs the fObj it
  // sets; keep this order.
  BindRecordObject(*this, fObj);
  fCRMPerson->DoCreateFields();
  fObj->Customer()->StringRJust = true;
  fObj->Customer()->Viewid = kViewCustomers;
  fObj->CollectionCode()->Viewid = kViewTermsOfCollection;
  fObj->CollectionCode()->EditingInView = true;
  fObj->EmailSent()->EditingInView = true;
  if (!CurrenciesShown(*this)) {
    HideField(fObj->CurAmountTotal());
    HideField(fObj->CurAmountTotalDue());
  }
}

void TTableARCollection::DoLookupFields() {
  BaseHeadTable::DoLookupFields();
  if (fObj == nullptr) return;
  fCRMPerson->DoOnLookupfields(kCustomerLinkType, fObj->Customer()->GetAsString(), String());
}

void TTableARCollection::ClearHeadForInsertLines() {
  // The counter goes back to 0 and the next sequence number to 1, so the new head numbers its
  // lines from the start instead of going on from the head it was made from.
  ClearFixedFieldsBeforeInsert(false, false);
  fObj->LineCounter()->SetAsInteger(0);
  SetHeadLineNextSeqNumber(*fObj->FixedFiller(), 1);
}

// Lines that no attached line table deletes go first, then the head with the base rules.
void TTableARCollection::InternalDelete() {
  // The id is read before anything is deleted, since the lines are selected by it.
  const int32_t headId = RecordId()->GetAsInteger();
  RunInTransaction(*Database(), [&] {
    // An unregistered line class raises before the head is touched, so the head cannot go while
    // its lines stay.
    if (!DetailActive()) {
      const TableClassInfo* lines = DetailTableClass();
      if (lines == nullptr) throw Exception(u"_TTableARCollectionLine is not registered");
      // The head id alone is the leading part of the index, so it covers every sequence number: 57
      // takes (57, 1), (57, 2) and so on.
      DefaultDatabase(*this).TableDeleteTransactions(lines->create, kCollectionLinesByHead,
                                                     {Variant::Integer(headId)}, this);
    }
    BaseHeadTable::InternalDelete();
  });
}

// --- lines ---

TTableARCollectionLine::TTableARCollectionLine()
    : TTableARCollectionLine(IDTABLEARCOLLECTIONLINE, String()) {}

TTableARCollectionLine::TTableARCollectionLine(int32_t tableId, const String& definitionName) {
  SetUpCompanyFile(*this, tableId, definitionName);
  SetSeqNumberIndexNumber(kCollectionLinesByHead);
}

TTableARCollectionLine::~TTableARCollectionLine() = default;

TTableARPostedCollectionLine::TTableARPostedCollectionLine()
    : TTableARCollectionLine(IDTABLEARPOSTEDCOLLECTIONLINE, u"ARCOLLIN") {}

void TTableARCollectionLine::DoCreateFields() {
  BaseLineTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  fObj->Customer()->StringRJust = true;
  fObj->Customer()->Viewid = kViewCustomers;
  if (!CurrenciesShown(*this)) {
    for (TvqField* amount : {fObj->CurAmount(), fObj->SettleCurAmount(), fObj->CurAmountDue()}) {
      HideField(amount);
    }
  }
}

void TTableARCollectionLine::InternalOpen() {
  BaseLineTable::InternalOpen();
  fTransactions = &Database()->RegisterLookupTable<TTableARTransLookup>();
}

void TTableARCollectionLine::AssignObjValues(const ARCollectionLineObject& fromObj,
                                             const ARCollectionObject& headObj) {
  // This copy also brings the HeadId and Customer of the source line, so the two assignments from
  // the new head must come after it.
  AssignValues(fromObj, -1);
  fObj->HeadId()->SetAsInteger(headObj.RecordId()->GetAsInteger());
  fObj->Customer()->SetAsString(headObj.Customer()->GetAsString());
}

ARTransObject* TTableARCollectionLine::ARTransObj() {
  if (fTransactions == nullptr || !Active()) {
    throw Exception(u"Error _TTableARCollectionLine.GetARTransObj");
  }
  // The view is shared, so another user may have moved it since the last call. The current row is
  // therefore compared by id each time, and a search is made only when it differs.
  const int32_t wanted = fObj->ARTransactionRecordId()->GetAsInteger();
  TTableARTransLookup& transactions = *fTransactions;
  if (!transactions.IsEmpty() && transactions.Obj()->RecordId()->GetAsInteger() == wanted) {
    return transactions.Obj();
  }
  // Set before each search, because another user of the view may have left a different index on
  // it.
  transactions.SetIndexNumber(ar::kTransactionsById);
  if (wanted != 0 && transactions.Findkey({Variant::Integer(wanted)})) return transactions.Obj();
  // Id 0 skips the search and ends here, as does an id that is not found. The object is made once
  // and returned for every later miss, so a value written into it would show up again there.
  if (!fNoTransaction) fNoTransaction = EmptyTransaction(Database());
  return fNoTransaction.get();
}

}  // namespace brennic
