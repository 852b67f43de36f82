// The fixed fields of one record as SaveFixedFields keeps them. Held in memory only, so not
// packed. Internal to db/table/.
#pragma once

#include <cstdint>

#include "db/field/fixed_filler.h"
#include "foundation/time_stamp.h"

namespace brennic {

struct TFixedFieldsRec {
  int32_t RecordId;
  int32_t LineCounter;
  bool InUse;
  uint8_t InUseBy[21];  // length-prefixed, at most 20 characters
  TvqFixedFillerRec FixedFiller;
  TvqHeadFixedFillerRec HeadFiller;
  TvqHeadFixedFillerSmallRec HeadSmallFiller;
  TvqHeadLineFixedFillerRec LineFiller;
  TvqHeadLineFixedFillerSmallRec LineSmallFiller;
  uint8_t RecordCreator[21];
  TTimeStamp RecordCreated;
  uint8_t RecordModifier[21];
  TTimeStamp RecordModified;
};

}  // namespace brennic
