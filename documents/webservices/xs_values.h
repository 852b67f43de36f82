// The XML Schema values that a web-service record holds as their lexical text, so that nothing
// is lost to binary floating point, a locale or a time-zone conversion between reading and writing.
#pragma once

#include "platform/text.h"

namespace brennic {

// An empty text is a value never set (the run time's missing object): it is written as an empty
// element and read back from one. Any other text must be of the type's lexical form.
struct TXsDecimal {
  String Text;
  bool operator==(const TXsDecimal&) const = default;
};

struct TXsDate {  // yyyy-mm-dd with an optional zone
  String Text;
  bool operator==(const TXsDate&) const = default;
};

struct TXsDateTime {  // yyyy-mm-ddThh:nn:ss[.s...] with an optional zone
  String Text;
  bool operator==(const TXsDateTime&) const = default;
};

// Markup carried as the content of an element (well formed, written and read as nodes).
struct TXmlData {
  String Markup;
  bool operator==(const TXmlData&) const = default;
};

}  // namespace brennic
