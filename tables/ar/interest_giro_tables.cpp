/*
 * Sets up the tables of interest notes and giro slips, and keeps lines in step with their heads.
 * Posted interest tables inherit the behaviour of the unposted ones and differ in table id and
 * class name, so shared methods choose by TableID(). Interest lines are removed by the head's
 * delete. Giro heads and lines build on the base head and line tables instead, where the head
 * names its line class and the lines copy customer and date from the head.
 */
#include "tables/ar/interest_giro_tables.h"

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "db/transaction_scope.h"
#include "platform/datetime.h"
#include "platform/variant.h"
#include "records/base_tables/bind_record_object.h"
#include "tables/company_table_setup.h"

namespace brennic {
namespace {

// PERSISTENT: index 0 of the lines is (HeadId, SequenceNumber).
constexpr int32_t kLinesByHead = 0;
// A giro's journal type when it is made.
constexpr int32_t kGiroJournalType = 1;

}  // namespace

// --- interest notes ---

TTableARInterestHead::TTableARInterestHead() : TTableARInterestHead(IDTABLEARINTERESTHEAD) {}
// The posted head comes through here with its own table id, which InternalDelete later tests.
TTableARInterestHead::TTableARInterestHead(int32_t tableId) : TBoundTable(u"COMPANY", tableId) {}
TTableARPostedInterestHead::TTableARPostedInterestHead()
    : TTableARInterestHead(IDTABLEARPOSTEDINTERESTHEAD) {}

void TTableARInterestHead::DoCreateFields() {
  TBoundTable::DoCreateFields();
  Obj()->Customer()->StringRJust = true;
}

// A posted note takes posted lines only.
void TTableARInterestHead::InternalDelete() {
  // Read before the row goes, as both the memos and the lines are found by this id.
  const int32_t headId = RecordId()->GetAsInteger();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  RunInTransaction(*Database(), [&] {
    company.DeleteGeMemo(TableID(), headId, Database(), -1, -1);
    // The posted head inherits this method, so the line table is chosen by id at run time. The key
    // holds just the head id, the first part of the index, and so covers the lines of every
    // sequence number.
    company.TableDeleteTransactions(TableID() == IDTABLEARINTERESTHEAD
                                        ? &NewTable<TTableARInterestLine>
                                        : &NewTable<TTableARPostedInterestLine>,
                                    kLinesByHead, {Variant::Integer(headId)});
    TBoundTable::InternalDelete();
  });
}

TTableARInterestLine::TTableARInterestLine() : TTableARInterestLine(IDTABLEARINTERESTLINE) {}
TTableARInterestLine::TTableARInterestLine(int32_t tableId) : TBoundTable(u"COMPANY", tableId) {}
TTableARPostedInterestLine::TTableARPostedInterestLine()
    : TTableARInterestLine(IDTABLEARPOSTEDINTERESTLINE) {}

void TTableARInterestLine::DoCreateFields() {
  TBoundTable::DoCreateFields();
  Obj()->Customer()->StringRJust = true;
}

// --- giros ---

TTableARGiroHead::TTableARGiroHead() { SetUpCompanyTable(*this, IDTABLEARGIROHEAD); }

const TableClassInfo* TTableARGiroHead::DetailTableClass() const {
  // Must match the text returned by TTableARGiroLine::ClassName.
  return FindTableClassByName(u"_TTableARGiroLine");
}

void TTableARGiroHead::DoCreateFields() {
  BaseHeadTable::DoCreateFields();
  // Sets fObj, which the other methods use without a null test, so it has to come before the first
  // use.
  BindRecordObject(*this, fObj);
  fObj->Customer()->StringRJust = true;
}

void TTableARGiroHead::DoOnNewRecord() {
  BaseHeadTable::DoOnNewRecord();
  fObj->JournalType()->SetAsInteger(kGiroJournalType);
  fObj->CreatedDate()->SetAsDateTime(Now());
}

// Compares the values being edited with the stored ones. Changing the giro date from 1 May to 2
// May gives true; changing some other field gives false and the lines stay.
bool TTableARGiroHead::CanDeleteDetailLines() {
  const String customer = fObj->Customer()->GetAsString();
  const Variant giroDate = fObj->GiroDate()->GetAsVariant();
  String storedCustomer;
  Variant storedDate;
  // While this state is set, the same field objects give the stored values. It has to be put back
  // on the error path too, or later reads would still see the old row.
  const TDataSetState saved = SetTempState(dsOldValue);
  try {
    storedCustomer = fObj->Customer()->GetAsString();
    storedDate = fObj->GiroDate()->GetAsVariant();
  } catch (...) {
    RestoreState(saved);
    throw;
  }
  RestoreState(saved);
  return customer != storedCustomer || giroDate != storedDate;
}

TTableARGiroLine::TTableARGiroLine() {
  SetUpCompanyTable(*this, IDTABLEARGIROLINE);
  SetSeqNumberIndexNumber(kLinesByHead);
}

void TTableARGiroLine::DoCreateFields() {
  BaseLineTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  fObj->Customer()->StringRJust = true;
}

void TTableARGiroLine::DoOnNewRecord() {
  BaseLineTable::DoOnNewRecord();
  fObj->LineType()->SetAsInteger(0);
}

void TTableARGiroLine::RefreshHead(BaseHeadTable* master) {
  BaseLineTable::RefreshHead(master);
  // With no head there is nothing to copy, and the line keeps its values.
  if (master == nullptr) return;
  // Assigned without change events, so copying from the head does not set off the handling of an
  // edit by the user.
  AssignValueNoChangeEvent(fObj->Customer(), master->vqFieldByName(u"Customer")->GetAsVariant());
  AssignValueNoChangeEvent(fObj->TransDate(), master->vqFieldByName(u"GiroDate")->GetAsVariant());
}

}  // namespace brennic
