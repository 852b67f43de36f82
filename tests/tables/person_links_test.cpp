// The links between persons of the register over a small sample installation: new links, the
// member fee that a subscription link keeps disabled exactly when all its links are inactive
// (all or nothing), and the party and relation groups a link shows.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "companydb/default_database.h"
#include "db/database_error.h"
#include "db/field/field.h"
#include "db/table/table_stat_records.h"
#include "foundation/packed_dates.h"
#include "platform/string_functions.h"
#include "records/definitions/generated/ge_records.h"
#include "records/definitions/generated/or_records.h"
#include "tables/ge/ge_groups_table.h"
#include "tables/ge/person_table.h"
#include "tables/ge/record_link_tables.h"
#include "tables/or/member_fee_table.h"
#include "tables/planned_tables_fixture.h"

namespace brennic::test {
namespace {

// Each helper opens its own table where it can, so what one test step reads is what an earlier
// step stored. The links table is passed in instead, because some tests set flags on it first.
class PersonLinks : public PlannedTablesTest {
 protected:
  PersonLinks()
      : PlannedTablesTest({u"GEPERSON", u"GEPERLNK", u"GECTRLN", u"GECTRLS", u"GENUMBER",
                           u"GEDEFREC", u"NATION", u"ORMEMFEE", u"ORFEEHEA", u"ORFEEHIS",
                           u"GEGROUPS", u"GEMEMO", u"ARCUST", u"ARGROUPS", u"CURHEADS",
                           u"CRATTRHE", u"CRATTRLI", u"CRATLNK"}) {}

  // Posts a fee for one fixed member and returns its record id, by which links refer to the fee.
  int32_t AddFee(bool disabled) {
    auto fees = Open<TTableORMemberFee>();
    fees->Insert();
    fees->Obj()->Member()->SetAsString(u"1203894599");
    fees->Obj()->IsDisabled()->SetAsBoolean(disabled);
    fees->Post();
    return fees->Obj()->RecordId()->GetAsInteger();
  }
  // Opens the fee table anew on each call, so the flag is read from the stored row and not from an
  // older buffer. A fee that is not found is reported with EXPECT, since the ASSERT macros cannot
  // be used in a function that returns a value.
  bool FeeDisabled(int32_t fee) {
    auto fees = Open<TTableORMemberFee>();
    fees->SetIndexNumber(0);
    EXPECT_TRUE(fees->Findkey({Variant::Integer(fee)}));
    return fees->Obj()->IsDisabled()->GetAsBoolean();
  }
  // A posted link from a customer to a party of toType; its RecordId.
  int32_t AddLink(TTableGePersonLink& links, int32_t toType, const String& to, int32_t fee,
                  bool inactive) {
    // The from side is the same customer in every link, so links differ by receiving party, fee
    // and state. The table is left standing on the posted row, from which the id is read.
    links.Insert();
    GePersonLinkObject& link = *links.Obj();
    link.FromPersonType()->SetAsInteger(1);
    link.FromNumber()->SetAsString(u"1203894599");
    link.ToPersonType()->SetAsInteger(toType);
    link.ToNumber()->SetAsString(to);
    link.ORMemFeeRecordId()->SetAsInteger(fee);
    link.Inactive()->SetAsBoolean(inactive);
    links.Post();
    return link.RecordId()->GetAsInteger();
  }
  void SetInactive(TTableGePersonLink& links, int32_t recordId, bool inactive) {
    // Index 0 finds a link by its record id. The table stays on this index for the caller.
    links.SetIndexNumber(0);
    ASSERT_TRUE(links.Findkey({Variant::Integer(recordId)}));
    links.Edit();
    links.Obj()->Inactive()->SetAsBoolean(inactive);
    links.Post();
  }
  void AddRelationGroup(const String& code, const String& description, int32_t color) {
    auto groups = Open<TTableGeGroups>();
    // The kind is set before the insert so that the new group belongs to the relation groups,
    // where the link table looks up its codes.
    groups->SetGroupType(19);
    groups->Insert();
    groups->vqFieldByName(u"Group")->SetAsString(code);
    groups->vqFieldByName(u"Description")->SetAsString(description);
    groups->vqFieldByName(u"Color")->SetAsInteger(color);
    groups->Post();
  }
};

TEST_F(PersonLinks, ANewLinkIsForOneFromToday) {
  auto links = Open<TTableGePersonLink>();
  links->Insert();
  EXPECT_EQ(links->Obj()->Quantity()->GetAsFloat(), 1);
  EXPECT_EQ(links->Obj()->DateFrom()->GetAsDate(), UtcTodayRec());
  // The defaults are there as soon as the row is inserted, so nothing needs to be posted.
  links->Cancel();
}

// Two subscription links on one fee; each step posts one of them.
TEST_F(PersonLinks, AFeeIsDisabledExactlyWhileAllItsLinksAreInactive) {
  const int32_t fee = AddFee(false);
  auto links = Open<TTableGePersonLink>();
  const int32_t first = AddLink(*links, 10, u"1", fee, false);
  const int32_t second = AddLink(*links, 10, u"2", fee, false);
  // The steps build on one another: each begins with the link states the step before it left,
  // starting with both links active. Swapping or dropping a step changes what the later ones
  // should give.
  const struct {
    int32_t link;
    bool inactive;
    bool feeDisabled;
  } steps[] = {
      {first, true, false},    // the other is still active
      {second, true, true},    // both inactive
      {first, false, false},   // either active again
      {first, true, true},
      {second, false, false},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(testing::Message() << step.link << " inactive " << step.inactive);
    SetInactive(*links, step.link, step.inactive);
    EXPECT_EQ(FeeDisabled(fee), step.feeDisabled);
  }
}

// Each case departs in one point from a link that would disable its fee: the party's type, the
// missing fee id, or the flag that marks an update coming from the fee itself. The link is posted
// as inactive, so an unwanted write would show at once.
TEST_F(PersonLinks, OnlyASubscriptionLinkWithAFeeWritesTheFee) {
  const struct {
    const char* name;
    int32_t toType;
    bool withFee;
    bool fromFeeSide;
  } cases[] = {
      {"to a customer", 1, true, false},
      {"without a fee", 10, false, false},
      {"from the fee side", 10, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int32_t fee = AddFee(false);
    auto links = Open<TTableGePersonLink>();
    // The flag has to be set before the post, which is where it is looked at.
    links->UpdatingFromORMemberFee = c.fromFeeSide;
    AddLink(*links, c.toType, u"7", c.withFee ? fee : 0, true);
    EXPECT_FALSE(FeeDisabled(fee));
  }
}

// Another user holds the link: its post fails after the fee was written, and the fee keeps its
// flag.
TEST_F(PersonLinks, ALinkThatCannotBeWrittenLeavesTheFeeAsItWas) {
  // Replaces the wait between lock attempts with one that returns immediately, so the refused post
  // fails without delay. The former wait is kept and put back below.
  const LockRetryWait previous = SetLockRetryWait([](int) {});
  const int32_t fee = AddFee(false);
  auto links = Open<TTableGePersonLink>();
  const int32_t link = AddLink(*links, 10, u"1", fee, false);
  // The lock is taken through a second database object. It then counts as another user's lock,
  // which a lock held by the first one would not.
  auto other = database->Factory(u"ALFA", true);
  auto held = other->Factory<TTableGePersonLink>();
  held->SetIndexNumber(0);
  ASSERT_TRUE(held->Findkey({Variant::Integer(link)}));
  held->Lock(lmS_NOWAIT_LOCK);

  links->SetIndexNumber(0);
  ASSERT_TRUE(links->Findkey({Variant::Integer(link)}));
  links->Edit();
  links->Obj()->Inactive()->SetAsBoolean(true);
  EXPECT_THROW(links->Post(), EvqDatabaseError);
  // The failed post can leave the table in edit, and that edit has to be dropped before the test
  // goes on.
  if (links->State() != dsBrowse) links->Cancel();
  held->UnLock(0);
  SetLockRetryWait(previous);
  // Setting the only link inactive would have disabled the fee, so an enabled fee here means that
  // the write made before the failure was undone.
  EXPECT_FALSE(FeeDisabled(fee));
  auto fresh = Open<TTableGePersonLink>();
  fresh->SetIndexNumber(0);
  ASSERT_TRUE(fresh->Findkey({Variant::Integer(link)}));
  EXPECT_FALSE(fresh->Obj()->Inactive()->GetAsBoolean());
}

TEST_F(PersonLinks, TheLinkShowsTheToPartyFromTheRegister) {
  {
    auto persons = std::make_unique<TTableGePerson>();
    persons->SetPersonType(10);
    persons->SetDatabase(database.get());
    persons->Open();
    persons->Insert();
    // The person is posted without a number of its own. The link to number 1 finds it below, so
    // the register gave it that number.
    persons->Obj()->FullName()->SetAsString(u"Lesandi");
    persons->Post();
  }
  auto links = Open<TTableGePersonLink>();
  AddLink(*links, 10, u"1", 0, false);
  // No person has number 99, so this link must show an empty name and not the one left from the
  // link shown before it.
  AddLink(*links, 10, u"99", 0, false);
  auto shown = std::make_unique<TTableGePersonLink>();
  // The party's row is switched on before the table is opened, and both the person object and the
  // field FullName_ then show its name.
  shown->GePersonObjActive = true;
  shown->SetDatabase(database.get());
  shown->Open();
  shown->SetIndexNumber(6);
  const struct {
    const char16_t* to;
    const char16_t* name;
  } cases[] = {{u"1", u"Lesandi"}, {u"99", u""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.to));
    // Index 6 is searched by the receiving party's type and number. A nearest search may stop at a
    // neighbouring row, so the number is checked before the name.
    ASSERT_TRUE(shown->FindNearest({Variant::Integer(10), Variant::Str(c.to)}, false));
    EXPECT_EQ(Trim(shown->Obj()->ToNumber()->GetAsString()), c.to);
    EXPECT_EQ(shown->GePersonObj()->FullName()->GetAsString(), c.name);
    EXPECT_EQ(shown->vqFieldByName(u"FullName_", true)->GetAsString(), c.name);
  }
}

// Relation codes are the codes of the relation groups (kind 19), held as numbers.
TEST_F(PersonLinks, ARelationRowShowsBothRelationGroups) {
  AddRelationGroup(u"11", u"Faðir", 255);
  AddRelationGroup(u"12", u"Barn", 65280);
  auto links = Open<TTableGePersonLink>();
  // Both rows carry the codes 11 and 12 and differ in the relation record id, which is 7 for A and
  // 0 for B. B must therefore show no texts or colours although its codes match existing groups.
  for (int32_t relation : {7, 0}) {
    links->Insert();
    GePersonLinkObject& link = *links->Obj();
    link.FromPersonType()->SetAsInteger(2);
    link.FromNumber()->SetAsString(relation ? u"A" : u"B");
    link.ToPersonType()->SetAsInteger(2);
    link.ToNumber()->SetAsString(u"C");
    link.ExtraLinkNumber()->SetAsInteger(11);
    link.RelationLinkType()->SetAsInteger(12);
    link.RelationRecordId()->SetAsInteger(relation);
    links->Post();
  }
  auto shown = std::make_unique<TTableGePersonLink>();
  // Has to come before the table is opened. In this mode the extra link number also gets its own
  // label, checked below.
  shown->SetUsedForRelations(true);
  shown->SetDatabase(database.get());
  shown->Open();
  EXPECT_EQ(shown->Obj()->ExtraLinkNumber()->DisplayLabel(), u"Tengsl mín");
  for (TvqField* field : {shown->RelationDesc(), shown->RelationToDesc(), shown->RelationColor(),
                          shown->RelationToColor()}) {
    // The four fields are switched on before any row is looked up, so that they are filled when
    // the table moves.
    field->SetActive(true);
  }
  const struct {
    const char16_t* from;
    const char16_t *mine, *theirs;
    int32_t myColor, theirColor;
  } cases[] = {{u"A", u"Faðir", u"Barn", 255, 65280}, {u"B", u"", u"", 0, 0}};
  // Index 5 is searched by the giving party's type and number, which is how rows A and B are told
  // apart.
  shown->SetIndexNumber(5);
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.from));
    ASSERT_TRUE(shown->FindNearest({Variant::Integer(2), Variant::Str(c.from)}, false));
    EXPECT_EQ(shown->RelationDesc()->GetAsString(), c.mine);
    EXPECT_EQ(shown->RelationToDesc()->GetAsString(), c.theirs);
    EXPECT_EQ(shown->RelationColor()->GetAsInteger(), c.myColor);
    EXPECT_EQ(shown->RelationToColor()->GetAsInteger(), c.theirColor);
  }
}

}  // namespace
}  // namespace brennic::test
