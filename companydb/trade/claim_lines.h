// The claim services' shared reach into the claim lines.
#pragma once

#include <cstdint>

namespace brennic {

class TvqDefaultDatabase;
class TvqTable;

namespace claims {

// The company's posted or unposted claim-line table on index 0, ranged on the head's lines; the
// caller cancels the range where it must not stay.
TvqTable& LinesOfHead(TvqDefaultDatabase& db, int32_t headId, bool posted);

}  // namespace claims
}  // namespace brennic
