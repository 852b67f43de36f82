// The checks of a line's serial numbers and variations against its quantities, and the quantity
// bookkeeping of the delivery processes.
#include <gtest/gtest.h>

#include "db/field/field.h"
#include "db/table_ids.h"
#include "platform/string_list.h"
#include "tables/variation_lines_fixture.h"

namespace brennic::test {
namespace {

using Layout = VariationLineLayout;

// The three numbers name settings that the tests write with SetGeCtrlNumber. They belong to the
// shared database, so a value stays in force until a later case writes another.
constexpr int32_t kStrictSerialChecking = 24757;
constexpr int32_t kPoTransfer = 17433;
constexpr int32_t kPoDeliveredQuantityZero = 17436;

// The second sub-group is left out, as NewLine passes an empty one for all variations of these
// tests.
struct Variation {
  const char16_t* subGroup1;
  double quantity, delivered;
};

// SHIRT is set up with the sub-group SIZE and PLAIN with none. The same variation of 3 against a
// quantity of 5 is therefore refused on a SHIRT line and passes on a PLAIN one.
class LineVariationChecksTest : public VariationLinesTest {
 protected:
  LineVariationChecksTest() {
    AddItem(u"SHIRT", u"SIZE");
    AddItem(u"PLAIN", u"");
  }
  // A new line of the item, not posted.
  std::unique_ptr<TestVariationLines> NewLine(const char16_t* item, double quantity,
                                              double delivered,
                                              std::initializer_list<const char16_t*> serials,
                                              std::initializer_list<Variation> variations) {
    auto lines = OpenLines(Layout::kRecordId);
    lines->Insert();
    lines->Set(u"ItemCode", item);
    lines->Set(u"Quantity", quantity);
    lines->Set(u"QuantityDelivered", delivered);
    for (const char16_t* serial : serials) lines->AddSerial(serial);
    for (const Variation& v : variations)
      lines->AddVariation(v.subGroup1, u"", v.quantity, v.delivered);
    // The line is returned still in its insert, so the checks run on values that were never
    // stored. The looping tests cancel it before they build the next one.
    return lines;
  }
};

TEST_F(LineVariationChecksTest, VariationValidateMessageReportsEachProblem) {
  // Serial counts are printed as whole numbers, while the variation messages further down print
  // two decimals with a comma, and a point for thousands: 1234.5 becomes 1.234,50.
  const String mismatch = u"Misræmi á fjölda [2] og fjölda seríalnúmera [1]!";
  const String xSerial = u"Ekki er leyfilegt að skrá á seríalnúmer \"X\" vörunúmer \"SHIRT\"";
  // Three serials A1 give this message three times, not twice. The two X beside them give none,
  // because that case allows X.
  const String duplicateA1 =
      u"Ekki er leyfilegt að skrá sama seríalnúmer \"A1\" oftar en einu sinni";
  struct Case {
    const char* name;
    const char16_t* item;
    double quantity, delivered;
    // An initializer_list refers to an array it does not own. Here the arrays live as long as the
    // local cases array, because it is initialized in place. A Case built in a function and
    // returned would be left with dangling lists.
    std::initializer_list<const char16_t*> serials;
    std::initializer_list<Variation> variations;
    int32_t strict;
    // With debCred a quantity of -5 agrees with variations adding up to 5, and without it the same
    // line is refused. checkDelivered adds the comparison of delivered quantities, so 2 delivered
    // against variations with 1 delivered is refused just when it is set.
    bool warningList, checkDelivered, debCred, allowX;
    // Problems are joined by a line break in a fixed order: the serial count, then a refused X,
    // then the variations. The comparison is exact, so a change of order fails the test.
    String expected;
    String warning;
  };
  // In the two cases on single variations the delivered sums agree with the line, -1 with -1 and 3
  // + 4 with 7, so the sum check stays quiet and the message comes from the variation itself. With
  // S at 3 of 2 and M at 4 of 3 both are over, yet S alone is reported.
  const Case cases[] = {
      {"counts differ", u"PLAIN", 2, 0, {u"A1"}, {}, 1, false, false, false, false, mismatch, u""},
      {"X refused",
       u"PLAIN",
       1,
       0,
       {u"X"},
       {},
       1,
       false,
       false,
       false,
       false,
       u"Ekki er leyfilegt að skrá á seríalnúmer \"X\" vörunúmer \"PLAIN\"",
       u""},
      {"X allowed", u"PLAIN", 1, 0, {u"X"}, {}, 1, false, false, false, true, u"", u""},
      {"duplicates",
       u"SHIRT",
       5,
       0,
       {u"A1", u"A1", u"A1", u"X", u"X"},
       {{u"S", 5, 0}},
       1,
       false,
       false,
       false,
       true,
       duplicateA1 + u"\n" + duplicateA1 + u"\n" + duplicateA1,
       u""},
      {"X refused and counted",
       u"SHIRT",
       2,
       0,
       {u"X"},
       {{u"S", 2, 0}},
       1,
       false,
       false,
       false,
       false,
       u"Misræmi á fjölda [2] og fjölda seríalnúmera [1]!\n" + xSerial,
       u""},
      {"not strict, warned",
       u"PLAIN",
       2,
       0,
       {u"A1"},
       {},
       0,
       true,
       false,
       false,
       false,
       u"",
       mismatch},
      {"not strict, silent", u"PLAIN", 2, 0, {u"A1"}, {}, 0, false, false, false, false, u"", u""},
      {"variations short",
       u"SHIRT",
       5,
       0,
       {},
       {{u"S", 3, 0}},
       0,
       false,
       false,
       false,
       false,
       u"Mismunur á skráðum afbrigðum [3,00] og magni [5,00]",
       u""},
      {"grouped amounts",
       u"SHIRT",
       1234.5,
       0,
       {},
       {{u"S", 1, 0}},
       0,
       false,
       false,
       false,
       false,
       u"Mismunur á skráðum afbrigðum [1,00] og magni [1.234,50]",
       u""},
      {"item without variations",
       u"PLAIN",
       5,
       0,
       {},
       {{u"S", 3, 0}},
       0,
       false,
       false,
       false,
       false,
       u"",
       u""},
      {"credit line", u"SHIRT", -5, 0, {}, {{u"S", 5, 0}}, 0, false, false, true, false, u"", u""},
      {"credit line unchecked",
       u"SHIRT",
       -5,
       0,
       {},
       {{u"S", 5, 0}},
       0,
       false,
       false,
       false,
       false,
       u"Mismunur á skráðum afbrigðum [5,00] og magni [-5,00]",
       u""},
      {"delivered differs",
       u"SHIRT",
       5,
       2,
       {},
       {{u"S", 3, 1}, {u"M", 2, 0}},
       0,
       false,
       true,
       false,
       false,
       u"Mismunur á afhentum afbrigðum [1,00] og afhentu magni [2,00]",
       u""},
      {"delivered unchecked",
       u"SHIRT",
       5,
       2,
       {},
       {{u"S", 3, 1}, {u"M", 2, 0}},
       0,
       false,
       false,
       false,
       false,
       u"",
       u""},
      {"delivered of the wrong sign",
       u"SHIRT",
       5,
       -1,
       {},
       {{u"M", 2, 0}, {u"S", 3, -1}},
       0,
       false,
       true,
       false,
       false,
       u"[S] Afhent afbrigði [-1,00] þarf að hafa sama tölugildi og afhen magn [3,00]",
       u""},
      {"delivered too many, first only",
       u"SHIRT",
       5,
       7,
       {},
       {{u"S", 2, 3}, {u"M", 3, 4}},
       0,
       false,
       true,
       false,
       false,
       u"[S] Ekki má afhenda fleiri afbrigði [3,00] en afhent magn [2,00]",
       u""},
      {"serial and variation problems",
       u"SHIRT",
       2,
       0,
       {u"A1"},
       {{u"S", 1, 0}},
       1,
       false,
       false,
       false,
       false,
       mismatch + u"\nMismunur á skráðum afbrigðum [1,00] og magni [2,00]",
       u""},
  };
  for (const Case& c : cases) {
    database->SetGeCtrlNumber(kStrictSerialChecking, c.strict);
    auto lines = NewLine(c.item, c.quantity, c.delivered, c.serials, c.variations);
    StringList warnings;
    // The warning list may be null. When checking is not strict, a differing serial count goes to
    // the list if there is one and is dropped if there is none. In neither case does it reach the
    // result.
    const String result = lines->VariationValidateMessage(c.warningList ? &warnings : nullptr,
                                                          c.checkDelivered, c.debCred, c.allowX);
    EXPECT_EQ(Narrow(result), Narrow(c.expected)) << c.name;
    // Text() ends an entry with a line break, so one expected warning is compared with a break
    // added and no warning with an empty text.
    EXPECT_EQ(Narrow(warnings.Text()), c.warning.empty() ? "" : Narrow(c.warning + u"\n"))
        << c.name;
    lines->Cancel();
  }
}

TEST_F(LineVariationChecksTest,
       AfterDeliverVariationOnPurchaseOrderLinesFollowsTheTransferSetting) {
  struct Case {
    int32_t master, transfer, zeroOnOrder;
    double quantity, delivered;
  };
  // Ordered 5, 2 delivered: 3 are left.
  const Case cases[] = {
      {IDTABLEPOHEAD, 0, 0, 3, 3}, {IDTABLEPOHEAD, 1, 0, 3, 3}, {IDTABLEPOHEAD, 1, 1, 3, 0},
      {IDTABLEPOHEAD, 2, 0, 0, 0}, {IDTABLESOHEAD, 2, 0, 3, 3},
  };
  for (const Case& c : cases) {
    database->SetGeCtrlNumber(kPoTransfer, c.transfer);
    database->SetGeCtrlNumber(kPoDeliveredQuantityZero, c.zeroOnOrder);
    auto lines = NewLine(u"SHIRT", 5, 2, {}, {{u"S", 5, 2}});
    // The master table id must be set before the call, since it decides whether the purchase order
    // settings count: transfer 2 clears both quantities under IDTABLEPOHEAD and leaves 3 and 3
    // under IDTABLESOHEAD.
    lines->SetMasterVariationTableId(c.master);
    lines->AfterDeliverVariation();
    const TVariationItem& item = lines->Variations().GetVariationItems(0);
    EXPECT_EQ(item.Quantity, c.quantity) << c.master << " " << c.transfer << c.zeroOnOrder;
    EXPECT_EQ(item.QuantityDelivered, c.delivered)
        << c.master << " " << c.transfer << c.zeroOnOrder;
    lines->Cancel();
  }
}

TEST_F(LineVariationChecksTest, DeliveriesMoveDeliveredQuantitiesIntoTheOrderedOnes) {
  auto lines = NewLine(u"SHIRT", 5, 2, {}, {{u"S", 5, 2}});
  TVariationCollection added;
  // S is already on the line and L is not, so the call has to cover both a variation it merges and
  // one it adds. Afterwards S stands at 8 and L at 2, with nothing left as delivered.
  added.AddVariationItem(u"S", u"", 9, 1, 0, false);
  added.AddVariationItem(u"L", u"", 4, 2, 0, false);
  lines->DeliverVariation(&added);
  ASSERT_EQ(lines->Variations().Count(), 2);
  EXPECT_EQ(lines->Variations().GetVariationItem(u"S")->Quantity, 8);
  EXPECT_EQ(lines->Variations().GetVariationItem(u"L")->Quantity, 2);
  EXPECT_EQ(lines->Variations().QuantityDeliverdedSum(), 0);

  TVariationCollection posted;
  posted.AddVariationItem(u"M", u"", 5, 2, 0, false);
  lines->PostedDeliverVariation(&posted);
  // The posted delivery replaces the collection instead of adding to it: S and L are gone. M takes
  // its delivered 2 as quantity, not the 5 ordered.
  ASSERT_EQ(lines->Variations().Count(), 1);
  EXPECT_EQ(lines->Variations().GetVariationItem(u"M")->Quantity, 2);
}

}  // namespace
}  // namespace brennic::test
