// Short forms of the field values tests write into rows: S(u"text"), I(42).
#pragma once

#include <cstdint>

#include "platform/variant.h"

namespace brennic::test_support {

inline Variant S(const char16_t* text) { return Variant::Str(text); }
inline Variant I(int32_t value) { return Variant::Integer(value); }

}  // namespace brennic::test_support
