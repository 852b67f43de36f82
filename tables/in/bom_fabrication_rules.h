// What the fabrication's rows and their posting share: the sales types a fabrication is made for
// and the refusal that stops it.
#pragma once

#include <cstdint>

#include "db/database_error.h"
#include "db/field/field.h"
#include "foundation/messages.h"

namespace brennic::fabrication {

// PERSISTENT: a fabrication row's SalesType.
inline constexpr int32_t kSalesInvoice = 0, kSalesOrder = 1, kJobInvoice = 4;

[[noreturn]] inline void Refuse(const char16_t* text, const FormatArgs& args, int32_t id,
                                TvqField* field = nullptr) {
  RaiseDatabaseError(FormatCatalogMessage(text, args, id), {}, kErrFieldValueInvalid, field);
}

}  // namespace brennic::fabrication
