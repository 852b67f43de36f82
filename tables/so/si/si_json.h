// The JSON form of the health-insurance models, shared with the suite's other programs: compact,
// pure ASCII, own members before the base's. Errors name the model class, the key and the offset,
// never a value of the model or of the text read.
#pragma once

#include <memory>

#include "platform/exception.h"
#include "platform/text.h"
#include "tables/so/si/si_models.h"

namespace brennic {

// A model that cannot be written (a number that is not finite, a date-time outside years
// 1..9999, a text with an unpaired surrogate) or a text that cannot be read.
class ESIJsonError : public Exception {
 public:
  using Exception::Exception;
};

// Throws ESIJsonError for a member that no reading would give back.
String ObjectToJsonString(const TSIObject& object);

// A new object of the class, or null for an empty text or the literal null. Another text that is
// not a JSON object throws ESIJsonError "The input value is not a valid Object"; a malformed one,
// a value of the wrong kind or out of its member's range throws ESIJsonError and gives nothing.
std::unique_ptr<TSIObject> JsonToObject(const String& text, const TSIClassInfo& modelClass);

template <class T>
std::unique_ptr<T> JsonToObject(const String& text) {
  return std::unique_ptr<T>(static_cast<T*>(JsonToObject(text, T::StaticClassInfo()).release()));
}

}  // namespace brennic
