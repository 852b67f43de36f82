/*
 * Narrows a shared table in the constructor and widens it again through one routine, which the
 * destructor calls and which the constructor calls itself when it fails, because no destructor
 * runs for an object whose constructor threw.
 */
#include "companydb/trade/ledger_scan.h"

#include "db/field/field.h"
#include "db/table/table.h"

namespace brennic {

TLedgerScan::TLedgerScan(TvqTable& table, int32_t indexNumber,
                         const std::vector<String>& fields,
                         const std::vector<Variant>& start, const std::vector<Variant>& end)
    : fTable(table) {
  try {
    fTable.SetAllFields(false);
    for (const String& name : fields) fTable.vqFieldByName(name)->SetActive(true);
    fTable.SetIndexNumber(indexNumber);
    fTable.SetRange(start, end);
  } catch (...) {
    GiveBack();
    throw;
  }
}

TLedgerScan::~TLedgerScan() { GiveBack(); }

void TLedgerScan::GiveBack() noexcept {
  // The method is noexcept and can run while another error unwinds, so an exception leaving it
  // would end the program.
  try {
    fTable.ClearFilter();
    fTable.CancelRange();
    fTable.SetAllFields(true);
  } catch (...) {
    // The scan's own error, if any, is the one to report.
  }
}

}  // namespace brennic
