// The special-price and price-discount searches of a sales-price resolution: each walks its
// cascade of key steps until the first rule row that counts as a hit, which writes the call's
// outputs and result. A row that is no hit leaves the outputs as they were before it.
#pragma once

#include "companydb/trade/price_rule_cascades.h"

namespace brennic {

class TvqDefaultDatabase;
struct TSalesPriceCall;

// True on a hit. Errors of the table layer come out after the step's range was cancelled.
bool SearchPriceRules(TvqDefaultDatabase& database, TPriceRuleTable table,
                      const TPriceRuleKeys& keys, TSalesPriceCall& call);

}  // namespace brennic
