// The line numbers that heads and lines keep in their fixed fillers, read and written only through
// the kernel's filler accessors. A head filler of exactly 14 bytes has the large layout, one of 10
// bytes the small one; a line filler has 27 or 26 bytes. The other bytes stay as they are.
#pragma once

#include <cstdint>

namespace brennic {

class TvqField;

// True for a head filler of 14 or 10 bytes; a filler of another size carries no line number.
bool HasHeadLineNumber(const TvqField& filler);
uint32_t HeadLineNextSeqNumber(const TvqField& filler);
void SetHeadLineNextSeqNumber(TvqField& filler, uint32_t value);

// True for a line filler of 27 or 26 bytes.
bool HasLineFixedNumber(const TvqField& filler);
uint32_t LineFixedSeqNumber(const TvqField& filler);
void SetLineFixedSeqNumber(TvqField& filler, uint32_t value);

}  // namespace brennic
