// Which of UBL 2.1's component schemas declares an element of a given local name. The schemas
// give every component one namespace: a basic component (a value) lies in
// CommonBasicComponents-2, an aggregate (components within) in CommonAggregateComponents-2. Only
// Condition, Duty and Location are declared in both, once as a value and once as an aggregate.
#pragma once

#include <string_view>

namespace brennic {

inline constexpr unsigned kUblBasicComponent = 1;
inline constexpr unsigned kUblAggregateComponent = 2;
inline constexpr unsigned kUblExtensionComponent = 4;

// The schemas that declare localName, as the bits above; 0 for a name UBL 2.1 does not declare.
unsigned UblComponentSchemas(std::string_view localName);

}  // namespace brennic
