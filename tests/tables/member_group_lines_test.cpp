// The member groups' subscription lines and days off over real files: the display values from the
// group type, group, payer, item and allergy registers, one mark per weekday, the birth year of
// the member's national id, the masked card number, and the members' line class over the same file.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "platform/string_functions.h"
#include "platform/variant.h"
#include "tables/or/me_group_line_tables.h"
#include "tables/planned_tables_fixture.h"

namespace brennic {
namespace {

// The fields that Shown<T>() switches on before reading. The names are looked up as written, so
// they must match the tables' spelling.
constexpr const char16_t* kCalculated[] = {u"GroupTypeDescription",
                                           u"GroupName",
                                           u"CardHolderName",
                                           u"ItemDescription",
                                           u"Sunday",
                                           u"Monday",
                                           u"Thuesday",
                                           u"Wedensday",
                                           u"Thursday",
                                           u"Friday",
                                           u"Saturday",
                                           u"PayerEmail",
                                           u"PaymentMode",
                                           u"MemoStar",
                                           u"BirthYear",
                                           u"Allergy"};
// The order matters: position 0 to 6 is both the place in a case's marks and the number of the bit
// in ValidForDays.
constexpr const char16_t* kWeekdays[] = {u"Sunday",   u"Monday", u"Thuesday", u"Wedensday",
                                         u"Thursday", u"Friday", u"Saturday"};

class MemberGroupLines : public test::PlannedTablesTest {
 protected:
  MemberGroupLines()
      : PlannedTablesTest({u"MEGDLINE", u"MEGTYPES", u"MEGDHEAD", u"MENODATE", u"MEALLERG",
                           u"ARCUST", u"INITEMS", u"GEMEMO", u"GECTRLN", u"GEDEFREC", u"USERS",
                           u"INBARCOD"}) {
    // Lines refer to the type by the id returned here, not by its TheId of 3.
    groupTypeId = AddClassRow(IDTABLEMEGROUPTYPE, {{u"TheId", Variant::Integer(3)},
                                                   {u"TheDescription", Variant::Str(u"Skólar")}});
    groupId = AddClassRow(IDTABLEMEGROUPDATAHEAD, {{u"Name", Variant::Str(u"3. bekkur")}});
    // Lines find the payer by Number. The returned id is needed only to attach a memo to the
    // customer's row.
    payerId = AddClassRow(IDTABLEARCUSTOMERS, {{u"Number", Variant::Str(u"1201743399")},
                                               {u"Name", Variant::Str(u"Jón Jónsson")},
                                               {u"Email", Variant::Str(u"jon@example.is")},
                                               {u"PaymentMode", Variant::Str(u"KORT")}});
    AddPlainRow(IDTABLEINITEMS, {{u"ItemCode", Variant::Str(u"MAT")},
                                 {u"Description", Variant::Str(u"Hádegismatur")}});
  }

  // A line of the group for the member, paid by the payer, read back through a new line table.
  std::unique_ptr<TTableMEGroupDataLine> Line(const String& member, int32_t validForDays,
                                              const String& payer = u"1201743399") {
    {
      // The writing table is closed at the end of this block, so the values come from the file and
      // not from its buffers. Each call adds a line while the returned table stands on the first
      // one, so a test should call this once.
      auto lines = Open<TTableMEGroupDataLine>();
      lines->Insert();
      MEGroupDataLineObject& line = *lines->Obj();
      line.HeadId()->SetAsInteger(groupId);
      line.GroupTypeRecordId()->SetAsInteger(groupTypeId);
      line.MemberNumber()->SetAsString(member);
      line.SubScriptionPay()->SetAsString(payer);
      line.SubScriptionItemCode()->SetAsString(u"MAT");
      line.ValidForDays()->SetAsInteger(validForDays);
      line.CreditCardNumber()->SetAsString(u"4111222233334444");
      lines->Post();
    }
    return Shown<TTableMEGroupDataLine>();
  }
  // The group's one line, made when missing, with the change stored.
  void StoreOneLine(const std::function<void(MEGroupDataLineObject&)>& change) {
    auto lines = Open<TTableMEGroupDataLine>();
    // With at most one line in the file, First either finds that line or shows that it must be
    // inserted. An edit keeps the fields the change does not set.
    lines->First();
    if (lines->Eof()) {
      lines->Insert();
      lines->Obj()->HeadId()->SetAsInteger(groupId);
    } else {
      lines->Edit();
    }
    change(*lines->Obj());
    lines->Post();
  }
  // A new table of the class with the calculated fields active, on its first row.
  template <class T>
  std::unique_ptr<T> Shown() {
    auto table = Open<T>();
    for (const char16_t* name : kCalculated) {
      // A name the table lacks is skipped, which lets one list serve the days off too, although
      // they have no CardHolderName.
      if (auto* field = dynamic_cast<TvqField*>(table->FindField(name))) field->SetActive(true);
    }
    // Comes after the fields are switched on, so the row is read with their values worked out.
    table->First();
    return table;
  }
  static String Shown(TvqTable& table, const char16_t* field) {
    return table.vqFieldByName(field, true)->GetAsString();
  }

  int32_t groupTypeId = 0, groupId = 0, payerId = 0;
};

TEST_F(MemberGroupLines, ALineShowsItsGroupPayerItemAndCard) {
  auto lines = Line(u"1203453389", 0);
  EXPECT_EQ(Shown(*lines, u"GroupTypeDescription"), u"Skólar");
  EXPECT_EQ(Shown(*lines, u"GroupName"), u"3. bekkur");
  EXPECT_EQ(Shown(*lines, u"CardHolderName"), u"Jón Jónsson");
  EXPECT_EQ(Shown(*lines, u"PayerEmail"), u"jon@example.is");
  EXPECT_EQ(Shown(*lines, u"PaymentMode"), u"KORT");
  EXPECT_EQ(Shown(*lines, u"ItemDescription"), u"Hádegismatur");
  // No memo on the payer and no allergy for the member, so both marks stay empty; a later test
  // supplies each of them.
  EXPECT_EQ(Shown(*lines, u"MemoStar"), u"");
  EXPECT_EQ(Shown(*lines, u"Allergy"), u"");
  // The first six and last four digits stay and the six between are masked: 4111222233334444 is
  // shown as 411122******4444. The line was stored with the full number.
  EXPECT_EQ(lines->Obj()->CreditCardNumber()->GetText(true), u"411122******4444");
  EXPECT_EQ(lines->vqFieldByName(u"GroupName", true)->DisplayLabel(), u"Hópar");
}

TEST_F(MemberGroupLines, AnUnknownPayerGroupAndItemLeaveTheirFieldsEmpty) {
  {
    auto lines = Open<TTableMEGroupDataLine>();
    lines->Insert();
    // The fixture adds one group and one group type, so an id 50 higher belongs to no row. The
    // line can still be posted: unknown references are not refused, they only leave the display
    // fields empty.
    lines->Obj()->HeadId()->SetAsInteger(groupId + 50);
    lines->Obj()->GroupTypeRecordId()->SetAsInteger(groupTypeId + 50);
    lines->Obj()->SubScriptionPay()->SetAsString(u"999");
    lines->Obj()->SubScriptionItemCode()->SetAsString(u"ENGIN");
    lines->Post();
  }
  auto lines = Shown<TTableMEGroupDataLine>();
  for (const char16_t* field : {u"GroupTypeDescription", u"GroupName", u"CardHolderName",
                                u"PayerEmail", u"ItemDescription", u"MemoStar"}) {
    EXPECT_EQ(Shown(*lines, field), u"") << ToUtf8(field);
  }
}

TEST_F(MemberGroupLines, ThePayersMemoAndTheMembersAllergyAreMarked) {
  // The memo belongs to the payer's customer row, while the allergy below is found by the member's
  // number. The two marks on one line thus come from different persons.
  database->InsertUpdateGeMemo(IDTABLEARCUSTOMERS, payerId, 100, 0, u"Greiðir seint", 1, nullptr);
  AddClassRow(IDTABLEMEALLERG, {{u"MemberNumber", Variant::Str(u"1203453389")},
                                {u"Description", Variant::Str(u"Hnetur")}});
  auto lines = Line(u"1203453389", 0);
  EXPECT_EQ(Shown(*lines, u"MemoStar"), u"*");
  // The mark is a fixed word, not the description "Hnetur" of the allergy row.
  EXPECT_EQ(Shown(*lines, u"Allergy"), u"Sérfæði");
}

TEST_F(MemberGroupLines, WeekdaysAreMarkedFromTheirBits) {
  struct Case {
    int32_t validForDays;
    const char16_t* marks;  // Sunday to Saturday, 'x' marked
  };
  // Bit 0 is Sunday and bit 6 Saturday: 65 = 1 + 64 marks these two, and 2 + 8 + 32 marks Monday,
  // Wednesday and Friday.
  const Case cases[] = {
      {65, u"x.....x"}, {0, u"......."}, {2 | 8 | 32, u".x.x.x."}, {127, u"xxxxxxx"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.validForDays);
    // Every round changes the same line, so going from 65 to 0 also shows that old marks
    // disappear.
    StoreOneLine(
        [&](MEGroupDataLineObject& line) { line.ValidForDays()->SetAsInteger(c.validForDays); });
    auto shown = Shown<TTableMEGroupDataLine>();
    for (int day = 0; day < 7; ++day) {
      EXPECT_EQ(Shown(*shown, kWeekdays[day]), c.marks[day] == u'x' ? u"x" : u"")
          << ToUtf8(kWeekdays[day]);
    }
  }
}

TEST_F(MemberGroupLines, TheBirthYearIsTheFifthAndSixthDigitOfTheNationalId) {
  struct Case {
    const char16_t* member;
    const char16_t* year;
  };
  // Blanks are dropped before the digits are counted: " 1203 45" becomes 120345, whose fifth and
  // sixth digits are 45. With only four digits there is no year, and the field is empty rather
  // than an error.
  const Case cases[] = {{u"1203453389", u"45"},
                        {u"120345 3389", u"45"},
                        {u" 1203 45", u"45"},
                        {u"1203", u""},
                        {u"", u""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.member));
    StoreOneLine([&](MEGroupDataLineObject& line) { line.MemberNumber()->SetAsString(c.member); });
    auto shown = Shown<TTableMEGroupDataLine>();
    EXPECT_EQ(Shown(*shown, u"BirthYear"), c.year);
  }
}

TEST_F(MemberGroupLines, TheMembersLineClassIsTheRegistrysOverTheSameFile) {
  // Only the stored row matters here, so the returned table is dropped.
  Line(u"1203453389", 1);
  // Looking the file up by its id gives the members' class, though the row was written through
  // TTableMEGroupDataLine. That class is registered as well and is found by its name.
  EXPECT_EQ(FindTableClassById(IDTABLEMEGROUPDATALINE)->name, u"_TTableMEMembersLine");
  ASSERT_NE(FindTableClassByName(u"_TTableMEGroupDataLine"), nullptr);
  auto members = Open<TTableMEMembersLine>();
  members->First();
  // Stops the test when there is no row, since the checks below read its values.
  ASSERT_FALSE(members->Eof());
  EXPECT_EQ(members->MemberNumber()->FieldName(), u"MemberNumber");
  EXPECT_TRUE(members->MemberNumber()->StringRJust);
  // The number is right-justified, so it may come back with leading blanks and is trimmed before
  // comparing.
  EXPECT_EQ(Trim(members->MemberNumber()->GetAsString()), u"1203453389");
  EXPECT_EQ(members->FieldAt(28)->FieldName(), u"LastPayDate");
  // Fields are also reached by position, so inserting or moving one in the class would break this
  // check and the one above. The card number is masked in this class too.
  EXPECT_EQ(members->FieldAt(23)->GetText(true), u"411122******4444");
  // This class has the stored fields but not the looked-up GroupName.
  EXPECT_EQ(members->FindField(u"GroupName"), nullptr);
}

TEST_F(MemberGroupLines, ADayOffShowsItsGroupTypeAndGroup) {
  {
    auto days = Open<TTableMeNoDate>();
    days->Insert();
    days->Obj()->GroupTypeRecordId()->SetAsInteger(groupTypeId);
    days->Obj()->GroupRecordId()->SetAsInteger(groupId);
    days->Post();
  }
  auto days = Shown<TTableMeNoDate>();
  EXPECT_EQ(Shown(*days, u"GroupTypeDescription"), u"Skólar");
  EXPECT_EQ(Shown(*days, u"GroupName"), u"3. bekkur");
  // A day off has no payer, so the class lacks the field altogether; it is not merely empty.
  EXPECT_EQ(days->FindField(u"CardHolderName"), nullptr);
}

}  // namespace
}  // namespace brennic
