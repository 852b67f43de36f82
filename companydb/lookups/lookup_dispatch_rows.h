// The rows of the lookup description dispatch that need nothing but the shown value: a view id
// and the member that describes a code of it, or the table class whose generic name does.
#pragma once

#include <cstdint>
#include <span>

#include "platform/text.h"

namespace brennic {

class TvqDefaultDatabase;

namespace lookups {

using DescribeValue = String (*)(TvqDefaultDatabase& database, const String& value);

struct SimpleDispatchRow {
  int32_t viewId;
  DescribeValue describe;
};

struct GenericDispatchRow {
  int32_t viewId;
  const char16_t* tableClass;  // described by xName without a lookup field
};

std::span<const SimpleDispatchRow> SimpleDispatchRows();
std::span<const GenericDispatchRow> GenericDispatchRows();
// The view ids whose rows take more than the value (written out in lookup_description.cpp).
std::span<const int32_t> ArgumentDispatchViewIds();

}  // namespace lookups
}  // namespace brennic
