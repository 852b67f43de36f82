/*
 * Guards and carries out the deletion of project postings, and binds the head and line tables to
 * their record objects. CanDelete refuses a posting already marked as posted; InternalDelete
 * removes the dependent rows first and the head last, inside one transaction, so a failure does
 * not leave half a posting. Lines are removed here only when no detail table is active to do it.
 */
#include "tables/pj/job_posting_tables.h"

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_registry.h"
#include "db/transaction_scope.h"
#include "foundation/messages.h"
#include "records/base_tables/bind_record_object.h"

namespace brennic {
namespace {

constexpr int32_t kBatchRowsByHead = 1;  // PJBATCH (HeadId)
// The delete passes the head's id alone, so it covers the head's lines whatever their sequence
// number.
constexpr int32_t kLinesByHead = 0;      // PJGJLine (HeadId, SequenceNumber)

}  // namespace

TTablePjGJournalHead::TTablePjGJournalHead() {
  SetTableName(IdTableConsToFileName(IDTABLEPJGJOURNALHEAD, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEPJGJOURNALHEAD);
}

void TTablePjGJournalHead::DoCreateFields() {
  BaseHeadTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

// The line class is looked up by its registered name, which has to match what ClassName returns
// for the lines.
const TableClassInfo* TTablePjGJournalHead::DetailTableClass() const {
  return FindTableClassByName(u"_TTablePjGJournalLine");
}

bool TTablePjGJournalHead::CanDelete(String& errorText) {
  // The inherited refusal comes first and keeps its own error text.
  if (!BaseHeadTable::CanDelete(errorText)) return false;
  if (!fObj->Posted()->GetAsBoolean()) return true;
  errorText = FormatCatalogMessage(u"Þessi verkbókun er uppfærð.", {}, 3043065);
  return false;
}

void TTablePjGJournalHead::InternalDelete() {
  // Both the batch rows and the lines refer to the head by this id in their HeadId.
  const int32_t recordId = RecordId()->GetAsInteger();
  RunInTransaction(*Database(), [&] {
    TvqDefaultDatabase& company = DefaultDatabase(*this);
    company.TableDeleteTransactions(&NewTable<TTablePJBatch>, kBatchRowsByHead,
                                    {Variant::Integer(recordId)});
    // Without a detail table the inherited delete would leave the lines behind the head.
    if (!DetailActive()) {
      company.TableDeleteTransactions(&NewTable<TTablePjGJournalLine>, kLinesByHead,
                                      {Variant::Integer(recordId)});
    }
    BaseHeadTable::InternalDelete();
  });
}

// The file is spelled so; an existing one is found whatever its letter case.
TTablePjGJournalLine::TTablePjGJournalLine() {
  SetTableName(u"PJGJLine.DAT");
  SetTableDefFileName(u"PJGJLINE");
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEPJGJOURNALLINE);
}

void TTablePjGJournalLine::DoCreateFields() {
  BaseLineTable::DoCreateFields();
  // fObj is null until this has run, so Obj() may only be used once the fields are built.
  BindRecordObject(*this, fObj);
  fObj->EmployeeNumber()->StringRJust = true;
}

}  // namespace brennic
