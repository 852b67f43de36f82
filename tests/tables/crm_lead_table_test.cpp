// The CRM prospect table: what a typed id number fills in, a new prospect's defaults, the refusal
// of a customer's number, the person-register mirror in the post's transaction, and the delete
// that takes exactly the prospect's own rows elsewhere.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "db/database_error.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/date_parsing.h"
#include "platform/string_functions.h"
#include "tables/cr/crm_lead_table.h"
#include "tables/customer_tables_fixture.h"

namespace brennic::test {
namespace {

// Leads the two-part key (person type, number) by which RegisterName finds a prospect's row in the
// person register.
constexpr int32_t kProspectPersonType = 0;

class CrmProspects : public CustomerTablesTest {
 protected:
  CrmProspects()
      : CustomerTablesTest({BRENNIC_CUSTOMER_TABLES, u"GEFILELI", u"GEFILEDA", u"GEMD5HAS",
                            u"CRSAMPLI"}) {}

  // The table comes back still in insert state, so a test can read what the typed number filled in
  // before anything is stored. Nothing reaches the file until the caller posts, and a caller that
  // does not want the row must cancel it.
  std::unique_ptr<TTableCRProspect> NewProspect(const String& number, const String& name) {
    auto prospects = Open<TTableCRProspect>();
    prospects->Insert();
    prospects->Obj()->IdNumber()->SetAsString(number);
    prospects->Obj()->FullName()->SetAsString(name);
    return prospects;
  }
  // The prospect stored; its record id.
  int32_t AddProspect(const String& number, const String& name) {
    // The same table object is posted and then read, because it still stands on the new row and so
    // gives that row's record id.
    auto prospects = NewProspect(number, name);
    prospects->Post();
    return prospects->Obj()->RecordId()->GetAsInteger();
  }
  // Counts by walking a range on a table object of its own, which leaves the position of the
  // caller's tables alone. The key values must come in the column order of the chosen index.
  int32_t Count(int32_t tableId, int32_t index, const std::vector<Variant>& key) {
    std::unique_ptr<TvqTable> table = database->Factory(FindTableClassById(tableId)->create);
    table->SetIndexNumber(index);
    table->SetRange(key);
    int32_t count = 0;
    // An empty range ends the loop before its first step and gives 0.
    for (table->First(); !table->Eof() && !table->IsEmpty(); table->Next()) ++count;
    return count;
  }
  int32_t Rows(int32_t tableId) {
    std::unique_ptr<TvqTable> table = database->Factory(FindTableClassById(tableId)->create);
    return table->GetRecordCount();
  }
  // The person-register name of the prospect; empty when it has no row.
  String RegisterName(const String& number) {
    // A table object made for this call reads the register as stored, not through the prospect
    // table that wrote it.
    std::unique_ptr<TvqTable> persons = database->Factory(FindTableClassById(IDTABLEGEPERSON)->create);
    persons->SetIndexNumber(1);
    // A missing row gives an empty name instead of a failure, so that a test can also assert that
    // nothing was mirrored.
    if (!persons->Findkey({Variant::Integer(kProspectPersonType), Variant::Str(number)})) return {};
    return persons->vqFieldByName(u"FullName")->GetAsString();
  }
};

TEST_F(CrmProspects, ATypedIdNumberFillsTheNationalIdTheBirthDateAndAFirmsGender) {
  struct Case {
    const char* what;
    const char16_t* typed;
    const char16_t* ssNumber;  // nullptr: left as it was
    int32_t gender;
  };
  // Traced with the check-digit weights 3 2 7 6 5 4 3 2: 12038945 sums to 123, which leaves 2
  // modulo 11, so the ninth digit must be 11 - 2 = 9, and the 8 in 1203894589 fails. Ten ones sum
  // to 32 and call for a 1, which they have, so that case needs a refusal apart from the check
  // digit. Day part 41 marks a firm, while 31 is the highest that is still a person.
  const Case cases[] = {
      {"a person's id with a blank inside", u"120389 4599", u"1203894599", 3},
      {"a firm's id (day part above 31)", u"4101690109", u"4101690109", 2},
      {"a person born on the 31st", u"3101800179", u"3101800179", 3},
      {"an id that fails its check digit", u"1203894589", nullptr, 3},
      {"ten equal digits", u"1111111111", nullptr, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto prospects = NewProspect(c.typed, u"Anna");
    const CRProspectObject& row = *prospects->Obj();
    // The number stays as typed, inner blank included; just the padding is trimmed here. The blank
    // is gone in SSNumber alone.
    EXPECT_EQ(Trim(row.IdNumber()->GetAsString()), c.typed);
    if (c.ssNumber != nullptr) {
      EXPECT_EQ(row.SSNumber()->GetAsString(), c.ssNumber);
      // The expected date is worked out from the ten digits without the blank: 1203894599 gives 12
      // March 1989, its last digit 9 placing it in the 1900s.
      EXPECT_EQ(row.BirthDate()->GetAsDate(), IdNumberToDateRec(ToAnsi(c.ssNumber)));
    } else {
      EXPECT_EQ(row.SSNumber()->GetAsString(), u"");
      EXPECT_EQ(row.BirthDate()->GetAsDate(), 0u);
    }
    EXPECT_EQ(row.Gender()->GetAsInteger(), c.gender);
    // No case is posted, so no case can meet a row left by another.
    prospects->Cancel();
  }
}

TEST_F(CrmProspects, ANewProspectInIcelandGetsItsCountryAnUnknownGenderAndEveryPermission) {
  // 77 is no national id number, so the gender read below is the new row's default and not
  // something the number set.
  auto prospects = NewProspect(u"77", u"Anna");
  const CRProspectObject& row = *prospects->Obj();
  EXPECT_EQ(row.CountryCode()->GetAsString(), u"IS");
  EXPECT_EQ(row.Gender()->GetAsInteger(), 3);
  for (const TvqField* allowed : {row.AllowEmail(), row.AllowBulkEmail(), row.AllowPhoneCall(),
                                  row.AllowMail(), row.AllowVisit()}) {
    EXPECT_TRUE(allowed->GetAsBoolean()) << ToUtf8(allowed->FieldName());
  }
  EXPECT_FALSE(row.City()->VisibleSystemState()) << "Iceland shows the post code's place";
  prospects->Cancel();
}

TEST_F(CrmProspects, APostedProspectIsMirroredIntoThePersonRegister) {
  AddProspect(u"1203894599", u"Jón");
  EXPECT_EQ(RegisterName(u"1203894599"), u"Jón");
  // A second table object finds the prospect by its number, so the edit starts from the stored
  // row. The first post had to add the register row; this one has to change the same row's name.
  auto prospects = Open<TTableCRProspect>();
  prospects->SetIndexNumber(1);
  ASSERT_TRUE(prospects->Findkey({Variant::Str(u"1203894599")}));
  prospects->Edit();
  prospects->Obj()->FullName()->SetAsString(u"Jón Jónsson");
  prospects->Post();
  EXPECT_EQ(RegisterName(u"1203894599"), u"Jón Jónsson");
}

TEST_F(CrmProspects, ACustomersNumberIsRefusedAndNothingIsWritten) {
  AddCustomer(u"500", u"Viðskiptavinur");
  auto prospects = NewProspect(u"500", u"Anna");
  try {
    prospects->Post();
    // By default FAIL() records the failure and returns from the test, so it does not end up in
    // the catch block below.
    FAIL() << "no error";
  } catch (const EvqDatabaseError& error) {
    // Just the end of the message is compared, which leaves room for whatever text comes before
    // it.
    EXPECT_TRUE(error.Message().ends_with(u"Customer exists \"500\"")) << ToUtf8(error.Message());
    EXPECT_EQ(error.ErrorNumber(), kErrCustProspRecordExists);
    // This compares field pointers, not names: the error must point at the number field of this
    // very table object, which therefore has to outlive the handler.
    EXPECT_EQ(error.Field(), prospects->Obj()->IdNumber());
  }
  // The refused row is given up first, so the counts below see what was really stored.
  prospects->Cancel();
  EXPECT_EQ(Rows(IDTABLECRMPROSPECTS), 0);
  EXPECT_EQ(RegisterName(u"500"), u"");
}

TEST_F(CrmProspects, AnEditThatKeepsTheNumberDoesNotLookForACustomer) {
  AddProspect(u"500", u"Anna");
  // A customer of that number made since (the customer table's own check switched off).
  auto customers = Open<TTableARCustomer>();
  customers->CheckIfProspectExists = false;
  customers->Insert();
  customers->Obj()->Number()->SetAsString(u"500");
  customers->Post();

  auto prospects = Open<TTableCRProspect>();
  prospects->SetIndexNumber(1);
  ASSERT_TRUE(prospects->Findkey({Variant::Str(u"500")}));
  prospects->Edit();
  prospects->Obj()->FullName()->SetAsString(u"Anna Jónsdóttir");
  // The number is the same as in the stored row, so the post succeeds although customer 500 exists
  // by now.
  EXPECT_NO_THROW(prospects->Post());
  prospects->Edit();
  // The way through 501 is needed: typing 500 over 500 would be no change and would not start the
  // look-up. Coming back from 501 counts as a change, even though the prospect once had that
  // number.
  prospects->Obj()->IdNumber()->SetAsString(u"501");
  prospects->Post();
  prospects->Edit();
  prospects->Obj()->IdNumber()->SetAsString(u"500");
  EXPECT_THROW(prospects->Post(), EvqDatabaseError) << "a changed number is looked up again";
  prospects->Cancel();
}

// A company whose person register cannot be opened: the mirror fails.
class CrmProspectsWithoutRegister : public PlannedTablesTest {
 protected:
  CrmProspectsWithoutRegister()
      : PlannedTablesTest({u"CRPROSP", u"ARCUST", u"GEPERLNK", u"GECTRLN", u"GECTRLS",
                           u"GEDEFREC", u"POSTCODE", u"CURHEADS", u"GEMEMO", u"GENUMBER"}) {}
};

TEST_F(CrmProspectsWithoutRegister, AFailingMirrorRollsThePostBack) {
  auto prospects = Open<TTableCRProspect>();
  prospects->Insert();
  prospects->Obj()->IdNumber()->SetAsString(u"1203894599");
  // The kind of exception is left open, since the point is what remains afterwards: the prospect
  // row and its mirror share one transaction, so a failing mirror must leave a record count of 0.
  EXPECT_ANY_THROW(prospects->Post());
  prospects->Cancel();
  EXPECT_EQ(prospects->GetRecordCount(), 0);
}

// The rows a prospect's delete takes, for each of two prospects.
class CrmProspectDelete : public CrmProspects {
 protected:
  // The rows are made in the constructor, so the base fixture must have its database ready by the
  // time its own constructor ends. Prospect 5501 is the one deleted; 5502 is there to show what
  // must survive.
  CrmProspectDelete() {
    groupHead = AddClassRow(IDTABLEORGROUPHEAD, {{u"Group", Variant::Str(u"G")},
                                                 {u"GroupType", Variant::Integer(0)}});
    for (const char16_t* number : {u"5501", u"5502"}) AddRowsOf(number);
  }
  // Adds two rows of each of six kinds. The loop index goes into a field of each row to keep the
  // pair apart. Memos and file links are tied to the prospect by table id and record id, the other
  // four kinds by its number.
  void AddRowsOf(const String& number) {
    const int32_t id = AddProspect(number, u"Anna");
    const String stored = Stored(number);
    for (int i = 0; i < 2; ++i) {
      AddClassRow(IDTABLEGEMEMO, {{u"TableId", Variant::Integer(IDTABLECRMPROSPECTS)},
                                  {u"TableRecordId", Variant::Integer(id)},
                                  {u"MiscId", Variant::Integer(i)}});
      AddClassRow(IDTABLEGEFILELINKS, {{u"TableId", Variant::Integer(IDTABLECRMPROSPECTS)},
                                       {u"TableRecordId", Variant::Integer(id)},
                                       {u"FileId", Variant::Integer(i + 1)}});
      // Written with the plain number but counted in RowsOf under the stored form, so the count of
      // two holds when both lead to the same key. The link type 6 must match the one RowsOf asks
      // for.
      AddClassRow(IDTABLEGEACTIVITYLINK, {{u"ActivityID", Variant::Integer(i + 1)},
                                          {u"ActivityLinkType", Variant::Integer(6)},
                                          {u"LinkNumber", Variant::Str(number)}});
      AddClassRow(IDTABLECRMATTRIBUTELINK, {{u"CRMLinkType", Variant::Integer(0)},
                                            {u"CRMNumber", Variant::Str(number)},
                                            {u"HeadId", Variant::Integer(i + 1)}});
      // Sample lines keep the party's number without its leading blanks.
      AddClassRow(IDTABLECRSAMPLELINE, {{u"SampleRecordId", Variant::Integer(i + 1)},
                                        {u"MemberType", Variant::Integer(0)},
                                        {u"Member", Variant::Str(number)}});
      // Group links keep the number the prospect gives them.
      AddClassRow(IDTABLEORGROUPLINK, {{u"HeadId", Variant::Integer(groupHead)},
                                       {u"LineId", Variant::Integer(i + 1)},
                                       {u"Member", Variant::Str(stored)}});
    }
    ids.push_back(id);
  }
  // The number as the prospect file keeps it.
  String Stored(const String& number) {
    // The number field itself gives the stored form: a prospect is started, read and cancelled. As
    // it is never posted, this works for a number already in use and also after the prospect has
    // been deleted.
    auto prospects = NewProspect(number, String());
    const String stored = prospects->Obj()->IdNumber()->GetAsString();
    prospects->Cancel();
    return stored;
  }
  // Each kind of row of the prospect: memos, file links, activity links, attribute links, sample
  // lines, group links.
  std::vector<int32_t> RowsOf(size_t which, const String& number) {
    const String stored = Stored(number);
    const Variant owner[] = {Variant::Integer(IDTABLECRMPROSPECTS), Variant::Integer(ids[which])};
    return {Count(IDTABLEGEMEMO, 1, {owner[0], owner[1]}),
            Count(IDTABLEGEFILELINKS, 1, {owner[0], owner[1]}),
            Count(IDTABLEGEACTIVITYLINK, 2, {Variant::Integer(6), Variant::Str(stored)}),
            Count(IDTABLECRMATTRIBUTELINK, 2, {Variant::Integer(0), Variant::Str(number)}),
            Count(IDTABLECRSAMPLELINE, 4, {Variant::Integer(0), Variant::Str(number)}),
            Count(IDTABLEORGROUPLINK, 6, {Variant::Str(stored)})};
  }

  int32_t groupHead = 0;
  // Filled in the order the prospects are added. The ids are kept here because they are still
  // needed to count leftovers once the prospect row is gone.
  std::vector<int32_t> ids;
};

TEST_F(CrmProspectDelete, TakesExactlyTheProspectsOwnRowsElsewhere) {
  // Parentheses matter: (6, 2) is six elements of value 2, while braces would make a vector of the
  // two numbers 6 and 2.
  const std::vector<int32_t> two(6, 2), none(6, 0);
  // Checked before the delete, as counts of zero afterwards prove nothing unless the rows were
  // there and the keys find them.
  ASSERT_EQ(RowsOf(0, u"5501"), two);
  auto prospects = Open<TTableCRProspect>();
  prospects->SetIndexNumber(1);
  ASSERT_TRUE(prospects->Findkey({Variant::Str(u"5501")}));
  prospects->Delete();
  EXPECT_EQ(RowsOf(0, u"5501"), none);
  EXPECT_EQ(RowsOf(1, u"5502"), two);
  EXPECT_EQ(Rows(IDTABLECRMPROSPECTS), 1);
}

}  // namespace
}  // namespace brennic::test
