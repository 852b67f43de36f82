/*
 * Stores payroll bank transfers with their detail rows and deletes the two together. The transfer
 * table opens its detail table on demand and reuses it for later deletes, so each delete has to
 * leave it without a range.
 */
#include "tables/pr/bank_transfer_tables.h"

#include "db/database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "db/transaction_scope.h"
#include "platform/variant.h"

namespace brennic {
namespace {

// PERSISTENT: the details' key by the transfer's record id.
constexpr int32_t kBankTransDetailsByHead = 0;

}  // namespace

TTablePrBankTransDetails::TTablePrBankTransDetails()
    : TBoundTable(u"COMPANY", IDTABLEPRBANKTRANSDETAILS) {
  SetSeqNumberIndexNumber(0);
}

TTablePrBankTransactionsRecords::TTablePrBankTransactionsRecords()
    : TBoundTable(u"COMPANY", IDTABLEPRBANKTRANSACTIONRECORDS) {}

TTablePrBankTransactionsRecords::~TTablePrBankTransactionsRecords() {
  TvqDatabase* database = Database();
  if (database != nullptr && database->Destroying()) return;
  delete fTablePrBankTransDetails;
}

TTablePrBankTransDetails& TTablePrBankTransactionsRecords::TablePrBankTransDetails() {
  return *OpenTableForDatabase(Database(), fTablePrBankTransDetails, false);
}

void TTablePrBankTransactionsRecords::DoCreateFields() {
  TBoundTable::DoCreateFields();
  HideField(Obj()->NotUsed_BatchNumber());
}

void TTablePrBankTransactionsRecords::InternalDelete() {
  // Read before anything is deleted, as it is the key to the detail rows.
  const int32_t recordId = Obj()->RecordId()->GetAsInteger();
  RunInTransaction(*Database(), [&] {
    TTablePrBankTransDetails& details = TablePrBankTransDetails();
    details.SetIndexNumber(kBankTransDetailsByHead);
    details.SetRange(Variant::Integer(recordId));
    try {
      // There is no Next in the loop: each delete brings the following row into place.
      details.First();
      while (!details.Eof()) details.Delete();
    } catch (...) {
      // The failure path drops the range too, otherwise the reused detail table would stay limited
      // to this transfer.
      details.CancelRange();
      throw;
    }
    details.CancelRange();
    TBoundTable::InternalDelete();
  });
}

}  // namespace brennic
