/*
 * Stores the message together with its UTF-8 copy, which what() points into until SetMessage
 * replaces it.
 */
#include "platform/exception.h"

#include <utility>

namespace brennic {

Exception::Exception(String message) : fMessage(std::move(message)), fUtf8(ToUtf8(fMessage)) {}

void Exception::SetMessage(String message) {
  fMessage = std::move(message);
  fUtf8 = ToUtf8(fMessage);
}

}  // namespace brennic
