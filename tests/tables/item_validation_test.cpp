// An item's validation in the collecting form, over real files: VAT codes, ledger codes with one
// row per kind of fault, accounts, customer and vendor ledger codes, and items that a new one may
// clash with. Each case names the message ids it must show and the field the refusal points at.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/messages.h"
#include "records/definitions/generated/in_records.h"
#include "support/scoped_country.h"
#include "tables/control_settings.h"
#include "tables/in/items_table.h"
#include "tables/planned_tables_fixture.h"
#include "tables/variant_short_forms.h"

namespace brennic::test {
namespace {

// Control number set to 1 for every test here, ahead of the cases in which an item number and a
// search number clash.
constexpr int32_t kAliasItemCodeUnique = 24792;
// Stays unset except in the test that breaks many rules at once, which sets it to 1.
constexpr int32_t kItemUnitCodes = 25738;

// What one validation showed, reduced to text so that a case can compare it with plain literals.
struct Shown {
  std::string ids;    // the message ids in the order shown, space separated
  std::string focus;  // the field the refusal points at
};

// The constructor stores a small ledger in which codes are valid or broken in one known way.
// Validated then runs one changed item against it and returns the message ids and the focus. As
// gtest builds a new fixture for each test, the rows are stored again every time.
class ItemValidation : public PlannedTablesTest {
 protected:
  ItemValidation()
      : PlannedTablesTest({u"GECTRLN", u"GECTRLS", u"GECTRLU", u"INITEMS", u"INBARCOD",
                           u"GEDEFREC", u"USERS", u"CURHEADS", u"CURLINES", u"INSLCODE",
                           u"INPLCODE", u"GETAXCOD", u"INITMWH", u"INWHOUSE", u"INCPWH",
                           u"GELINKS", u"GESPERSN", u"GEEMPL", u"GETAX", u"GETAXOLD",
                           u"ARLCODES", u"APLCODES", u"GLACCNTS", u"COUNTRY", u"CUSTCODE",
                           u"GEDIM1", u"GEROUND", u"INUCLINK", u"INTRANS", u"INPRTRAN",
                           u"CUSTMISC"}) {
    // Adds " #" and the message id to every formatted message, which is how Validated recognises a
    // message without depending on its wording. The hook is shared by the whole process, so the
    // destructor has to clear it.
    MessageFormatHook = [](const String& text, const FormatArgs& args, int32_t id) {
      return SafeFormat(text, args) + u" #" + FromUtf8(std::to_string(id));
    };
    // Type 1 is a sales code and type 0 a purchase code, and the digits in the code are its
    // percent. S0 is there for the rule that depends on the percent being zero.
    for (const auto& [code, type, percent] :
         {std::tuple{u"S24", 1, 24.0}, std::tuple{u"S11", 1, 11.0}, std::tuple{u"S0", 1, 0.0},
          std::tuple{u"I24", 0, 24.0}, std::tuple{u"I11", 0, 11.0}}) {
      Stored(IDTABLEGETAXCODES, {{u"Number", Variant::Str(code)},
                                 {u"TaxType", Variant::Integer(type)},
                                 {u"Percent", Variant::Double(percent)}});
    }
    // Accounts 3000 and 2000 carry the 24 percent codes, 3011 and 2011 the 11 percent ones, and
    // 3100 and 2100 none. Account 9999 is left out on purpose, so a ledger row that names it
    // points at an unknown account.
    for (const auto& [number, tax] :
         {std::pair{u"3000", u"S24"}, std::pair{u"3100", u""}, std::pair{u"3011", u"S11"},
          std::pair{u"2000", u"I24"}, std::pair{u"2100", u""}, std::pair{u"2011", u"I11"}}) {
      Stored(IDTABLEGLCHARTOFACCOUNTS, {{u"Number", Variant::Str(number)}, {u"TaxCode", Variant::Str(tax)}});
    }
    // C1 and V1 are the only ledger codes stored for customers and vendors; C9 and V9 in the rows
    // below are therefore unknown.
    Stored(IDTABLEARLEDGERCODES, {{u"CustLedgerCode", Variant::Str(u"C1")}});
    Stored(IDTABLEAPLEDGERCODES, {{u"VendorLedgerCode", Variant::Str(u"V1")}});
    // S001 is the valid row, and each other code departs from it in one place. SVX, for example,
    // has the unknown account 9999 with VAT, while SNT has 3000, an account with a VAT code, where
    // one without VAT belongs. S2 has two rows, of which only the second lacks its customer ledger
    // code, so a check that stopped at the first row would miss it.
    LedgerRows(IDTABLEINSALESLEDGERCODES,
               {u"SalesLedgerCode", u"CustomerLedgerCode", u"SalesAccountVSK", u"SalesAccountNoVSK"},
               {{u"S001", u"C1", u"3000", u"3100"}, {u"S2", u"C1", u"3000", u"3100"},
                {u"S2", u"", u"3000", u"3100"},     {u"SC", u"C9", u"3000", u"3100"},
                {u"SV0", u"C1", u"", u"3100"},      {u"SVX", u"C1", u"9999", u"3100"},
                {u"SVN", u"C1", u"3100", u"3100"},  {u"SVI", u"C1", u"3011", u"3100"},
                {u"SN0", u"C1", u"3000", u""},      {u"SNX", u"C1", u"3000", u"9999"},
                {u"SNT", u"C1", u"3000", u"3000"}});
    // The purchase side follows the same plan, with I001 as the valid row. PAI uses account 2011,
    // which disagrees with the 24 percent code I24 but agrees with I11, so it serves both a
    // mismatch case and the case of differing percents.
    LedgerRows(IDTABLEINPURCHASELEDGERCODES,
               {u"PurchaseLedgerCode", u"VendorLedgerCode", u"PurchaseAccountVSK",
                u"PurchaseAccountNoVSK"},
               {{u"I001", u"V1", u"2000", u"2100"}, {u"PV", u"", u"2000", u"2100"},
                {u"PVX", u"V9", u"2000", u"2100"},  {u"PA0", u"V1", u"", u"2100"},
                {u"PAX", u"V1", u"9999", u"2100"},  {u"PAN", u"V1", u"2100", u"2100"},
                {u"PAI", u"V1", u"2011", u"2100"},  {u"PN0", u"V1", u"2000", u""},
                {u"PNT", u"V1", u"2000", u"2000"}});
    // Stored as they stand: the items a new one may clash with.
    StoredItem(u"OTHER", {{u"AliasItemCode", Variant::Str(u"ALIAS1")}});
    // Its search number equals its own number, so the clash check must leave the item itself out
    // of the comparison.
    StoredItem(u"SELF", {{u"AliasItemCode", Variant::Str(u"SELF")}});
    // MOVED and STILL are stored with the same values; the transaction below is the only
    // difference. The cases can therefore show that a change of class is refused because of the
    // movement and not because of the class.
    StoredItem(u"MOVED", {});
    StoredItem(u"STILL", {});
    Stored(IDTABLEINTRANSACTIONS, {{u"ItemCode", Variant::Str(u"MOVED")}});
    database->SetGeCtrlNumber(kAliasItemCodeUnique, 1);
    database->ClearStoreValue();
  }
  // Without this, tests that run later in the same process would get ids appended to their
  // messages.
  ~ItemValidation() override { MessageFormatHook = nullptr; }

  // Sets the values by field name in the order given and posts the row. The deliberately broken
  // ledger rows go in this way too.
  void Stored(int32_t tableId, ClassRowValues values) {
    auto table = database->Factory(tableId, u"COMPANY");
    table->Insert();
    for (const auto& [name, value] : values) table->vqFieldByName(name)->SetAsVariant(value);
    table->Post();
  }
  // Rows of a ledger-code table: code, customer or vendor ledger code, account with and
  // without VAT.
  using LedgerRow = std::array<const char16_t*, 4>;
  // The names in fields pair with the values of each row by position, so a row must keep the
  // column order of the first list. An empty string is stored as an empty code, which is how the
  // rows with a missing account are made.
  void LedgerRows(int32_t tableId, const LedgerRow& fields, std::initializer_list<LedgerRow> rows) {
    for (const LedgerRow& row : rows) {
      Stored(tableId, {{fields[0], Variant::Str(row[0])},
                       {fields[1], Variant::Str(row[1])},
                       {fields[2], Variant::Str(row[2])},
                       {fields[3], Variant::Str(row[3])}});
    }
  }
  // Gives the item valid VAT and ledger codes and cost method 2, so a case that edits it starts
  // without faults of its own.
  void StoredItem(const char16_t* code, ClassRowValues values) {
    auto table = database->Factory(IDTABLEINITEMS, u"COMPANY");
    table->Insert();
    for (const auto& [name, value] :
         {std::pair{u"ItemCode", Variant::Str(code)}, std::pair{u"SalesTaxCode", Variant::Str(u"S24")},
          std::pair{u"PurchaseTaxCode", Variant::Str(u"I24")},
          std::pair{u"SalesLedgerCode", Variant::Str(u"S001")},
          std::pair{u"PurchaseLedgerCode", Variant::Str(u"I001")},
          std::pair{u"CostMethod", Variant::Integer(2)}}) {
      table->vqFieldByName(name)->SetAsVariant(value);
    }
    // Set after the defaults, so a value passed in replaces a default of the same name.
    for (const auto& [name, value] : values) table->vqFieldByName(name)->SetAsVariant(value);
    table->Post();
  }

  // The item's validation in the collecting form: a new item NEW with valid codes (or the stored
  // item edit names) changed by fill.
  Shown Validated(const std::function<void(TTableINItems&)>& fill, const char16_t* edit = nullptr) {
    auto items = Open<TTableINItems>();
    // With edit given, the stored item is found by its code through index 1 and put in edit; its
    // codes are left as they were stored.
    if (edit != nullptr) {
      items->SetIndexNumber(1);
      EXPECT_TRUE(items->Findkey({Variant::Str(edit)}));
      items->Edit();
    } else {
      // The ledger codes are not set here. The case of a valid item still expects no message, so
      // the table has to fill them in itself, and the cases change them from there.
      items->Insert();
      items->Obj()->ItemCode()->SetAsString(u"NEW");
      items->Obj()->SalesTaxCode()->SetAsString(u"S24");
      items->Obj()->PurchaseTaxCode()->SetAsString(u"I24");
    }
    // The case of a valid item passes no change at all, and calling an empty std::function would
    // throw.
    if (fill) fill(*items);
    Shown shown;
    // Replaced for the length of the validation, so that the errors are collected below instead of
    // being shown.
    database->OnShowValidateErrorEvent = [](TvqTable*, const String&) {};
    items->OnThrowValidateMessage = [&](TvqTable&, const String& text, TvqField* field) {
      const std::string all = ToUtf8(text);
      // Cuts out what stands between " #" and the end of the line. A text with the lines "...
      // #3006407" and "... #3006415" gives "3006407 3006415". On the last line find returns npos,
      // which leaves a very large length, and substr then stops at the end of the text.
      for (size_t at = all.find(" #"); at != std::string::npos; at = all.find(" #", at + 2)) {
        if (!shown.ids.empty()) shown.ids += " ";
        shown.ids += all.substr(at + 2, all.find('\n', at) - at - 2);
      }
      // Ids are added up but the focus is overwritten, so if the handler is called more than once,
      // the last call decides the focus.
      shown.focus = field == nullptr ? "" : ToUtf8(field->FieldName());
    };
    items->Validate(nullptr);
    // The database outlives this call, so its handler is taken off again, while the one on the
    // table goes away with the table.
    database->OnShowValidateErrorEvent = nullptr;
    // Nothing is posted: NEW never reaches the file and the edited items keep their stored values,
    // so one validation cannot influence the next.
    items->Cancel();
    return shown;
  }
};

using ItemChange = std::function<void(TTableINItems&)>;
// Builds a change to be run later. The value is captured as a copy but the field name only as a
// pointer, so the name must outlive the change, as a string literal does.
ItemChange Set(const char16_t* field, Variant value) {
  return [field, value](TTableINItems& items) { items.vqFieldByName(field)->SetAsVariant(value); };
}
// Runs the two changes in the order given, on the same item. Calls can be nested for three
// changes, as the service without purchase codes does.
ItemChange Both(ItemChange first, ItemChange second) {
  return [first, second](TTableINItems& items) {
    first(items);
    second(items);
  };
}

TEST_F(ItemValidation, EachRuleShowsItsMessageOnItsField) {
  // Most cases break one rule, yet some faults bring a second message. I24 as the sales code is of
  // the wrong type and also differs from the S24 of account 3000, so both ids are expected. A
  // missing sales ledger code is likewise reported together with the failed look-up of its row.
  const struct {
    const char* what;
    // Null leaves the item valid. Some changes exist to rule out another fault: S0 with SV0 shows
    // that a zero percent needs no account with VAT, and I11 with PAI makes code and account
    // agree, so that only the difference between 24 and 11 percent is left.
    ItemChange fill;
    // Null validates a new item. The cases on own numbers, self-reference and movements need a
    // stored one, since they depend on the item already being in the file.
    const char16_t* edit;
    // An empty id with a focus is still a refusal: the comma in the item number gives a message
    // without an id mark, so the focus alone shows it. The focus is not always the faulty field
    // either; faults in the purchase ledger row point at PurchaseTaxCode.
    Shown expected;
  } cases[] = {
      {"a valid item", nullptr, nullptr, {"", ""}},
      {"no number, so no class check",
       Both(Set(u"ItemCode", S(u"")), Set(u"ItemClass", Variant::Integer(12))), nullptr,
       {"3006403", "ItemCode"}},
      {"a number with a comma", Set(u"ItemCode", S(u"A,B")), nullptr, {"", "ItemCode"}},
      {"class above 9", Set(u"ItemClass", Variant::Integer(10)), nullptr, {"3006404", "ItemClass"}},
      {"number is another item's search number", Set(u"ItemCode", S(u"ALIAS1")), nullptr,
       {"3038578", "ItemCode"}},
      {"search number is another item's number", Set(u"AliasItemCode", S(u"OTHER")), nullptr,
       {"3038579", "AliasItemCode"}},
      {"search number is another item's search number", Set(u"AliasItemCode", S(u"ALIAS1")),
       nullptr, {"3038782", "ItemCode"}},
      {"own search number equal to own number", Set(u"Description", S(u"x")), u"SELF", {"", ""}},
      {"no sales VAT code", Set(u"SalesTaxCode", S(u"")), nullptr, {"3006405", "SalesTaxCode"}},
      {"unknown sales VAT code", Set(u"SalesTaxCode", S(u"S99")), nullptr,
       {"3006406", "SalesTaxCode"}},
      {"input-tax code for sales, unlike its accounts", Set(u"SalesTaxCode", S(u"I24")), nullptr,
       {"3006407 3006415", "SalesLedgerCode"}},
      {"no sales ledger code", Set(u"SalesLedgerCode", S(u"")), nullptr,
       {"3006408 3006409", "SalesLedgerCode"}},
      {"unknown sales ledger code", Set(u"SalesLedgerCode", S(u"S77")), nullptr,
       {"3006409", "SalesLedgerCode"}},
      {"one of two rows without a customer ledger code", Set(u"SalesLedgerCode", S(u"S2")),
       nullptr, {"3006410", "SalesLedgerCode"}},
      {"unknown customer ledger code", Set(u"SalesLedgerCode", S(u"SC")), nullptr,
       {"3006411", "SalesLedgerCode"}},
      {"no sales account with VAT", Set(u"SalesLedgerCode", S(u"SV0")), nullptr,
       {"3006412", "SalesLedgerCode"}},
      {"0 % sales VAT checks no account with VAT",
       Both(Set(u"SalesLedgerCode", S(u"SV0")), Set(u"SalesTaxCode", S(u"S0"))), nullptr,
       {"", ""}},
      {"unknown sales account with VAT", Set(u"SalesLedgerCode", S(u"SVX")), nullptr,
       {"3006413", "SalesLedgerCode"}},
      {"sales account with VAT without a VAT code", Set(u"SalesLedgerCode", S(u"SVN")), nullptr,
       {"3006414", "SalesLedgerCode"}},
      {"sales account with another VAT code", Set(u"SalesLedgerCode", S(u"SVI")), nullptr,
       {"3006415", "SalesLedgerCode"}},
      {"no sales account without VAT", Set(u"SalesLedgerCode", S(u"SN0")), nullptr,
       {"3006416", "SalesLedgerCode"}},
      {"unknown sales account without VAT", Set(u"SalesLedgerCode", S(u"SNX")), nullptr,
       {"3006417", "SalesLedgerCode"}},
      {"sales account without VAT with a 24 % code", Set(u"SalesLedgerCode", S(u"SNT")), nullptr,
       {"3006419", "SalesLedgerCode"}},
      {"unknown purchase VAT code", Set(u"PurchaseTaxCode", S(u"I99")), nullptr,
       {"3006420 3006430", "PurchaseTaxCode"}},
      {"output-tax code for purchases", Set(u"PurchaseTaxCode", S(u"S24")), nullptr,
       {"3006421 3006430", "PurchaseTaxCode"}},
      {"purchase VAT code without a ledger code", Set(u"PurchaseLedgerCode", S(u" ")), nullptr,
       {"3006423", "PurchaseTaxCode"}},
      {"unknown purchase ledger code", Set(u"PurchaseLedgerCode", S(u"P77")), nullptr,
       {"3006424", "PurchaseTaxCode"}},
      {"no vendor ledger code", Set(u"PurchaseLedgerCode", S(u"PV")), nullptr,
       {"3006425", "PurchaseTaxCode"}},
      {"unknown vendor ledger code", Set(u"PurchaseLedgerCode", S(u"PVX")), nullptr,
       {"3006426", "PurchaseTaxCode"}},
      {"no purchase account with VAT", Set(u"PurchaseLedgerCode", S(u"PA0")), nullptr,
       {"3006427", "PurchaseTaxCode"}},
      {"unknown purchase account with VAT", Set(u"PurchaseLedgerCode", S(u"PAX")), nullptr,
       {"3006428", "PurchaseTaxCode"}},
      {"purchase account with VAT without a VAT code", Set(u"PurchaseLedgerCode", S(u"PAN")),
       nullptr, {"3006429", "PurchaseTaxCode"}},
      {"purchase account with another VAT code", Set(u"PurchaseLedgerCode", S(u"PAI")), nullptr,
       {"3006430", "PurchaseTaxCode"}},
      {"a stock item without purchase codes",
       Both(Set(u"PurchaseTaxCode", S(u"")), Set(u"PurchaseLedgerCode", S(u""))), nullptr,
       {"3006431", "PurchaseTaxCode"}},
      {"a service without purchase codes",
       Both(Both(Set(u"PurchaseTaxCode", S(u"")), Set(u"PurchaseLedgerCode", S(u""))),
            Set(u"ItemClass", Variant::Integer(1))),
       nullptr, {"", ""}},
      {"no purchase VAT code, unknown ledger code",
       Both(Set(u"PurchaseTaxCode", S(u"")), Set(u"PurchaseLedgerCode", S(u"P77"))), nullptr,
       {"3006432", "PurchaseTaxCode"}},
      {"no purchase VAT code, no vendor ledger code",
       Both(Set(u"PurchaseTaxCode", S(u"")), Set(u"PurchaseLedgerCode", S(u"PV"))), nullptr,
       {"3006433", "PurchaseTaxCode"}},
      {"no purchase VAT code, no account without VAT",
       Both(Set(u"PurchaseTaxCode", S(u"")), Set(u"PurchaseLedgerCode", S(u"PN0"))), nullptr,
       {"3006435", "PurchaseTaxCode"}},
      {"no purchase VAT code, account without VAT has a VAT code",
       Both(Set(u"PurchaseTaxCode", S(u"")), Set(u"PurchaseLedgerCode", S(u"PNT"))), nullptr,
       {"3006437", "PurchaseTaxCode"}},
      {"24 % sales and 11 % purchase VAT",
       Both(Set(u"PurchaseTaxCode", S(u"I11")), Set(u"PurchaseLedgerCode", S(u"PAI"))), nullptr,
       {"3006438", "PurchaseTaxCode"}},
      {"unknown fee item", Set(u"ExtraFeeItemCode", S(u"NOFEE")), nullptr,
       {"3030263", "ExtraFeeItemCode"}},
      {"the item its own fee item", Set(u"ExtraFeeItemCode", S(u"STILL")), u"STILL",
       {"3030264", "ExtraFeeItemCode"}},
      {"unknown origin country", Set(u"OriginCountry", S(u"XX")), nullptr,
       {"3006439", "OriginCountry"}},
      {"unknown tariff number", Set(u"ImportCode", S(u"123")), nullptr, {"3006440", "ImportCode"}},
      {"negative weight", Set(u"NetWeight", Variant::Double(-0.01)), nullptr,
       {"3006444", "NetWeight"}},
      {"discount 100", Set(u"Discount", Variant::Double(100)), nullptr, {"", ""}},
      {"discount 100.01", Set(u"Discount", Variant::Double(100.01)), nullptr,
       {"3006448", "Discount"}},
      {"cost method 3", Set(u"CostMethod", Variant::Integer(3)), nullptr, {"", ""}},
      {"cost method 4", Set(u"CostMethod", Variant::Integer(4)), nullptr, {"3006451", "CostMethod"}},
      {"negative delivery time", Set(u"DeliveryTime", Variant::Integer(-1)), nullptr,
       {"3006456", "DeliveryTime"}},
      {"class changed after movements", Set(u"ItemClass", Variant::Integer(1)), u"MOVED",
       {"3006458", "ItemClass"}},
      {"cost method changed after movements", Set(u"CostMethod", Variant::Integer(1)), u"MOVED",
       {"3006457", "CostMethod"}},
      {"class changed without movements", Set(u"ItemClass", Variant::Integer(1)), u"STILL",
       {"", ""}},
      {"unknown rounding rule", Set(u"PriceRoundingRule2", S(u"R9")), nullptr,
       {"3020433", "PriceRoundingRule2"}},
      {"a stock item with serial numbers", Set(u"UseSerialNumbers", Variant::Boolean(true)),
       nullptr, {"", ""}},
      {"a service with serial numbers",
       Both(Set(u"UseSerialNumbers", Variant::Boolean(true)), Set(u"ItemClass", Variant::Integer(1))),
       nullptr, {"3011117", "UseSerialNumbers"}},
      {"unknown attached item", Set(u"AttachmentItemCode", S(u"NONE")), nullptr,
       {"3052415", "AttachmentItemCode"}},
      {"the item attached to itself", Set(u"AttachmentItemCode", S(u"STILL")), u"STILL",
       {"3052416", "AttachmentItemCode"}},
      {"unknown second attached item", Set(u"AttachmentItemCode2", S(u"NONE")), nullptr,
       {"3052417", "AttachmentItemCode2"}},
  };
  // Each case opens its own table and cancels its row, so the cases can be reordered or extended
  // freely.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Shown shown = Validated(c.fill, c.edit);
    // The whole list is compared, so an extra message or a changed order fails as much as a
    // missing one. That is what fixes limits such as a discount of 100 passing and 100.01 being
    // refused.
    EXPECT_EQ(shown.ids, c.expected.ids);
    EXPECT_EQ(shown.focus, c.expected.focus);
  }
}

// One record that breaks a rule of every kind shows every message at once, the refusal on the
// last field that failed.
TEST_F(ItemValidation, OneRecordShowsEveryBrokenRuleTogether) {
  // These settings are 1 in this test alone. They are set before Validated opens the items table,
  // together with ClearStoreValue, as in the constructor.
  database->SetGeCtrlNumber(kItemUnitCodes, 1);
  database->SetGeCtrlNumber(kUseBatches, 1);
  database->SetGeCtrlNumber(kGeDim1, 1);
  database->ClearStoreValue();
  const Shown shown = Validated([](TTableINItems& items) {
    InItemObject& item = *items.Obj();
    // Class 1 is the service of the cases above. Batch stock, like serial numbers there, is asked
    // for on an item that is not a stock item.
    item.ItemClass()->SetAsInteger(1);
    item.SalesTaxCode()->SetAsString(u"S99");
    // The code with two rows, where the fault is in the second one.
    item.SalesLedgerCode()->SetAsString(u"S2");
    item.PurchaseUnitCode()->SetAsString(u"KASSI");
    item.SaleUnitCode()->SetAsString(u"PAKKI");
    item.Dim1()->SetAsString(u"D9");
    item.MaxDiscountAllowed()->SetAsFloat(-1);
    item.UseBatchStock()->SetAsBoolean(true);
    item.AttachmentItemCode2()->SetAsString(u"NONE");
  });
  // A failed rule does not stop the later ones: the list starts with the unknown VAT code and ends
  // with the unknown second attached item, where the focus stays.
  EXPECT_EQ(shown.ids, "3006406 3006410 3030595 3006441 3006449 3011118 3052417");
  EXPECT_EQ(shown.focus, "AttachmentItemCode2");
}

// In the USA none of the VAT, ledger-row, VAT-percent and fee-item rules apply; an empty sales
// ledger code is still refused.
TEST_F(ItemValidation, AUsaCompanyKeepsOnlyTheSalesLedgerCodeRule) {
  // A named local, so the country holds until the end of the test and covers the whole validation.
  // The fixture has stored its rows before this point.
  test_support::ScopedCountry usa(u"US");
  // Elsewhere these four changes would show more: an empty sales VAT code gives 3006405, an
  // unknown fee item 3030263, and an empty sales ledger code 3006409 along with 3006408. Here
  // 3006408 must stand alone, which shows that the look-up of the ledger row is left out as well.
  const Shown shown = Validated([](TTableINItems& items) {
    InItemObject& item = *items.Obj();
    item.SalesTaxCode()->SetAsString(u"");
    item.SalesLedgerCode()->SetAsString(u"");
    item.PurchaseTaxCode()->SetAsString(u"S99");
    item.ExtraFeeItemCode()->SetAsString(u"NOFEE");
  });
  EXPECT_EQ(shown.ids, "3006408");
  EXPECT_EQ(shown.focus, "SalesLedgerCode");
}

}  // namespace
}  // namespace brennic::test
