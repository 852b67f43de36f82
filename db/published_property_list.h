// An object whose published properties the kernel reads and writes by name: the value objects and
// collection items the table copies its record into and out of. What the run-time type information
// of such a class gives the kernel: the properties in declaration order, each with a name, a kind
// and a value slot. The record-definition layer implements it (TBaseValueObject).
#pragma once

#include "foundation/time_stamp.h"
#include "platform/text.h"
#include "platform/variant.h"

namespace brennic {

class TvqTable;

// kByte: 8-bit unsigned; kSingle: 4-byte float; kChar: one Windows-1252 byte.
enum class PropertyKind {
  kInteger, kInt64, kFloat, kBoolean, kText, kDateTime, kTimeStamp, kByte, kSingle, kChar
};

class PublishedPropertyList {
 public:
  virtual ~PublishedPropertyList() = default;

  virtual String ClassName() const = 0;
  virtual int PropertyCount() const = 0;
  virtual String PropertyName(int index) const = 0;
  virtual PropertyKind PropertyKindOf(int index) const = 0;
  // Text properties come as text; a time stamp as its date-time.
  virtual Variant GetProperty(int index) const = 0;
  // Converted to the property's kind; raises EConvertError when the value has no such form.
  virtual void SetProperty(int index, const Variant& value) = 0;
  // The 8-byte value of a time-stamp property (others: the zero stamp, and writes do nothing).
  virtual TTimeStamp GetTimeStamp(int index) const = 0;
  virtual void SetTimeStamp(int index, const TTimeStamp& value) = 0;
  // A value object remembers the table its values belong to; other objects ignore it.
  virtual void SetValueTable(TvqTable*) {}

  // The first property of that name (Icelandic comparison, case ignored), -1 when none.
  int PropertyIndex(const String& name) const;
};

}  // namespace brennic
