// The helpers that show an item or an item group beside the rows of another table, on a small
// host table over real files: the fields they add, what a look-up fills, and the host whose
// helper field the record definition lacks.
#include <gtest/gtest.h>

#include "companydb/generated/in_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "support/raised_message.h"
#include "tables/in/item_lookup_helpers.h"
#include "tables/in/unit_tables.h"
#include "tables/planned_tables_fixture.h"

namespace brennic::test {
namespace {

// A units table that shows the item and the group of its code. Prefixed: captions begin with
// "P"; Stray: one more "__IN" field that no item field matches.
template <bool Prefixed, bool Stray>
class ItemHost : public TTableInUnits {
 public:
  // Both helpers are bound to this host at construction and add their fields to it, not to a table
  // of their own.
  TItemsLookupClass items{*this};
  TItemsGroupLookupClass groups{*this};

 protected:
  // The base creates its fields first, then each helper adds its own, items with the suffix __IN
  // and groups with __IG. The stray field comes after them and carries the items' suffix, so the
  // items helper later takes it for one of its own.
  void DoCreateCalcFields() override {
    TTableInUnits::DoCreateCalcFields();
    items.DoCreateCalcFields(Prefixed ? u"P" : u"");
    groups.DoCreateCalcFields(u"");
    if (Stray) AddLookupField(u"NoSuchField__IN", ftString, 11);
  }
  // The items helper matches the host's __IN fields with the item's fields in this step, which is
  // where the stray field raises its error.
  void DoCreateFields() override {
    TTableInUnits::DoCreateFields();
    items.DoCreateFields();
    groups.DoCreateFields();
  }
};

class ItemLookupHelpers : public PlannedTablesTest {
 protected:
  ItemLookupHelpers()
      : PlannedTablesTest({u"INUNITS", u"INITEMS", u"INGROUPS", u"INBARCOD", u"GECTRLN",
                           u"GECTRLS", u"GECTRLU", u"USERS", u"GEDEFREC", u"CURHEADS",
                           u"CURLINES", u"INSLCODE", u"INPLCODE", u"GETAX", u"INITMWH",
                           u"INWHOUSE", u"INCPWH"}) {
    AddPlainRow(IDTABLEINITEMS, {{u"ItemCode", Variant::Str(u"I1")},
                                 {u"Description", Variant::Str(u"Skrúfa")},
                                 {u"Description2", Variant::Str(u"Lítil")},
                                 {u"Group", Variant::Str(u"G1")}});
    AddPlainRow(IDTABLEINGROUPS, {{u"GroupId", Variant::Str(u"G1")},
                                  {u"Description", Variant::Str(u"Járnvörur")}});
  }
  String ItemCaption(const char16_t* name) {
    return tables::InItemsTable(*database).vqFieldByName(name)->DisplayLabel();
  }
};

String Text(TvqTable& table, const char16_t* name) {
  return table.vqFieldByName(name, true)->GetAsString();
}

TEST_F(ItemLookupHelpers, TheHelperFieldsTakeTheItemsCaptionsAfterThePrefix) {
  auto plain = Open<ItemHost<false, false>>();
  auto prefixed = Open<ItemHost<true, false>>();
  for (const char16_t* name : {u"Description", u"UnitPrice1"}) {
    SCOPED_TRACE(ToUtf8(name));
    EXPECT_EQ(plain->vqFieldByName(name + String(u"__IN"), true)->DisplayLabel(), ItemCaption(name));
    // The prefix is joined with a slash: P gives P/ and then the item's caption.
    EXPECT_EQ(prefixed->vqFieldByName(name + String(u"__IN"), true)->DisplayLabel(),
              u"P/" + ItemCaption(name));
  }
  EXPECT_NE(plain->FindField(u"Description__IG"), nullptr);
}

TEST_F(ItemLookupHelpers, ALookUpFillsTheItemOrTheGroupOnlyWhileActive) {
  auto host = Open<ItemHost<false, false>>();
  // The look-ups write into the current row, so a new one is opened for them and dropped by Cancel
  // at the end; it is not posted.
  host->Insert();
  struct Case {
    const char* what;
    void (*step)(ItemHost<false, false>&);
    const char16_t* itemCode;
    const char16_t* description;
    const char16_t* description2;
    const char16_t* group;
  };
  // The cases build on one another and cannot be reordered: the unknown item is expected to keep
  // what I1 filled, and both group steps rely on the switch set in the second case. A group code
  // fills the description from the group, puts its code after a heading in the item code and
  // empties Description2.
  const Case cases[] = {
      {"inactive: nothing", [](auto& h) { h.items.DoOnLookupfields(u"I1", false); }, u"", u"", u"", u""},
      {"an item",
       [](auto& h) {
         h.items.SetActive(true);
         h.items.DoOnLookupfields(u"I1", false);
       },
       u"I1", u"Skrúfa", u"Lítil", u"G1"},
      {"an unknown item keeps the fields", [](auto& h) { h.items.DoOnLookupfields(u"NONE", false); },
       u"I1", u"Skrúfa", u"Lítil", u"G1"},
      {"a group code", [](auto& h) { h.items.DoOnLookupfields(u"G1", true); },
       u"Vöruflokkur: G1", u"Járnvörur", u"", u"G1"},
      {"an unknown group empties the fields", [](auto& h) { h.items.DoOnLookupfields(u"G9", true); },
       u"", u"", u"", u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.step(*host);
    EXPECT_EQ(Text(*host, u"ItemCode__IN"), c.itemCode);
    EXPECT_EQ(Text(*host, u"Description__IN"), c.description);
    EXPECT_EQ(Text(*host, u"Description2__IN"), c.description2);
    EXPECT_EQ(Text(*host, u"Group__IN"), c.group);
  }
  host->groups.DoOnLookupfields(u"G1");
  // The items helper was switched on above, yet this one stays idle: the groups helper has a
  // switch of its own.
  EXPECT_EQ(Text(*host, u"Description__IG"), u"");  // not switched on
  host->groups.SetActive(true);
  host->groups.DoOnLookupfields(u"G1");
  EXPECT_EQ(Text(*host, u"Description__IG"), u"Járnvörur");
  host->Cancel();
}

TEST_F(ItemLookupHelpers, AHelperFieldTheItemLacksStopsTheHostsOpen) {
  const String raised = RaisedMessage([&] { Open<ItemHost<false, true>>(); });
  // Only the end of the message is compared, so text in front of it does not matter. The field is
  // named without its __IN suffix, the name under which the item was searched.
  EXPECT_TRUE(raised.ends_with(u"Exception: Misræmi í TItemsLookupClass.DoCreateFields- Vantar field:NoSuchField"))
      << ToUtf8(raised);
}

}  // namespace
}  // namespace brennic::test
