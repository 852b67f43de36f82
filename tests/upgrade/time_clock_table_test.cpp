// A completed stamp's post adds the stamp-in time and its Text to its memo each time, unless the
// caller leaves the line out of that one post.
#include <gtest/gtest.h>

#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "records/definitions/generated/ge_records.h"
#include "tables/ge/time_clock_tables.h"
#include "upgrade/step_fixture.h"

namespace brennic::test {
namespace {

size_t MemoLines(StepInstallation& alfa, TTableGETimeClockTrans& stamps) {
  const String memo = alfa.database.GetGeMemo(IDTABLEGETIMECLOCKTRANSACTIONS,
                                              stamps.RecordId()->GetAsInteger(), 100, 100);
  size_t lines = 0;
  for (size_t at = memo.find(u"08:00:00 - Vakt"); at != String::npos;
       at = memo.find(u"08:00:00 - Vakt", at + 1)) {
    ++lines;
  }
  return lines;
}

TEST(TimeClockTable, EachPostWithTextAddsALineUnlessLeftOutOfThatPost) {
  StepInstallation alfa(AlfaAt(394), {u"GETCTRNS", u"GEMEMO"});
  auto stamps = alfa.database.Factory<TTableGETimeClockTrans>();
  stamps->Insert();
  stamps->Obj()->Employee()->SetAsString(u"ANNA");
  stamps->Obj()->Text()->SetAsString(u"Vakt");
  stamps->Obj()->StampInDate()->SetAsDate(PackDateRec(2015, 3, 2));
  stamps->Obj()->StampInTime()->SetAsTime(PackTimeRec(8, 0, 0, 0));
  stamps->Post();
  EXPECT_EQ(MemoLines(alfa, *stamps), 1u);
  stamps->Edit();
  stamps->LeaveMemoLineOutOfNextPost();
  stamps->Post();
  EXPECT_EQ(MemoLines(alfa, *stamps), 1u);
  // The switch held for that post only.
  stamps->Edit();
  stamps->Post();
  EXPECT_EQ(MemoLines(alfa, *stamps), 2u);
}

}  // namespace
}  // namespace brennic::test
