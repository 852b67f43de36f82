#include "tools/sample/sample_record.h"

#include <cstring>

#include "db/record_bytes.h"
#include "foundation/time_stamp.h"
#include "platform/exception.h"
#include "tools/sample/sample_definitions.h"

namespace brennic::sample {
namespace {

const SampleFieldDef& Typed(const SampleTableDef& table, const String& name,
                            std::initializer_list<int32_t> codes, int32_t size) {
  const SampleFieldDef& field = table.Field(name);
  for (int32_t code : codes) {
    if (field.typeCode == code && (size == 0 || field.size == size)) return field;
  }
  throw Exception(u"field " + table.tableName + u"." + name + u" has another type");
}

}  // namespace

SampleRecord::SampleRecord(const SampleTableDef& table)
    : fTable(table), fBytes(static_cast<size_t>(table.RecordLength()), 0) {}

SampleRecord& SampleRecord::Text(const String& field, const String& value) {
  const SampleFieldDef& f = Typed(fTable, field, {1018}, 0);
  PutZText(fBytes.data(), f.offset, f.size, value);
  return *this;
}

SampleRecord& SampleRecord::Integer(const String& field, int32_t value) {
  const SampleFieldDef& f = Typed(fTable, field, {1000, 1004}, 4);
  PutLE<int32_t>(fBytes.data(), f.offset, value);
  return *this;
}

SampleRecord& SampleRecord::Byte(const String& field, uint8_t value) {
  const SampleFieldDef& f = Typed(fTable, field, {1000}, 1);
  fBytes[f.offset] = value;
  return *this;
}

SampleRecord& SampleRecord::Float(const String& field, double value) {
  const SampleFieldDef& f = Typed(fTable, field, {1011, 1026, 1040}, 8);
  std::memcpy(fBytes.data() + f.offset, &value, sizeof value);
  return *this;
}

SampleRecord& SampleRecord::Flag(const String& field, bool value) {
  const SampleFieldDef& f = Typed(fTable, field, {1023}, 1);
  fBytes[f.offset] = value ? 1 : 0;
  return *this;
}

SampleRecord& SampleRecord::Date(const String& field, int year, int month, int day) {
  const SampleFieldDef& f = Typed(fTable, field, {1022}, 4);
  PutLE<int32_t>(fBytes.data(), f.offset, year * 65536 + month * 256 + day);
  return *this;
}

SampleRecord& SampleRecord::Time(const String& field, int hour, int minute, int second,
                                 int hundredths) {
  const SampleFieldDef& f = Typed(fTable, field, {1036}, 4);
  PutLE<uint32_t>(fBytes.data(), f.offset,
                  static_cast<uint32_t>(hour) << 24 | minute << 16 | second << 8 | hundredths);
  return *this;
}

SampleRecord& SampleRecord::TimeStamp(const String& field, double dateTime) {
  const SampleFieldDef& f = Typed(fTable, field, {1026}, 8);
  const TTimeStamp stamp = DateTimeToTimeStamp(dateTime);
  PutLE<int32_t>(fBytes.data(), f.offset, stamp.Time);
  PutLE<int32_t>(fBytes.data(), f.offset + 4, stamp.Date);
  return *this;
}

}  // namespace brennic::sample
