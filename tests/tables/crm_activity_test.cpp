// The CRM activities: the start of a new activity, the completion its status gives, and the
// reminder rows its supervisor and founder keep while Remind is on.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "companydb/default_database.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/system_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/messages.h"
#include "platform/datetime.h"
#include "platform/string_functions.h"
#include "platform/text.h"
#include "support/pinned_clock.h"
#include "support/raised_message.h"
#include "platform/exception.h"
#include "tables/field_by_name.h"
#include "tables/ge/activity_link_table.h"
#include "tables/ge/activity_tables.h"
#include "tables/ge/reminders_table.h"
#include "tables/planned_tables_fixture.h"

namespace brennic::test {
namespace {

// Base fixture of the activity tests. While it lives, formatted messages end in " #" and their id,
// so a test can pin a message by number as well as by wording.
class CrmActivities : public PlannedTablesTest {
 protected:
  CrmActivities()
      : PlannedTablesTest({u"GEACT", u"GEACTLNK", u"GEATYPE", u"GEASTAT", u"GEREMIND",
                           u"GECTRLN", u"GECTRLS", u"USERS", u"VQMENUS", u"GEEMPL", u"ARCUST",
                           u"APVEND", u"GEDEFREC", u"GEMEMO", u"NATION", u"EMBOOK", u"CRPROSP",
                           u"DOSUPPRT", u"DOGADS", u"CRCAMPGN"}) {
    // The text is formatted as usual and the id appended, giving for example "Fundur #3017091" for
    // a type name. Expected strings in these tests carry the suffix for that reason.
    MessageFormatHook = [](const String& text, const FormatArgs& args, int32_t id) {
      return SafeFormat(text, args) + u" #" + FromUtf8(std::to_string(id));
    };
  }
  // The hook is global and outlives the fixture object. Left in place, it would add ids to
  // messages in tests that don't expect them.
  ~CrmActivities() override { MessageFormatHook = nullptr; }

  // Reminders are kept by user, while activities name employees. This row is the link between the
  // two, so an employee without one can't be reminded.
  void AddUser(const String& userId, const String& employee) {
    TvqTable& users = tables::UsersTable(*database);
    users.Insert();
    users.vqFieldByName(u"UserId")->SetAsString(userId);
    users.vqFieldByName(u"Employee")->SetAsString(employee);
    users.Post();
  }
  // The activity's reminders: user -> remind time.
  std::map<String, double> RemindersOf(int32_t activity) {
    std::map<String, double> found;
    auto reminders = Open<TTableGeReminders>();
    for (reminders->First(); !reminders->Eof(); reminders->Next()) {
      if (F(*reminders, u"LinkRecId").GetAsInteger() != activity) continue;
      // These checks run for each reminder of the activity, so the helper suits tests where a user
      // has one hold on the reminder. When a link adds to LinkCount, AnnasCount() is the one to
      // use.
      EXPECT_EQ(F(*reminders, u"ReminderType").GetAsInteger(), 0);
      EXPECT_EQ(F(*reminders, u"LinkCount").GetAsInteger(), 1);
      EXPECT_TRUE(F(*reminders, u"Remind").GetAsBoolean());
      found[F(*reminders, u"UserId").GetAsString()] = F(*reminders, u"RemindTime").GetAsDateTime();
    }
    return found;
  }
};

TEST_F(CrmActivities, ANewActivityStartsAtTheNextHalfHourAndLastsAnHour) {
  // The start is rounded up to a half hour: 10:10 gives 10:30 and 10:45 gives 11:00. A time
  // already on the half hour stays, and 23:40 runs over into midnight of the next day.
  const struct {
    int hour, minute;
    TDateTime start;
  } cases[] = {{10, 10, EncodeDate(2026, 3, 4) + EncodeTime(10, 30, 0, 0)},
               {10, 30, EncodeDate(2026, 3, 4) + EncodeTime(10, 30, 0, 0)},
               {10, 45, EncodeDate(2026, 3, 4) + EncodeTime(11, 0, 0, 0)},
               {23, 40, EncodeDate(2026, 3, 5)}};
  test_support::PinnedClock clock(EncodeDate(2026, 3, 4));
  auto activities = Open<TTableGeActivity>();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute));
    // The 17 seconds and 250 milliseconds must not count. Otherwise 10:30:17 would be past the
    // half hour and start at 11:00 instead of 10:30.
    clock.Set(EncodeDate(2026, 3, 4) + EncodeTime(c.hour, c.minute, 17, 250));
    activities->Insert();
    EXPECT_DOUBLE_EQ(F(*activities, u"StartTime").GetAsDateTime(), c.start);
    // A TDateTime counts in days, so adding the encoded time of one hour moves the end by 1/24. In
    // the 23:40 case the activity runs from 0:00 to 1:00.
    EXPECT_DOUBLE_EQ(F(*activities, u"EndTime").GetAsDateTime(), c.start + EncodeTime(1, 0, 0, 0));
    EXPECT_EQ(F(*activities, u"TypeID").GetAsInteger(), 1);
    EXPECT_EQ(F(*activities, u"StatusID").GetAsInteger(), 1);
    EXPECT_EQ(F(*activities, u"LabelColor").GetAsInteger(), 536870912);
    activities->Cancel();
  }
}

TEST_F(CrmActivities, TheStatusSetsTheCompletion) {
  // The statuses' own rows: 4 "Lokið" is the completed one.
  auto statuses = Open<TTableGeActivityStatus>();
  auto activities = Open<TTableGeActivity>();
  activities->Insert();
  // The completion follows the status as soon as the field is set, before a post: 4 gives 100, and
  // going back to 1 gives 0.
  F(*activities, u"StatusID").SetAsInteger(4);
  EXPECT_EQ(F(*activities, u"CompletePercent").GetAsInteger(), 100);
  F(*activities, u"StatusID").SetAsInteger(1);
  EXPECT_EQ(F(*activities, u"CompletePercent").GetAsInteger(), 0);
  // Going from one open status to another must keep a percentage the user has entered. Resetting
  // on each change of status would lose the 40.
  F(*activities, u"CompletePercent").SetAsInteger(40);
  F(*activities, u"StatusID").SetAsInteger(2);
  EXPECT_EQ(F(*activities, u"CompletePercent").GetAsInteger(), 40) << "another open status";
  // Unknown statuses and percentages above 100 are refused when the field is set, not at the post,
  // so the error comes from SetAsInteger itself.
  EXPECT_NE(RaisedMessage([&] { F(*activities, u"StatusID").SetAsInteger(99); })
                .find(u"Staða fyrir aðgerð"),
            String::npos);
  EXPECT_NE(RaisedMessage([&] { F(*activities, u"CompletePercent").SetAsInteger(101); })
                .find(u"Klárað verður að vera milli 0 og 100 #3028473"),
            String::npos);
  activities->Cancel();
}

TEST_F(CrmActivities, TheTypeAndStatusAreNamed) {
  auto activities = Open<TTableGeActivity>();
  // The names are looked up from the type and status ids and must be switched on before they are
  // read.
  activities->TypeName()->SetActive(true);
  activities->StatusName()->SetActive(true);
  activities->Insert();
  F(*activities, u"TypeID").SetAsInteger(3);
  F(*activities, u"StatusID").SetAsInteger(4);
  activities->Post();
  // Reading the row again after the post makes the looked-up names match the ids that were just
  // stored.
  activities->Refresh();
  EXPECT_EQ(activities->TypeName()->GetAsString(), u"Fundur #3017091");
  EXPECT_EQ(activities->StatusName()->GetAsString(), u"Lokið #3017102");
}

// Follows one activity through the changes that matter to its reminders: created with Remind on,
// moved in time, switched off, switched on again and deleted.
TEST_F(CrmActivities, TheSupervisorAndFounderKeepARemindersWhileRemindIsOn) {
  AddUser(u"Anna", u"E1");
  AddUser(u"Bjarni", u"E2");
  const TDateTime first = EncodeDate(2026, 3, 4) + EncodeTime(9, 0, 0, 0);
  const TDateTime second = first + EncodeTime(1, 0, 0, 0);
  auto activities = Open<TTableGeActivity>();
  activities->Insert();
  F(*activities, u"Supervisor").SetAsString(u"E1");
  F(*activities, u"Founder").SetAsString(u"E2");
  F(*activities, u"Remind").SetAsBoolean(true);
  F(*activities, u"RemindTime").SetAsDateTime(first);
  activities->Post();
  // The record id is read after the post, and the reminders refer to the activity by it.
  const int32_t id = F(*activities, u"RecordId").GetAsInteger();
  EXPECT_EQ(RemindersOf(id), (std::map<String, double>{{u"Anna", first}, {u"Bjarni", first}}));

  activities->Edit();
  // A new time has to reach the existing reminders of both users. Leaving either at the first time
  // would show as a difference in the map.
  F(*activities, u"RemindTime").SetAsDateTime(second);
  activities->Post();
  EXPECT_EQ(RemindersOf(id), (std::map<String, double>{{u"Anna", second}, {u"Bjarni", second}}));

  activities->Edit();
  F(*activities, u"Remind").SetAsBoolean(false);
  activities->Post();
  EXPECT_TRUE(RemindersOf(id).empty());

  activities->Edit();
  // Switching Remind on again must build both reminders anew, since the step before removed them.
  // It also gives the delete below something to take away.
  F(*activities, u"Remind").SetAsBoolean(true);
  activities->Post();
  EXPECT_EQ(RemindersOf(id).size(), 2u);
  activities->Delete();
  EXPECT_TRUE(RemindersOf(id).empty()) << "the activity's delete takes its reminders";
}

// An employee without a user has nobody to remind.
TEST_F(CrmActivities, AnEmployeeWithoutAUserGetsNoReminder) {
  AddUser(u"Anna", u"E1");
  auto activities = Open<TTableGeActivity>();
  activities->Insert();
  F(*activities, u"Supervisor").SetAsString(u"E1");
  // No user row names E9. The post must still succeed and leave a single reminder, the one for
  // Anna.
  F(*activities, u"Founder").SetAsString(u"E9");
  F(*activities, u"Remind").SetAsBoolean(true);
  activities->Post();
  EXPECT_EQ(RemindersOf(F(*activities, u"RecordId").GetAsInteger()).size(), 1u);
}

}  // namespace
}  // namespace brennic::test

namespace brennic::test {
namespace {

// Adds employees and link helpers to the activity fixture. E1 has a user from the start and E2
// hasn't, so tests can choose whether an employee link leads to a reminder.
class CrmActivityLinks : public CrmActivities {
 protected:
  CrmActivityLinks() {
    // Employee links are checked against the employee register, so both numbers have to be there
    // before a test validates a link to them.
    for (const char16_t* number : {u"E1", u"E2"}) {
      TvqTable& employees = tables::GeEmployeeTable(*database);
      employees.Insert();
      employees.vqFieldByName(u"Number")->SetAsString(number);
      employees.Post();
    }
    AddUser(u"Anna", u"E1");
  }
  // An activity with Remind on whose supervisor is E1 (Anna's).
  int32_t RemindingActivity() {
    auto activities = Open<TTableGeActivity>();
    activities->Insert();
    F(*activities, u"Supervisor").SetAsString(u"E1");
    F(*activities, u"Remind").SetAsBoolean(true);
    // The supervisor alone gives Anna's reminder a LinkCount of 1. Tests that add links count up
    // from there.
    F(*activities, u"RemindTime").SetAsDateTime(EncodeDate(2026, 3, 4));
    activities->Post();
    return F(*activities, u"RecordId").GetAsInteger();
  }
  void Link(TTableGeActivityLink& links, int32_t activity, int32_t type, const String& number) {
    links.Insert();
    F(links, u"ActivityID").SetAsInteger(activity);
    // The type has to be set before the number, because the number is brought into the form of the
    // type as it is assigned.
    F(links, u"ActivityLinkType").SetAsInteger(type);
    F(links, u"LinkNumber").SetAsString(number);
    links.Post();
  }
  // Anna's reminder of the activity: its LinkCount, 0 when there is none.
  int32_t AnnasCount(int32_t activity) {
    // Opens the reminders afresh so that the count is the stored one. A return of 0 can't be
    // mistaken for a held reminder, which counts at least 1.
    auto reminders = Open<TTableGeReminders>();
    for (reminders->First(); !reminders->Eof(); reminders->Next()) {
      if (F(*reminders, u"LinkRecId").GetAsInteger() == activity &&
          F(*reminders, u"UserId").GetAsString() == u"Anna") {
        return F(*reminders, u"LinkCount").GetAsInteger();
      }
    }
    return 0;
  }
  // Validates without posting. The row stays in edit or insert, so a test can change a field and
  // ask again.
  String Refusal(TTableGeActivityLink& links) {
    return RaisedMessage([&] { links.Validate(nullptr); });
  }
};

TEST_F(CrmActivityLinks, ALinkNumberTakesTheFormOfItsType) {
  // Types 1, 2, 3, 6 and 7 right-align the number in 12 places: "123" gets nine spaces in front
  // and "V1" ten. The others shown drop leading blanks, for type 8 also a tab, and for type 4 the
  // thirteenth character is cut off.
  const struct {
    int32_t type;
    const char16_t* typed;
    const char16_t* kept;
  } cases[] = {{0, u"  123", u"123"},          {1, u"  123", u"         123"},
               {2, u"V1", u"          V1"},    {3, u"E1", u"          E1"},
               {4, u"1234567890123", u"123456789012"},
               {5, u"  123", u"123"},          {6, u"P1", u"          P1"},
               {7, u"S1", u"          S1"},    {8, u" \t C9", u"C9"},
               {9, u"  9", u"9"}};
  auto links = Open<TTableGeActivityLink>();
  links->Insert();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    // The free function and the field are checked with the same input, so code that searches with
    // the function finds what the field has stored.
    EXPECT_EQ(ActivityLinkNumberForm(c.type, c.typed), c.kept);
    F(*links, u"ActivityLinkType").SetAsInteger(c.type);
    F(*links, u"LinkNumber").SetAsString(c.typed);
    EXPECT_EQ(F(*links, u"LinkNumber").GetAsString(), c.kept);
  }
  links->Cancel();
}

TEST_F(CrmActivityLinks, ThePartyMustExistAndBeLinkedOnce) {
  auto links = Open<TTableGeActivityLink>();
  Link(*links, 7, 3, u"E1");
  // The duplicate check must leave out the row being edited. Otherwise a stored link could never
  // be saved again, since it would find itself.
  links->Edit();
  EXPECT_EQ(Refusal(*links), kNothingRaised) << "the link itself, unchanged";
  links->Cancel();
  // A second row with the same activity, type and number is a duplicate. E1 exists, so the refusal
  // can't come from the employee lookup.
  links->Insert();
  F(*links, u"ActivityID").SetAsInteger(7);
  F(*links, u"ActivityLinkType").SetAsInteger(3);
  F(*links, u"LinkNumber").SetAsString(u"E1");
  EXPECT_NE(Refusal(*links).find(u"Þessi tenging er þegar til. #3021249"), String::npos);
  F(*links, u"LinkNumber").SetAsString(u"E7");
  EXPECT_NE(Refusal(*links).find(u"Starfsmaður E7 er ekki til. #3021244"), String::npos);
  // The same row is now turned into a customer link. The number is set again after the type, so
  // 555 is stored and looked up as a customer number.
  F(*links, u"ActivityLinkType").SetAsInteger(1);
  F(*links, u"LinkNumber").SetAsString(u"555");
  EXPECT_NE(Refusal(*links).find(u"Skuldunautur 555 er ekki til. #3021242"), String::npos);
  links->Cancel();
}

// LinkCount counts the holds on a reminder: 1 for the supervisor, 2 with a link to the same
// employee, and 1 again when the link goes.
TEST_F(CrmActivityLinks, AnEmployeeLinkCountsOnItsUsersReminder) {
  const int32_t activity = RemindingActivity();
  ASSERT_EQ(AnnasCount(activity), 1) << "the supervisor's";
  auto links = Open<TTableGeActivityLink>();
  Link(*links, activity, 3, u"E1");
  EXPECT_EQ(AnnasCount(activity), 2);
  links->Delete();
  EXPECT_EQ(AnnasCount(activity), 1);
  // Type 4 also names an employee and must count just as type 3 does.
  Link(*links, activity, 4, u"E1");
  EXPECT_EQ(AnnasCount(activity), 2);
  links->Edit();
  // Changing the type of a stored link has to release the hold of its old party. The old type and
  // number decide that, not the new ones.
  F(*links, u"ActivityLinkType").SetAsInteger(1);
  F(*links, u"LinkNumber").SetAsString(u"");
  links->Post();
  EXPECT_EQ(AnnasCount(activity), 1) << "no longer an employee link";
}

// The row of a user who is neither supervisor nor founder lives as long as a link holds it.
TEST_F(CrmActivityLinks, TheLastLinkOfAUserTakesItsReminder) {
  AddUser(u"Bjarni", u"E2");
  const int32_t activity = RemindingActivity();
  auto links = Open<TTableGeActivityLink>();
  Link(*links, activity, 3, u"E2");
  auto reminders = Open<TTableGeReminders>();
  // The key on index 4 is the reminder type, the user and the activity, in that order. Type 0 is
  // the one RemindersOf() expects for activities.
  reminders->SetIndexNumber(4);
  EXPECT_TRUE(reminders->Findkey({Variant::Integer(0), Variant::Str(u"Bjarni"), Variant::Integer(activity)}));
  // Bjarni is neither supervisor nor founder, so the link was the only hold. Removing it has to
  // delete the row, where Anna's would only count down.
  links->Delete();
  EXPECT_FALSE(reminders->Findkey({Variant::Integer(0), Variant::Str(u"Bjarni"), Variant::Integer(activity)}));
}

TEST_F(CrmActivityLinks, AFailingReminderWriteLeavesTheLinkUnposted) {
  // The activity comes first because its own post writes Anna's reminder, which the failing
  // handler below would stop.
  const int32_t activity = RemindingActivity();
  // Posting a link writes reminders through this shared table object of the database, so a handler
  // set here reaches that write.
  TvqTable& shared = tables::GeRemindersTable(*database);
  shared.BeforePost = [](DataSetCore&) { throw Exception(u"disk gone"); };
  auto links = Open<TTableGeActivityLink>();
  links->Insert();
  F(*links, u"ActivityID").SetAsInteger(activity);
  F(*links, u"ActivityLinkType").SetAsInteger(3);
  F(*links, u"LinkNumber").SetAsString(u"E1");
  EXPECT_NE(RaisedMessage([&] { links->Post(); }).find(u"disk gone"), String::npos);
  // The shared table belongs to the database and not to the test, so the handler is removed before
  // anything else can write reminders.
  shared.BeforePost = nullptr;
  // The failed post leaves the new link in insert. It is dropped before the table is read, so that
  // First() shows just what was stored.
  links->Cancel();
  links->First();
  EXPECT_TRUE(links->Eof()) << "the link was written";
  // The reminder keeps the supervisor's single hold. Neither half of the link's save may remain on
  // its own.
  EXPECT_EQ(AnnasCount(activity), 1);
}

// Without its activity a link has no Remind to follow.
TEST_F(CrmActivityLinks, ALinkOfAMissingActivityChangesNoReminder) {
  auto links = Open<TTableGeActivityLink>();
  // Activity 999 doesn't exist. Posting and deleting the link must both go through, although there
  // is no activity row to read Remind from.
  Link(*links, 999, 4, u"E1");
  EXPECT_EQ(AnnasCount(999), 0);
  links->Delete();
  EXPECT_EQ(AnnasCount(999), 0);
}

}  // namespace
}  // namespace brennic::test

namespace brennic::test {
namespace {

// Adds what the tests of filters, looked-up names and master links need. It builds on the link
// fixture for its employees and its Link() helper.
class CrmActivityViews : public CrmActivityLinks {
 protected:
  // An activity of type 3 ("Fundur"), completed or not, private or not, made by Admin.
  int32_t AddActivity(TTableGeActivity& activities, const String& name, bool completed,
                      bool isPrivate) {
    // The creator isn't set here. The table fills it in as Admin, which the test of private
    // activities relies on.
    activities.Insert();
    F(activities, u"Name").SetAsString(name);
    F(activities, u"TypeID").SetAsInteger(3);
    F(activities, u"Completed").SetAsBoolean(completed);
    F(activities, u"IsPrivate").SetAsBoolean(isPrivate);
    activities.Post();
    return F(activities, u"RecordId").GetAsInteger();
  }
  // Reads through the table as it stands, with its index, filters and master link, so the result
  // is what a user would see. The cursor is left at the end.
  static std::vector<String> Column(TvqTable& table, const char16_t* field) {
    std::vector<String> values;
    for (table.First(); !table.Eof(); table.Next()) values.push_back(F(table, field).GetAsString());
    return values;
  }
};

TEST_F(CrmActivityViews, TheFiltersShowCompletedAndOpenActivitiesAndOwnPrivateOnes) {
  auto activities = Open<TTableGeActivity>();
  const int32_t open = AddActivity(*activities, u"Opin", false, false);
  const int32_t done = AddActivity(*activities, u"Lokin", true, false);
  const int32_t secret = AddActivity(*activities, u"Leynd", false, true);
  auto links = Open<TTableGeActivityLink>();
  for (int32_t activity : {open, done, secret}) Link(*links, activity, 3, u"E1");
  // The two switches are independent: with both off nothing is shown. "Leynd" appears among the
  // open activities because filtering on private ones hasn't been turned on yet.
  const struct {
    bool showCompleted, showNotCompleted;
    std::vector<String> shown;
  } cases[] = {{true, true, {u"Opin", u"Lokin", u"Leynd"}},
               {false, true, {u"Opin", u"Leynd"}},
               {true, false, {u"Lokin"}},
               {false, false, {}}};
  // Index 0 gives the rows in the order they were added, which the expected lists depend on.
  activities->SetIndexNumber(0);
  links->SetIndexNumber(0);
  // A link has no stored activity name. It copies the name from its activity, and the copies stay
  // unused until one of them is switched on.
  F(*links, u"Name").SetActive(true);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.showCompleted) + std::to_string(c.showNotCompleted));
    activities->SetShowCompleted(c.showCompleted);
    activities->SetShowNotCompleted(c.showNotCompleted);
    EXPECT_EQ(Column(*activities, u"Name"), c.shown);
    links->SetShowCompleted(c.showCompleted);
    links->SetShowNotCompleted(c.showNotCompleted);
    EXPECT_EQ(Column(*links, u"Name"), c.shown) << "the links read their activity's copies";
  }
  // Both switches go back on first, since the last case left them off and would hide the rows
  // whatever the private filter did.
  links->SetShowCompleted(true);
  links->SetShowNotCompleted(true);
  links->SetFilterOnPrivate(true);
  // The filter hides private activities made by somebody else. Gunna made none of the three and
  // loses "Leynd", while Admin made it and keeps it.
  links->SetFilterOnUser(u"Gunna");
  EXPECT_EQ(Column(*links, u"Name"), (std::vector<String>{u"Opin", u"Lokin"}));
  links->SetFilterOnUser(u"Admin");
  EXPECT_EQ(Column(*links, u"Name"), (std::vector<String>{u"Opin", u"Lokin", u"Leynd"}))
      << "the maker's own private activity";
  links->SetFilterOnUser(u"");
  EXPECT_EQ(Column(*links, u"Name").size(), 3u);
}

TEST_F(CrmActivityViews, ALinkNamesItsPartyAndCopiesItsActivity) {
  TvqTable& customers = tables::ARCustomerTable(*database);
  customers.Insert();
  customers.vqFieldByName(u"Number")->SetAsString(u"100");
  customers.vqFieldByName(u"Name")->SetAsString(u"Jóna");
  customers.Post();
  auto activities = Open<TTableGeActivity>();
  activities->Insert();
  F(*activities, u"Name").SetAsString(u"Fundur um kaup");
  F(*activities, u"TypeID").SetAsInteger(3);
  F(*activities, u"StatusID").SetAsInteger(4);
  F(*activities, u"Supervisor").SetAsString(u"E1");
  activities->Post();
  const int32_t activity = F(*activities, u"RecordId").GetAsInteger();
  auto links = Open<TTableGeActivityLink>();
  links->LinkName()->SetActive(true);
  Link(*links, activity, 1, u"100");
  // Type 0 stands for all types, so its number is free text and is not looked up in a register.
  Link(*links, activity, 0, u"eitthvað");
  links->SetIndexNumber(0);
  links->First();
  EXPECT_EQ(links->LinkName()->GetAsString(), u"Jóna");
  EXPECT_EQ(F(*links, u"Name").GetAsString(), u"") << "no copies until one is used";
  // Switching on a single copied field is enough to bring in the others: name, supervisor, type
  // and creator are read below without being switched on.
  F(*links, u"StatusName").SetActive(true);
  // The row was read before the copies were in use. It has to be read again before they hold the
  // activity's values.
  links->Refresh();
  links->First();
  EXPECT_EQ(F(*links, u"Name").GetAsString(), u"Fundur um kaup");
  // The supervisor is kept right-aligned in 12 places, the same form an employee link gives its
  // number, so the two can be compared directly.
  EXPECT_EQ(F(*links, u"Supervisor").GetAsString(), u"          E1");
  EXPECT_EQ(F(*links, u"TypeName").GetAsString(), u"Fundur #3017091");
  EXPECT_EQ(F(*links, u"StatusName").GetAsString(), u"Lokið #3017102");
  EXPECT_EQ(F(*links, u"ActivityRecordCreator").GetAsString(), u"Admin");
  EXPECT_EQ(F(*links, u"StatusName").DisplayLabel(), u"Staða #3018270");
  // The copy takes its label from the activity's own field, so the two can't drift apart when that
  // label changes.
  EXPECT_EQ(F(*links, u"Name").DisplayLabel(), F(*activities, u"Name").DisplayLabel());
  EXPECT_EQ(links->LinkName()->DisplayLabel(), u"Nafn #3021241");
  links->Next();
  EXPECT_EQ(links->LinkName()->GetAsString(), u"") << "a link of all types names no party";
}

TEST_F(CrmActivityViews, ALinkedLinkTableFollowsItsActivity) {
  auto activities = Open<TTableGeActivity>();
  const int32_t first = AddActivity(*activities, u"Fyrsta", false, false);
  const int32_t second = AddActivity(*activities, u"Önnur", false, false);
  // The handler is set before linking. The count shows that the link table calls it along with its
  // own handling, and that it is still in place after the link ends.
  int scrolls = 0;
  activities->InternalAfterScroll = [&](TvqTable&) { ++scrolls; };
  {
    // The block ends the link table while the activities live on, which is the order being tested.
    auto links = Open<TTableGeActivityLink>();
    Link(*links, first, 3, u"E1");
    Link(*links, second, 3, u"E1");
    Link(*links, second, 3, u"E2");
    links->LinkMaster(activities.get());
    EXPECT_EQ(activities->LinkedLinks(), links.get());
    auto other = Open<TTableGeActivityLink>();
    // The second link table isn't attached and no error is raised. A caller can tell from Master()
    // still being null.
    other->LinkMaster(activities.get());
    EXPECT_EQ(other->Master(), nullptr) << "an activity table shows one link table";

    activities->SetIndexNumber(0);
    // Moving the activity is enough to change the rows of the link table: the second activity has
    // links to E1 and E2, the first only to E1.
    activities->Last();
    EXPECT_EQ(Column(*links, u"LinkNumber"),
              (std::vector<String>{u"          E1", u"          E2"}));
    EXPECT_GT(scrolls, 0) << "the activity's own handler still runs";
    links->Last();
    const int32_t lastLine = F(*links, u"LineId").GetAsInteger();
    links->Insert();
    // A new link in a linked table belongs to the activity on screen and starts as type 1, a
    // customer link.
    EXPECT_EQ(F(*links, u"ActivityID").GetAsInteger(), second);
    EXPECT_EQ(F(*links, u"ActivityLinkType").GetAsInteger(), 1);
    links->Cancel();
    EXPECT_GT(lastLine, 0) << "the lines are numbered under their activity";
    activities->First();
    EXPECT_EQ(Column(*links, u"LinkNumber"), (std::vector<String>{u"          E1"}));
  }
  EXPECT_EQ(activities->LinkedLinks(), nullptr) << "the link table's end unlinks it";
  // The count is taken after the link table has gone. The cursor is on the first activity, so
  // Last() really moves and has to call the restored handler.
  const int before = scrolls;
  activities->Last();
  EXPECT_GT(scrolls, before) << "the activity has its own handler back";
}

TEST_F(CrmActivityViews, EveryPartyTypeRefusesANumberThatIsNotThere) {
  // Types 3 and 4 give the same refusal because both look in the employee register. The vendor
  // message is the one that doesn't repeat the number.
  const struct {
    int32_t type;
    String refusal;
  } cases[] = {{1, u"Skuldunautur 77 er ekki til. #3021242"},
               {2, u"Lánardrottinn er ekki til. #3021243"},
               {3, u"Starfsmaður 77 er ekki til. #3021244"},
               {4, u"Starfsmaður 77 er ekki til. #3021244"},
               {5, u"Bókun 77 er ekki til. #3021247"},
               {6, u"Mögulegur viðskiptavinur 77 er ekki til. #3021245"},
               {7, u"Supporter 77 er ekki til. #3021246"},
               {8, u"Herferð 77 er ekki til. #3021248"}};
  auto links = Open<TTableGeActivityLink>();
  links->Insert();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    // One row in insert serves all the cases. Type and number are both set again each time, so a
    // number formatted for the type before isn't carried over.
    F(*links, u"ActivityLinkType").SetAsInteger(c.type);
    F(*links, u"LinkNumber").SetAsString(u"77");
    EXPECT_NE(Refusal(*links).find(c.refusal), String::npos) << ToUtf8(Refusal(*links));
  }
  // Types 0 and 9 have no register behind them, so a number that exists nowhere is accepted.
  for (int32_t type : {0, 9}) {
    F(*links, u"ActivityLinkType").SetAsInteger(type);
    EXPECT_EQ(Refusal(*links), kNothingRaised) << type;
  }
  links->Cancel();
}

// Each party type names its party from its own register, the number as the link keeps it.
TEST_F(CrmActivityViews, EveryPartyTypeNamesItsParty) {
  // Shortens the rows below, which need their values as Variants.
  const auto S = [](const char16_t* text) { return Variant::Str(text); };
  AddClassRow(IDTABLEAPVENDORS, {{u"Number", S(u"V1")}, {u"Name", S(u"Vélar hf")}});
  AddClassRow(IDTABLEGEEMPLOYEES, {{u"Number", S(u"E5")}, {u"Name", S(u"Sigga")}});
  AddClassRow(IDTABLEEMBOOKING, {{u"BookingNumber", S(u"B1")}, {u"Name", S(u"Árshátíð")}});
  AddClassRow(IDTABLECRMPROSPECTS, {{u"IdNumber", S(u"P1")}, {u"FullName", S(u"Páll Pálsson")}});
  // A supporter has no single name field. The name is put together with the surname first, giving
  // "Jónsson, Gunnar" for this row.
  AddClassRow(IDTABLEDOSUPPORTERS,
              {{u"IdNumber", S(u"S1")}, {u"FirstName", S(u"Gunnar")}, {u"SurName", S(u"Jónsson")}});
  // The campaign id is an integer here but text in the link, so the lookup has to convert "9"
  // before it can find the row.
  AddClassRow(IDTABLECRMCAMPAIGNS, {{u"CampaignId", Variant::Integer(9)}, {u"Description", S(u"Vorherferð")}});
  const struct {
    int32_t type;
    const char16_t *number, *name;
  } cases[] = {{2, u"V1", u"Vélar hf"},    {3, u"E5", u"Sigga"},
               {4, u"E5", u"Sigga"},       {5, u"B1", u"Árshátíð"},
               {6, u"P1", u"Páll Pálsson"}, {7, u"S1", u"Jónsson, Gunnar"},
               {8, u"9", u"Vorherferð"}};
  auto links = Open<TTableGeActivityLink>();
  links->LinkName()->SetActive(true);
  int32_t activity = 0;
  // The activities 1 to 7 don't exist, which doesn't matter because a party's name comes from its
  // own register. Giving each link its own activity keeps the seven apart.
  for (const auto& c : cases) Link(*links, ++activity, c.type, c.number);
  links->SetIndexNumber(0);
  links->First();
  // Walks the links and the cases side by side, so it relies on index 0 giving the links back in
  // the order of the cases. The type check catches a mismatch before the name is compared.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    // ASSERT ends the test when there are fewer links than cases, rather than reading fields
    // beyond the last row.
    ASSERT_FALSE(links->Eof());
    EXPECT_EQ(F(*links, u"ActivityLinkType").GetAsInteger(), c.type);
    EXPECT_EQ(links->LinkName()->GetAsString(), c.name);
    links->Next();
  }
}

}  // namespace
}  // namespace brennic::test
