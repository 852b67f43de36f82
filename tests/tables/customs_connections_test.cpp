// The line connections of customs declarations: the text a row's type keeps its code in is
// upper-cased before the checks, and each type asks for what it needs.
#include <gtest/gtest.h>

#include <memory>

#include "platform/string_functions.h"
#include "records/definitions/generated/so_records.h"
#include "tables/customs_fixture.h"
#include "tables/in/customs_misc_tables.h"

namespace brennic::test {
namespace {

// Gives the import and export tests a suite of their own on the customs tables. Both insert a row,
// fill it from a case, look at the refusal and cancel the row, so that no case leaves anything for
// the next.
class CustomsConnections : public CustomsTablesTest {};

// The type decides which text is asked for. Types 0 and 1 keep the licence in RegInfo, while the
// ban, the invoice and the container are read from ExtraInfo. CSQU3054383 is valid because its
// weighted sum, 6185, leaves 3 when divided by 11, which is its last digit; ending in 4 it is
// refused. Types 5 and 6 pass with both texts empty.
TEST_F(CustomsConnections, EachImportTypeAsksForItsOwnTexts) {
  const struct {
    const char* name;
    const char16_t* type;
    const char16_t* reg;
    const char16_t* extra;
    const char16_t* refusal;
  } cases[] = {
      {"licence without reference", u"1", u"lic", u"",
       u"Ekkert tilvísunarnúmer skráð fyrir leyfi/vottorð."},
      {"licence missing", u"0", u"", u"R1", u"Ekkert leyfi/vottorð skráð."},
      {"ban with nothing", u"2", u"", u"", u"Ekkert bann skráð."},
      {"ban without reference", u"2", u"", u"B1", u"Ekkert tilvísunarnúmer skráð fyrir bann."},
      {"goods invoice without number", u"3", u"X", u"", u"Enginn vörureikningur skráður."},
      {"valid container", u"4", u"", u"CSQU3054383", u""},
      {"bad container", u"4", u"", u"CSQU3054384", u"Gámanúmer er ekki gilt. -> "},
      {"copied from the item", u"5", u"", u"", u""},
      {"carried by an item", u"6", u"", u"", u""},
  };
  auto rows = Open<TTableCustomLineConnection>();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    rows->Insert();
    Fill(*rows, {{u"ConnectionType", c.type}, {u"RegInfo", c.reg}, {u"ExtraInfo", c.extra}});
    ExpectRefusal(*rows, c.refusal);
    rows->Cancel();
  }
  // The refusal leaves the licence upper-cased, and the ban's only message is its own.
  rows->Insert();
  // ExtraInfo is left out so that the row is refused.
  Fill(*rows, {{u"ConnectionType", u"1"}, {u"RegInfo", u"lic"}});
  // Called for its effect on the row; the text it returns was checked above.
  Refusal(*rows);
  EXPECT_EQ(rows->Obj()->RegInfo()->GetAsString(), u"LIC");
  rows->Cancel();
}

// The record id decides for type 3: the same inv1 is refused with id 0 and accepted with 12. For
// the container the expected text is just the correct check digit, 3.
TEST_F(CustomsConnections, AnExportGoodsInvoiceMustNameAStoredInvoice) {
  const struct {
    const char16_t* type;
    const char16_t* recordId;
    const char16_t* extra;
    const char16_t* refusal;
  } cases[] = {
      {u"3", u"0", u"inv1", u"Númer vörureiknings er ekki til"},
      {u"3", u"12", u"inv1", u""},
      {u"4", u"0", u"CSQU3054384", u"3"},
      {u"1", u"0", u"x", u""},
  };
  auto rows = Open<TTableExportLineConnection>();
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.extra));
    rows->Insert();
    Fill(*rows, {{u"ConnectionType", c.type}, {u"TableRecordId", c.recordId},
                 {u"ExtraInfo", c.extra}});
    const String refusal = Refusal(*rows);
    // An empty text is found in any string, so a case without a refusal has to be compared
    // exactly.
    if (*c.refusal == 0) {
      EXPECT_EQ(refusal, u"");
    } else {
      EXPECT_NE(refusal.find(c.refusal), String::npos) << ToUtf8(refusal);
    }
    // Holds for refused and accepted rows alike: inv1 becomes INV1 in both of the first two cases.
    EXPECT_EQ(rows->Obj()->ExtraInfo()->GetAsString(), UpperCase(String(c.extra)));
    rows->Cancel();
  }
}

}  // namespace
}  // namespace brennic::test
