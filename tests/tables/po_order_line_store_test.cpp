// The purchase-order line's validation and what its post and delete do to the stock rows'
// on-order quantities, its memo and the sales-order links, over real files.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "companydb/generated/ge_tables.h"
#include "db/field/field.h"
#include "platform/exception.h"
#include "platform/string_list.h"
#include "support/collected_validation.h"
#include "support/raised_message.h"
#include "tables/po/purchasing_keys.h"
#include "tables/purchase_order_fixture.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic::test {
namespace {

// Validates, posts, edits and deletes purchase-order lines and compares the results with the
// stored rows. The constructor sets up one vendor, two warehouses and items that differ in the
// trait a check looks at, then binds a line table to a new head that most tests share. Validation
// tests leave the line in insert state, gather message ids through Messages and cancel. The
// storing tests read the on-order quantity of an item in a warehouse and expect it to match the
// open lines there, also after a failed post.
class POLineStore : public PurchaseOrderTest {
 protected:
  POLineStore() {
    database->SetGeCtrlNumber(17426, 1);  // lines need no vendor link
    database->ClearStoreValue();
    Vendor(u"V1");
    for (const char16_t* warehouse : {u"W1", u"W2"}) {
      Plain(IDTABLEINWAREHOUSE, {{u"Code", Variant::Str(warehouse)}});
    }
    // Stock of A may reach 10 but not pass it. B has no such limit, S belongs to another item
    // class and Z is inactive, so a refused line can be traced to a single trait.
    Item(u"A", {u"W1", u"W2"}, {{u"MaxInventOnHand", Variant::Double(10)}});
    Item(u"B", {u"W1", u"W2"});
    Item(u"S", {u"W1"}, {{u"ItemClass", Variant::Integer(2)}});
    Item(u"Z", {u"W1"}, {{u"Inactive", Variant::Boolean(true)}});
    heads = NewHead(u"V1");
    lines = Open<TTablePOLine>();
    heads->ActiveDetail(lines.get());
  }
  // The destructor body runs before the members are destroyed, so the head lets go of the line
  // table while both still exist.
  ~POLineStore() override { heads->ActiveDetail(nullptr); }

  // The messages Validate collects for the current line, as their catalogue ids.
  std::vector<String> Messages() {
    String shown;
    // The handler writes to a local variable by reference, so it has to be removed again before
    // this method returns.
    database->OnShowValidateErrorEvent = [&shown](TvqTable*, const String& text) { shown = text; };
    // Messages can arrive in two ways, as text handed to the event or as a raised exception. Both
    // texts are joined, so a case need not know which way its message took.
    const String raised = RaisedMessage([&] { lines->Validate(nullptr); });
    database->OnShowValidateErrorEvent = nullptr;
    std::vector<String> ids;
    const String all = shown + raised;
    // An id is the seven characters after a number sign: "#3018311" gives 3018311. The search goes
    // on one character later, so several ids come out in the order of the text, and a text without
    // the sign gives an empty list.
    for (size_t at = all.find(u'#'); at != String::npos; at = all.find(u'#', at + 1)) {
      ids.push_back(all.substr(at + 1, 7));
    }
    return ids;
  }

  std::unique_ptr<TTablePOHead> heads;
  std::unique_ptr<TTablePOLine> lines;
};

TEST_F(POLineStore, ValidationStopsTheItemChecksAtTheFirstButRunsTheOthers) {
  const struct {
    const char* name;
    const char16_t* item;
    const char16_t* warehouse;
    double quantity;
    const char16_t* job;
    // The ids in the order they are reported. The unknown item yields a single item message, yet
    // the job is still checked, so that case expects two.
    std::vector<String> expected;
  } cases[] = {
      {"a good line", u"A", u"W1", 5, u"", {}},
      {"no item code", u"", u"W1", 5, u"", {u"3018311"}},
      {"no such item, and an unknown job", u"NONE", u"W1", 5, u"J9", {u"3018312", u"3029753"}},
      {"inactive item", u"Z", u"W1", 5, u"", {u"3018313"}},
      {"item of another class", u"S", u"W1", 5, u"", {u"3018314"}},
      {"warehouse module off, item not in the warehouse", u"B", u"W9", 5, u"", {u"3018318"}},
      {"nothing ordered", u"B", u"W1", 0, u"", {u"3018320"}},
      {"stock reaching the maximum", u"A", u"W1", 10, u"", {}},
      {"stock above the maximum", u"A", u"W1", 11, u"", {u"3050319"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    lines->Insert();
    lines->Obj()->ItemCode()->SetAsString(c.item);
    lines->Obj()->Warehouse()->SetAsString(c.warehouse);
    lines->Obj()->Quantity()->SetAsFloat(c.quantity);
    // Both quantities are set to the same number, so the ordered amount is the same in either
    // unit. For A, 10 just reaches the maximum and passes, while 11 exceeds it.
    lines->Obj()->PUnitQuantity()->SetAsFloat(c.quantity);
    lines->Obj()->Jobnumber()->SetAsString(c.job);
    EXPECT_EQ(Messages(), c.expected);
    lines->Cancel();
  }
  // With this control number on, the same 11 of A that was refused above passes without a message.
  database->SetGeCtrlNumber(17428, 1);
  lines->Insert();
  lines->Obj()->ItemCode()->SetAsString(u"A");
  lines->Obj()->Warehouse()->SetAsString(u"W1");
  lines->Obj()->Quantity()->SetAsFloat(11);
  lines->Obj()->PUnitQuantity()->SetAsFloat(11);
  EXPECT_EQ(Messages(), std::vector<String>{});
  lines->Cancel();
}

// The checks after the item's own: the vendor link, the discount, the unit link, the reason code
// and the three dimensions, each refusing its own case and passing the allowed one.
TEST_F(POLineStore, TheVendorDiscountUnitReasonAndDimensionChecksEachRefuseTheirCase) {
  for (const int32_t dimension : {2, 3, 4}) database->SetGeCtrlNumber(dimension, 1);
  database->SetGeCtrlNumber(25738, 1);  // item unit codes
  database->ClearStoreValue();
  // The key column is a parameter because the third dimension is keyed by FundCode and the other
  // two by Number.
  const auto dimensionRow = [&](int32_t tableId, const char16_t* key, const char16_t* code,
                                bool closed) {
    Plain(tableId, {{key, Variant::Str(code)}, {u"Closed", Variant::Boolean(closed)}});
  };
  dimensionRow(IDTABLEGEDIMENSION1, u"Number", u"D1", false);
  dimensionRow(IDTABLEGEDIMENSION1, u"Number", u"D2", true);
  dimensionRow(IDTABLEGEDIMENSION2, u"Number", u"P1", false);
  dimensionRow(IDTABLEGEDIMENSION2, u"Number", u"P2", true);
  dimensionRow(IDTABLEGEDIMENSION3, u"FundCode", u"F1", false);
  dimensionRow(IDTABLEGEDIMENSION3, u"FundCode", u"F2", true);
  Plain(IDTABLEGEGROUPS,
        {{u"GroupType", Variant::Integer(po::kReasonCodeGroups)}, {u"Group", Variant::Str(u"R1")}});
  // R2 exists, but under the neighbouring group type. A lookup by code alone would find it, so its
  // case shows that the type is matched too.
  Plain(IDTABLEGEGROUPS, {{u"GroupType", Variant::Integer(po::kReasonCodeGroups + 1)},
                          {u"Group", Variant::Str(u"R2")}});
  Plain(IDTABLEINITEMUNITCODELINK,
        {{u"ItemCode", Variant::Str(u"B")}, {u"UnitCode", Variant::Str(u"KS")}});
  {
    // Through the class, which stores the vendor number as the lookups seek it.
    std::unique_ptr<TvqTable> links =
        database->Factory(FindTableClassById(IDTABLEINITEMVENDOR)->create);
    InsertRowInto(*links, {{u"ItemCode", Variant::Str(u"B")},
                           {u"Vendor", Variant::Str(u"V1")},
                           {u"VendorItemCode", Variant::Str(u"VB")}});
  }
  const struct {
    const char* name;
    bool vendorLinkNeeded;
    const char16_t* field;
    Variant value;
    std::vector<String> expected;
    // The field that validation points the user to, empty for a line that passes. A wrong vendor
    // code points to itself, but a missing one points to the item code.
    const char16_t* focus;
  } cases[] = {
      {"a vendor's own code", true, u"VendorItemCode", Variant::Str(u"VB"), {}, u""},
      {"another vendor code",
       true,
       u"VendorItemCode",
       Variant::Str(u"VX"),
       {u"3018319"},
       u"VendorItemCode"},
      {"no vendor code", true, u"VendorItemCode", Variant::Str(u""), {u"3018319"}, u"ItemCode"},
      {"no vendor code where no link is needed",
       false,
       u"VendorItemCode",
       Variant::Str(u""),
       {},
       u""},
      {"a discount of 0", false, u"VendorDiscount", Variant::Double(0), {}, u""},
      {"a discount of 100", false, u"VendorDiscount", Variant::Double(100), {}, u""},
      {"a discount below 0",
       false,
       u"VendorDiscount",
       Variant::Double(-1),
       {u"3018321"},
       u"VendorDiscount"},
      {"a discount above 100",
       false,
       u"VendorDiscount",
       Variant::Double(100.5),
       {u"3018321"},
       u"VendorDiscount"},
      {"a linked unit", false, u"UnitCode", Variant::Str(u"KS"), {}, u""},
      {"a unit without a link", false, u"UnitCode", Variant::Str(u"XX"), {u"3030595"}, u"UnitCode"},
      {"a reason code", false, u"ReasonCode", Variant::Str(u"R1"), {}, u""},
      {"a group of another kind",
       false,
       u"ReasonCode",
       Variant::Str(u"R2"),
       {u"3026843"},
       u"ReasonCode"},
      {"no such reason", false, u"ReasonCode", Variant::Str(u"R9"), {u"3026843"}, u"ReasonCode"},
      {"an open department", false, u"Dim1", Variant::Str(u"D1"), {}, u""},
      {"a closed department", false, u"Dim1", Variant::Str(u"D2"), {u"3000996"}, u"Dim1"},
      {"no such department", false, u"Dim1", Variant::Str(u"D9"), {u"3000873"}, u"Dim1"},
      {"an open project", false, u"Dim2", Variant::Str(u"P1"), {}, u""},
      {"a closed project", false, u"Dim2", Variant::Str(u"P2"), {u"3000997"}, u"Dim2"},
      {"no such project", false, u"Dim2", Variant::Str(u"P9"), {u"3000995"}, u"Dim2"},
      {"an open activity", false, u"Dim3", Variant::Str(u"F1"), {}, u""},
      {"a closed activity", false, u"Dim3", Variant::Str(u"F2"), {u"3031573"}, u"Dim3"},
      {"no such activity", false, u"Dim3", Variant::Str(u"F9"), {u"3031572"}, u"Dim3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A 0 demands a vendor link and a 1 waives it. The number is set anew for each case because
    // the cases switch between the two.
    database->SetGeCtrlNumber(17426, c.vendorLinkNeeded ? 0 : 1);
    database->ClearStoreValue();
    lines->Insert();
    lines->Obj()->ItemCode()->SetAsString(u"B");
    lines->Obj()->Warehouse()->SetAsString(u"W1");
    lines->Obj()->Quantity()->SetAsFloat(5);
    lines->Obj()->PUnitQuantity()->SetAsFloat(5);
    // The value goes in last, since entering the item fills other fields, such as the vendor's
    // item code. Skipping the change event keeps the field rules from altering or refusing it, so
    // Validate alone judges it.
    lines->AssignValueNoChangeEvent(lines->vqFieldByName(c.field), c.value);
    EXPECT_EQ(Messages(), c.expected);
    // The line is validated a second time to learn the focus, which works because it is still in
    // insert state.
    if (!c.expected.empty()) {
      EXPECT_EQ(CollectValidation(*database, *lines).focus, c.focus);
    }
    lines->Cancel();
  }
}

// The on-order quantity of every stock row equals the sum of the open lines on order there,
// whatever the lines went through.
TEST_F(POLineStore, TheOnOrderQuantityFollowsEveryInsertEditAndDelete) {
  const String items[] = {u"A", u"B"};
  const String warehouses[] = {u"W1", u"W2"};
  // The fixed seed produces the same numbers on every run, so a failing step can be reached again.
  std::mt19937 random(1937);
  const auto pick = [&random](int n) { return static_cast<int>(random() % n); };
  // Recomputes the expected quantities from the stored lines. It reads through a table of its own,
  // so the cursor of the table under test stays where it is.
  const auto check = [&] {
    std::map<std::pair<String, String>, double> expected;
    auto stored = database->Factory(IDTABLEPOLINE, u"COMPANY");
    for (stored->First(); !stored->Eof(); stored->Next()) {
      // A line with a delivery status other than 0 is no longer on order and adds nothing.
      if (stored->vqFieldByName(u"DeliveryStatus")->GetAsInteger() != 0) continue;
      // The map starts a missing pair at 0, so several lines of one item and warehouse simply add
      // up.
      expected[{stored->vqFieldByName(u"ItemCode")->GetAsString(),
                stored->vqFieldByName(u"Warehouse")->GetAsString()}] +=
          stored->vqFieldByName(u"Quantity")->GetAsFloat();
    }
    for (const String& item : items) {
      for (const String& warehouse : warehouses) {
        // A pair without open lines is created here as 0, so stock rows that should be empty are
        // compared as well.
        EXPECT_DOUBLE_EQ(OnOrder(item, warehouse), (expected[{item, warehouse}]))
            << ToUtf8(item) << " " << ToUtf8(warehouse);
      }
    }
  };
  int count = 0;
  for (int step = 0; step < 60; ++step) {
    SCOPED_TRACE(step);
    // With no lines left the step must insert. This also keeps pick from being called with 0,
    // which would divide by zero.
    const int action = count == 0 ? 0 : pick(3);
    if (action == 0) {
      AddLine(*lines, items[pick(2)], 1 + pick(9), warehouses[pick(2)], pick(2));
      ++count;
    } else {
      lines->First();
      // The skip count runs from 0 to count - 1, so the cursor stops on an existing line at the
      // latest on the last one.
      for (int skip = pick(count); skip > 0; --skip) lines->Next();
      if (action == 1) {
        lines->Delete();
        --count;
      } else {
        lines->Edit();
        PurchaseOrderLineObject& line = *lines->Obj();
        // Changing the warehouse or the item has to take the quantity from the old stock row and
        // add it to the new one. A picked value may equal the present one, and then nothing may
        // move.
        switch (pick(4)) {
          case 0: line.Warehouse()->SetAsString(warehouses[pick(2)]); break;
          case 1: line.ItemCode()->SetAsString(items[pick(2)]); break;
          // Status 1 takes the line's quantity off order and 0 puts it back.
          case 2: line.DeliveryStatus()->SetAsInteger(pick(2)); break;
          default:
            line.Quantity()->SetAsFloat(1 + pick(9));
            line.PUnitQuantity()->SetAsFloat(line.Quantity()->GetAsFloat());
        }
        lines->Post();
      }
    }
    // Checking after each step makes the trace name the first step that broke the sum.
    check();
  }
}

TEST_F(POLineStore, AFailedMemoWriteLeavesLineQuantityAndLinksAsBefore) {
  AddLine(*lines, u"A", 4, u"W1");
  // The link names the line by head id and fixed line number, joined by a semicolon.
  const String key = lines->Obj()->HeadId()->GetAsString() + u";" +
                     lines->Obj()->FixedLineSeqNumber()->GetAsString();
  database->SetGeLinksValue(TComboBox_GeLinksSystemUnit::_cbGeLinkSoLineToPoLine, u"SO1", key, 7,
                            0);
  lines->Edit();
  lines->Obj()->Quantity()->SetAsFloat(9);
  lines->MemoText()->SetAsString(u"Texti");
  TvqTable& memos = tables::GeMemoTable(*database);
  // The hook throws inside the memo table's write while the line's post is still running, so the
  // new quantity, the on-order change and the memo must all be given up together.
  memos.AfterPostDelete = [](TvqTable&) { throw Exception(u"injected"); };
  EXPECT_NE(RaisedMessage([&] { lines->Post(); }).find(u"injected"), String::npos);
  // A failed post can leave the table in edit state, which has to end before the rows are read
  // again.
  if (lines->State() != dsBrowse) lines->Cancel();
  EXPECT_DOUBLE_EQ(OnOrder(u"A", u"W1"), 4);
  // Reading the rows again shows the stored quantity, not what is left in the edit buffer.
  lines->Refresh();
  lines->First();
  EXPECT_DOUBLE_EQ(lines->Obj()->Quantity()->GetAsFloat(), 4);
  EXPECT_EQ(Rows(IDTABLEGELINKS), 1);
  EXPECT_EQ(Rows(IDTABLEGEMEMO), 0);
  // Without the hook the same memo is stored, which shows that the failed attempt left the line
  // fit for editing.
  memos.AfterPostDelete = nullptr;
  lines->Refresh();
  lines->First();
  lines->Edit();
  lines->MemoText()->SetAsString(u"Texti");
  lines->Post();
  // The memo is found by the line table's id, the head's record id and the line's fixed number.
  EXPECT_EQ(database->GeMemoCount(IDTABLEPOLINE, heads->RecordId()->GetAsInteger(),
                                  lines->Obj()->FixedLineSeqNumber()->GetAsInteger()),
            1);
  // Deleting the line must also remove its link and its memo and take its 4 off order.
  lines->Delete();
  EXPECT_EQ(Rows(IDTABLEGELINKS), 0);
  EXPECT_EQ(Rows(IDTABLEGEMEMO), 0);
  EXPECT_DOUBLE_EQ(OnOrder(u"A", u"W1"), 0);
}

TEST_F(POLineStore, ALocationEnteredOnTheLineBecomesTheItemsLocationInTheWarehouse) {
  database->SetGeCtrlNumber(10, 1);  // warehouses on
  database->ClearStoreValue();
  lines->Location()->SetActive(true);
  lines->Insert();
  // B has stock rows in both warehouses, so the last check shows that the location reaches the
  // line's warehouse and not the other.
  lines->Obj()->Warehouse()->SetAsString(u"W2");
  lines->Obj()->ItemCode()->SetAsString(u"B");
  lines->Location()->SetAsString(u"H-12");
  lines->Post();
  EXPECT_EQ(database->ItemLocation(u"B", u"W2"), u"H-12");
  EXPECT_EQ(database->ItemLocation(u"B", u"W1"), u"");
}

TEST_F(POLineStore, LinesOfAPostedOrderNeverMoveTheOnOrderQuantity) {
  auto posted = NewHead<TTablePOPHead>(u"V1");
  auto postedLines = Open<TTablePOPLine>();
  posted->ActiveDetail(postedLines.get());
  // A posted order adds nothing on insert. The check after the delete matters as well: a delete
  // that still subtracted would leave -3.
  AddLine(*postedLines, u"A", 3, u"W1");
  EXPECT_DOUBLE_EQ(OnOrder(u"A", u"W1"), 0);
  postedLines->Delete();
  EXPECT_DOUBLE_EQ(OnOrder(u"A", u"W1"), 0);
  // The local line table is destroyed before its head, so it is unbound first.
  posted->ActiveDetail(nullptr);
}

}  // namespace
}  // namespace brennic::test
