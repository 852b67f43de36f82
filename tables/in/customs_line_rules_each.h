// The template part of customs_line_rules.h.
#pragma once

#include "db/table/table.h"
#include "platform/variant.h"

namespace brennic {

template <class Each>
void ForEachTreatmentRow(TvqTable& custMisc, const String& tariff, Each each) {
  custMisc.SetIndexNumber(2);
  custMisc.SetRange({Variant::Integer(kTreatmentRows), Variant::Str(tariff)},
                    {Variant::Integer(kTreatmentRows), Variant::Str(tariff)});
  struct RangeEnd {
    TvqTable& table;
    ~RangeEnd() { table.CancelRange(); }
  } rangeEnd{custMisc};
  TvqField& code = *custMisc.vqFieldByName(u"CustCode");
  for (custMisc.First(); !custMisc.Eof(); custMisc.Next()) each(code.GetAsString());
}

}  // namespace brennic
