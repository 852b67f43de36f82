// The rules both activity registers of payroll hold a row to, in their order: a number, one row
// per number, and a ledger account that exists when one is given. Each refusal is reported on
// the field of the first failed rule.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "db/table/table.h"

namespace brennic {

// The record id of the register's row that holds the number, none when no row does.
using ActivityHolder = std::function<std::optional<int32_t>(const String& number)>;

void ValidateActivityRow(TvqTable& table, TvqField& number, TvqField& account,
                         const ActivityHolder& holderOf);

}  // namespace brennic
