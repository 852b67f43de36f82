// A search on an index whose fields the code had to assume (the list beside the sample
// definitions, tools/sample/assumed_layouts.md) names the fields it was written for and the kind
// of value it gives each: a file whose index is laid out otherwise, or keeps one of the fields in
// another type, then raises, naming the table and both layouts, instead of answering from other
// fields or comparing a number with a text.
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

// The kind of value a search gives a key field; kAny where the search adapts its value to the
// field's type.
enum class KeyValueKind { kAny, kText, kWholeNumber };

struct ExpectedKeyField {
  const char16_t* name;
  KeyValueKind kind;
};

// Raises EIndexLayoutError unless index indexNumber of table begins with fields, in that order
// (letter case ignored), each of its kind; further fields of the index are free.
void RequireIndexFields(const TvqTable& table, int indexNumber,
                        std::initializer_list<ExpectedKeyField> fields);

}  // namespace brennic
