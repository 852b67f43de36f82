// Base exception of the system: carries its message as String, like the run time's Exception.
#pragma once

#include <exception>
#include <string>

#include "platform/text.h"

namespace brennic {

class Exception : public std::exception {
 public:
  explicit Exception(String message);
  const String& Message() const { return fMessage; }
  void SetMessage(String message);
  const char* what() const noexcept override { return fUtf8.c_str(); }

 private:
  String fMessage;
  std::string fUtf8;
};

// Bad conversions and format texts (Format, StrToInt, EncodeDate...).
class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

// A list position outside the list ("List index out of bounds (%d)").
class EListError : public Exception {
 public:
  using Exception::Exception;
};

// An object handed over through an interface that another class implements ("Invalid class
// typecast").
class EInvalidCast : public Exception {
 public:
  using Exception::Exception;
};

// File-system and I/O failures of the platform layer.
class EInOutError : public Exception {
 public:
  using Exception::Exception;
};

}  // namespace brennic
