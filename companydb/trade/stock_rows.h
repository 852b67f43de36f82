// Ranges and reads shared by the stock services.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/text.h"

namespace brennic {

class TvqTable;

namespace stock {

// Ranges the table on the index over the item, and the warehouse when one is given (the
// warehouse being the index's next key part).
void RangeOnItem(TvqTable& table, int32_t indexNumber, const String& itemCode,
                 const String& warehouse);
// Writes the row being inserted or edited and posts it; an error cancels it and passes on.
void PostOrCancel(TvqTable& table, const std::function<void()>& write);
double Number(const TvqTable& table, const char16_t* name);
String Text(const TvqTable& table, const char16_t* name);

}  // namespace stock
}  // namespace brennic
