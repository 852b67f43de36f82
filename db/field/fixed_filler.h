// The fixed-filler records that tables keep their line bookkeeping in, read and written whole
// through a code-1006 field of the record's size (PERSISTENT layouts).
#pragma once

#include <cstdint>

namespace brennic {

class TvqField;

#pragma pack(push, 1)
struct TvqFixedFillerRec {
  uint8_t Filler1[34];
  uint8_t Flags;
  uint8_t FixedFiller[5];
};
struct TvqHeadFixedFillerRec {
  int32_t HeadType;
  uint32_t LineNextSeqNumber;
  uint8_t FixedFiller[6];
};
struct TvqHeadFixedFillerSmallRec {
  uint32_t LineNextSeqNumber;
  uint8_t FixedFiller[6];
};
struct TvqHeadLineFixedFillerRec {
  uint8_t LineFlag;
  uint8_t MemoStatus;
  uint32_t LineFixedSeqNumber;
  int32_t ExtraNumber;
  uint8_t FixedFiller[17];
};
struct TvqHeadLineFixedFillerSmallRec {
  uint8_t MemoStatus;
  uint32_t LineFixedSeqNumber;
  int32_t ExtraNumber;
  uint8_t FixedFiller[17];
};
#pragma pack(pop)
static_assert(sizeof(TvqFixedFillerRec) == 40);
static_assert(sizeof(TvqHeadFixedFillerRec) == 14);
static_assert(sizeof(TvqHeadFixedFillerSmallRec) == 10);
static_assert(sizeof(TvqHeadLineFixedFillerRec) == 27);
static_assert(sizeof(TvqHeadLineFixedFillerSmallRec) == 26);

// A wrong code or size fails with the conversion error (10030). The setters hold the table's
// data-change events locked around the store.
TvqFixedFillerRec GetAsFixedFiller(const TvqField& field);
void SetAsFixedFiller(TvqField& field, const TvqFixedFillerRec& value);
TvqHeadFixedFillerRec GetAsHeadFixedFiller(const TvqField& field);
void SetAsHeadFixedFiller(TvqField& field, const TvqHeadFixedFillerRec& value);
TvqHeadFixedFillerSmallRec GetAsHeadFixedSmallFiller(const TvqField& field);
void SetAsHeadFixedSmallFiller(TvqField& field, const TvqHeadFixedFillerSmallRec& value);
TvqHeadLineFixedFillerRec GetAsHeadLineFixedFiller(const TvqField& field);
void SetAsHeadLineFixedFiller(TvqField& field, const TvqHeadLineFixedFillerRec& value);
TvqHeadLineFixedFillerSmallRec GetAsHeadLineFixedSmallFiller(const TvqField& field);
void SetAsHeadLineFixedSmallFiller(TvqField& field, const TvqHeadLineFixedFillerSmallRec& value);

}  // namespace brennic
