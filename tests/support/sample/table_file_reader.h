// A table file of a test installation, open under a session of the test's own so that what a
// test meets there is another session's: its stat, its records in key order, a record lock.
// Closed when the object goes.
#pragma once

#include <cstdint>
#include <vector>

#include "db/record_manager_calls.h"
#include "engine/engine_codes.h"
#include "platform/text.h"
#include "support/engine_fixture.h"

namespace brennic::sample {
struct SampleTableDef;
}

namespace brennic::test {

class TableFileReader {
 public:
  explicit TableFileReader(const String& path, int8_t openMode = engine::kOpenNormal);
  ~TableFileReader();
  TableFileReader(const TableFileReader&) = delete;
  TableFileReader& operator=(const TableFileReader&) = delete;

  int16_t OpenStatus() const { return fStatus; }
  // Each fails the test when the file is not open. Records: every record of the file, from the
  // smallest key.
  StatReply Stat();
  std::vector<std::vector<uint8_t>> Records(int8_t keyNumber = 0);
  // Get Equal with a single no-wait lock on the record whose text key is text; the status. The
  // lock is let go at once when it was taken.
  int16_t TryLock(int8_t keyNumber, const String& text);

 private:
  TTableClientID fId;
  TPositionBlock fBlock;
  KeyBufferType fKey;
  int16_t fStatus = -1;
};

// The stored forms of a record's fields, by the sample definitions.
String TextField(const sample::SampleTableDef& table, const std::vector<uint8_t>& record,
                 const String& field);
int32_t IntegerField(const sample::SampleTableDef& table, const std::vector<uint8_t>& record,
                     const String& field);
// Any field as a text a test can write by hand: texts as stored; integers and record ids in
// decimal; floats in their shortest exact form ("24", "25.5"); dates "dd.mm.yyyy" and times
// "hh:mm:ss.cc" (0 for an empty one); booleans "true" or "false"; time stamps "day/ms" (the day
// number and the milliseconds); other forms as hex bytes.
String FieldText(const sample::SampleTableDef& table, const std::vector<uint8_t>& record,
                 const String& field);

}  // namespace brennic::test
