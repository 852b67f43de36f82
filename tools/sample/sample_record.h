// One record image of a sample table, its fields set by name in their stored forms.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/text.h"

namespace brennic::sample {

struct SampleTableDef;

class SampleRecord {
 public:
  explicit SampleRecord(const SampleTableDef& table);  // all zero bytes

  // Each throws Exception when the table has no such field or the field has another form.
  SampleRecord& Text(const String& field, const String& value);  // cut to the field, terminated
  SampleRecord& Integer(const String& field, int32_t value);
  SampleRecord& Byte(const String& field, uint8_t value);  // a one-byte integer
  SampleRecord& Float(const String& field, double value);
  SampleRecord& Flag(const String& field, bool value);
  SampleRecord& Date(const String& field, int year, int month, int day);  // packed
  SampleRecord& Time(const String& field, int hour, int minute, int second,
                     int hundredths = 0);  // packed
  // A time-stamp field (code 1026): the time of day in milliseconds, then the day number.
  SampleRecord& TimeStamp(const String& field, double dateTime);

  std::vector<uint8_t>& Bytes() { return fBytes; }

 private:
  const SampleTableDef& fTable;
  std::vector<uint8_t> fBytes;
};

}  // namespace brennic::sample
