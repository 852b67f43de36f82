// The records of the ".TAB" and ".VIE" table-definition files. PERSISTENT layouts: byte images of
// the files (little-endian, no padding); texts are a length byte and up to 30 8-bit characters.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/text.h"

namespace brennic {

constexpr int kCaptionLength = 30;

#pragma pack(push, 1)

struct TCaption {
  uint8_t length = 0;
  char text[kCaptionLength] = {};
};

// One field of a ".TAB" file.
struct TTableFieldDefRec {
  TCaption Caption;
  int16_t TypeOfField = 0;
  int16_t OffsetOfField = 0;
  int16_t SizeOfField = 0;  // 0: the loader passes the record over
  uint8_t IsArrayElement = 0;
  int16_t FirstIndex = 0;
  int16_t LastIndex = 0;
  int16_t ComboTypeKey = 0;
  uint8_t Filler[58] = {};
};

struct TRectRec {
  int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
};

// One view record of a ".VIE" file; the loader reads Caption, OffsetOfField, SizeOfField,
// InputLengthOfField and LanguageCode and carries the layout fields unread.
struct TvqFieldDescriptionRec {
  TCaption Caption;
  int16_t TypeOfField = 0;
  int16_t OffsetOfField = 0;
  int16_t SizeOfField = 0;
  int16_t InputLengthOfField = 0;
  uint8_t IsKeyfield = 0, IsModifiable = 0, IsDuplicate = 0, IsAutoIncrement = 0;
  int16_t KeyNumber = 0;
  uint8_t IsNumber = 0, NumberOfDecimals = 0, IsNewTabPage = 0, IsColumnBreak = 0;
  int16_t ColumnXPos = 0, ColumnYPos = 0;
  uint8_t IsArrayElement = 0;
  int16_t FirstIndex = 0, LastIndex = 0;
  uint8_t UseLabelRect = 0, UseInputRect = 0;
  TRectRec TheLabelRect, TheInputRect;
  int32_t IdOfTable = 0, IdOfView = 0, TheLimitator = 0;
  uint8_t OEMFormatToAnsiFormat = 0, IsLineBreak = 0, IsAddLine = 0, IsLineSpace = 0;
  uint8_t IsMaxControlWidth = 0, IsLabelControlSpace = 0;
  int32_t TypeKey = 0;
  uint8_t RecordModified = 0;
  int16_t ColumnWidth = 0;
  uint8_t IsActiveColumn = 0;
  int16_t ViewKeyNumber = 0;
  uint8_t IsTextWithLine = 0, BoffType = 0, IsDynamic = 0, DynamicIndex = 0;
  uint8_t DebetCreditNumberType = 0, FixedColWidth = 0;
  int32_t LanguageCode = 0;
  uint8_t DisableExtendedSpace = 0;
  uint16_t HeightOfExtendedSpace = 0;
  uint8_t Filler[16] = {};
};

#pragma pack(pop)

static_assert(sizeof(TTableFieldDefRec) == 102);
static_assert(sizeof(TvqFieldDescriptionRec) == 149);
static_assert(offsetof(TvqFieldDescriptionRec, LanguageCode) == 126);

// A ".TAB" record: the name cut to 30 characters, the integers to 16 bits; indexes and filler zero.
TTableFieldDefRec MakeTableFieldDefRec(const String& name, int32_t type, int32_t offset,
                                       int32_t size, bool isArray, int32_t combo);

String CaptionText(const TCaption& caption);
// Cut to 30 characters.
void SetCaptionText(TCaption& caption, const String& text);

}  // namespace brennic
