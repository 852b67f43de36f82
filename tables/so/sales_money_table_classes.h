// Registers the table classes of the money customers hold with the company before a sale:
// deposits, credit notes and gift cards.
#pragma once

namespace brennic {

void RegisterSalesMoneyTableClasses();

}  // namespace brennic
