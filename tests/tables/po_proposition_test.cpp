// Purchase propositions over real files: the vendor a line takes, an item code entered, the stock
// figures beside the proposed quantity, the purchase unit, the last received quantity and the
// checks before a line is stored.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "platform/text.h"
#include "records/definitions/generated/ap_records.h"
#include "support/raised_message.h"
#include "support/row_insert.h"
#include "tables/in/item_classes.h"
#include "tables/planned_tables_fixture.h"
#include "tables/po/proposition_tables.h"

namespace brennic::test {
namespace {

// Runs the purchase proposition head and line tables against real files and checks what a line
// takes, shows and refuses. The fixture stores one item with its stock row, vendor link and unit
// link, then opens both tables as members the tests share. Head stores a proposition and attaches
// the line table to it, NewLine starts a line under that head, and Refusal collects what Validate
// says about it. Rows and settings changed by one case stay for the following cases of the same
// test, so the order of the cases matters.
constexpr int32_t kCtrlWarehouses = 10;     // "IN-WAREHOUSES"
constexpr int32_t kCtrlItemUnitCodes = 25738;  // "INITEMUNITCODES"

// Pads on the left to 12 characters, so "V1" becomes ten spaces and V1. The number may hold at
// most 12 characters, since the pad count is 12 less its length.
String Justified(const String& number) { return String(12 - number.size(), u' ') + number; }

// Keeps the two tables under test and the text of shown messages; a test that calls Refusal first
// points OnShowValidateErrorEvent at shown.
class PoPropositions : public PlannedTablesTest {
 protected:
  PoPropositions()
      : PlannedTablesTest({u"POPROHEA", u"POPROLIN", u"PPOJLINE", u"INITEMS", u"INITMWH",
                           u"INWHOUSE", u"APVEND", u"INITMVND", u"INUCLINK", u"GECTRLN", u"GECTRLS",
                           u"GECTRLU", u"USERS", u"CURHEADS", u"CURLINES", u"INCPWH", u"INVATRAN",
                           u"INBARCOD", u"INGROUPS", u"INBMHEAD", u"INTRANS", u"POJTYPES",
                           u"INPRTRAN"}) {
    // In these tests a changed control number is followed by ClearStoreValue before anything
    // relies on the new setting.
    database->SetGeCtrlNumber(kCtrlWarehouses, 1);
    database->ClearStoreValue();
    // Both vendors exist, but only V1 gets a link to the item below. V2 is therefore the known
    // vendor whose line fails on the missing link alone.
    Plain(IDTABLEAPVENDORS, {{u"Number", Variant::Str(Justified(u"V1"))}});
    Plain(IDTABLEAPVENDORS, {{u"Number", Variant::Str(Justified(u"V2"))}});
    Plain(IDTABLEINWAREHOUSE, {{u"Code", Variant::Str(u"AP")}});
    // The item's limits, 5 and 60, differ from the stock row's, so a figure on a line tells which
    // of the two records it came from.
    Plain(IDTABLEINITEMS, {{u"ItemCode", Variant::Str(u"VARA")},
                           {u"UnitCode", Variant::Str(u"STK")},
                           {u"PurchaseUnitCode", Variant::Str(u"KASSI")},
                           {u"MinInventOnHand", Variant::Double(5)},
                           {u"MaxInventOnHand", Variant::Double(60)}});
    // The row has a maximum of 48 but no minimum. A line in AP must then show 48 from here and the
    // minimum 5 from the item.
    Plain(IDTABLEINITEMWAREHOUSE, {{u"ItemCode", Variant::Str(u"VARA")},
                                   {u"Warehouse", Variant::Str(u"AP")},
                                   {u"Quantity", Variant::Double(12)},
                                   {u"QuantityPoOrders", Variant::Double(6)},
                                   {u"MaxInventOnHand", Variant::Double(48)}});
    Plain(IDTABLEINITEMVENDOR,
          {{u"ItemCode", Variant::Str(u"VARA")}, {u"Vendor", Variant::Str(Justified(u"V1"))}});
    // One KASSI holds 6 of the base unit STK; the unit quantities expected below are worked out
    // from this 6.
    Plain(IDTABLEINITEMUNITCODELINK, {{u"ItemCode", Variant::Str(u"VARA")},
                                      {u"UnitCode", Variant::Str(u"KASSI")},
                                      {u"UnitQuantity", Variant::Double(6)}});
    heads = Open<TTablePoPropositionHead>();
    lines = Open<TTablePoPropositionLine>();
  }

  template <class T>
  std::unique_ptr<T> Open() {
    return database->Factory<T>();
  }
  // Goes through the table id rather than a typed class, and hands back what InsertRowInto
  // returns.
  int32_t Plain(int32_t tableId, FieldValues values) {
    std::unique_ptr<TvqTable> table = database->Factory(tableId, u"COMPANY");
    return InsertRowInto(*table, values);
  }
  // A stored head of the vendor with the line table attached.
  void Head(const String& vendor) {
    // Each call stores a further head and leaves the earlier ones in place; lines inserted
    // afterwards belong to the newest one.
    InsertRowInto(*heads, {{u"Vendor", Variant::Str(vendor)}});
    heads->ActiveDetail(lines.get());
  }
  // A line in insert state with the item entered in AP.
  void NewLine(const String& item) {
    // The warehouse is entered before the item, so the line already names AP when the item's entry
    // looks for stock figures. The line is left unposted for the caller to post or cancel.
    lines->Insert();
    lines->Obj()->Warehouse()->SetAsString(u"AP");
    lines->Obj()->ItemCode()->SetAsString(item);
  }
  // A refusal can arrive as an exception or through the show event, so both texts are joined.
  // Clearing shown first keeps messages of an earlier call out of the answer.
  String Refusal() {
    shown.clear();
    const String raised = RaisedMessage([&] { lines->Validate(nullptr); });
    return raised + shown;
  }
  // Answers in words so that several answers can be strung together and compared with one expected
  // text, as in "yesno".
  static String Has(const String& text, const char16_t* part) {
    return text.find(part) != String::npos ? u"yes" : u"no";
  }
  String Number(TvqField* field) { return FloatToStr(field->GetAsFloat()); }

  std::unique_ptr<TTablePoPropositionHead> heads;
  std::unique_ptr<TTablePoPropositionLine> lines;
  String shown;
};

// Each case returns its findings as one string, which lets cases with quite different steps share
// a single table and loop.
TEST_F(PoPropositions, LinesTakeTheirVendorItemStockAndUnitsAndAreChecked) {
  database->OnShowValidateErrorEvent = [this](TvqTable*, const String& text) { shown += text; };
  struct Case {
    const char* name;
    std::function<String()> run;
    const char16_t* expected;
  };
  const Case cases[] = {
      {"a new line under a vendor's head takes that vendor; under \"*\" a line keeps its own",
       [this] {
         Head(Justified(u"V1"));
         NewLine(u"VARA");
         // Read before Cancel drops the line. The vendor is stored padded, hence the Trim before
         // it is compared with V1.
         const String taken = Trim(lines->Obj()->Vendor()->GetAsString());
         lines->Cancel();
         Head(u"*");
         NewLine(u"VARA");
         // Under the "*" head the line has no vendor to take, so V2 is entered by hand and must
         // come back from PropositionVendor.
         lines->Obj()->Vendor()->SetAsString(u"V2");
         return taken + u"|" + Trim(lines->PropositionVendor());
       },
       u"V1|V2"},
      {"an unknown item code is emptied and the line is refused as a missing item only",
       [this] {
         Head(Justified(u"V1"));
         NewLine(u"ENGIN");
         const String code = lines->Obj()->ItemCode()->GetAsString();
         const String refusal = Refusal();
         // No quantity was entered either, yet "magn" must be absent: a line without a valid item
         // is refused for the item and not for its quantity as well.
         return u"[" + code + u"]" + Has(refusal, u"er ekki til!") + Has(refusal, u"magn");
       },
       u"[]yesno"},
      {"the stock row's figures stand beside the quantity; its zero minimum falls back to the "
       "item's",
       [this] {
         Head(Justified(u"V1"));
         NewLine(u"VARA");
         // Expected are 12 in stock, 6 on order, minimum 5 from the item, maximum 48 from the row,
         // and the item's purchase unit KASSI rather than its base unit STK.
         PropositionLineObject& line = *lines->Obj();
         return Number(line.OnStock()) + u"," + Number(line.Inorder()) + u"," +
                Number(line.MinOnStock()) + u"," + Number(line.MaxOnStock()) + u"," +
                line.UnitCode()->GetAsString();
       },
       u"12,6,5,48,KASSI"},
      {"with unit codes 3 boxes of 6 give 18 and the unit figures are the base ones over 6",
       [this] {
         // The setting stays on for the remaining cases of this test, since nothing turns it off
         // again.
         database->SetGeCtrlNumber(kCtrlItemUnitCodes, 1);
         database->ClearStoreValue();
         Head(Justified(u"V1"));
         NewLine(u"VARA");
         // Entering 3 boxes sets the base quantity at once, 3 × 6 = 18; it is read before the line
         // is posted.
         lines->Obj()->PUnitQuantity()->SetAsFloat(3);
         const String quantity = Number(lines->Obj()->Quantity());
         lines->Post();
         // These fields are switched on after the line is stored, and Refresh then reads the row
         // again with them active. The figures are 12 / 6 = 2 in stock, 6 / 6 = 1 on order and 48
         // / 6 = 8 as maximum.
         lines->UnitRatio()->SetActive(true);
         for (int i = 0; i < TTablePoPropositionLine::kUnitFigureCount; ++i) {
           lines->UnitFigure(i)->SetActive(true);
         }
         lines->Refresh();
         return quantity + u"|" + Number(lines->UnitRatio()) + u"," +
                Number(lines->UnitFigure(0)) + u"," + Number(lines->UnitFigure(3)) + u"," +
                Number(lines->UnitFigure(2));
       },
       u"18|6,2,1,8"},
      {"the last received quantity is 0 for an item never received, else the last receipt's",
       [this] {
         Head(Justified(u"V1"));
         NewLine(u"VARA");
         lines->Obj()->Quantity()->SetAsFloat(1);
         lines->Post();
         lines->LastQuantityOrdered()->SetActive(true);
         lines->Refresh();
         // Taken before any receipt is stored, so it shows the 0 of an item never received.
         const String never = Number(lines->LastQuantityOrdered());
         // The day serves as both head id and invoice date, so the receipt of the 9th with
         // quantity 11 is the last by either order, and 11 must replace the 7 of the 4th.
         for (const auto& [day, quantity] : {std::pair{4, 7.0}, std::pair{9, 11.0}}) {
           Plain(IDTABLEPOPOSTEDJLINE, {{u"HeadId", Variant::Integer(day)},
                                        {u"SequenceNumber", Variant::Integer(1)},
                                        {u"InputCode", Variant::Str(u"VARA")},
                                        {u"InvoiceDate", Variant::UInt32(PackDateRec(2024, 3, day))},
                                        {u"Quantity", Variant::Double(quantity)}});
         }
         lines->Refresh();
         // The second Refresh is needed for the line to pick up receipts stored after it was last
         // read.
         return never + u"|" + Number(lines->LastQuantityOrdered());
       },
       u"0|11"},
      {"a line without quantity for a vendor the item has no link to is refused for both",
       [this] {
         // V2 exists, so the vendor itself is no ground for refusal; the missing link and the
         // missing quantity are, and both must be named.
         Head(Justified(u"V2"));
         NewLine(u"VARA");
         const String refusal = Refusal();
         return Has(refusal, u"Skrá verður inn magn!") + Has(refusal, u"ekki tengt þessum birgi");
       },
       u"yesyes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.run(), c.expected);
    // Some cases end with a line still in insert state. Cancelling it gives the next case a line
    // table in browse state.
    if (lines->State() != dsBrowse) lines->Cancel();
  }
}

// Each check of a stored line, known by a part of its message.
constexpr std::pair<const char*, const char16_t*> kLineChecks[] = {
    {"inactive", u"er óvirkt."},
    {"unit link", u"Ekki er til tenging við eininguna"},
    {"warehouse", u"Birgðageymsla \""},
    {"stock row", u"er ekki til í birgðageymslu"},
    {"row skips", u"pantanatillögu í birgðageymslu"},
    {"item skips", u"pantanatillögu á vöruspjaldi"},
    {"class", u"Einungis er hægt"},
    {"bill", u"er uppskrift sem framleidd"},
    {"quantity", u"Skrá verður inn magn!"},
    {"vendor link", u"ekki tengt þessum birgi"},
};

// Names come out in the order of kLineChecks, whatever the order in the message, joined by commas;
// no match gives an empty string. A part must follow the wording of its message, or its name drops
// out of the result.
std::string ChecksFailed(const String& refusal) {
  std::string failed;
  for (const auto& [name, part] : kLineChecks) {
    if (refusal.find(part) == String::npos) continue;
    if (!failed.empty()) failed += ",";
    failed += name;
  }
  return failed;
}

// Every check is its own: one failing never hides another that fails too.
TEST_F(PoPropositions, EachCheckOfAStoredLineStandsOnItsOwn) {
  database->OnShowValidateErrorEvent = [this](TvqTable*, const String& text) { shown += text; };
  // Unit codes are switched on for the whole test, which includes a unit the item has no link for.
  database->SetGeCtrlNumber(kCtrlItemUnitCodes, 1);
  database->ClearStoreValue();
  // An item linked to V1 with one field given, and its stock row in AP when stocked.
  const Variant yes = Variant::Boolean(true);
  // The item is linked to V1 in each case, so the vendor link never adds a failure of its own. An
  // item that is not stocked returns before its warehouse row is written.
  auto item = [this](const String& code, const char16_t* field, const Variant& value,
                     bool stocked, bool rowSkips) {
    Plain(IDTABLEINITEMS, {{u"ItemCode", Variant::Str(code)}, {field, value}});
    Plain(IDTABLEINITEMVENDOR,
          {{u"ItemCode", Variant::Str(code)}, {u"Vendor", Variant::Str(Justified(u"V1"))}});
    if (!stocked) return;
    Plain(IDTABLEINITEMWAREHOUSE,
          {{u"ItemCode", Variant::Str(code)}, {u"Warehouse", Variant::Str(u"AP")},
           {u"SkipInPurchaseOrderSuggestions", Variant::Boolean(rowSkips)}});
  };
  // Description is only a filler here: what sets this item apart is that it has no stock row.
  item(u"AUKA", u"Description", Variant::Str(u"án lagers"), false, false);
  item(u"RADSLEPP", u"Description", Variant::Str(u"sleppt í AP"), true, true);
  // The flag is on the item alone and its row is stored with false, yet both skip messages are
  // expected; the row's false does not override the item.
  item(u"SPJSLEPP", u"SkipInPurchaseOrderSuggestions", yes, true, false);
  item(u"VINNA", u"ItemClass", Variant::Integer(2), true, false);
  item(u"UPPSKR", u"ItemClass", Variant::Integer(inventory::kBillOfMaterialItem), true, false);
  item(u"OVIRK", u"Inactive", yes, true, false);
  struct Case {
    const char16_t* item;
    const char16_t* warehouse;
    const char16_t* unit;  // null: the unit the item brings
    const char* failed;
  };
  // VARA passes with its purchase unit KASSI, which has a link, and with its base unit STK, which
  // has none. PAKKI is neither and fails. Warehouse XX fails twice, as it is unknown and holds no
  // row of the item.
  const Case cases[] = {
      {u"VARA", u"AP", nullptr, ""},
      {u"VARA", u"XX", nullptr, "warehouse,stock row"},
      {u"AUKA", u"AP", nullptr, "stock row"},
      {u"RADSLEPP", u"AP", nullptr, "row skips"},
      {u"SPJSLEPP", u"AP", nullptr, "row skips,item skips"},
      {u"VINNA", u"AP", nullptr, "class"},
      {u"UPPSKR", u"AP", nullptr, "bill"},
      {u"OVIRK", u"AP", nullptr, "inactive"},
      {u"VARA", u"AP", u"PAKKI", "unit link"},
      {u"VARA", u"AP", u"STK", ""},
  };
  Head(Justified(u"V1"));
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(String(c.item) + u" in " + c.warehouse));
    NewLine(c.item);
    // Entered after the item, so it replaces the AP that NewLine put on the line.
    lines->Obj()->Warehouse()->SetAsString(c.warehouse);
    if (c.unit != nullptr) lines->Obj()->UnitCode()->SetAsString(c.unit);
    // A quantity is given in each case, so the quantity check stays out of the expected names.
    lines->Obj()->Quantity()->SetAsFloat(1);
    EXPECT_EQ(ChecksFailed(Refusal()), c.failed);
    if (lines->State() != dsBrowse) lines->Cancel();
  }
}

// A rewritten line would take the head's new vendor into its empty Vendor as it is edited.
TEST_F(PoPropositions, ANewHeadIsFixedForTheVersionAndAHeadEditLeavesItsLines) {
  // InsertRowInto gives the head a vendor only; FixedForVersion must be set by the table itself.
  Head(u"*");
  EXPECT_TRUE(heads->Obj()->FixedForVersion()->GetAsBoolean());
  NewLine(u"VARA");
  lines->Obj()->Quantity()->SetAsFloat(2);
  lines->Post();
  heads->Edit();
  heads->Obj()->Vendor()->SetAsString(Justified(u"V2"));
  heads->Post();
  // Goes back to the stored line after the head's edit, so the checks below read the row rather
  // than values left from posting.
  lines->First();
  EXPECT_EQ(Trim(lines->Obj()->Vendor()->GetAsString()), u"");
  EXPECT_DOUBLE_EQ(lines->Obj()->Quantity()->GetAsFloat(), 2);
}

// A stored line without a vendor of its own takes the proposition's vendor once it is edited; a
// line of an any-vendor proposition and a line with its own vendor keep theirs.
TEST_F(PoPropositions, AnEditedLineWithoutAVendorTakesTheHeadsVendor) {
  const struct {
    const char* name;
    const char16_t* head;
    const char16_t* lineVendor;
    const char16_t* afterEdit;
  } cases[] = {
      {"a vendor's proposition", u"V1", u"", u"V1"},
      {"an any-vendor proposition", u"*", u"", u""},
      {"a line with a vendor of its own", u"V1", u"V2", u"V2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // "*" is a mark and not a vendor number, so it is stored without padding.
    Head(String(c.head) == u"*" ? String(c.head) : Justified(c.head));
    NewLine(u"VARA");
    // NewLine may already have taken the head's vendor. Overwriting it without the change event
    // gives a stored line the vendor the case asks for, empty in the first two cases.
    lines->AssignValueNoChangeEvent(
        lines->Obj()->Vendor(),
        Variant::Str(String(c.lineVendor).empty() ? String() : Justified(c.lineVendor)));
    lines->Post();
    // The edit proves something only if the line was stored with this vendor, so a mismatch ends
    // the test here.
    ASSERT_EQ(Trim(lines->Obj()->Vendor()->GetAsString()), c.lineVendor);
    lines->Edit();
    // Nothing is entered between Edit and this check: going into edit state is itself what fills
    // the vendor.
    EXPECT_EQ(Trim(lines->Obj()->Vendor()->GetAsString()), c.afterEdit);
    lines->Cancel();
  }
}

}  // namespace
}  // namespace brennic::test
