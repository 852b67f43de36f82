/*
 * Sets the file, folder and id of the customs tables and joins each code table to its detail table
 * through one class template. The detail table is opened on first need, ahead of the code table
 * itself, and its one cursor serves both the walk through the details and, for export codes, their
 * deletion. A delete runs DeleteDetails and then the base delete inside one transaction. The two
 * permit tables at the end only set their file and id.
 */
#include "tables/system/customs_code_tables.h"

#include "companydb/default_database.h"
#include "db/database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_class_registry.h"
#include "db/table_open_procedures.h"
#include "db/table_registry.h"
#include "db/transaction_scope.h"
#include "platform/exception.h"
#include "records/definitions/generated/gebase_records.h"

namespace brennic {
namespace {

// PERSISTENT: the detail index on (MiscType, CustNumber) and the one on CustNumber alone.
constexpr int32_t kByTypeAndCode = 1;
constexpr int32_t kByCode = 3;

void InCountryFolder(TvqTable& table, int32_t tableId) {
  table.SetTableName(IdTableConsToFileName(tableId, u".DAT"));
  table.SetDatapath(u"COMMON");
  table.SetCountryDependent(true);
  table.SetTableID(tableId);
}

}  // namespace

TTableCustMisc::TTableCustMisc() { InCountryFolder(*this, IDTABLECUSTMISC); }

TTableCustomExportMisc::TTableCustomExportMisc() { InCountryFolder(*this, IDTABLECUSTOMEXPORTMISC); }

template <class Misc>
TCustomsCodeTable<Misc>::TCustomsCodeTable(int32_t tableId) {
  InCountryFolder(*this, tableId);
}

template <class Misc>
TCustomsCodeTable<Misc>::~TCustomsCodeTable() {
  // A database being destroyed frees its tables itself.
  if (fTableCustMisc_ && !(Database() && Database()->Destroying())) delete fTableCustMisc_;
}

template <class Misc>
Misc* TCustomsCodeTable<Misc>::OpenCustMiscTable() {
  return OpenTableForDatabase(Database(), fTableCustMisc_, false);
}

template <class Misc>
CustMiscObject* TCustomsCodeTable<Misc>::GetCustMiscObj() const {
  if (fTableCustMisc_ == nullptr || !fTableCustMisc_->Active()) {
    throw Exception(u"Error _TTableCustMisc.GetCustMiscObj");
  }
  return fTableCustMisc_->Obj();
}

template <class Misc>
bool TCustomsCodeTable<Misc>::GetFirstMiscRec(int32_t miscType) {
  Misc& details = *OpenCustMiscTable();
  details.SetIndexNumber(kByTypeAndCode);
  // Both index columns are bound, so the range holds only the current code's details of one type;
  // the code is read from this table's current row. A code without such details gives an empty
  // range and the result is false.
  details.SetRange({Variant::Integer(miscType), vqFieldByName(u"CustNumber")->GetAsVariant()});
  details.First();
  return !details.Eof();
}

template <class Misc>
bool TCustomsCodeTable<Misc>::GetNextMiscRec() {
  Misc& details = *OpenCustMiscTable();
  // The index and range are those left by GetFirstMiscRec, so that call has to come first; the
  // export codes' DeleteDetails changes both on the same table.
  details.Next();
  return !details.Eof();
}

template <class Misc>
void TCustomsCodeTable<Misc>::InternalOpen() {
  OpenCustMiscTable();
  TTableBaseCustCode::InternalOpen();
}

template <class Misc>
void TCustomsCodeTable<Misc>::InternalDelete() {
  try {
    RunInTransaction(*Database(), [&] {
      // Details go first because their key is read from the code row, which has to be current
      // until they are gone.
      DeleteDetails();
      TTableBaseCustCode::InternalDelete();
    });
  } catch (...) {
    // A failure before the code's own write leaves no delete in progress.
    EndDeleteProcess();
    throw;
  }
}

// The template's members are defined in this source file, so each detail class needs its own
// instantiation here or other files fail to link.
template class TCustomsCodeTable<TTableCustMisc>;
template class TCustomsCodeTable<TTableCustomExportMisc>;

TTableCustCode::TTableCustCode() : TCustomsCodeTable(IDTABLECUSTCODES) {}

void TTableCustCode::DeleteDetails() {
  const TableClassInfo* details = FindTableClassByName(u"_TTableCustMisc");
  if (details == nullptr) throw Exception(u"table class _TTableCustMisc is not registered");
  DefaultDatabase(*this).TableDeleteTransactions(details->create, kByCode,
                                                 {vqFieldByName(u"CustNumber")->GetAsVariant()});
}

TTableCustomExportCodes::TTableCustomExportCodes() : TCustomsCodeTable(IDTABLECUSTOMEXPORTCODES) {}

void TTableCustomExportCodes::DeleteDetails() {
  TTableCustomExportMisc& details = *OpenCustMiscTable();
  details.SetIndexNumber(kByCode);
  details.SetRange(vqFieldByName(u"CustNumber")->GetAsVariant());
  // The loop has no Next: it ends because each Delete takes the current row out of the range and
  // leaves the cursor on the following one or at the end.
  details.First();
  while (!details.Eof()) details.Delete();
}

TTableLeyfi::TTableLeyfi() {
  SetTableName(IdTableConsToFileName(IDTABLELEYFI, u".DAT"));
  SetTableID(IDTABLELEYFI);
}

TTableExportLeyfi::TTableExportLeyfi() {
  SetTableName(IdTableConsToFileName(IDTABLEEXPORTLEYFI, u".DAT"));
  SetTableID(IDTABLEEXPORTLEYFI);
}

}  // namespace brennic
