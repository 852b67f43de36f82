// A search on an index whose fields the code had to assume (the list beside the sample
// definitions, tools/sample/assumed_layouts.md) names the fields it was written for: a file whose
// index is laid out otherwise then raises, naming the table and both field lists, instead of
// answering from other fields or refusing a value of the wrong type.
#pragma once

#include <initializer_list>

#include "platform/exception.h"
#include "platform/text.h"

namespace brennic {

class TvqTable;

// A file laid out otherwise than the code reads it: a look-up that leaves its answer empty on a
// failed read lets this one through.
class EIndexLayoutError : public Exception {
 public:
  using Exception::Exception;
};

// Raises EIndexLayoutError unless index indexNumber of table begins with fields, in that order
// (letter case ignored); further fields of the index are free.
void RequireIndexFields(const TvqTable& table, int indexNumber,
                        std::initializer_list<const char16_t*> fields);

}  // namespace brennic
