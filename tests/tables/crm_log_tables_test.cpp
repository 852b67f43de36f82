// The communication log, the change heads and lines, the event log's national-registry fields
// and the e-mail and web-service stores over a small sample installation.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "companydb/default_database.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/system_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/date_texts.h"
#include "foundation/messages.h"
#include "platform/datetime.h"
#include "platform/exception.h"
#include "platform/string_functions.h"
#include "platform/text.h"
#include "records/definitions/generated/ge_records.h"
#include "support/pinned_clock.h"
#include "support/raised_message.h"
#include "tables/field_by_name.h"
#include "tables/ge/action_logg_table.h"
#include "tables/ge/change_history_tables.h"
#include "tables/ge/communication_tables.h"
#include "tables/ge/ge_event_log_table.h"
#include "tables/ge/message_store_tables.h"
#include "tables/planned_tables_fixture.h"
#include "tables/text_with_id.h"

namespace brennic::test {
namespace {

// Every catalogue text carries its id, so that a test sees which text was given.
class CrmLogTables : public PlannedTablesTest {
 protected:
  CrmLogTables()
      : PlannedTablesTest({u"GECOMMUN", u"GECTYPE", u"GECPROP", u"GECRESLT", u"GECSTAT",
                           u"GECREASO", u"GECTRLN", u"GECTRLS", u"USERS", u"GECHAHEA",
                           u"GECHALIN", u"GEEVLOG", u"GEMEMO", u"ARCUST", u"GEEMAILH",
                           u"GEEMAILL", u"GESOAPHE", u"GESOAPLI", u"GEDEFREC", u"VQMENUS", u"GEEMPL", u"GEACTLOG",
                           u"GEHIST"}) {
    // The hook formats the text with its arguments first and then adds the id, so expected labels
    // can be built with WithId from the finished text. It is global state, set for as long as the
    // fixture lives.
    MessageFormatHook = [](const String& text, const FormatArgs& args, int32_t id) {
      return WithId(SafeFormat(text, args), id);
    };
  }
  // Without this reset the ids would also show up in the texts of tests that run later in the same
  // process.
  ~CrmLogTables() override { MessageFormatHook = nullptr; }

  // The employee linked to the installation's user Admin.
  void SetEmployee(const String& employee) {
    TvqTable& users = tables::UsersTable(*database);
    // GetUser moves the shared user table to the row of Admin, and the edit below changes the row
    // the table stands on. A failing ASSERT leaves just this helper; the calling test goes on.
    ASSERT_TRUE(database->GetUser(u"Admin"));
    users.Edit();
    users.vqFieldByName(u"Employee")->SetAsString(employee);
    users.Post();
  }
  std::unique_ptr<TTableGECommunication> Communications(int32_t workingType,
                                                        const String& member) {
    // The table is built by hand so that the working type and member are in place before Open. The
    // party part of the display name is already there once the table is open.
    auto log = std::make_unique<TTableGECommunication>();
    log->SetDatabase(database.get());
    log->SetWorkingType(workingType);
    log->WorkingMember = member;
    log->Open();
    return log;
  }
  static void DeleteAll(TvqTable& table) {
    // There is no Next in the loop: after a delete the table stands on the following row, and a
    // further step would skip it.
    for (table.First(); !table.Eof();) table.Delete();
  }
};

// The party and employee numbers are right-justified keys.
String Key(TvqTable& table, const char16_t* name) { return Trim(F(table, name).GetAsString()); }

// --- the communication log ---

TEST_F(CrmLogTables, ANewRowTakesTheMemberTheTimeTheEmployeeAndTheFirstCodes) {
  // With the clock held at 4 March 2026, 09:15, the time stamped on the new row can be compared
  // exactly.
  test_support::PinnedClock clock(EncodeDate(2026, 3, 4) + EncodeTime(9, 15, 0, 0));
  // This comes before the log is opened, because the log already holds the user's employee number
  // before any row is inserted.
  SetEmployee(u"E-1");
  // The first type by name is no longer the one with record id 1.
  auto types = database->Factory<TTableGeCommunicationType>();
  // Once the first row of index 0 is gone, the first type by name has record id 2. An answer of 1
  // below would mean a fixed id was used instead of the first row.
  types->SetIndexNumber(0);
  types->First();
  types->Delete();
  auto log = Communications(TTableGECommunication::kWorkingMembers, u"M-7");
  EXPECT_EQ(Trim(log->WorkingEmployeeNumber), u"E-1");
  log->Insert();
  EXPECT_EQ(F(*log, u"MemberType").GetAsInteger(), 11);
  EXPECT_EQ(Key(*log, u"Member"), u"M-7");
  // A TDateTime is a floating-point count of days, with the time as a fraction of a day (09:15 is
  // 9.25 / 24), hence the comparison with a tolerance.
  EXPECT_DOUBLE_EQ(F(*log, u"Date").GetAsDateTime(), EncodeDate(2026, 3, 4) + EncodeTime(9, 15, 0, 0));
  EXPECT_EQ(Key(*log, u"EmployeeNumber"), u"E-1");
  EXPECT_EQ(F(*log, u"RecordCreator").GetAsString(), u"Admin");
  // "Innhringing" (2) is first by name; the others' first rows by code are their record id 1.
  EXPECT_EQ(F(*log, u"TypeID").GetAsInteger(), 2);
  for (const char16_t* field : {u"StatusID", u"LabelColor", u"EventType", u"ReasonID"}) {
    EXPECT_EQ(F(*log, field).GetAsInteger(), 1) << ToUtf8(field);
  }
  log->Cancel();
}

TEST_F(CrmLogTables, WithoutPropertiesANewRowKeepsTheDefaultColour) {
  // The shared table stays open: a new open of an empty table would fill it again.
  DeleteAll(tables::GeCommunicationPropTable(*database));
  auto log = Communications(TTableGECommunication::kWorkingCustomers, u"100");
  log->Insert();
  // With no property row to take a code from, the insert must leave the colour as the field's own
  // default, compared here as text.
  EXPECT_EQ(F(*log, u"LabelColor").GetAsString(), u"536870912");
  log->Cancel();
}

TEST_F(CrmLogTables, DateAndTimeAreEditedApartAndPostedTogether) {
  test_support::PinnedClock clock(EncodeDate(2026, 3, 4) + EncodeTime(9, 15, 0, 0));
  auto log = Communications(TTableGECommunication::kWorkingCustomers, u"100");
  log->Insert();
  // Both input fields are views of the one Date field: DateInput shows its whole days, TimeInput
  // its fraction.
  EXPECT_DOUBLE_EQ(log->DateInput()->GetAsDateTime(), EncodeDate(2026, 3, 4));
  // Setting the time must keep the day: 4 March 09:15 becomes 4 March 14:30.
  log->TimeInput()->SetAsDateTime(EncodeTime(14, 30, 0, 0));
  EXPECT_DOUBLE_EQ(F(*log, u"Date").GetAsDateTime(), EncodeDate(2026, 3, 4) + EncodeTime(14, 30, 0, 0));
  // Setting the day must keep the time in turn, so the posted value is 6 May 14:30, made of two
  // separate edits.
  log->DateInput()->SetAsDateTime(EncodeDate(2026, 5, 6));
  log->Post();
  const int32_t id = F(*log, u"RecordId").GetAsInteger();
  // A new table object reads the row back, so the check is on the stored value and not on the edit
  // buffer.
  auto again = Communications(TTableGECommunication::kWorkingCustomers, u"100");
  ASSERT_TRUE(again->Findkey({Variant::Integer(id)}));
  EXPECT_DOUBLE_EQ(F(*again, u"Date").GetAsDateTime(), EncodeDate(2026, 5, 6) + EncodeTime(14, 30, 0, 0));
  EXPECT_DOUBLE_EQ(again->TimeInput()->GetAsDateTime(), EncodeTime(14, 30, 0, 0));
}

// A set employee becomes the user's own on every post; an empty one, or a user without an
// employee, leaves the row's as it is.
TEST_F(CrmLogTables, ThePostedEmployeeFollowsTheUsersOwn) {
  const struct {
    const char16_t* userEmployee;
    const char16_t* entered;
    const char16_t* posted;
  } cases[] = {{u"", u"E-9", u"E-9"}, {u"E-1", u"E-9", u"E-1"}, {u"E-1", u"", u""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(String(c.userEmployee) + u"/" + c.entered));
    SetEmployee(c.userEmployee);
    auto log = Communications(TTableGECommunication::kWorkingCustomers, u"100");
    log->Insert();
    // Insert has already put the user's employee in the field. Overwriting it is what makes the
    // second case tell something: the row holds E-9 before the post and must hold E-1 after it.
    F(*log, u"EmployeeNumber").SetAsString(c.entered);
    log->Post();
    EXPECT_EQ(Key(*log, u"EmployeeNumber"), c.posted);
  }
}

TEST_F(CrmLogTables, ThePartyNamesTheTableAndTheFieldsCarryTheirLabels) {
  // Working type 0 has no party, so its display name is the bare name that the other two names
  // extend.
  auto plain = Communications(0, u"");
  const String name = plain->DisplayName();
  EXPECT_EQ(Communications(TTableGECommunication::kWorkingCustomers, u"1")->DisplayName(),
            name + u" " + WithId(u"skuldunauta", 3032967));
  auto members = Communications(TTableGECommunication::kWorkingMembers, u"1");
  EXPECT_EQ(members->DisplayName(), name + u" " + WithId(u"félaga", 3032968));
  // The name is extended on opening, so opening the same object again could add the party a second
  // time; the name must come out unchanged.
  members->Close();
  members->Open();
  EXPECT_EQ(members->DisplayName(), name + u" " + WithId(u"félaga", 3032968)) << "once only";
  EXPECT_EQ(F(*members, u"Member").Viewid, 8448);
  // The labels are built with WithId because the fixture's hook adds the id to the catalogue
  // texts. The two input fields name no table, hence their view of 0.
  const struct {
    const char16_t* field;
    String label;
    int32_t view;
  } fields[] = {{u"TypeID", WithId(u"Samskiptamáti", 3044232), IDTABLEGECOMMUNICATIONTYPE},
                {u"LabelColor", WithId(u"Eðli samskipta", 3044233), IDTABLEGECOMMUNICATIONPROP},
                {u"EventType", WithId(u"Niðurstaða", 3044234), IDTABLEGECOMMUNICATIONRESLT},
                {u"DateInput", WithId(u"Dagur", 3032965), 0},
                {u"TimeInput", WithId(u"Tími", 3032966), 0}};
  for (const auto& f : fields) {
    SCOPED_TRACE(ToUtf8(f.field));
    EXPECT_EQ(F(*members, f.field).DisplayLabel(), f.label);
    EXPECT_EQ(F(*members, f.field).Viewid, f.view);
  }
  EXPECT_EQ(F(*members, u"StatusID").Viewid, IDTABLEGECOMMUNICATIONSTAT);
  EXPECT_EQ(F(*members, u"ReasonID").Viewid, IDTABLEGECOMMUNICATIONREASON);
  EXPECT_FALSE(F(*members, u"MemberType").VisibleSystemState());
}

// --- change heads and lines ---

class ChangeHeads : public CrmLogTables {
 protected:
  // The head is posted before its lines, since they need its record id as their HeadId. Afterwards
  // the table stands on the new head, and with lines set to 0 the head stays alone.
  int32_t AddHead(TTableGeChangeHead& heads, int32_t tableId, int lines) {
    heads.Insert();
    F(heads, u"TableId").SetAsInteger(tableId);
    heads.Post();
    const int32_t id = F(heads, u"RecordId").GetAsInteger();
    // The lines go in through the head table's own line table, the same object whose events the
    // failing-delete test hooks into.
    TTableGeChangeLine& own = *heads.Lines();
    for (int i = 1; i <= lines; ++i) {
      own.Insert();
      F(own, u"HeadId").SetAsInteger(id);
      F(own, u"SequenceNumber").SetAsInteger(i);
      F(own, u"Filler").SetAsString(u"L" + FromUtf8(std::to_string(i)));
      own.Post();
    }
    return id;
  }
  // Lists the owner of every line in index order, so one comparison shows both how many lines are
  // left and whose they are. It switches the table it is given to index 0 and leaves it there at
  // the end of the rows.
  static std::vector<int32_t> LineHeads(TTableGeChangeLine& lines) {
    std::vector<int32_t> heads;
    lines.SetIndexNumber(0);
    for (lines.First(); !lines.Eof(); lines.Next()) heads.push_back(F(lines, u"HeadId").GetAsInteger());
    return heads;
  }
};

TEST_F(ChangeHeads, DeletingAHeadDeletesItsLinesAndNoOthers) {
  auto heads = Open<TTableGeChangeHead>();
  ASSERT_NE(heads->Lines(), nullptr);
  EXPECT_TRUE(heads->Lines()->Active()) << "the company is set";
  // The different line counts, 3 and 2, make it plain from the remaining lines which head was
  // deleted.
  const int32_t first = AddHead(*heads, IDTABLEGECOMMUNICATION, 3);
  const int32_t second = AddHead(*heads, IDTABLEGECOMMUNICATION, 2);
  // Adding the second head moved the table there. Without this look-up the delete would take the
  // second head instead of the first.
  ASSERT_TRUE(heads->Findkey({Variant::Integer(first)}));
  heads->Delete();
  EXPECT_EQ(LineHeads(*heads->Lines()), (std::vector<int32_t>{second, second}));
  EXPECT_FALSE(heads->Findkey({Variant::Integer(first)}));
}

TEST_F(ChangeHeads, AFailingLineDeleteLeavesTheHeadAndAllItsLines) {
  auto heads = Open<TTableGeChangeHead>();
  const int32_t head = AddHead(*heads, IDTABLEGECOMMUNICATION, 3);
  int deletes = 0;
  heads->Lines()->BeforeDelete = [&](DataSetCore&) {
    // The error comes at the second line, when one delete has already gone through. Finding all
    // three lines afterwards therefore shows that the first delete was undone, not merely that
    // nothing had begun.
    if (++deletes == 2) throw Exception(u"disk gone");
  };
  ASSERT_TRUE(heads->Findkey({Variant::Integer(head)}));
  EXPECT_EQ(RaisedMessage([&] { heads->Delete(); }), u"disk gone");
  // The handler holds a reference to a local counter, so it is taken off as soon as the delete has
  // failed.
  heads->Lines()->BeforeDelete = nullptr;
  // Cancel is called just when the failed delete left the table in another state than browsing, so
  // the look-up below starts from a settled table.
  if (heads->State() != dsBrowse) heads->Cancel();
  EXPECT_TRUE(heads->Findkey({Variant::Integer(head)}));
  EXPECT_EQ(LineHeads(*heads->Lines()).size(), 3u);
}

TEST_F(ChangeHeads, TheTableIdNamesTheFileAndTheTable) {
  auto heads = Open<TTableGeChangeHead>();
  // The two derived fields are switched on before any row is added, so that they are filled in
  // when read.
  heads->TableFileName()->SetActive(true);
  heads->TableDisplayName()->SetActive(true);
  // Table id 0 belongs to no table: both names must then be empty, without an error.
  AddHead(*heads, 0, 0);
  EXPECT_EQ(heads->TableFileName()->GetAsString(), u"");
  EXPECT_EQ(heads->TableDisplayName()->GetAsString(), u"");
  AddHead(*heads, IDTABLEGECOMMUNICATION, 0);
  EXPECT_EQ(heads->TableFileName()->GetAsString(), u"GECOMMUN.DAT");
  EXPECT_EQ(heads->TableFileName()->DisplayLabel(), WithId(u"Töfluheiti", 3047553));
  EXPECT_EQ(heads->TableDisplayName()->DisplayLabel(), WithId(u"Töflulýsing", 3047554));
}

// --- the history ---

TEST_F(CrmLogTables, AHistoryRowIsStoredWithItsTablesParentKind) {
  for (int32_t parentType : {1, 2}) {
    SCOPED_TRACE(parentType);
    auto history = Open<TTableGeHistory>();
    // The kind is set on the table object and never on the row; the stored row must have received
    // it from there. Trying both 1 and 2 rules out a fixed default.
    history->ParentType = parentType;
    history->Insert();
    F(*history, u"ParentRecordID").SetAsInteger(7);
    history->Post();
    const int32_t id = F(*history, u"RecordId").GetAsInteger();
    // This second object is given no kind of its own, so the value it shows comes from the file.
    // Index 0 is the one searched by record id.
    auto stored = Open<TTableGeHistory>();
    stored->SetIndexNumber(0);
    ASSERT_TRUE(stored->Findkey({Variant::Integer(id)}));
    EXPECT_EQ(F(*stored, u"ParentType").GetAsInteger(), parentType);
  }
}

// --- the event log's national-registry update ---

TEST_F(CrmLogTables, ARegistryUpdateReadsTheNumberPostcodesAndDeathFromItsText) {
  TvqTable& customers = tables::ARCustomerTable(*database);
  // The one customer the update texts can refer to; the name expected below is taken from this row
  // and is not in the texts.
  customers.Insert();
  customers.vqFieldByName(u"Number")->SetAsString(u"0101302989");
  customers.vqFieldByName(u"Name")->SetAsString(u"Jón Jónsson");
  customers.Post();
  // In the first text the leading word is the number, 101 follows "frá" and 105 follows "til". The
  // second has a hyphen, which is dropped, and nothing between "frá" and "til", so the old
  // postcode is empty. "LÉST" stands alone and fills the death field. An unknown number loses its
  // own field but keeps the postcodes. The last text equals the first and differs in the module
  // alone: 5 is read, 4 is not.
  const struct {
    const char16_t* text;
    int32_t module;
    const char16_t *kt, *name, *zipFrom, *zipTo, *dead;
  } cases[] = {
      {u"0101302989 Pnr. frá 101 til 105", 5, u"0101302989", u"Jón Jónsson", u"101", u"105", u""},
      {u"010130-2989 Pnr. frá  til 105", 5, u"0101302989", u"Jón Jónsson", u"", u"105", u""},
      {u"010130-2989 LÉST", 5, u"0101302989", u"Jón Jónsson", u"", u"", u"LÉST"},
      // No such customer: no name, and the number goes with it.
      {u"1111111119 Pnr. frá 200 til 210", 5, u"", u"", u"200", u"210", u""},
      {u"0101302989 Pnr. frá 101 til 105", 4, u"", u"", u"", u"", u""},
  };
  auto log = Open<TTableGeEventLog>();
  for (TvqField* f : {log->Kt(), log->Name(), log->Dead(), log->ZIPFrom(), log->ZIPTo()}) {
    f->SetActive(true);
  }
  EXPECT_EQ(log->Kt()->DisplayLabel(), WithId(u"Kennitala", 3048728));
  EXPECT_EQ(log->ZIPTo()->DisplayLabel(), WithId(u"Pnr. verður", 3048732));
  // One table object serves all cases, so the empty values expected after a filled row also show
  // that nothing is carried over from the row before.
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.text));
    log->Insert();
    F(*log, u"SystemModule").SetAsInteger(c.module);
    F(*log, u"Text").SetAsString(c.text);
    log->Post();
    // The row is read again after the post, so the derived fields are judged on what was stored.
    log->Refresh();
    EXPECT_EQ(log->Kt()->GetAsString(), c.kt);
    EXPECT_EQ(log->Name()->GetAsString(), c.name);
    EXPECT_EQ(log->ZIPFrom()->GetAsString(), c.zipFrom);
    EXPECT_EQ(log->ZIPTo()->GetAsString(), c.zipTo);
    EXPECT_EQ(log->Dead()->GetAsString(), c.dead);
  }
}

// A deleted row takes its full text out of the memo register with it: a later row given the
// same RecordId would read it as its own.
TEST_F(CrmLogTables, ADeletedRowTakesItsFullTextAndNoOtherWithIt) {
  auto log = Open<TTableGeEventLog>();
  log->FullText()->SetActive(true);
  std::vector<int32_t> ids;
  for (const char16_t* text : {u"fyrri langur texti", u"seinni langur texti"}) {
    log->Insert();
    // Both rows have the same short text, which leaves the full text as the one thing that tells
    // them apart.
    F(*log, u"Text").SetAsString(u"stutt");
    // Given before the post, while the new row is still being entered; the post then stores it in
    // the memo register under the row's record id.
    log->SetFullText(text);
    log->Post();
    ids.push_back(F(*log, u"RecordId").GetAsInteger());
  }
  // The full texts of the event log's rows in the memo register, by RecordId.
  const auto stored = [this] {
    std::vector<int32_t> owners;
    TvqTable& memos = tables::GeMemoTable(*database);
    // The memo table is shared and may have been read before, so it is refreshed ahead of the walk
    // to show rows written or deleted since.
    memos.Refresh();
    for (memos.First(); !memos.Eof(); memos.Next()) {
      // Memos of other tables are in the same register and can have equal record ids, so the table
      // id has to be compared as well.
      if (F(memos, u"TableId").GetAsInteger() == IDTABLEGEEVENTLOG) {
        owners.push_back(F(memos, u"TableRecordId").GetAsInteger());
      }
    }
    return owners;
  };
  // Compares the order too: the memos must come out in the order in which the log rows were made.
  ASSERT_EQ(stored(), ids);
  log->SetIndexNumber(0);
  ASSERT_TRUE(log->Findkey({Variant::Integer(ids[0])}));
  log->Delete();
  EXPECT_EQ(stored(), std::vector<int32_t>{ids[1]});
  // The remaining row must still find its own text, so the delete may neither remove nor reassign
  // the other memo.
  ASSERT_TRUE(log->Findkey({Variant::Integer(ids[1])}));
  EXPECT_EQ(log->FullText()->GetAsString(), u"seinni langur texti");
}

// --- the action log ---

TEST_F(CrmLogTables, AnActionOnACustomerShowsTheCustomer) {
  TvqTable& customers = tables::ARCustomerTable(*database);
  customers.Insert();
  customers.vqFieldByName(u"Number")->SetAsString(u"100");
  customers.vqFieldByName(u"Name")->SetAsString(u"Jóna");
  customers.vqFieldByName(u"SSNumber")->SetAsString(u"0101302989");
  customers.vqFieldByName(u"Dead")->SetAsBoolean(true);
  customers.vqFieldByName(u"Group")->SetAsString(u"A1");
  customers.Post();
  // The id is read after the post, when the new customer has one; the action rows below point at
  // it.
  const int32_t customer = customers.vqFieldByName(u"RecordId")->GetAsInteger();
  auto log = Open<TTableGeActionLogg>();
  for (TvqField* f : {log->LinkDescription(), log->Kt(), log->Dead(), log->UserGroup()}) {
    f->SetActive(true);
  }
  EXPECT_EQ(log->Kt()->DisplayLabel(), WithId(u"Kennitala", 3043601));
  // Link type 4 with the customer's id fills all four fields. The next id has no customer and
  // gives empty values. Type 3 with the valid id must give nothing either: the same number under
  // another link type is not a customer.
  const struct {
    int32_t linkType, linkId;
    const char16_t *name, *kt, *group;
    bool dead;
  } cases[] = {{4, customer, u"Jóna", u"0101302989", u"A1", true},
               {4, customer + 1, u"", u"", u"", false},
               {3, customer, u"", u"", u"", false}};
  for (const auto& c : cases) {
    // Packs both values in one number for the failure text: link type 4 with id 7 shows as 407.
    SCOPED_TRACE(c.linkType * 100 + c.linkId);
    log->Insert();
    F(*log, u"LinkType").SetAsInteger(c.linkType);
    F(*log, u"LinkId").SetAsInteger(c.linkId);
    log->Post();
    // The empty cases come after the filled one on the same object, so the customer's values must
    // disappear when the next row is read.
    log->Refresh();
    EXPECT_EQ(log->LinkDescription()->GetAsString(), c.name);
    EXPECT_EQ(log->Kt()->GetAsString(), c.kt);
    EXPECT_EQ(log->UserGroup()->GetAsString(), c.group);
    EXPECT_EQ(log->Dead()->GetAsBoolean(), c.dead);
  }
}

// --- the e-mail and web-service stores ---

TEST_F(CrmLogTables, AnEmailsBodyIsItsLinesTextsInOrder) {
  auto heads = Open<TTableGeEmailHead>();
  heads->Insert();
  // A head that has not been posted has no lines to collect; the call must give an empty text
  // instead of failing.
  EXPECT_EQ(heads->GetEmailBOdyString(), u"") << "not posted yet";
  heads->Post();
  const int32_t id = F(*heads, u"RecordId").GetAsInteger();
  auto lines = Open<TTableGeEmailLine>();
  // The second round gives the next head id lines with the same numbers and texts. If they were
  // mixed in, each part would appear twice in the body.
  for (int other : {0, 1}) {
    // The lines are stored backwards, 2 before 1, so joining them in the order of entry would give
    // the wrong text. The sequence number has to decide.
    for (int i = 2; i >= 1; --i) {
      lines->Insert();
      F(*lines, u"HeadId").SetAsInteger(id + other);
      F(*lines, u"SequenceNumber").SetAsInteger(i);
      lines->MemoField()->SetAsString(u"hluti " + FromUtf8(std::to_string(i)) + u";");
      lines->Post();
    }
  }
  // The semicolons belong to the line texts; the parts are joined with nothing between them.
  EXPECT_EQ(heads->GetEmailBOdyString(), u"hluti 1;hluti 2;");
}

TEST_F(CrmLogTables, AWebServiceCallLastsFromItsCreationToItsLastChange) {
  const TDateTime start = EncodeDate(2026, 3, 4) + EncodeTime(9, 15, 0, 0);
  test_support::PinnedClock clock(start);
  auto calls = Open<TTableSOAPMessageHead>();
  calls->RequestTimeMs()->SetActive(true);
  calls->RequestTime()->SetActive(true);
  calls->Insert();
  calls->Post();
  // The clock moves on by 1 second and 500 milliseconds between the insert and the edit, which is
  // the 1500 expected below.
  clock.Set(start + EncodeTime(0, 0, 1, 500));
  calls->Edit();
  // A field is changed so that the edit has something to store and the second post records the
  // later time.
  F(*calls, u"Method").SetAsString(u"GET");
  calls->Post();
  calls->Refresh();
  EXPECT_EQ(calls->RequestTimeMs()->GetAsInteger(), 1500);
  const String text =
      FromAnsi(DurationBetweenText(false, false, start + EncodeTime(0, 0, 1, 500), start));
  // The full duration text is cut to its first 21 characters before comparing, because the field
  // holds no more; a shorter text passes through substr unchanged.
  EXPECT_EQ(calls->RequestTime()->GetAsString(), text.substr(0, 21)) << "as the field holds it";
  EXPECT_EQ(calls->RequestTimeMs()->DisplayLabel(), WithId(u"Lengd vefkalls í ms", 3049866));
}

}  // namespace
}  // namespace brennic::test
