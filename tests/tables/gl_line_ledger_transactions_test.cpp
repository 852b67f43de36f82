// The ledger rows a journal line fills: the GL, customer, vendor, job and asset transactions, with
// the settlement adjustments and the exchange-difference rows that need a bound object.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "db/field/field.h"
#include "platform/exception.h"
#include "platform/text.h"
#include "platform/variant.h"
#include "records/definitions/generated/ap_records.h"
#include "records/definitions/generated/ar_records.h"
#include "records/definitions/generated/gl_records.h"
#include "records/definitions/generated/pj_records.h"
#include "support/raised_message.h"
#include "tables/gl_journal_lines_fixture.h"

namespace brennic::test {
namespace {

// Puts one journal line at a time into the current state a case needs, lets AssignTo copy it into
// a free-standing ledger row, and compares the row's fields by name as text. Line opens the head
// and leaves the new line in insert state, so it must run before Filled, which gets its row from
// Unbound and reads back what AssignTo wrote. The tests share the fixture's lines table, so the
// table-driven test cancels its line after each case. The other test hands AssignTo a row bound to
// no table and expects a raised message.
class GLLineLedgerTransactions : public GLJournalLinesTest {
 public:
  // A line of a head of the journal type, its values written without the lines' rules.
  void Line(int32_t journalType, int32_t miscType, FieldValues values) {
    // The settlement cases set no type on the line itself, so the head opened here is what makes
    // them settlements.
    OpenHead(journalType, miscType);
    lines->Insert();
    // With no change events one value does not work out another, so the line holds the figures as
    // listed, even a mix such as Quantity 0 beside PjAmount -300.
    for (const auto& [name, value] : values) lines->AssignValueNoChangeEvent(Field(name), value);
  }
  // Every field of an unbound row filled from the current line; SubAccount starts as "KEPT".
  template <class Object>
  std::map<String, String> Filled() {
    auto row = Unbound<Object>();
    lines->AssignTo(*row);
    std::map<String, String> values;
    for (size_t slot = 0; slot < row->SlotCount(); ++slot) {
      values[row->Slot(slot)->FieldName()] = row->Slot(slot)->GetAsString();
    }
    return values;
  }
  template <class Object>
  std::unique_ptr<Object> Unbound() {
    auto row = std::make_unique<Object>();
    row->CreateFields(database.get());
    for (size_t slot = 0; slot < row->SlotCount(); ++slot) {
      // The marker tells a field AssignTo left alone from one it wrote. Classes without a
      // SubAccount pass through the loop unchanged.
      if (row->Slot(slot)->FieldName() == u"SubAccount") row->Slot(slot)->SetAsString(u"KEPT");
    }
    return row;
  }
};

TEST_F(GLLineLedgerTransactions, EachTargetTakesTheLinesValuesAndItsOwnRules) {
  struct Expected {
    const char16_t* field;
    const char16_t* value;
  };
  // Job line: quantity 0 with PjAmount -300 becomes quantity -1, so the unit amount is -300 / -1 =
  // 300 and the total stays -300. Asset line: the VAT is the input amount less the amount, -124 -
  // (-100) = -24.
  const struct {
    const char* name;
    // Type 1 with misc type 2 is the settlement pair. From the same 80 and 12000 the GL row keeps
    // 12000 as Amount, the customer row takes 80, and both show CurAmount 0.
    int32_t journalType, miscType;
    FieldValues line;
    // A pointer to one instantiation of Filled lets each case choose its object class while the
    // loop stays the same.
    std::map<String, String> (GLLineLedgerTransactions::*fill)();
    std::vector<Expected> expected;
  } cases[] = {
      {"a GL line from the ledger keeps the object's sub-account",
       0,
       0,
       {{u"JournalType", Variant::Integer(0)},
        {u"PostOriginCode", Variant::Integer(0)},
        {u"SubAccount", Variant::Str(u"1234")},
        {u"Amount", Variant::Double(-50)},
        {u"Account", Variant::Str(u"7000")}},
       &GLLineLedgerTransactions::Filled<GLTransObject>,
       {{u"SubAccount", u"KEPT"}, {u"Account", u"7000"}, {u"ABSAmount", u"50"}, {u"Origin", u"0"}}},
      {"a GL line from a sub-ledger copies it",
       0,
       0,
       {{u"JournalType", Variant::Integer(0)},
        {u"PostOriginCode", Variant::Integer(1)},
        {u"SubAccount", Variant::Str(u"1234")}},
       &GLLineLedgerTransactions::Filled<GLTransObject>,
       {{u"SubAccount", u"1234"}}},
      {"a settlement journal's GL row has no currency amount",
       1,
       2,
       {{u"CurAmount", Variant::Double(80)}, {u"Amount", Variant::Double(12000)}},
       &GLLineLedgerTransactions::Filled<GLTransObject>,
       {{u"CurAmount", u"0"}, {u"Amount", u"12000"}}},
      {"a settlement journal's customer row is settled in the currency amount",
       1,
       2,
       {{u"CurAmount", Variant::Double(80)},
        {u"Amount", Variant::Double(12000)},
        {u"SubAccount", Variant::Str(u"C1")}},
       &GLLineLedgerTransactions::Filled<ARTransObject>,
       {{u"Amount", u"80"},
        {u"CurAmount", u"0"},
        {u"ARRecordType", u"6"},
        {u"SettledType", u"2"},
        {u"Customer", u"C1"}}},
      {"a job line without quantity counts one unit of its sign",
       3,
       0,
       {{u"Quantity", Variant::Double(0)},
        {u"PjAmount", Variant::Double(-300)},
        {u"Exchange", Variant::Double(1)}},
       &GLLineLedgerTransactions::Filled<PJTransObject>,
       {{u"Quantity", u"-1"},
        {u"UnitAmount", u"300"},
        {u"TotalAmount", u"-300"},
        {u"JobType", u"5"}}},
      {"an asset line writes off and keeps its VAT",
       5,
       0,
       {{u"Amount", Variant::Double(-100)}, {u"InputAmount", Variant::Double(-124)}},
       &GLLineLedgerTransactions::Filled<FATransObject>,
       {{u"DepreciationType", u"2"}, {u"FixedAssetTaxInOut", u"-24"}, {u"ABSAmount", u"100"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Line(c.journalType, c.miscType, c.line);
    const std::map<String, String> row = (this->*c.fill)();
    for (const Expected& e : c.expected) {
      // A missing name stops the test here with the field named; at() below would only throw.
      ASSERT_TRUE(row.count(e.field)) << ToUtf8(e.field);
      EXPECT_EQ(ToUtf8(row.at(e.field)), ToUtf8(e.value)) << ToUtf8(e.field);
    }
    // The line was never posted; cancelling ends its insert before the next case opens another
    // head.
    lines->Cancel();
  }
}

TEST_F(GLLineLedgerTransactions, AnExchangeDifferenceNeedsAVendorRowOfATable) {
  // Line type 7 in a journal of type 2 is the exchange difference; the row from Unbound has fields
  // but no table behind it.
  Line(2, 0, {{u"LineType", Variant::Integer(7)}, {u"Amount", Variant::Double(35)}});
  auto vendorRow = Unbound<APTransObject>();
  EXPECT_EQ(RaisedMessage([&] { lines->AssignTo(*vendorRow); }),
            u"GLTables _tyMachineExchangeDifference");
}

}  // namespace
}  // namespace brennic::test
