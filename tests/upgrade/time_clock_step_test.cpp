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

constexpr char16_t kOlderModifier[] = u"ELDRI";

// Rows as an older release left them, written without the stamp table's rules and modified by
// another user; each has a Text, which a post through the rules would add to its memo.
void AddStamps(StepInstallation& alfa, const std::vector<Stamp>& stamps) {
  const auto table = alfa.database.Factory(IDTABLEGETIMECLOCKTRANSACTIONS, u"COMPANY");
  table->KeepStampsAsTheyAre = true;
  for (const Stamp& stamp : stamps) {
    table->Append();
    table->vqFieldByName(u"RecordModifier")->SetAsString(kOlderModifier);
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

// Employee -> whether the step posted the stamp (its modifier is the step's user).
std::map<String, bool> Posted(StepInstallation& alfa) {
  std::map<String, bool> posted;
  const auto table = alfa.database.Factory(IDTABLEGETIMECLOCKTRANSACTIONS, u"COMPANY");
  for (table->First(); !table->Eof(); table->Next()) {
    posted[table->vqFieldByName(u"Employee")->GetAsString()] =
        table->vqFieldByName(u"RecordModifier")->GetAsString() != kOlderModifier;
  }
  return posted;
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
  const std::map<String, bool> expected = {
      {u"DAY", true},        {u"OVERNIGHT", false}, {u"WHOLEDAY", false}, {u"ALMOSTADAY", true},
      {u"BACKWARDS", true},  {u"NOTOUT", true},     {u"BADSTART", false},
  };
  EXPECT_EQ(Posted(alfa), expected);
  // The post leaves each memo as it was: none of them gains the stamp's text.
  for (const auto& [employee, memo] : Memos(alfa)) EXPECT_EQ(memo, u"") << ToAnsi(employee);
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
    EXPECT_EQ(Posted(alfa).at(u"DAY"), c.posted) << c.from << "/" << c.to;
  }
}

// Another program holds BJORN's stamp.
TEST(TimeClockStep, AStampThatCannotBePostedIsLeftAndTheWalkGoesOn) {
  StepInstallation alfa = TimeClockCompany();
  alfa.database.SetGeCtrlNumber(kLunchTo, 1);
  AddStamps(alfa, {{u"ANNA", kMonday, At(8), kMonday, At(17)},
                   {u"BJORN", kMonday, At(8), kMonday, At(17)},
                   {u"DORA", kMonday, At(8), kMonday, At(17)}});
  const auto stamps = alfa.database.Factory(IDTABLEGETIMECLOCKTRANSACTIONS, u"COMPANY");
  stamps->SetIndexNumber(1);
  ASSERT_TRUE(stamps->Findkey({Variant::Str(u"BJORN")}));
  // Index 0 is the integer RecordId: the key text is that integer's bytes.
  const int32_t recordId = stamps->RecordId()->GetAsInteger();
  ASSERT_LT(recordId, 256);
  const String recordKey(1, static_cast<char16_t>(recordId));
  HeldResource lock = HoldRecordLock(
      ResolvePath(alfa.installation.CompanyFolder(u"ALFA") + u"GETCTRNS.DAT"), 0, recordKey);
  const LockRetryWait previous = SetLockRetryWait([](int) {});
  EXPECT_NO_THROW(alfa.Run(395));
  SetLockRetryWait(previous);
  lock.Release();
  EXPECT_EQ(Posted(alfa),
            (std::map<String, bool>{{u"ANNA", true}, {u"BJORN", false}, {u"DORA", true}}));
}

}  // namespace
}  // namespace brennic::test
