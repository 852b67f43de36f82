// The step rows of the sales totals rebuild (438) beyond the sales group's: a second invoice whose
// lines fall on 31 March and 1 April, of the item and row keys of invoice 11's, and the mark of
// the built totals stored as 0, so that the rebuild runs.
#include <cstdint>

#include "tools/sample/step_rows.h"

namespace brennic::sample {
namespace {

constexpr int32_t kSecondInvoiceHead = 14;

// Its 31 March line ties invoice 11's first one on the latest date of the March row (the first
// in pass order keeps the last sale); its 1 April line comes before the April row's latest.
constexpr SamplePostedSalesLine kTotalsPostedLines[] = {
    {kSecondInvoiceHead, 1, u"A1", 3, 31, 1, 40, 50, 2, 30, 42, 5},
    {kSecondInvoiceHead, 2, u"A1", 4, 1, 3, 90, 112, 0, 30, 30, 0},
};

}  // namespace

void AppendSalesTotalsStepRows(const String& tableName, RecordImages& rows) {
  if (tableName == u"SOPLINE") {
    for (const SamplePostedSalesLine& l : kTotalsPostedLines)
      rows.push_back(SamplePostedSalesLineRow(l));
  }
  if (tableName == u"GECTRLN") rows.push_back(ControlNumberRow(u"SO-NEWINVOICELOOK", 0));
}

}  // namespace brennic::sample
