// The person register over a small sample installation: person types, new rows, the party's
// rows kept in step on post and delete (all or nothing), the link table beside the register, the
// subscription link and its filter, and the checks of a row.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "companydb/default_database.h"
#include "db/database_error.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table/table_stat_records.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "records/definitions/generated/ge_records.h"
#include "support/raised_message.h"
#include "companydb/generated/system_tables.h"
#include "records/definitions/generated/or_records.h"
#include "tables/ar/customer_table.h"
#include "tables/or/fee_head_tables.h"
#include "tables/or/generated/least_tables.h"
#include "tables/ge/person_table.h"
#include "tables/ge/record_link_tables.h"
#include "tables/person_tables_fixture.h"

namespace brennic::test {
namespace {

// IssueNumbersAreCheckedWhenTheCompanyBillsByIssue sets this control number to 1 to bill by issue;
// the other tests leave it unset and so see the date fields instead.
constexpr int32_t kIssueBilling = 20610;

// googletest builds a new fixture object for each test, so each one starts from an empty register.
// The exact results of Rows() and LinkCount() depend on that.
class PersonRegister : public PersonTablesTest {
 protected:
  // The sample installation holds the tables named here plus GECOMP and CTRLVALU, which PlanOf
  // adds. A test that reaches a further table, even through a delete or a check, has to name it
  // here.
  PersonRegister()
      : PersonTablesTest({u"GEPERSON", u"GEPERLNK", u"GECTRLN", u"GECTRLS", u"GENUMBER", u"ARCUST",
                          u"ORFEEHEA", u"ORFEEHIS", u"GEDEFREC", u"NATION", u"ORMEMFEE",
                          // what a customer's delete takes with it
                          u"ARTRANS", u"GEACTLNK", u"ARITMRCV", u"ARCONTCT", u"CRATLNK",
                          u"ORMEMCAH", u"ORMEMSHP", u"ORMEMEDU", u"ARINCODE", u"ORGRLINK",
                          u"ORGRHEAD", u"GEACTLOG",
                          // what a customer's delete check reads
                          u"ORJHEAD", u"ORJLINE", u"ORPJHEAD", u"ORPJLINE", u"ARCBAL", u"GEPERIOD", u"DOFUNDS"}) {}

  // A posted row of the type; the number is typed before the rest.
  void Add(int32_t type, const String& number, const String& name, const String& group = u"") {
    auto persons = OfType(type);
    persons->Insert();
    // Typing a number that the party already has fills the name and other fields from the stored
    // row. The name and group must follow, or that fill would replace the values passed in.
    Set(*persons, u"Number", number);
    Set(*persons, u"FullName", name);
    if (!group.empty()) Set(*persons, u"Group", group);
    persons->Post();
  }
  // Counts with a table object of its own, so the cursor of a table the test has open does not
  // move. It counts stored rows, and one TableInsertGePersonLink call stores two.
  int LinkCount() {
    auto links = Open<TTableGePersonLink>();
    int count = 0;
    for (links->First(); !links->Eof(); links->Next()) ++count;
    return count;
  }
  void AddCustomer(const String& number, const String& name) {
    auto customers = Open<TTableARCustomer>();
    customers->Insert();
    Set(*customers, u"Number", number);
    Set(*customers, u"Name", name);
    customers->Post();
  }
  // Runs the row check without posting, and turns "nothing raised" into an empty string so that
  // callers can compare texts. The row stays in its insert or edit state afterwards, so the caller
  // can correct it and check again, or must cancel it.
  static String Refusal(TTableGePerson& persons) {
    const String raised = RaisedMessage([&] { persons.Validate(nullptr); });
    return raised == kNothingRaised ? String() : raised;
  }
};

// The limit lies between 25 and 26. The type is stored even when it is refused: after the message
// for 200, PersonType() returns 200, so a caller that catches the error holds an object with the
// refused type.
TEST_F(PersonRegister, PersonTypesUpTo25AreTakenAndTheTypeIsStoredBeforeTheCheck) {
  const struct {
    int32_t type;
    bool refused;
  } cases[] = {{0, false}, {25, false}, {26, true}, {200, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    TTableGePerson persons;
    const String raised = RaisedMessage([&] { persons.SetPersonType(c.type); });
    EXPECT_EQ(raised, c.refused ? u"Þekki ekki þessa persónutegund: " + IntToStr(c.type)
                                : String(kNothingRaised));
    EXPECT_EQ(persons.PersonType(), c.type);
  }
  auto open = OfType(10);
  EXPECT_EQ(open->DisplayName(), u"Áskrifandi");
  // The type may change while the table is open, and the display name follows it without a reopen.
  open->SetPersonType(3);
  EXPECT_EQ(open->DisplayName(), u"Starfsmaður");
}

TEST_F(PersonRegister, ANewRowTakesTheTypeAndDefaultsAndSubscribersTheirOwnNumbers) {
  auto persons = OfType(2);
  persons->Insert();
  EXPECT_EQ(persons->Obj()->PersonType()->GetAsInteger(), 2);
  EXPECT_EQ(persons->Obj()->Gender()->GetAsInteger(), 3);
  EXPECT_EQ(Get(*persons, u"CountryCode"), u"IS");
  // A type 2 row starts with a blank number that has to be typed; the numbering checked further
  // down belongs to subscribers.
  EXPECT_EQ(Get(*persons, u"Number"), u"");
  for (const char16_t* allow :
       {u"AllowEmail", u"AllowBulkEmail", u"AllowPhoneCall", u"AllowMail", u"AllowVisit"}) {
    EXPECT_TRUE(persons->vqFieldByName(allow)->GetAsBoolean()) << ToUtf8(allow);
  }
  persons->Cancel();

  auto subscribers = OfType(TTableGePerson::kSubscriber);
  subscribers->Insert();
  // The number is right-justified, so its blanks are trimmed before the conversion. A text that is
  // no number becomes 0, which the check for a value above 0 then catches.
  const int32_t first = StrToIntDef(Trim(Get(*subscribers, u"Number")), 0);
  subscribers->Post();
  subscribers->Insert();
  EXPECT_GT(first, 0);
  EXPECT_EQ(StrToIntDef(Trim(Get(*subscribers, u"Number")), 0), first + 1);
}

// Types 2, 3 and 10 share one number. Editing the type 2 row must carry its name and e-mail to
// type 3, while type 3 keeps its group, tag, blocked flag, type and record id, and the
// subscriber's row keeps its own name.
TEST_F(PersonRegister, APostCopiesTheRowOntoTheOtherRolesOfThePartyKeepingTheirOwnFields) {
  Add(2, u"1203894599", u"Jón", u"G2");
  Add(3, u"1203894599", u"Jón", u"G3");
  {
    auto subscriber = OfType(TTableGePerson::kSubscriber);
    subscriber->Insert();
    // Replaces the number the insert gave, so the subscriber shares the party's number and could
    // be reached by a copy that did not leave out type 10.
    Set(*subscriber, u"Number", u"1203894599");
    Set(*subscriber, u"FullName", u"Áskrift");
    subscriber->Post();
  }
  {
    auto employees = OfType(3);
    ASSERT_TRUE(Find(*employees, 3, u"1203894599"));
    employees->Edit();
    // Tag and Blocked are set on the type 3 row alone; if the later copy from type 2 took these
    // fields along, the values would be lost.
    Set(*employees, u"Tag", u"T3");
    employees->vqFieldByName(u"Blocked")->SetAsBoolean(true);
    employees->Post();
  }
  auto supporters = OfType(2);
  ASSERT_TRUE(Find(*supporters, 2, u"1203894599"));
  supporters->Edit();
  Set(*supporters, u"FullName", u"Jón Jónsson");
  Set(*supporters, u"Email", u"jon@example.is");
  supporters->Post();

  EXPECT_EQ(Rows(), (std::vector<String>{u"2:1203894599:Jón Jónsson", u"3:1203894599:Jón Jónsson",
                                         u"10:1203894599:Áskrift"}));
  // A new object reads the stored row, not a buffer left from the edit above.
  auto employees = OfType(3);
  ASSERT_TRUE(Find(*employees, 3, u"1203894599"));
  EXPECT_EQ(Get(*employees, u"Email"), u"jon@example.is");
  EXPECT_EQ(Get(*employees, u"Group"), u"G3");
  EXPECT_EQ(Get(*employees, u"Tag"), u"T3");
  EXPECT_TRUE(employees->vqFieldByName(u"Blocked")->GetAsBoolean());
  EXPECT_EQ(employees->Obj()->PersonType()->GetAsInteger(), 3);
  EXPECT_NE(employees->Obj()->RecordId()->GetAsInteger(),
            supporters->Obj()->RecordId()->GetAsInteger());
}

TEST_F(PersonRegister, ADeleteTakesThePartysOtherRolesAndLinksButNoSubscriber) {
  Add(2, u"1203894599", u"Jón");
  Add(3, u"1203894599", u"Jón");
  Add(2, u"0101302989", u"Anna");
  {
    auto subscriber = OfType(TTableGePerson::kSubscriber);
    subscriber->Insert();
    // No name is set: typing the number fills in "Jón" from the party, which is why the surviving
    // row reads 10:1203894599:Jón.
    Set(*subscriber, u"Number", u"1203894599");
    subscriber->Post();
  }
  database->TableInsertGePersonLink(2, u"1203894599", 2, u"0101302989", {});
  // The single insert above gives two link rows. Both must go with the person, though Anna at the
  // other end stays in the register.
  ASSERT_EQ(LinkCount(), 2);
  auto supporters = OfType(2);
  ASSERT_TRUE(Find(*supporters, 2, u"1203894599"));
  supporters->Delete();
  EXPECT_EQ(Rows(), (std::vector<String>{u"2:0101302989:Anna", u"10:1203894599:Jón"}));
  EXPECT_EQ(LinkCount(), 0);
}

// Another user holds the party's third row: the post fails there and nothing of it stays.
TEST_F(PersonRegister, APostThatCannotWriteAnotherRowOfThePartyChangesNothing) {
  // The wait between lock attempts is replaced by one that returns at once, so the refused post
  // does not slow the test. The setting belongs to no database object, so the earlier one is put
  // back before the end.
  const LockRetryWait previous = SetLockRetryWait([](int) {});
  Add(2, u"1203894599", u"Jón");
  Add(3, u"1203894599", u"Jón");
  Add(4, u"1203894599", u"Jón");
  // The lock is taken through a second database object, so the post through the first one meets it
  // as a foreign lock. It sits on type 4, the last of the three rows in key order.
  auto other = database->Factory(u"ALFA", true);
  auto held = other->Factory<TTableGePerson>();
  ASSERT_TRUE(Find(*held, 4, u"1203894599"));
  held->Lock(lmS_NOWAIT_LOCK);

  auto supporters = OfType(2);
  ASSERT_TRUE(Find(*supporters, 2, u"1203894599"));
  supporters->Edit();
  Set(*supporters, u"FullName", u"Jón Jónsson");
  EXPECT_THROW(supporters->Post(), EvqDatabaseError);
  // The failed post can leave the row in edit state; cancelling drops the changed name from the
  // buffer before the stored rows are compared.
  if (supporters->State() != dsBrowse) supporters->Cancel();
  held->UnLock(0);
  SetLockRetryWait(previous);
  EXPECT_EQ(Rows(), (std::vector<String>{u"2:1203894599:Jón", u"3:1203894599:Jón",
                                         u"4:1203894599:Jón"}));
}

// The fill happens as soon as the number is set, before any post: the name and address come from
// the type 2 row, while its group G2 does not come along.
TEST_F(PersonRegister, ATypedNumberFillsTheNewRowFromTheParty) {
  Add(2, u"1203894599", u"Jón", u"G2");
  {
    auto supporters = OfType(2);
    ASSERT_TRUE(Find(*supporters, 2, u"1203894599"));
    supporters->Edit();
    Set(*supporters, u"Address1", u"Laugavegi 1");
    supporters->Post();
  }
  auto employees = OfType(3);
  employees->Insert();
  Set(*employees, u"Number", u"1203894599");
  EXPECT_EQ(Get(*employees, u"FullName"), u"Jón");
  EXPECT_EQ(Get(*employees, u"Address1"), u"Laugavegi 1");
  EXPECT_EQ(Get(*employees, u"SSNumber"), u"1203894599");
  // A date is packed as year << 16 | month << 8 | day. The expected value is 12 March 1989,
  // matching the first six digits of the number, 12 03 89.
  EXPECT_EQ(employees->Obj()->BirthDate()->GetAsDate(), (1989u << 16) | (3u << 8) | 12u);
  // The new row keeps its own role, number and group.
  EXPECT_EQ(employees->Obj()->PersonType()->GetAsInteger(), 3);
  EXPECT_EQ(Get(*employees, u"Group"), u"");
  // The record id of the source row is not carried over: the new row is not stored yet and still
  // has 0.
  EXPECT_EQ(employees->Obj()->RecordId()->GetAsInteger(), 0);
}

// No person has this number, so the values can come only from the NATION row; the registry's Name,
// Address and Zipcode land in FullName, Address1 and ZipCode.
TEST_F(PersonRegister, ANumberOnlyTheNationalRegistryHoldsFillsTheRowFromIt) {
  TvqTable& nation = tables::NationTable(*database);
  nation.Insert();
  Set(nation, u"PersIdNumber", u"0101302989");
  Set(nation, u"Name", u"Anna Jónsdóttir");
  Set(nation, u"Address", u"Hafnargötu 3");
  Set(nation, u"Zipcode", u"101");
  Set(nation, u"Gender", u"2");
  nation.Post();
  auto persons = OfType(2);
  persons->Insert();
  Set(*persons, u"Number", u"0101302989");
  EXPECT_EQ(Get(*persons, u"FullName"), u"Anna Jónsdóttir");
  EXPECT_EQ(Get(*persons, u"Address1"), u"Hafnargötu 3");
  EXPECT_EQ(Get(*persons, u"ZipCode"), u"101");
  // A new row starts with gender 3, so the 2 shows that the registry's value replaced the default.
  EXPECT_EQ(persons->Obj()->Gender()->GetAsInteger(), 2);
  EXPECT_EQ(Get(*persons, u"SSNumber"), u"0101302989");
  persons->Cancel();
}

// The fee head 5 dates its issues: 202001 by its full number, 202002 only as "2002".
TEST_F(PersonRegister, ATypedIssueTakesItsDateFromTheFeeHead) {
  auto issues = Open<TTableORFeeHeadIssue>();
  // The dates are 6 January 2020 for 202001 and 3 February 2020 for 2002, packed as year, month
  // and day.
  const struct {
    const char16_t* issue;
    uint32_t date;
  } dated[] = {{u"202001", (2020u << 16) | (1u << 8) | 6u}, {u"2002", (2020u << 16) | (2u << 8) | 3u}};
  for (const auto& d : dated) {
    issues->Insert();
    Set(*issues, u"FeeHeadNumber", u"5");
    Set(*issues, u"Issue", d.issue);
    issues->Obj()->IssueDate()->SetAsDate(d.date);
    issues->Post();
  }
  // 202001 is found as typed. 202002 is stored without its first two digits, as 2002, and must
  // still be found. 202009 is stored in neither form, so its date stays 0.
  const struct {
    const char16_t* field;
    const char16_t* issue;
    const char16_t* dateField;
    uint32_t date;
  } cases[] = {
      {u"GEPLinkIssueFrom", u"202001", u"GEPLinkDateFrom", dated[0].date},
      {u"GEPLinkIssueTo", u"202002", u"GEPLinkDateTo", dated[1].date},
      {u"GEPLinkIssueTo", u"202009", u"GEPLinkDateTo", 0},
  };
  auto subscribers = OfType(TTableGePerson::kSubscriber);
  // Names the fee head whose issues are searched, so it has to be set before an issue is typed.
  subscribers->ORFEEExtraNumber = u"5";
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.issue));
    subscribers->Insert();
    Set(*subscribers, c.field, c.issue);
    EXPECT_EQ(subscribers->SubscriptionField(c.dateField)->GetAsDate(), c.date);
    subscribers->Cancel();
  }
}

// The two flags exclude each other, and setting one clears the other at once, without a post. Sync
// on and then contact on leaves sync off; sync on again turns contact off.
TEST_F(PersonRegister, TheSyncFlagSetLastWins) {
  auto persons = OfType(TTableGePerson::kSubscriber);
  persons->Insert();
  TvqField* sync = persons->vqFieldByName(u"SyncARCustGEPerAddresses");
  TvqField* contact = persons->vqFieldByName(u"UseARCustContactInfo");
  sync->SetAsBoolean(true);
  contact->SetAsBoolean(true);
  EXPECT_FALSE(sync->GetAsBoolean());
  sync->SetAsBoolean(true);
  EXPECT_FALSE(contact->GetAsBoolean());
  EXPECT_TRUE(sync->GetAsBoolean());
}

// A trial may end before the subscription starts or lie inside it: 202001 to 202003 passes before
// 202005, and 202002 to 202004 passes within 202001 to 202010. A trial from 202003 to 202006 runs
// across the start 202005 and is refused, as is one that ends at 202009 after the end 202005. An
// empty GEPLinkIssueTo is accepted, unlike an empty trial end.
TEST_F(PersonRegister, IssueNumbersAreCheckedWhenTheCompanyBillsByIssue) {
  // A field with a null text, as for the five-digit 20201, means that just the label and the blank
  // after it are looked for in the message.
  const struct {
    const char16_t *from, *to, *trialFrom, *trialTo;
    const char16_t* field;  // the field refused; null: accepted
    const char16_t* text;   // what follows the field's label
    const char16_t* other;  // the field named at the end
  } cases[] = {
      {u"20201", u"", u"", u"", u"GEPLinkIssueFrom", nullptr, nullptr},
      {u"202005", u"202001", u"", u"", u"GEPLinkIssueTo", u" þarf að koma fyrir seinna en ",
       u"GEPLinkIssueFrom"},
      {u"202005", u"", u"202001", u"202003", nullptr, nullptr, nullptr},
      {u"202005", u"", u"202003", u"202001", u"GEPLinkIssueTrialTo",
       u" þarf að koma fyrir seinna en ", u"GEPLinkIssueTrialFrom"},
      // An empty end of the trial is lower than its start.
      {u"202005", u"", u"202003", u"", u"GEPLinkIssueTrialTo", u" þarf að koma fyrir seinna en ",
       u"GEPLinkIssueTrialFrom"},
      {u"202005", u"", u"202003", u"202006", u"GEPLinkIssueTrialFrom",
       u" þarf að koma fyrir seinna en ", u"GEPLinkIssueFrom"},
      {u"202001", u"202005", u"202002", u"202009", u"GEPLinkIssueTrialTo",
       u" þarf að koma fyrir fyrr en ", u"GEPLinkIssueTo"},
      {u"202001", u"202010", u"202002", u"202004", nullptr, nullptr, nullptr},
  };
  // Set before the register opens, so the object works with issue billing from the start; the two
  // visibility checks below confirm it.
  database->SetGeCtrlNumber(kIssueBilling, 1);
  auto persons = OfType(TTableGePerson::kSubscriber);
  EXPECT_TRUE(persons->SubscriptionField(u"GEPLinkIssueFrom")->VisibleSystemState());
  EXPECT_FALSE(persons->SubscriptionField(u"GEPLinkDateFrom")->VisibleSystemState());
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << ToUtf8(c.from) << " " << ToUtf8(c.to) << " "
                                    << ToUtf8(c.trialFrom) << " " << ToUtf8(c.trialTo));
    persons->Insert();
    Set(*persons, u"GEPLinkIssueFrom", c.from);
    Set(*persons, u"GEPLinkIssueTo", c.to);
    Set(*persons, u"GEPLinkIssueTrialFrom", c.trialFrom);
    Set(*persons, u"GEPLinkIssueTrialTo", c.trialTo);
    const String refusal = Refusal(*persons);
    if (c.field == nullptr) {
      EXPECT_EQ(refusal, u"");
    } else {
      const String label = persons->SubscriptionField(c.field)->DisplayLabel();
      const String expected =
          c.text == nullptr
              ? label + u" "
              : label + c.text + persons->SubscriptionField(c.other)->DisplayLabel();
      // The expected text is searched for within the message, so other words around it do not
      // matter.
      EXPECT_NE(refusal.find(expected), String::npos) << ToUtf8(refusal);
    }
    // One object serves all the cases; cancelling drops the row, so the next insert does not
    // inherit issue numbers from this case.
    persons->Cancel();
  }
}

TEST_F(PersonRegister, DatesAndIssuesShowAsTheCompanyBills) {
  auto byDate = OfType(TTableGePerson::kSubscriber);
  EXPECT_TRUE(byDate->SubscriptionField(u"GEPLinkDateTo")->VisibleSystemState());
  EXPECT_FALSE(byDate->SubscriptionField(u"GEPLinkIssueTo")->VisibleSystemState());
  EXPECT_FALSE(byDate->SubscriptionField(u"GEPLinkCheckSelection1")->VisibleSystemState());
  // Without issue billing the issue fields are not checked.
  byDate->Insert();
  // The same five-digit issue is refused when the company bills by issue.
  Set(*byDate, u"GEPLinkIssueFrom", u"20201");
  EXPECT_EQ(Refusal(*byDate), u"");
  byDate->Cancel();
}

TEST_F(PersonRegister, AMeetingAttendeeNeedsAnEmail) {
  auto attendees = OfType(TTableGePerson::kMeetingAttendee);
  attendees->Insert();
  // The check leaves the row in insert state, so the same row can be checked again once the e-mail
  // is filled in.
  EXPECT_NE(Refusal(*attendees).find(u"Slá verður inn netfang"), String::npos);
  Set(*attendees, u"Email", u"a@b.is");
  EXPECT_EQ(Refusal(*attendees), u"");
  attendees->Cancel();
}

// Activating puts the register's own filter in the place of the handler and keeps the earlier one.
// A second activation may only change the number: keeping the current handler again would store
// the filter itself and lose the earlier one. An empty number puts the earlier handler back.
TEST_F(PersonRegister, TheSubscriptionFilterRemembersTheEarlierHandlerOnce) {
  auto persons = OfType(TTableGePerson::kSubscriber);
  int earlierCalls = 0;
  persons->SetOnFilterRecord([&](DataSetCore&, bool&) { ++earlierCalls; });
  persons->ActivateFilterLinkOnExtraNumber(u"7");
  persons->ActivateFilterLinkOnExtraNumber(u"8");
  EXPECT_EQ(persons->ExtraNumberFilter(), u"8");
  persons->ActivateFilterLinkOnExtraNumber(u"");
  ASSERT_TRUE(persons->OnFilterRecord);
  bool accept = true;
  persons->OnFilterRecord(*persons, accept);
  EXPECT_EQ(earlierCalls, 1);
  // Clearing a filter that is already cleared must not replace the restored handler with an empty
  // one.
  persons->ActivateFilterLinkOnExtraNumber(u"");
  ASSERT_TRUE(persons->OnFilterRecord);
}

TEST_F(PersonRegister, TheFilterShowsOnlyTheSubscribersOfTheFeeHead) {
  // Both subscribers have the same payer and differ in the fee head. Each post stores a link with
  // that fee head's number, which is what the filter has to tell them apart by.
  for (const char16_t* fee : {u"5", u"6"}) {
    auto subscribers = OfType(TTableGePerson::kSubscriber);
    subscribers->ORFEEExtraNumber = fee;
    subscribers->ORMFeeMember = u"1203894599";
    subscribers->Insert();
    Set(*subscribers, u"FullName", String(u"Áskrifandi ") + fee);
    subscribers->Post();
  }
  auto persons = OfType(TTableGePerson::kSubscriber);
  persons->ActivateFilterLinkOnExtraNumber(u"6");
  // Activating supplies the number and the handler; filtering itself is switched on here.
  persons->SetFiltered(true);
  std::vector<String> names;
  for (persons->First(); !persons->Eof(); persons->Next()) names.push_back(Get(*persons, u"FullName"));
  EXPECT_EQ(names, (std::vector<String>{u"Áskrifandi 6"}));
}

// The terms typed into the mirror fields are written by the post to a link row that runs from the
// payer, type 1, to the new subscriber, type 10. ORFEEExtraNumber "5" becomes ExtraLinkNumber 5,
// and MemFeeRecordId 44 goes into ORMemFeeRecordId.
TEST_F(PersonRegister, ANewSubscriberGetsItsSubscriptionLinkWithTheMirroredTerms) {
  auto subscribers = OfType(TTableGePerson::kSubscriber);
  subscribers->ORFEEExtraNumber = u"5";
  subscribers->ORMFeeMember = u"1203894599";
  subscribers->MemFeeRecordId = 44;
  subscribers->Insert();
  Set(*subscribers, u"FullName", u"Blaðalesandi");
  subscribers->SubscriptionField(u"GEPLinkQuantity")->SetAsFloat(3);
  Set(*subscribers, u"GePLinkContactInfo", u"Móttaka");
  subscribers->SubscriptionField(u"GEPLinkInactive")->SetAsBoolean(true);
  subscribers->Post();
  // The test types no number: the insert gave it, and it is needed below to find both the link and
  // the person again.
  const String number = Get(*subscribers, u"Number");

  auto links = Open<TTableGePersonLink>();
  links->First();
  ASSERT_FALSE(links->Eof());
  // The reference is to the table's record object, not to a copy of the row, so after Refresh and
  // First it shows the changed quantity.
  GePersonLinkObject& link = *links->Obj();
  EXPECT_EQ(link.FromPersonType()->GetAsInteger(), 1);
  EXPECT_EQ(Trim(link.FromNumber()->GetAsString()), u"1203894599");
  EXPECT_EQ(link.ToPersonType()->GetAsInteger(), 10);
  EXPECT_EQ(Trim(link.ToNumber()->GetAsString()), Trim(number));
  EXPECT_EQ(link.ExtraLinkNumber()->GetAsInteger(), 5);
  EXPECT_EQ(link.ORMemFeeRecordId()->GetAsInteger(), 44);
  EXPECT_EQ(link.Quantity()->GetAsFloat(), 3);
  EXPECT_EQ(link.ContactInfo()->GetAsString(), u"Móttaka");
  EXPECT_TRUE(link.Inactive()->GetAsBoolean());
  EXPECT_TRUE(subscribers->Obj()->Inactive()->GetAsBoolean());

  // Read back, the mirror shows the link's terms; an edit writes them to the link.
  auto again = OfType(TTableGePerson::kSubscriber);
  // The fee head must be known before the row is found, because it tells which link's terms the
  // mirror fields show.
  again->ORFEEExtraNumber = u"5";
  ASSERT_TRUE(Find(*again, 10, number));
  EXPECT_EQ(again->SubscriptionField(u"GEPLinkQuantity")->GetAsFloat(), 3);
  again->Edit();
  again->SubscriptionField(u"GEPLinkQuantity")->SetAsFloat(4);
  again->Post();
  links->Refresh();
  links->First();
  EXPECT_EQ(link.Quantity()->GetAsFloat(), 4);
  // The edit changed the existing link from 3 to 4; a count of 2 would mean that it had added
  // another.
  EXPECT_EQ(LinkCount(), 1);
}

TEST_F(PersonRegister, ASubscriberEditedWithoutItsLinkIsRefusedWithTheLinkTable) {
  auto subscribers = OfType(TTableGePerson::kSubscriber);
  subscribers->Insert();
  Set(*subscribers, u"FullName", u"Lesandi");
  subscribers->Post();
  // The first post had no fee head and so stored no link. Naming fee head 5 now makes the edit
  // look for a link that does not exist.
  subscribers->ORFEEExtraNumber = u"5";
  subscribers->Edit();
  subscribers->SubscriptionField(u"GEPLinkQuantity")->SetAsFloat(2);
  // A try block is used because both the error number and the table named in the message are
  // checked.
  try {
    subscribers->Post();
    FAIL() << "posted without its link";
  } catch (const EvqDatabaseError& e) {
    EXPECT_EQ(e.ErrorNumber(), 4);
    const String expected =
        u"Record not found table \"" + subscribers->PersonLinks().DisplayName() + u"\"";
    EXPECT_NE(e.Message().find(expected), String::npos) << ToUtf8(e.Message());
  }
  subscribers->Cancel();
  EXPECT_EQ(LinkCount(), 0);
}

TEST_F(PersonRegister, ASubscriberWhosePayingCustomerIsMissingIsRefused) {
  auto subscribers = OfType(TTableGePerson::kSubscriber);
  subscribers->ORFEEExtraNumber = u"5";
  subscribers->ORMFeeMember = u"4455";
  subscribers->Insert();
  // With this flag on, the post needs the payer's customer row, and 4455 has none. The refusal
  // must leave neither the person nor a link behind.
  subscribers->vqFieldByName(u"SyncARCustGEPerAddresses")->SetAsBoolean(true);
  EXPECT_NE(RaisedMessage([&] { subscribers->Post(); }).find(u"Finn ekki skuldunaut með númer 4455"),
            String::npos);
  if (subscribers->State() != dsBrowse) subscribers->Cancel();
  EXPECT_EQ(LinkCount(), 0);
  EXPECT_EQ(Rows(), std::vector<String>{});
}

// The register beside the customers: the customer's fields show as "<field>_" and follow the
// person through edit, cancel and delete.
TEST_F(PersonRegister, ALinkTableIsMirroredEditedAndDeletedWithThePerson) {
  // The customer and the person are paired by their equal numbers.
  AddCustomer(u"1203894599", u"Jón ehf.");
  Add(2, u"1203894599", u"Jón");
  // Built by hand and not with OfType, which returns an open table: the link table is set before
  // the open so that its fields join the register's. A second link table is refused.
  auto persons = std::make_unique<TTableGePerson>();
  persons->SetPersonType(2);
  persons->SetLinkTable(std::make_unique<TTableARCustomer>());
  EXPECT_EQ(RaisedMessage([&] { persons->SetLinkTable(std::make_unique<TTableARCustomer>()); }),
            u"Hef þegar linktable");
  persons->SetDatabase(database.get());
  persons->Open();
  EXPECT_EQ(persons->FindField(u"RecordId_"), nullptr);
  EXPECT_EQ(persons->FindField(u"RecordModified_"), nullptr);
  ASSERT_NE(persons->FindField(u"Name_"), nullptr);
  EXPECT_EQ(persons->GetLinkFieldList(0)->FieldName(), u"FixedFiller");

  // Positioning on the person also positions the customer table, and LastLinkFound() tells whether
  // a matching row was there.
  ASSERT_TRUE(Find(*persons, 2, u"1203894599"));
  EXPECT_TRUE(persons->LastLinkFound());
  EXPECT_EQ(Get(*persons, u"Name_"), u"Jón ehf.");
  persons->Edit();
  EXPECT_EQ(persons->LinkTable()->State(), dsEdit);
  persons->Cancel();
  EXPECT_EQ(persons->LinkTable()->State(), dsBrowse);

  persons->Delete();
  EXPECT_EQ(Rows(), std::vector<String>{});
  auto customers = Open<TTableARCustomer>();
  customers->First();
  EXPECT_TRUE(customers->Eof());
}

// A person with a row in the register beside it may go only when that row may: a customer with
// transactions keeps its person; without a row beside it the register's own answer holds.
TEST_F(PersonRegister, APersonWithALinkedRowIsDeletedOnlyWhenThatRowMayBe) {
  AddCustomer(u"1203894599", u"Jón ehf.");
  AddCustomer(u"0101302989", u"Anna ehf.");
  // This transaction belongs to the first customer alone, so the second one has a linked row that
  // may still be deleted.
  AddClassRow(IDTABLEARTRANSACTIONS, {{u"Customer", Variant::Str(u"1203894599")}});
  const struct {
    const char16_t* number;
    bool linked, deletable;
    const char16_t* refusal;
  } cases[] = {{u"1203894599", true, false, u"Skuldunautur á sér hreyfingar og því má ekki fella hann!"},
               {u"0101302989", true, true, u""},
               {u"5555555555", false, true, u""}};
  for (const auto& c : cases) Add(2, c.number, u"Jón");
  auto persons = std::make_unique<TTableGePerson>();
  persons->SetPersonType(2);
  persons->SetLinkTable(std::make_unique<TTableARCustomer>());
  persons->SetDatabase(database.get());
  persons->Open();
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.number));
    ASSERT_TRUE(Find(*persons, 2, c.number));
    EXPECT_EQ(persons->LastLinkFound(), c.linked);
    // The starting text differs from the expected refusal, so the comparison passes only if
    // CanDelete writes the message itself.
    String refusal = u"unset";
    EXPECT_EQ(persons->CanDelete(refusal), c.deletable);
    if (!c.deletable) {
      EXPECT_EQ(refusal, c.refusal);
    }
  }
}

}  // namespace
}  // namespace brennic::test
