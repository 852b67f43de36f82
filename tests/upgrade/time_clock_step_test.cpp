// The time clock's stamps posted again: which stamps, under which settings, and a stamp that
// cannot be posted.
#include <gtest/gtest.h>

#include <map>

#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "platform/filesystem.h"
#include "platform/variant.h"
#include "support/sample/held_resource.h"
#include "upgrade/step_fixture.h"

namespace brennic::test {
namespace {

constexpr int32_t kLunchFrom = 17702;
constexpr int32_t kLunchTo = 17703;

struct Stamp {
  const char16_t* employee;
  uint32_t inDate, inTime, outDate, outTime;
};

constexpr uint32_t kMonday = PackDateRec(2015, 3, 2);
constexpr uint32_t kTuesday = PackDateRec(2015, 3, 3);
constexpr uint32_t At(int hour, int minute = 0, int second = 0) {
  return PackTimeRec(hour, minute, second, 0);
}

// Rows as an older release left them, written without the stamp table's rules; each has a Text,
// so every post through the rules adds a line to its memo.
void AddStamps(StepInstallation& alfa, const std::vector<Stamp>& stamps) {
  const auto table = alfa.database.Factory(IDTABLEGETIMECLOCKTRANSACTIONS, u"COMPANY");
  for (const Stamp& stamp : stamps) {
    table->Append();
    table->vqFieldByName(u"Employee")->SetAsString(stamp.employee);
    table->vqFieldByName(u"Text")->SetAsString(u"Vakt");
    table->vqFieldByName(u"StampInDate")->SetAsDate(stamp.inDate);
    table->vqFieldByName(u"StampInTime")->SetAsTime(stamp.inTime);
    table->vqFieldByName(u"StampOutDate")->SetAsDate(stamp.outDate);
    table->vqFieldByName(u"StampOutTime")->SetAsTime(stamp.outTime);
    table->Post();
  }
}

// Employee -> the stamp's memo.
std::map<String, String> Memos(StepInstallation& alfa) {
  std::map<String, String> memos;
  const auto table = alfa.database.Factory(IDTABLEGETIMECLOCKTRANSACTIONS, u"COMPANY");
  for (table->First(); !table->Eof(); table->Next()) {
    const String memo = alfa.database.GetGeMemo(IDTABLEGETIMECLOCKTRANSACTIONS,
                                                table->RecordId()->GetAsInteger(), 100, 100);
    memos[table->vqFieldByName(u"Employee")->GetAsString()] = memo;
  }
  return memos;
}

StepInstallation TimeClockCompany() {
  return StepInstallation(AlfaAt(394), {u"GETCTRNS", u"GEMEMO"});
}

TEST(TimeClockStep, PostsAgainEveryStampShorterThanADay) {
  StepInstallation alfa = TimeClockCompany();
  alfa.database.SetGeCtrlNumber(kLunchFrom, 1);
  AddStamps(alfa, {
                      {u"DAY", kMonday, At(8), kMonday, At(17)},
                      {u"OVERNIGHT", kMonday, At(8), kTuesday, At(9)},
                      {u"WHOLEDAY", kMonday, At(6), kTuesday, At(6)},
                      {u"ALMOSTADAY", kMonday, At(6), kTuesday, At(5, 59, 59)},
                      {u"BACKWARDS", kMonday, At(17), kMonday, At(8)},
                      {u"NOTOUT", kMonday, At(8), 0, 0},
                      // A start that is no time counts as 0, so the stamp seems endless.
                      {u"BADSTART", kMonday, At(25), kMonday, At(17)},
                  });
  alfa.Run(395);
  const String line = u"02.03.2015 08:00:00 - Vakt\r\n";
  const std::map<String, String> expected = {
      {u"DAY", line},
      {u"OVERNIGHT", u""},
      {u"WHOLEDAY", u""},
      {u"ALMOSTADAY", u"02.03.2015 06:00:00 - Vakt\r\n"},
      {u"BACKWARDS", u"02.03.2015 17:00:00 - Vakt\r\n"},
      {u"NOTOUT", line},
      {u"BADSTART", u""},
  };
  EXPECT_EQ(Memos(alfa), expected);
}

TEST(TimeClockStep, RunsOnlyWithALunchSetting) {
  const struct {
    int32_t from, to;
    bool posted;
  } cases[] = {{0, 0, false}, {1, 0, true}, {0, 1, true}};
  for (const auto& c : cases) {
    StepInstallation alfa = TimeClockCompany();
    alfa.database.SetGeCtrlNumber(kLunchFrom, c.from);
    alfa.database.SetGeCtrlNumber(kLunchTo, c.to);
    AddStamps(alfa, {{u"DAY", kMonday, At(8), kMonday, At(17)}});
    alfa.Run(395);
    EXPECT_EQ(Memos(alfa).at(u"DAY").empty(), !c.posted) << c.from << "/" << c.to;
  }
}

// Another program holds BJORN's memo, the only memo row there is so far.
TEST(TimeClockStep, AStampThatCannotBePostedIsLeftAndTheWalkGoesOn) {
  StepInstallation alfa = TimeClockCompany();
  alfa.database.SetGeCtrlNumber(kLunchTo, 1);
  AddStamps(alfa, {{u"ANNA", kMonday, At(8), kMonday, At(17)},
                   {u"BJORN", kMonday, At(8), kMonday, At(17)},
                   {u"DORA", kMonday, At(8), kMonday, At(17)}});
  const auto stamps = alfa.database.Factory(IDTABLEGETIMECLOCKTRANSACTIONS, u"COMPANY");
  stamps->SetIndexNumber(1);
  ASSERT_TRUE(stamps->Findkey({Variant::Str(u"BJORN")}));
  constexpr int32_t kMemoAction = 1;
  {  // through a table of its own, so that the row is in the file when the other program looks
    const auto memo = alfa.database.Factory(IDTABLEGEMEMO, u"COMPANY");
    memo->Append();
    memo->vqFieldByName(u"TableId")->SetAsInteger(IDTABLEGETIMECLOCKTRANSACTIONS);
    memo->vqFieldByName(u"TableRecordId")->SetAsInteger(stamps->RecordId()->GetAsInteger());
    memo->vqFieldByName(u"MiscId")->SetAsInteger(100);
    memo->vqFieldByName(u"PageId")->SetAsInteger(100);
    memo->vqFieldByName(u"Action")->SetAsInteger(kMemoAction);
    memo->MemoField()->SetAsString(u"Eldra\r\n");
    memo->Post();
  }
  // Index 2 of the memo register is its integer Action: the key text is that integer's bytes.
  const String actionKey(1, static_cast<char16_t>(kMemoAction));
  HeldResource lock = HoldRecordLock(
      ResolvePath(alfa.installation.CompanyFolder(u"ALFA") + u"GEMEMO.DAT"), 2, actionKey);
  const LockRetryWait previous = SetLockRetryWait([](int) {});
  EXPECT_NO_THROW(alfa.Run(395));
  SetLockRetryWait(previous);
  lock.Release();
  const String line = u"02.03.2015 08:00:00 - Vakt\r\n";
  EXPECT_EQ(Memos(alfa),
            (std::map<String, String>{{u"ANNA", line}, {u"BJORN", u"Eldra\r\n"}, {u"DORA", line}}));
}

}  // namespace
}  // namespace brennic::test
