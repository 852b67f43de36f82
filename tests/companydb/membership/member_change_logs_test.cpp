// The member change logs over real table files with the clock pinned to 5 March 2024: the log
// groups, their dated sub-groups and links, a failure that takes back what the call wrote, and
// the calls the career and membership-period managers receive.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "companydb/generated/or_tables.h"
#include "companydb/membership/member_history_managers.h"
#include "companydb/planned_company_fixture.h"
#include "companydb/setting_ids.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/packed_dates.h"
#include "platform/datetime.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "records/values/generated/value_objects.h"
#include "support/field_values.h"
#include "support/row_count.h"
#include "support/pinned_clock.h"

namespace brennic::test {
namespace {

using test_support::I;
using test_support::S;

// Calls the database's ORLogg methods and compares what they leave behind as text. For the group
// logs that is the link table, which Links turns into one string a row; for the career and
// membership logs it is the list of calls that recording managers write into a Calls object owned
// by the case. Control settings decide which group a setup or active/inactive log goes to and
// whether it is written at all, so those cases set them before the call they expect to write.
constexpr int32_t kActiveUnactiveGroup = 24734, kNewMembersGroup = 24725,
                  kNoAutomaticMembership = 24744;
constexpr int32_t kBookingCenter = 4;
// 1 January lies before the logged span of 1 February to 31 December, so a row that starts there
// is one that began earlier.
constexpr int32_t kJan1 = static_cast<int32_t>(PackDateRec(2024, 1, 1));
constexpr int32_t kFeb1 = static_cast<int32_t>(PackDateRec(2024, 2, 1));
constexpr int32_t kDec31 = static_cast<int32_t>(PackDateRec(2024, 12, 31));
const std::string kSpan = std::to_string(kFeb1) + " " + std::to_string(kDec31);

// A link as "group/sub-group member: description".
std::vector<std::string> Links(TvqDefaultDatabase& db) {
  // The rows come in the order of index 0 and are not sorted, so the expected lists have to keep
  // that order. Ids are turned into codes, which shows a link on the wrong head or sub-group by
  // name.
  TvqTable& links = tables::ORGrouplinkTable(db);
  std::vector<std::string> out;
  links.SetIndexNumber(0);
  for (links.First(); !links.Eof(); links.Next()) {
    const int32_t headId = links.vqFieldByName(u"HeadId")->GetAsInteger();
    const int32_t lineId = links.vqFieldByName(u"LineId")->GetAsInteger();
    out.push_back(ToUtf8(db.ORGetGroup(headId) + u"/" + db.ORGetSubGroup(lineId) + u" " +
                         links.vqFieldByName(u"Member")->GetAsString() + u": " +
                         links.vqFieldByName(u"Description")->GetAsString()));
  }
  return out;
}

String LineDescription(TvqDefaultDatabase& db, int32_t headId, const String& code) {
  return db.ORGetSubGroupDesc(headId, code);
}

class MemberChangeLogs : public PlannedCompanyTest {
 protected:
  // The base class is constructed before clock, so the company is set up under the running clock
  // and the test body then runs at the pinned 10:00.
  MemberChangeLogs()
      : PlannedCompanyTest({u"ORGRHEAD", u"ORGRLINE", u"ORGRLINK", u"ORMEMCAH", u"ORMEMSHP",
                            u"CURHEADS", u"ARCUST"}),
        clock(EncodeDate(2024, 3, 5) + EncodeTime(10, 0, 0, 0)) {}

  test_support::PinnedClock clock;
};

TEST_F(MemberChangeLogs, MarkingActiveOrInactiveLinksIntoTheDaysSubGroupOnceTheGroupIsSet) {
  database->ORLoggMemberToGroupFromActiveUnactive(u"M1", false, u"");
  EXPECT_EQ(CountRows(tables::ORGroupheadTable(*database)), 0);

  database->SetGeCtrlString(kActiveUnactiveGroup, u"VO");
  database->ORLoggMemberToGroupFromActiveUnactive(u"M1", false, u"");
  // The same member and day again adds nothing, and the first link's text stays: it was given no
  // description and so took the day's code. The flag picks the sub-group, false for "- " and true
  // for "+ ".
  database->ORLoggMemberToGroupFromActiveUnactive(u"M1", false, u"again");
  database->ORLoggMemberToGroupFromActiveUnactive(u"M2", true, u"af lista");
  EXPECT_EQ(Links(*database), (std::vector<std::string>{"VO/- 2024-Mar.-5 M1: 2024-Mar.-5",
                                                        "VO/+ 2024-Mar.-5 M2: af lista"}));
  const int32_t head = database->ORGetGroup(11, u"VO");
  EXPECT_EQ(ToUtf8(database->ORGetGroup(head)), "VO");
  EXPECT_EQ(ToUtf8(LineDescription(*database, head, u"- 2024-Mar.-5")),
            "Merktir óvirkir 05.03.2024");
  EXPECT_EQ(ToUtf8(LineDescription(*database, head, u"+ 2024-Mar.-5")),
            "Merktir virkir 05.03.2024");
}

TEST_F(MemberChangeLogs, AFailedLinkTakesBackTheHeadAndSubGroupTheCallInserted) {
  database->SetGeCtrlString(kActiveUnactiveGroup, u"VO");
  TvqTable& links = tables::ORGrouplinkTable(*database);
  // The link holds the ids of its head and sub-group, so both are in by the time this throws. The
  // hook works because the accessor hands out the same table object the log writes through.
  links.BeforePostProcess = [](TvqTable&) { throw Exception(u"disk full"); };
  EXPECT_THROW(database->ORLoggMemberToGroupFromActiveUnactive(u"M1", false, u""), Exception);
  links.BeforePostProcess = nullptr;
  EXPECT_EQ(CountRows(tables::ORGroupheadTable(*database)), 0);
  EXPECT_EQ(CountRows(tables::ORGrouplineTable(*database)), 0);
  EXPECT_EQ(CountRows(links), 0);
}

TEST_F(MemberChangeLogs, SetupLogsTheNewMemberOnceAndTheMembershipCompanyInOneSubGroup) {
  database->SetGeCtrlString(kNewMembersGroup, u"NYIR");
  database->SetGeCtrlString(kActiveUnactiveGroup, u"VO");
  database->SetGeCtrlString(kMembershipCompanyGroup, u"AF");
  // The second round finds the member in both sub-groups and adds nothing. The new-member
  // sub-group is named by the month, 2024-Mar., while a change is logged under the day,
  // 2024-Mar.-5.
  for (int i = 0; i < 2; ++i) {
    database->ORLoggMemberToGroupFromSetup(u"M1", u"", u"C1", true, u"Nýir í mars", u"nýr");
  }
  EXPECT_EQ(Links(*database), (std::vector<std::string>{"NYIR/2024-Mar. M1: nýr", "AF/C1 M1: C1"}));
  EXPECT_EQ(ToUtf8(LineDescription(*database, database->ORGetGroup(11, u"NYIR"), u"2024-Mar.")),
            "Nýir í mars");

  // The member moves to C2: logged as changed, and out of C1 in the company group.
  database->ORLoggMemberToGroupFromSetup(u"M1", u"", u"C2", false, u"", u"");
  // The company link moves from AF/C1 to AF/C2 instead of being added beside it, and the
  // new-member link is left alone. With no description given, the changed link shows the company
  // code.
  EXPECT_EQ(Links(*database), (std::vector<std::string>{"NYIR/2024-Mar. M1: nýr",
                                                        "VO/2024-Mar.-5 M1: C2", "AF/C2 M1: C2"}));

  // With the automatic move off, a move the same day changes nothing: the day's changed
  // sub-group holds the member already and the company group stays as it was.
  database->SetGeCtrlNumber(kNoAutomaticMembership, 1);
  database->ORLoggMemberToGroupFromSetup(u"M1", u"", u"C3", false, u"", u"");
  EXPECT_EQ(Links(*database), (std::vector<std::string>{"NYIR/2024-Mar. M1: nýr",
                                                        "VO/2024-Mar.-5 M1: C2", "AF/C2 M1: C2"}));
}

TEST_F(MemberChangeLogs, ABookingCenterWritesNoSetupLogs) {
  database->SetGeCtrlNumber(kMemberSystemType, kBookingCenter);
  // The group is set and the member is new, so nothing but the system type can hold the log back.
  database->SetGeCtrlString(kNewMembersGroup, u"NYIR");
  database->ORLoggMemberToGroupFromSetup(u"M1", u"", u"C1", true, u"", u"");
  EXPECT_TRUE(Links(*database).empty());
}

TEST_F(MemberChangeLogs, AJournalLogNamesItsSubGroupByMonthAndCanKeepTheMemberInItAlone) {
  // Without a group code nothing is logged, though a sub-group is named.
  database->ORLoggMemberToGroup(11, u"M1", u"", u"S", u"", u"", u"", false);
  EXPECT_TRUE(Links(*database).empty());
  database->ORLoggMemberToGroup(11, u"M1", u"J", u"OLD", u"Færslur", u"Eldri", u"a", false);
  database->ORLoggMemberToGroup(11, u"M2", u"J", u"OLD", u"Færslur", u"Eldri", u"b", false);
  // With no sub-group given, the code is built from year and month as "2024 Mar.", and this code
  // also stands in for the empty description. The last argument takes M1 out of J/OLD; M2 stays
  // there.
  database->ORLoggMemberToGroup(11, u"M1", u"J", u"", u"Færslur", u"", u"c", true);
  EXPECT_EQ(Links(*database), (std::vector<std::string>{"J/OLD M2: b", "J/2024 Mar. M1: c"}));
  EXPECT_EQ(ToUtf8(LineDescription(*database, database->ORGetGroup(11, u"J"), u"2024 Mar.")),
            "2024 Mar.");
}

// Shared between a case and the manager made for it. saved and needed are the answers the career
// manager gives, read at the moment of the call, so a case can change them after the manager has
// been made.
struct Calls {
  std::vector<std::string> list;
  int32_t saved = 0;
  bool needed = true;
};

// Appends one entry for each call and does no work of its own, so the list shows the order the
// database calls in. A call that a case does not expect, such as FixWorkPlace, makes the
// comparison fail.
class RecordingCareers : public TORMemberCareerHistoryManager {
 public:
  explicit RecordingCareers(Calls& calls) : fCalls(calls) {}
  bool NeedLoadingAndSaving(const String& member, const String&, const String&, const String&,
                            int32_t, int32_t, double, const String&, const String&) override {
    fCalls.list.push_back("need " + ToUtf8(member));
    return fCalls.needed;
  }
  void LoadData(const String& member, bool, bool) override {
    fCalls.list.push_back("load " + ToUtf8(member));
  }
  // The percentage is cut to a whole number for the text: 100 gives 100, and 37.5 would give 37.
  void AddItem(const String& member, const String& company, const String& workplace,
               const String& salaryGroup, int32_t dateFrom, int32_t dateTo, double percentage,
               const String& membershipCompany, const String& division) override {
    fCalls.list.push_back(ToUtf8(u"add " + member + u" " + company + u" " + workplace + u" " +
                                 salaryGroup + u" " + IntToStr(dateFrom) + u" " + IntToStr(dateTo) +
                                 u" " + IntToStr(static_cast<int>(percentage)) + u" " +
                                 membershipCompany + u" " + division));
  }
  ORMemberCareerHistoryValueObject& AddItem(const ORMemberCareerHistoryObject&) override {
    fCalls.list.push_back("add record");
    return fItem;
  }
  void DoExecute() override { fCalls.list.push_back("execute"); }
  int32_t SaveData() override {
    fCalls.list.push_back("save");
    return fCalls.saved;
  }
  void FixWorkPlace(const String& member) override {
    fCalls.list.push_back("fix " + ToUtf8(member));
  }

 private:
  Calls& fCalls;
  ORMemberCareerHistoryValueObject fItem;
};

// Unlike the career manager it is not asked first whether loading is needed, so load is the first
// entry.
class RecordingPeriods : public TORMembershipPeriodManager {
 public:
  explicit RecordingPeriods(Calls& calls) : fCalls(calls) {}
  void LoadData(const String& member) override { fCalls.list.push_back("load " + ToUtf8(member)); }
  void AddItem(const String& member, int32_t dateFrom, int32_t dateTo, int32_t type,
               const String& company) override {
    fCalls.list.push_back(ToUtf8(u"add " + member + u" " + IntToStr(dateFrom) + u" " +
                                 IntToStr(dateTo) + u" " + IntToStr(type) + u" " + company));
  }
  ORMembershipPeriodValueObject& AddItem(const ORMembershipPeriodObject&) override {
    fCalls.list.push_back("add record");
    return fItem;
  }
  void DoExecute() override { fCalls.list.push_back("execute"); }
  int32_t SaveData() override {
    fCalls.list.push_back("save");
    return 1;
  }

 private:
  Calls& fCalls;
  ORMembershipPeriodValueObject fItem;
};

TEST_F(MemberChangeLogs, TheCareerManagerIsMadeOnceAndAnswersWhatItSaved) {
  Calls calls;
  int made = 0;
  database->SetORMemberCareerHistoryManagerFactory([&](TvqDefaultDatabase&) {
    ++made;
    return std::make_unique<RecordingCareers>(calls);
  });
  calls.saved = 3;
  EXPECT_EQ(
      database->ORLoggMemberCareer(u"M1", u"K1", u"W1", u"J1", kFeb1, kDec31, 100, u"C1", u"D"), 3);
  EXPECT_EQ(calls.list, (std::vector<std::string>{"need M1", "load M1",
                                                  "add M1 K1 W1 J1 " + kSpan + " 100 C1 D",
                                                  "execute", "save"}));
  calls.list.clear();
  // After a no the data is neither loaded nor saved, and the answer is 0.
  calls.needed = false;
  EXPECT_EQ(
      database->ORLoggMemberCareer(u"M1", u"K1", u"W1", u"J1", kFeb1, kDec31, 100, u"C1", u"D"), 0);
  EXPECT_EQ(calls.list, (std::vector<std::string>{"need M1"}));

  // An open row of the workplace that began earlier: nothing is asked.
  InsertRowInto(tables::ORMemCareerTable(*database), {{u"Member", S(u"M1")},
                                                      {u"Company", S(u"K1")},
                                                      {u"Workplace", S(u"W1")},
                                                      {u"DateFrom", I(kJan1)}});
  calls.list.clear();
  // The manager would now say yes, so the empty list is due to the open row alone: it has no
  // DateTo and starts on 1 January, before 1 February.
  calls.needed = true;
  EXPECT_EQ(
      database->ORLoggMemberCareer(u"M1", u"K1", u"W1", u"J1", kFeb1, kDec31, 100, u"C1", u"D"), 0);
  EXPECT_TRUE(calls.list.empty());
  EXPECT_EQ(made, 1);
}

TEST_F(MemberChangeLogs, AMembershipIsAddedAsTypeZeroUnlessAnOpenOneIsThere) {
  Calls calls;
  database->SetORMembershipPeriodManagerFactory(
      [&](TvqDefaultDatabase&) { return std::make_unique<RecordingPeriods>(calls); });
  database->ORLoggMemberMemberShip(u"M1", kFeb1, kDec31, u"C1");
  EXPECT_EQ(calls.list,
            (std::vector<std::string>{"load M1", "add M1 " + kSpan + " 0 C1", "execute", "save"}));
  // This row has no DateTo, so it counts as open and the manager is not even asked to load.
  InsertRowInto(tables::ORMemberShipTable(*database),
                {{u"Member", S(u"M1")}, {u"DateFrom", I(kJan1)}});
  calls.list.clear();
  database->ORLoggMemberMemberShip(u"M1", kFeb1, kDec31, u"C1");
  EXPECT_TRUE(calls.list.empty());
}

}  // namespace
}  // namespace brennic::test
