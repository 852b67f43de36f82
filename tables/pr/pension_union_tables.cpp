/*
 * Sets up the head and line tables of pension funds and labour unions, and makes the delete of a
 * head take its lines along. Both heads go through one helper, which gets the line class, the
 * head's record id and the inherited delete as a callback. The lines find their head by that
 * record id, so the delete depends on it being read while the head still stands on its row.
 */
#include "tables/pr/pension_union_tables.h"

#include <functional>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "db/transaction_scope.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/pr_records.h"
#include "tables/company_table_setup.h"

namespace brennic {
namespace {

// PERSISTENT: key number.
constexpr int32_t kFundLinesByHead = 0;

// The head's lines and then the head, all or none.
void DeleteFundHeadWithLines(TvqTable& head, TableClassFactory lineClass, int32_t headRecordId,
                             const std::function<void()>& inheritedDelete) {
  // Both deletes run inside one transaction, so a failure in the second does not leave a head that
  // has lost its lines.
  RunInTransaction(*head.Database(), [&] {
    DefaultDatabase(head).TableDeleteTransactions(lineClass, kFundLinesByHead,
                                                  {Variant::Integer(headRecordId)});
    // The caller's own inherited delete comes in as a callback because InternalDelete is protected
    // and this is a free function.
    inheritedDelete();
  });
}

}  // namespace

TTablePrPensionFundHead::TTablePrPensionFundHead() {
  SetUpCompanyTable(*this, IDTABLEPRPENSIONFUNDHEAD);
}

void TTablePrPensionFundHead::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  // fObj is null until the bind above, so field settings can only follow it.
  fObj->Number()->StringRJust = true;
  fObj->PensionFund()->StringRJust = true;
}

void TTablePrPensionFundHead::InternalDelete() {
  // The record id is evaluated as an argument, before the transaction starts and before any row is
  // removed. The lambda names TvqTable::InternalDelete explicitly; an unqualified call would enter
  // this override again.
  DeleteFundHeadWithLines(*this, &NewTable<TTablePrPensionFundLine>,
                          fObj->RecordId()->GetAsInteger(), [this] { TvqTable::InternalDelete(); });
}

TTablePrPensionFundLine::TTablePrPensionFundLine() {
  SetUpCompanyTable(*this, IDTABLEPRPENSIONFUNDLINE);
  SetSeqNumberIndexNumber(0);
}

void TTablePrPensionFundLine::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

TTablePrLabourUnionHead::TTablePrLabourUnionHead() {
  SetUpCompanyTable(*this, IDTABLEPRLABOURUNIONHEAD);
}

void TTablePrLabourUnionHead::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  fObj->Number()->StringRJust = true;
  fObj->LabourUnion()->StringRJust = true;
}

void TTablePrLabourUnionHead::InternalDelete() {
  DeleteFundHeadWithLines(*this, &NewTable<TTablePrLabourUnionLine>,
                          fObj->RecordId()->GetAsInteger(), [this] { TvqTable::InternalDelete(); });
}

TTablePrLabourUnionLine::TTablePrLabourUnionLine() {
  SetUpCompanyTable(*this, IDTABLEPRLABOURUNIONLINE);
  SetSeqNumberIndexNumber(0);
}

void TTablePrLabourUnionLine::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

}  // namespace brennic
