// The typed groups table over a small sample installation: the layout of every group type, the
// defaults and numbers of new rows (also drawn by two clients at once), the rules of Validate,
// the recurring-price months and the memo that goes with each row.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "foundation/date_texts.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "platform/text.h"
#include "records/companies/company_tables.h"
#include "tables/ap/vendor_table.h"
#include "tables/ge/ge_groups_table.h"
#include "tables/planned_tables_fixture.h"
#include "tables/validation_refusal.h"
#include "vocabulary/value_lists.h"

namespace brennic::test {
namespace {

class GeGroups : public PlannedTablesTest {
 protected:
  GeGroups()
      : PlannedTablesTest(
            {u"GEGROUPS", u"GEMEMO", u"GECTRLN", u"GECTRLS", u"INITEMS", u"INBARCOD", u"APVEND",
             u"MEMBCOMP", u"GETAX", u"CURHEADS", u"GEDIM2", u"GEDEFREC", u"USERS"}) {}

  // Sets the kind on a table that is already open; the first test below checks that this gives the
  // same colour visibility as setting it before opening.
  std::unique_ptr<TTableGeGroups> OfKind(int32_t kind) {
    auto groups = Open<TTableGeGroups>();
    groups->SetGroupType(kind);
    return groups;
  }
  // Inserts a row of the table's kind; an empty code keeps the drawn one. The code it got.
  String Add(TTableGeGroups& groups, const String& code = String()) {
    groups.Insert();
    if (!code.empty()) Set(groups, u"Group", code);
    groups.Post();
    // Read after Post, because Post can replace the code that Insert drew when another client has
    // taken it in the meantime.
    return groups.vqFieldByName(u"Group")->GetAsString();
  }
  // For tables where a row with only its number filled in passes the checks of Post.
  template <class T>
  void AddNumbered(const String& number) {
    auto table = Open<T>();
    table->Insert();
    Set(*table, u"Number", number);
    table->Post();
  }
  // A row of the registered class of that name.
  void AddRow(const String& className,
              std::initializer_list<std::pair<const char16_t*, String>> fields) {
    // The class name has to be registered, since the result of the lookup is dereferenced without
    // a check.
    auto table = database->Factory(FindTableClassByName(className)->create);
    table->Insert();
    for (const auto& [field, value] : fields) Set(*table, field, value);
    table->Post();
  }
  static void Set(TvqTable& table, const char16_t* field, const String& value) {
    table.vqFieldByName(field)->SetAsString(value);
  }
  static bool Shown(TvqTable& table, const char16_t* field) {
    return table.vqFieldByName(field, true)->VisibleSystemState();
  }
  // Looks for the text anywhere in the refusal, because Validate can collect several messages into
  // one. An empty text would match every result, so acceptance is tested by comparing Refusal with
  // an empty string instead.
  static bool RefusedWith(TTableGeGroups& groups, const String& text) {
    return Refusal(groups).find(text) != String::npos;
  }
};

TEST_F(GeGroups, EveryKindLaysItsFieldsOutOpenAndClosed) {
  for (int32_t kind = 0; kind <= 90; ++kind) {
    SCOPED_TRACE(kind);
    // Built by hand because Open returns a table that is already open, and here the kind must be
    // set before Open is called.
    auto before = std::make_unique<TTableGeGroups>();
    before->SetDatabase(database.get());
    before->SetGroupType(kind);
    before->Open();
    EXPECT_EQ(before->DisplayName(), ValueListText(451, kind, false));
    auto after = Open<TTableGeGroups>();
    after->SetGroupType(kind);
    // The code field carries the kind as its sub-view number, so a change of kind has to reach the
    // field as well as the table.
    EXPECT_EQ(after->vqFieldByName(u"Group")->SubViewid, kind);
    EXPECT_EQ(Shown(*after, u"Color"), Shown(*before, u"Color"));
  }
}

TEST_F(GeGroups, AKindShowsAndLabelsItsOwnFields) {
  const struct {
    int32_t kind;
    const char16_t* field;
    bool shown;
    const char16_t* label;  // null: not checked
  } cases[] = {
      {0, u"Color", false, nullptr},
      {0, u"Tala1", false, nullptr},
      {0, u"Itemcode", false, nullptr},
      {19, u"Color", true, nullptr},
      {19, u"Description", true, nullptr},
      {21, u"Tala1", true, u"Dags. frá"},
      {28, u"SO_Size", true, u"Hólfnúmer"},
      {28, u"NotMoveToPoJournal", true, nullptr},
      {29, u"Tala5", true, u"Sjóður 5"},
      {30, u"Itemcode", true, nullptr},
      {31, u"Dim3", true, u"Gjaldmiðill"},
      {32, u"MemoText", true, u"Netfang"},
      {35, u"IN_SelkinGroupCode", true, u"Vísitala"},
      {37, u"Dim1", false, nullptr},  // municipal accounting is off
      {5, u"OwnerRecordId", true, nullptr},
      {68, u"SO_Size", true, u"Mynd"},
      {89, u"Linked", true, u"Yfirvinna"},
      {90, u"Itemcode", true, u"Vörunúmer"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << " " << ToUtf8(c.field));
    // A new table for each case, so that no layout from the case before can make a check pass.
    auto groups = OfKind(c.kind);
    EXPECT_EQ(Shown(*groups, c.field), c.shown);
    if (c.label != nullptr) {
      EXPECT_EQ(groups->vqFieldByName(c.field, true)->DisplayLabel(), c.label);
    }
  }
}

TEST_F(GeGroups, ChangingTheKindLeavesNothingOfTheLastKindBehind) {
  auto groups = OfKind(90);
  // The pointer is kept across the changes of kind below, so SetGroupType must adjust the existing
  // field objects; if it created them anew, the later checks would read a field that is gone.
  TvqField* tala1 = groups->vqFieldByName(u"Tala1");
  EXPECT_EQ(tala1->SystemState(), SystemStateBit(sfsMandatory));
  EXPECT_EQ(groups->vqFieldByName(u"Itemcode")->MaxInputLength, 20);
  // Kind 21 gives Tala1 another data type and clears the mandatory bit that kind 90 had set, which
  // is why the whole state is compared with 0 rather than one bit of it.
  groups->SetGroupType(21);
  EXPECT_EQ(tala1->InternalDataType(), 1040);
  EXPECT_EQ(tala1->SystemState(), 0);
  groups->SetGroupType(0);
  // The expected label, data type and input length come from a table that has only ever been kind
  // 0, so the test keeps holding when those defaults change.
  auto plain = OfKind(0);
  EXPECT_FALSE(tala1->VisibleSystemState());
  EXPECT_EQ(tala1->DisplayLabel(), plain->vqFieldByName(u"Tala1")->DisplayLabel());
  EXPECT_EQ(tala1->InternalDataType(), plain->vqFieldByName(u"Tala1")->InternalDataType());
  EXPECT_EQ(groups->vqFieldByName(u"Itemcode")->MaxInputLength,
            plain->vqFieldByName(u"Itemcode")->MaxInputLength);
}

TEST_F(GeGroups, NewRowsTakeTheColourOfTheirKind) {
  // Kind 28 has a colour number of its own, one below the number that kinds 11 and 0 share.
  for (const auto& [kind, colour] : {std::pair{28, 536870911}, {11, 536870912}, {0, 536870912}}) {
    auto groups = OfKind(kind);
    groups->Insert();
    // Colour and kind are already filled in by Insert, before anything is posted, and Cancel then
    // leaves the table without a row.
    EXPECT_EQ(groups->vqFieldByName(u"Color")->GetAsInteger(), colour) << kind;
    EXPECT_EQ(groups->vqFieldByName(u"GroupType")->GetAsInteger(), kind);
    groups->Cancel();
  }
}

TEST_F(GeGroups, NumberedKindsDrawTheNextCode) {
  // Kind 30 starts its codes at 1, while kind 68 starts at 0 and copies the number into
  // OwnerRecordId, so for that kind the two have to stay equal.
  auto tools = OfKind(30);
  EXPECT_EQ(Add(*tools), u"1");
  EXPECT_EQ(Add(*tools), u"2");
  auto statuses = OfKind(68);
  EXPECT_EQ(Add(*statuses), u"0");
  EXPECT_EQ(statuses->vqFieldByName(u"OwnerRecordId")->GetAsInteger(), 0);
  EXPECT_EQ(Add(*statuses), u"1");
  EXPECT_EQ(statuses->vqFieldByName(u"OwnerRecordId")->GetAsInteger(), 1);
  auto coded = OfKind(30);
  coded->SetGroupType(30);
  // The next code counts up the digits at the end and keeps both the prefix and the width: A09
  // becomes A10. It follows A09 although this test has already stored 1 and 2 for the same kind.
  Add(*coded, u"A09");
  EXPECT_EQ(Add(*coded), u"A10");
}

TEST_F(GeGroups, CodesPastNineAreNotDrawnTwice) {
  auto tools = OfKind(30);
  std::set<String> codes;
  // Twelve rows go past the point where text order and number order part: as text, 9 sorts after
  // 10, so taking the last code in text order would draw 10 again and again. The set would then
  // hold fewer than twelve codes.
  for (int i = 0; i < 12; ++i) codes.insert(Add(*tools));
  EXPECT_EQ(codes.size(), 12u);
  EXPECT_TRUE(codes.count(u"12"));
}

TEST_F(GeGroups, ListKindsNumberTheirRowsByCount) {
  // Tala1 gets the number of rows the kind had before this one, so three rows get 0, 1 and 2. Kind
  // 87 starts at 0 again although the rows of kind 86 are still stored, so the count is per kind.
  for (int32_t kind : {86, 87}) {
    auto plates = OfKind(kind);
    for (int expected = 0; expected < 3; ++expected) {
      Add(*plates, u"P" + IntToStr(expected));
      EXPECT_EQ(plates->vqFieldByName(u"Tala1")->GetAsInteger(), expected) << kind;
    }
  }
}

// Two clients that each start a new row before either posts drew the same code; the second
// write draws again under the kind's lock.
TEST_F(GeGroups, TwoClientsInsertingToolFeesGetDistinctCodes) {
  // A second database object stands for the other client. It is declared before the table made
  // from it, so it is also destroyed after that table.
  auto other = database->Factory(u"ALFA", true);
  auto mine = OfKind(30);
  auto theirs = other->Factory<TTableGeGroups>();
  theirs->SetGroupType(30);
  constexpr int kRows = 6;
  std::set<String> codes;
  for (int i = 0; i < kRows; ++i) {
    mine->Insert();
    theirs->Insert();
    // Proves that the clash really happens: both tables must hold the same drawn code before
    // either posts, otherwise the test would pass without trying the second draw.
    EXPECT_EQ(mine->vqFieldByName(u"Group")->GetAsString(),
              theirs->vqFieldByName(u"Group")->GetAsString());
    mine->Post();
    theirs->Post();
    // The codes are collected only after both posts, when the second table has its final one. Six
    // rounds with two rows each must give twelve different codes, which also takes the draw past
    // 9.
    codes.insert(mine->vqFieldByName(u"Group")->GetAsString());
    codes.insert(theirs->vqFieldByName(u"Group")->GetAsString());
  }
  EXPECT_EQ(codes.size(), 2u * kRows);
}

TEST_F(GeGroups, ValidateRefusesEmptyAndDuplicateCodesOnInsertOnly) {
  auto groups = OfKind(11);
  groups->Insert();
  // The message is built from the field's current label, so a changed label does not break the
  // test.
  EXPECT_TRUE(RefusedWith(
      *groups, u"Fylla þarf út " + groups->vqFieldByName(u"Group")->DisplayLabel() + u"."));
  Set(*groups, u"Group", u"K1");
  groups->Post();
  groups->Insert();
  Set(*groups, u"Group", u"K1");
  EXPECT_TRUE(RefusedWith(*groups, u"Þegar er til færsla með þessu gildi!"));
  groups->Cancel();
  groups->First();
  groups->Edit();
  // The row being edited holds K1, which is in the table, yet it is accepted; a duplicate check
  // during an edit would find the row itself.
  EXPECT_EQ(Refusal(*groups), u"");
  groups->Cancel();
  // These kinds may hold the same code more than once, so the second D passes Validate.
  for (int32_t kind : {37, 90}) {
    auto duplicates = OfKind(kind);
    duplicates->Insert();
    Set(*duplicates, u"Group", u"D");
    duplicates->Post();
    duplicates->Insert();
    Set(*duplicates, u"Group", u"D");
    EXPECT_EQ(Refusal(*duplicates), u"") << kind;
    duplicates->Cancel();
  }
}

TEST_F(GeGroups, RecurringPriceChangesStayWithinTheirBounds) {
  // For type 0 the size of the percentage is limited, not its sign: -100 is accepted and 100.5
  // refused. Type 1 has no such limit, as 500 shows, and type 2 needs an index whatever the value
  // is.
  const struct {
    int32_t type;
    double value;
    const char16_t* index;
    const char16_t* refusal;  // empty: accepted
  } cases[] = {
      {0, 100, u"", u""},
      {0, -100, u"", u""},
      {0, 100.5, u"", u"Prósentubreyting verður að vera á bilinu 0 til 100"},
      {1, 500, u"", u""},
      {2, 0, u"", u"Velja þarf vísitölu"},
      {2, 0, u"2", u""},
  };
  auto prices = OfKind(35);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " " << c.value);
    prices->Insert();
    Set(*prices, u"Group", u"R");
    prices->RecurrPriceGroupType()->SetAsInteger(c.type);
    prices->RecurrPriceGroupValue()->SetAsFloat(c.value);
    prices->RecurrPriceIndexRadio()->SetAsString(c.index);
    ExpectRefusal(*prices, c.refusal);
    // Without the Cancel the next Insert would begin on an unfinished row; it also keeps R free
    // for the next case, as no row is ever stored.
    prices->Cancel();
  }
}

TEST_F(GeGroups, ToolFeesNeedAnItemThatExists) {
  auto tools = OfKind(30);
  tools->Insert();
  // The code is left as drawn, so the item number is the field under test here.
  Set(*tools, u"Itemcode", u"NOPE");
  EXPECT_TRUE(RefusedWith(*tools, u"Vörunúmer: \"NOPE\" "));
  tools->Cancel();
}

// A location names an output-tax code and a currency that exist; a pay-code row's code is a
// project.
TEST_F(GeGroups, LocationsAndPayCodesNeedWhatTheyName) {
  // Two tax codes of different types are stored so that the two refusals can be told apart: X9
  // does not exist, while I1 exists but has the wrong type.
  AddRow(u"_TTableGETaxCodes", {{u"Number", u"S1"}, {u"TaxType", u"1"}});
  AddRow(u"_TTableGETaxCodes", {{u"Number", u"I1"}, {u"TaxType", u"2"}});
  AddRow(u"_TTableCurrencyHead", {{u"CurrencyCode", u"EUR"}, {u"Description", u"Evra"}});
  AddRow(u"_TTableGEDim2", {{u"Number", u"P1"}});
  const struct {
    int32_t kind;
    const char16_t* group;
    const char16_t* tax;
    const char16_t* currency;
    const char16_t* refusal;  // empty: accepted
  } cases[] = {
      {31, u"L1", u"", u"", u""},
      {31, u"L1", u"S1", u"EUR", u""},
      {31, u"L1", u"X9", u"", u"VSK flokkur X9 er ekki til."},
      {31, u"L1", u"I1", u"", u"VSK flokkur I1 þarf að vera að tegundinni Útskattur."},
      {31, u"L1", u"", u"XYZ", u"Gjalmiðill XYZ er ekki til."},
      {45, u"P1", u"", u"", u""},
      {45, u"P9", u"", u"", u"Verkefnið P9 er ekki til."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << " " << ToUtf8(String(c.group) + u" " + c.tax +
                                                              u" " + c.currency));
    auto groups = OfKind(c.kind);
    groups->Insert();
    Set(*groups, u"Group", c.group);
    // The tax and currency fields are set for locations only; the pay-code cases are decided by
    // the code itself, which must be a stored project. Left empty, tax and currency are both
    // accepted, as the first case shows.
    if (c.kind == 31) {
      groups->ICAO_TaxCode()->SetAsString(c.tax);
      groups->ICAO_Currency()->SetAsString(c.currency);
    }
    ExpectRefusal(*groups, c.refusal);
    groups->Cancel();
  }
}

TEST_F(GeGroups, ACollectedRefusalPointsAtTheLastFailingField) {
  auto bookings = OfKind(27);
  bookings->Insert();
  // Neither M9 nor V9 is stored and the code is not filled in, so several checks fail in one
  // Validate. It carries on after the first failure, and each later one takes over as the field to
  // point at.
  Set(*bookings, u"Dim1", u"M9");
  Set(*bookings, u"Dim2", u"V9");
  EXPECT_EQ(NamedField(*bookings), bookings->vqFieldByName(u"Dim2"));  // after Group and Dim1
  bookings->Cancel();
}

TEST_F(GeGroups, AGroupIsNamedByItsKindAndCode) {
  auto reasons = OfKind(28);
  reasons->Insert();
  Set(*reasons, u"Group", u"A1");
  Set(*reasons, u"Description", u"Skemmd vara");
  reasons->Post();
  EXPECT_EQ(database->GeGroupsName(28, u"A1"), u"Skemmd vara");
  // The same code under another kind finds nothing, so both parts of the key count. A miss gives
  // an empty string and raises nothing.
  EXPECT_EQ(database->GeGroupsName(11, u"A1"), u"");
  EXPECT_EQ(database->GeGroupsName(28, u"A2"), u"");
}

TEST_F(GeGroups, MembershipBookingsNeedTheirCompanyAndVendorOnce) {
  auto bookings = OfKind(27);
  bookings->Insert();
  Set(*bookings, u"Group", u"F1");
  // The row lacks its company and vendor as well, so only the part about Dim1 is searched for in
  // the collected text.
  const String refusal = Refusal(*bookings);
  EXPECT_NE(refusal.find(u"Fylla þarf út " + bookings->vqFieldByName(u"Dim1")->DisplayLabel()),
            String::npos)
      << ToUtf8(refusal);
  bookings->Cancel();

  // Company and vendor have to be stored before the next row is validated, as that row names them.
  AddNumbered<TTableMembershipCompany>(u"M1");
  AddNumbered<TTableAPVendor>(u"V1");
  bookings->Insert();
  Set(*bookings, u"Group", u"F1");
  Set(*bookings, u"Dim1", u"M1");
  Set(*bookings, u"Dim2", u"V1");
  EXPECT_EQ(Refusal(*bookings), u"");
  bookings->Post();
  // The second row repeats fund, company and vendor together; the refusal is about that
  // combination, not about the code alone.
  bookings->Insert();
  Set(*bookings, u"Group", u"F1");
  Set(*bookings, u"Dim1", u"M1");
  Set(*bookings, u"Dim2", u"V1");
  EXPECT_TRUE(
      RefusedWith(*bookings, u"Þegar er til færsla með þessum sjóð, aðildarfélagi og lánardrottni!"));
  bookings->Cancel();
}

TEST_F(GeGroups, MonthsShowTheirNamesAndAnswerByMonth) {
  auto prices = OfKind(35);
  prices->Insert();
  // The months are bits, with month m at 1 << (m - 1). 5 is 1 + 4, so January and March: month 3
  // tests 4 and is active, month 2 tests 2 and is not.
  prices->RecurrPriceGroupMonths()->SetAsInteger(5);
  EXPECT_EQ(prices->RecurrPriceGroupMonths()->GetDisplayTextForValue(Variant::Integer(5)),
            FromAnsi(IcelandicMonthName(1, false)) + u";" + FromAnsi(IcelandicMonthName(3, false)));
  EXPECT_TRUE(prices->ReccuringPriceGroupMonthsActive(3));
  EXPECT_FALSE(prices->ReccuringPriceGroupMonthsActive(2));
  // Showing the month names leaves the stored number as it was.
  EXPECT_EQ(prices->RecurrPriceGroupMonths()->GetAsInteger(), 5);
  prices->Cancel();
}

TEST_F(GeGroups, WageAgreementColumnsAnswerOnlyTheEmptyFund) {
  auto agreements = OfKind(29);
  // The column index runs from 0 to 8, with 8 in a field outside the Tala series; 9 is past the
  // end and gives null, so callers have to check the result.
  EXPECT_EQ(agreements->GetProsentaField(0), agreements->vqFieldByName(u"Tala1"));
  EXPECT_EQ(agreements->GetProsentaField(8),
            agreements->vqFieldByName(u"IN_EDIDefaultProfitRatio"));
  EXPECT_EQ(agreements->GetProsentaField(9), nullptr);
  // The empty fund maps to column 0, while the fund 1 gives -1, which is not a column index.
  EXPECT_EQ(agreements->Prosentaidx(u""), 0);
  EXPECT_EQ(agreements->Prosentaidx(u"1"), -1);
}

TEST_F(GeGroups, AnOvertimeRateNamesItselfAfterItsCode) {
  auto rates = OfKind(89);
  rates->Insert();
  Set(*rates, u"Group", u"T1");
  // The text appears as soon as the code is set, before any Post. Once the user has typed a
  // description of their own, a later change of code from T1 to T2 leaves it alone.
  EXPECT_EQ(rates->vqFieldByName(u"Description")->GetAsString(), u"Taxti T1 í Didevuzi");
  Set(*rates, u"Description", u"Eigin");
  Set(*rates, u"Group", u"T2");
  EXPECT_EQ(rates->vqFieldByName(u"Description")->GetAsString(), u"Eigin");
  rates->Cancel();
}

TEST_F(GeGroups, TheMemoIsWrittenWithTheRowAndDeletedWithIt) {
  auto reasons = OfKind(28);
  reasons->Insert();
  Set(*reasons, u"Group", u"V1");
  reasons->MemoText()->SetAsString(u"Skýring");
  reasons->Post();
  const int32_t recordId = reasons->RecordId()->GetAsInteger();
  // Adds a second memo to the same record, stored under 7, so that the checks at the end show
  // Delete removing it too and not only the one looked up under 100.
  database->InsertUpdateGeMemo(10336, recordId, 7, 1, u"annað", 1, nullptr);
  // A new table object has to fetch the memo from the database; the first one might still hold the
  // text in its field.
  auto again = OfKind(28);
  again->First();
  EXPECT_EQ(Trim(again->MemoText()->GetAsString()), u"Skýring");
  again->Delete();
  EXPECT_FALSE(database->GeMemoExists(10336, recordId, 100, 0));
  EXPECT_FALSE(database->GeMemoExists(10336, recordId, 7, 0));
}

}  // namespace
}  // namespace brennic::test
