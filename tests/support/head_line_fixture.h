// Small head and line tables for the tests of the head/line link: two head layouts (a 14-byte
// filler with "LineCounter", a 10-byte filler without), and three line layouts (27- and 26-byte
// fillers, and a 27-byte one with a "RecordId" of its own). Index 0 of the lines begins with
// "HeadId".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/text.h"

namespace brennic::test {

// HEAD14.DAT: RecordId (0, key 0 unique), FixedFiller (4, 14 bytes), LineCounter (18), Name (22,
// 11-byte text); 33 bytes. HEAD10.DAT: RecordId (0, key 0), FixedFiller (4, 10 bytes), Name (14);
// 25 bytes. HEADNOID.DAT: Code (0, key 0), FixedFiller (4, 14 bytes); 18 bytes.
enum class HeadLayout { Filler14, Filler10, NoRecordId };
struct HeadRow {
  int32_t id = 0;
  uint32_t nextLine = 1;
  int32_t lineCounter = 0;
  std::string name;
  int32_t headType = 0;  // the 14-byte filler only
};
String HeadFileName(HeadLayout layout);
void CreateHeadTable(const String& dir, HeadLayout layout, const std::vector<HeadRow>& rows);

// LINE27.DAT: HeadId (0), SequenceNumber (4), FixedFiller (8, 27 bytes), Name (35); 46 bytes.
// LINE26.DAT: the same with a 26-byte filler; 45 bytes. LINEID.DAT: HeadId (0), RecordId (4),
// SequenceNumber (8), FixedFiller (12, 27 bytes), Name (39); 50 bytes. Key 0: HeadId,
// SequenceNumber (duplicates); key 1: Name (duplicates), in LINEID.DAT RecordId (unique).
enum class LineLayout { Filler27, Filler26, OwnRecordId };
struct LineRow {
  int32_t headId = 0;
  int32_t seq = 0;
  uint32_t fixedNumber = 0;
  std::string name;
  int32_t recordId = 0;  // LINEID.DAT only
};
String LineFileName(LineLayout layout);
void CreateLineTable(const String& dir, LineLayout layout, const std::vector<LineRow>& rows);

}  // namespace brennic::test
