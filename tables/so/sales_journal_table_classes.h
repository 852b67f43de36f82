// Registers the sales journal classes: heads, lines, their posted copies and the batch rows.
#pragma once

namespace brennic {

void RegisterSalesJournalTableClasses();

}  // namespace brennic
