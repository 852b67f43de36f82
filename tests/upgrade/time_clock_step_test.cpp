// The time clock's stamps posted again: the post leaves every stamp and its memo as they were,
// under either lunch setting, and a stamp that cannot be posted is passed over.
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
constexpr char16_t kOlderMemo[] = u"Eldra\r\n";

// Rows as an older release left them, written without the stamp table's rules and modified by
// another user, each with a memo; each has a Text, which a post that added its memo line would
// append to that memo.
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
    alfa.database.InsertUpdateGeMemo(IDTABLEGETIMECLOCKTRANSACTIONS,
                                     table->RecordId()->GetAsInteger(), 100, 100, kOlderMemo, 1,
                                     nullptr);
  }
}

// Employee -> the stamp's memo, and whether its row was written again (its modifier changed).
std::map<String, std::pair<String, bool>> Stamps(StepInstallation& alfa) {
  std::map<String, std::pair<String, bool>> stamps;
  const auto table = alfa.database.Factory(IDTABLEGETIMECLOCKTRANSACTIONS, u"COMPANY");
  for (table->First(); !table->Eof(); table->Next()) {
    const String memo = alfa.database.GetGeMemo(IDTABLEGETIMECLOCKTRANSACTIONS,
                                                table->RecordId()->GetAsInteger(), 100, 100);
    stamps[table->vqFieldByName(u"Employee")->GetAsString()] = {
        memo, table->vqFieldByName(u"RecordModifier")->GetAsString() != kOlderModifier};
  }
  return stamps;
}

// Every stamp of the employees, its memo unchanged and its row not written again.
std::map<String, std::pair<String, bool>> AsTheyWere(std::initializer_list<const char16_t*> names) {
  std::map<String, std::pair<String, bool>> stamps;
  for (const char16_t* name : names) stamps[name] = {kOlderMemo, false};
  return stamps;
}

StepInstallation TimeClockCompany() {
  return StepInstallation(AlfaAt(394), {u"GETCTRNS", u"GEMEMO"});
}

TEST(TimeClockStep, PostsStampsAgainWithoutAddingTheirTextToTheirMemos) {
  StepInstallation alfa = TimeClockCompany();
  alfa.database.SetGeCtrlNumber(kLunchFrom, 1);
  AddStamps(alfa, {
                      {u"DAY", kMonday, At(8), kMonday, At(17)},
                      {u"OVERNIGHT", kMonday, At(8), kTuesday, At(9)},
                      {u"ALMOSTADAY", kMonday, At(6), kTuesday, At(5, 59, 59)},
                      {u"BACKWARDS", kMonday, At(17), kMonday, At(8)},
                      {u"NOTOUT", kMonday, At(8), 0, 0},
                      // A start that is no time counts as 0, so the stamp seems endless.
                      {u"BADSTART", kMonday, At(25), kMonday, At(17)},
                  });
  alfa.Run(395);
  // The short stamps' bytes do not change, and an unchanged edit is not written.
  EXPECT_EQ(Stamps(alfa), AsTheyWere({u"DAY", u"OVERNIGHT", u"ALMOSTADAY", u"BACKWARDS",
                                      u"NOTOUT", u"BADSTART"}));
}

TEST(TimeClockStep, LeavesTheStampsUnderEitherLunchSetting) {
  const struct {
    int32_t from, to;
  } cases[] = {{0, 0}, {1, 0}, {0, 1}};
  for (const auto& c : cases) {
    StepInstallation alfa = TimeClockCompany();
    alfa.database.SetGeCtrlNumber(kLunchFrom, c.from);
    alfa.database.SetGeCtrlNumber(kLunchTo, c.to);
    AddStamps(alfa, {{u"DAY", kMonday, At(8), kMonday, At(17)}});
    alfa.Run(395);
    EXPECT_EQ(Stamps(alfa), AsTheyWere({u"DAY"})) << c.from << "/" << c.to;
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
  ASSERT_TRUE(stamps->Findkey({Variant::Str(u"BJORN"), Variant::UInt32(kMonday)}));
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
  EXPECT_EQ(Stamps(alfa), AsTheyWere({u"ANNA", u"BJORN", u"DORA"}));
}

}  // namespace
}  // namespace brennic::test
