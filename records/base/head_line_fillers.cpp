/*
 * Picks a record layout from the data size of a filler field and reads or writes one number
 * through it. The getters and setters test for the large layout and take the small one in all
 * other cases, so a caller has to ask HasHeadLineNumber or HasLineFixedNumber first. The setters
 * copy the record out, change one member and store the copy.
 */
#include "records/base/head_line_fillers.h"

#include "db/field/field.h"
#include "db/field/fixed_filler.h"

namespace brennic {
namespace {

constexpr int32_t kHeadSize = sizeof(TvqHeadFixedFillerRec);
constexpr int32_t kHeadSmallSize = sizeof(TvqHeadFixedFillerSmallRec);
constexpr int32_t kLineSize = sizeof(TvqHeadLineFixedFillerRec);
constexpr int32_t kLineSmallSize = sizeof(TvqHeadLineFixedFillerSmallRec);

}  // namespace

bool HasHeadLineNumber(const TvqField& filler) {
  const int32_t size = filler.GetDataSize();
  return size == kHeadSize || size == kHeadSmallSize;
}

uint32_t HeadLineNextSeqNumber(const TvqField& filler) {
  if (filler.GetDataSize() == kHeadSize) return GetAsHeadFixedFiller(filler).LineNextSeqNumber;
  // Reached for every size but kHeadSize, also one that HasHeadLineNumber refuses.
  return GetAsHeadFixedSmallFiller(filler).LineNextSeqNumber;
}

void SetHeadLineNextSeqNumber(TvqField& filler, uint32_t value) {
  if (filler.GetDataSize() == kHeadSize) {
    TvqHeadFixedFillerRec rec = GetAsHeadFixedFiller(filler);
    rec.LineNextSeqNumber = value;
    SetAsHeadFixedFiller(filler, rec);
    return;
  }
  TvqHeadFixedFillerSmallRec rec = GetAsHeadFixedSmallFiller(filler);
  rec.LineNextSeqNumber = value;
  SetAsHeadFixedSmallFiller(filler, rec);
}

bool HasLineFixedNumber(const TvqField& filler) {
  const int32_t size = filler.GetDataSize();
  return size == kLineSize || size == kLineSmallSize;
}

uint32_t LineFixedSeqNumber(const TvqField& filler) {
  if (filler.GetDataSize() == kLineSize) return GetAsHeadLineFixedFiller(filler).LineFixedSeqNumber;
  return GetAsHeadLineFixedSmallFiller(filler).LineFixedSeqNumber;
}

void SetLineFixedSeqNumber(TvqField& filler, uint32_t value) {
  if (filler.GetDataSize() == kLineSize) {
    // Starts from the stored record because the whole record is written back; a fresh one would
    // overwrite the neighbouring members.
    TvqHeadLineFixedFillerRec rec = GetAsHeadLineFixedFiller(filler);
    rec.LineFixedSeqNumber = value;
    SetAsHeadLineFixedFiller(filler, rec);
    return;
  }
  TvqHeadLineFixedFillerSmallRec rec = GetAsHeadLineFixedSmallFiller(filler);
  rec.LineFixedSeqNumber = value;
  SetAsHeadLineFixedSmallFiller(filler, rec);
}

}  // namespace brennic
