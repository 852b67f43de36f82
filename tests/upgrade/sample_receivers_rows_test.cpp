// What the upgrade makes of the sample company's item receivers and contacts
// (tools/sample/step_rows_receivers.cpp); the values are worked out from the steps' rules. Rows
// not listed must come out as they went in.
#include "upgrade/sample_values.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

// 437: a row created by a user takes its creation (10.06.2015 12:00 by Gudrun); one of unknown
// creation the placeholder one second after 26.11.1998 by Admin, numbered again in each table.
const Fields kFromCreation2015 = {{u"RecordModified", u"735759/43200000"},
                                  {u"RecordModifier", u"Gudrun"}};

// 315: both receivers that share an EAN number take it as their accounting cost, of type 0; the
// step posts them without the receivers' rules, which would refuse the shared number.
const Fields kSharedEanCost = {{u"AccountingCost", u"5690000000031"},
                               {u"AccountingCostType", u"0"},
                               {u"EANNumber", u"5690000000031"}};

const bool kReceivers = RegisterExpectedChanges({
    {.table = u"ARITMRCV",
     .changed = {{.which = {{u"Number", u"3"}}, .after = kSharedEanCost},
                 {.which = {{u"Number", u"4"}}, .after = kSharedEanCost}},
     .steps = {315}},
    {.table = u"ARITMRCV",
     .changed = {{.which = {{u"Number", u"5"}}, .after = kFromCreation2015},
                 {.which = {{u"Number", u"6"}}, .after = kFirstUncreated}},
     .steps = {437}},
    {.table = u"ARCONTCT",
     .changed = {{.which = {{u"Number", u"1"}}, .after = kFromCreation2015},
                 {.which = {{u"Number", u"2"}}, .after = kFirstUncreated}},
     .steps = {437}},
});

}  // namespace
}  // namespace brennic::test
