// Short forms of the field values the tests write into rows: S(u"text"), I(42), D(1.5), B(true).
#pragma once

#include <cstdint>

#include "platform/variant.h"

namespace brennic::test {

inline Variant S(const char16_t* text) { return Variant::Str(text); }
inline Variant I(int32_t value) { return Variant::Integer(value); }
inline Variant D(double value) { return Variant::Double(value); }
inline Variant B(bool value) { return Variant::Boolean(value); }

}  // namespace brennic::test
