#include "tables/or/member_workplace.h"

namespace brennic {

void TMemberWorkplace::DoOnLookupfields(const String& member, const String&, const String&) {
  if (!Active || member.empty()) return;
  // No workplace field exists yet to fill.
  (void)fTable;
}

}  // namespace brennic
