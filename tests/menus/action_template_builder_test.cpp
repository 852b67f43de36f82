// The built-in ribbon templates: their fixed trees, the events template's company settings, and
// the help template's entries from the manuals and web-sites tables.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "db/field/field.h"
#include "db/table/table.h"
#include "menus/action_children.h"
#include "menus/action_template_builder.h"
#include "foundation/module_names.h"
#include "menus/menu_company.h"
#include "menus/stored_menus.h"
#include "tables/system/action_tables.h"
#include "tables/system/record_definition_tables.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {
namespace {

using Builder = TGeActionTemplateBuilder;
using Bar = TComboBox_GeActionBarItemType;

// Builds templates with TGeActionTemplateBuilder and checks the returned trees directly, without
// storing them. ShapeOf flattens a whole tree into a list of Shape, while Find and ChildIds look
// at single nodes. The fixture empties the manuals and web-sites tables, so the help template
// shows only rows that a test added with AddRow. Rows and company settings have to be in place
// before a template is built, because the builder reads them at that moment. The caller owns each
// template, and a node returned by Find is valid only as long as that template lives.
struct Shape {
  int32_t level, id;
  Bar bar;
  String keyTip;
  bool operator==(const Shape&) const = default;
};

// Appends a node before going down into its children, which gives pre-order. A node without a
// child list passes null, and that ends the recursion.
void Walk(const TActionValueObjectList* nodes, int32_t level, std::vector<Shape>& into) {
  if (nodes == nullptr) return;
  for (int32_t i = 0; i < nodes->Count(); ++i) {
    const TActionValueObject& node = *nodes->Items(i);
    into.push_back({level, node.ActionId, node.ActionBarItemType, node.KeyTip});
    Walk(node.ActionChildList(), level + 1, into);
  }
}

// Every node in pre-order with its level (tabs 1).
std::vector<Shape> ShapeOf(const TActionTemplate& made) {
  std::vector<Shape> shape;
  Walk(&made.ActionList(), 1, shape);
  return shape;
}

using test::ChildIds;

// The search goes below the tabs: 0x52052 of the tools template is found on the fifth level. The
// result points into the template and is not a copy.
const TActionValueObject& Find(const TActionTemplate& made, int32_t id) {
  const TActionValueObject* found = made.ActionList().FindActionByActionId(id, true);
  EXPECT_NE(found, nullptr) << std::hex << id;
  return *found;
}

class ActionTemplateBuilder : public test::StoredMenusTest {
 protected:
  // Without the sample's own manuals and web sites.
  ActionTemplateBuilder() {
    // Both tables are held through their base type so that one loop can empty them.
    for (const std::unique_ptr<TvqTable>& table :
         {std::unique_ptr<TvqTable>(Open<TTableManuals>()),
          std::unique_ptr<TvqTable>(Open<TTableWebsites>())}) {
      // There is no call to move on, because Delete leaves the cursor on the following row.
      // Stepping forward as well would skip every second row.
      for (table->First(); !table->Eof();) table->Delete();
    }
  }
  // A manuals or web-sites row of system 0; returns its record id.
  template <class Table>
  int32_t AddRow(const String& country, const String& language, const String& distributor,
                 int32_t allowedUsers, const String& description) {
    const std::unique_ptr<Table> table = Open<Table>();
    table->Insert();
    table->vqFieldByName(u"SystemId")->SetAsInteger(0);
    table->vqFieldByName(u"CountryCode")->SetAsString(country);
    // The web-sites rows are added with an empty language, and then the field is not touched at
    // all.
    if (!language.empty()) table->vqFieldByName(u"LanguageCode")->SetAsString(language);
    table->vqFieldByName(u"Distributor")->SetAsString(distributor);
    table->vqFieldByName(u"AllowedUsers")->SetAsInteger(allowedUsers);
    table->vqFieldByName(u"MenuDescription")->SetAsString(description);
    table->Post();
    // The help template repeats this id in LinkRecordId, which ties an entry to its row.
    return table->RecordId()->GetAsInteger();
  }
};

TEST_F(ActionTemplateBuilder, TheToolsTemplateHoldsItsNestedSubItemsInOrder) {
  const auto tools = Builder::GetToolsActionTemplate();
  EXPECT_EQ(tools->TemplateId, 3);
  EXPECT_EQ(tools->TemplateType, 2);
  EXPECT_TRUE(tools->IsSystemActionTemplate);
  const std::vector<Shape> shape = ShapeOf(*tools);
  ASSERT_EQ(shape.size(), 43u);
  // The beginning of the tree in pre-order. 0x52012 is a sub-item on level 3, so its first child
  // 0x52013 follows on level 4 before the next sibling of 0x52012.
  const Shape start[] = {{1, 0x52000, Bar::_cbABTUndefined, u"V"},
                         {2, 0x52010, Bar::_cbABTUndefined, u""},
                         {3, 0x52011, Bar::_cbABTLargeButton, u"R"},
                         {3, 0x52116, Bar::_cbABTLargeButton, u""},
                         {3, 0x52012, Bar::_cbABTBarSubItem, u"D"},
                         {4, 0x52013, Bar::_cbABTBarButton, u""}};
  EXPECT_EQ(std::vector<Shape>(shape.begin(), shape.begin() + 6),
            std::vector<Shape>(std::begin(start), std::end(start)));
  const TActionValueObject& sets = Find(*tools, 0x52050);
  // 0x52051 is a child here and has children of its own, so sub-items nest within sub-items.
  EXPECT_EQ(ChildIds(sets), (std::vector<int32_t>{0x52051, 0x52060, 0x52070, 0x52080, 0x52090,
                                                  0x52100, 0x52101}));
  EXPECT_EQ(ChildIds(Find(*tools, 0x52051)), (std::vector<int32_t>{0x52052, 0x52053}));
  EXPECT_EQ(ChildIds(Find(*tools, 0x52010)),
            (std::vector<int32_t>{0x52011, 0x52116, 0x52012, 0x52030, 0x52050, 0x52110, 0x52111,
                                  0x52112, 0x52120}));
  // The last node in pre-order. Together with the total of 43 it shows that nothing was cut off or
  // added at the end.
  EXPECT_EQ(shape.back(), (Shape{4, 0x52123, Bar::_cbABTBarButton, u""}));
  // The system flag reaches every node.
  EXPECT_TRUE(Find(*tools, 0x52052).IsSystemAction);
}

TEST_F(ActionTemplateBuilder, TheFixedTemplatesCarryTheirHeadsAndSettings) {
  // The expected head of a template and the size of its tree. nodes counts every level, the tabs
  // included.
  struct Case {
    const char* name;
    std::function<std::unique_ptr<TActionTemplate>()> build;
    int32_t templateId, linkId;
    bool system, uniqueTab;
    int32_t firstTab;
    size_t nodes;
  };
  // Functions are stored, not finished templates, so each one is built inside the loop under its
  // own trace. A link id other than 0 marks the module ribbons.
  const Case cases[] = {
      {"records", Builder::GetCRUDActionTemplate, 53, 0, true, false, 0x51000, 6},
      {"system info", Builder::GetSystemInfoActionTemplate, 52, 0, false, false, 0x51000, 5},
      {"shortcuts", Builder::GetSystemShortcutActionTemplate, 50, 0, false, false, 0x51000, 8},
      {"windows", Builder::GetWindowsActionTemplate, 7, 0, true, false, 0x56000, 8},
      {"tax return", Builder::GetFramtalActionTemplate, 8, 0, true, true, 0x57000, 11},
      {"tab area", Builder::GetTabAreaToolbarSystemShortcutTemplate, 51, 0, true, false, 0x50010, 4},
      {"ledger", Builder::GetGLDefaultRibbonActionTemplates, 11, 0x11000, false, false, 0x51000, 11},
      {"sales", Builder::GetSODefaultRibbonActionTemplates, 14, 0x14000, false, false, 0x51000, 11},
      {"projects", Builder::GetPjDefaultRibbonActionTemplates, 17, 0x17000, false, false, 0x51000,
       10},
      {"grants", Builder::GetORGrantsDefaultRibbonActionTemplates, 25, 0x3D000, false, false,
       0x51000, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto made = c.build();
    EXPECT_EQ(made->TemplateId, c.templateId);
    EXPECT_EQ(made->TemplateLinkId, c.linkId);
    EXPECT_EQ(made->TemplateType, 2);
    EXPECT_EQ(made->IsSystemActionTemplate, c.system);
    EXPECT_EQ(made->HasUniqueTab, c.uniqueTab);
    EXPECT_EQ(made->FirstTabActionId(), c.firstTab);
    EXPECT_EQ(ShapeOf(*made).size(), c.nodes);
    // A module ribbon is named after its module, the others after their template id: the ledger
    // takes the menu caption of 0x11000, the records template the caption of template 53.
    EXPECT_EQ(made->TemplateName,
              c.linkId != 0 ? MenuCaptionById(c.linkId) : ActionTemplateCaption(c.templateId));
  }
  const auto info = Builder::GetSystemInfoActionTemplate();
  // This template is not a system template as a whole, yet one of its nodes is a system action.
  // The flag is therefore kept per node, while in the tools template it comes from the head.
  EXPECT_TRUE(Find(*info, 0x51051).IsSystemAction);
  EXPECT_FALSE(Find(*info, 0x51050).IsSystemAction);
  const auto shortcuts = Builder::GetSystemShortcutActionTemplate();
  // A shortcut has its own action id but names another action for the access rights: 0x51104
  // refers to 0x19031.
  EXPECT_EQ(Find(*shortcuts, 0x51104).RightsActionId, 0x19031);
  EXPECT_EQ(Find(*shortcuts, 0x51107).RightsActionId, 0x14001);
  // There is no built-in reports template, and the result is null, so a caller has to test for it.
  EXPECT_EQ(Builder::GetReportsActionTemplate(), nullptr);
}

TEST_F(ActionTemplateBuilder, ModuleTemplatesNameTheirGroupByTheModuleAndKeepReplacedCaptions) {
  struct Case {
    int32_t moduleId, actionId;
    String caption;
  };
  // Five rows expect a caption that the builder puts in place of the menu's own. The last one,
  // 0x14001, is not replaced and keeps its menu caption.
  const Case cases[] = {
      {0x14000, 0x14012, u"Bókaðir reikningar"}, {0x11000, 0x11016, u"Uppfletting hreyfinga"},
      {0x17000, 0x17022, u"Listi starfsmanna"},  {0x18000, 0x1805C, u"Launaseðlar"},
      {0x1D000, 0x1D008, u"Fyrningarskýrsla"},   {0x14000, 0x14001, MenuCaptionById(0x14001)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.actionId);
    const auto made = Builder::GetDefaultActionTemplateForModule(c.moduleId, *database);
    ASSERT_NE(made, nullptr);
    const TActionValueObject* group = made->GetFirstActionGroupOnFirstActionTab();
    ASSERT_NE(group, nullptr);
    // The group below the first tab carries the module id itself as its action id, so its caption
    // can be looked up directly with that id.
    EXPECT_EQ(group->ActionId, c.moduleId);
    EXPECT_EQ(group->Caption, MenuCaptionById(c.moduleId));
    EXPECT_EQ(Find(*made, c.actionId).GetCaption(), c.caption);
    // The replaced caption is not recorded as a custom one. The custom field stays empty even
    // though GetCaption returns the new text.
    EXPECT_TRUE(Find(*made, c.actionId).ActionCustomCaption.empty());
  }
}

TEST_F(ActionTemplateBuilder, TheEventsTemplateFollowsTheCompanysBookingSettings) {
  struct Case {
    const char* name;
    int32_t hotels, courses;
    std::vector<int32_t> groups;
  };
  // Only the value 1 turns a group on. In the last row the courses setting is 2, and its group is
  // left out just as with 0.
  const Case cases[] = {
      {"both", 1, 1, {0x3A002, 0x3A020}},
      {"courses only", 0, 1, {0x3A020}},
      {"hotels only", 1, 0, {0x3A002}},
      {"neither", 0, 2, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Setting 24930 governs the group 0x3A002 and 24931 the group 0x3A020. Both are written anew
    // for every case, as the database is shared by the loop.
    database->SetGeCtrlNumber(24930, c.hotels);
    database->SetGeCtrlNumber(24931, c.courses);
    const auto events = Builder::GetDefaultActionTemplateForModule(0x3A000, *database);
    // The tab is there in every case; with both groups off it simply has no children.
    ASSERT_EQ(events->ActionCount(), 1);
    EXPECT_EQ(events->TemplateLinkId, 0x3A000);
    EXPECT_EQ(ChildIds(*events->ActionList().Items(0)), c.groups);
    // These nodes exist only when both groups were built, so the checks are limited to the first
    // case.
    if (c.groups.size() == 2) {
      EXPECT_EQ(ChildIds(Find(*events, 0x3A020)),
                (std::vector<int32_t>{0x3A021, 0x3A022, 0x3A023, 0x3A033, 0x3A0C1, 0x3A0C2}));
      EXPECT_EQ(Find(*events, 0x3A002).Caption, MenuCaptionById(0x3A002));
      EXPECT_EQ(Find(*events, 0x3A022).KeyTip, u"N1");
    }
  }
}

TEST(ActionTemplateBuilderWithoutCompany, TheEventsTemplateIsOneEmptyTab) {
  // No company is open here, so the test does without the fixture.
  test::MenuCompany noCompany(test::TCompanyState::kNoCompany);
  // Calls the events builder directly and not through the module lookup. The result is a tab
  // without children, as when both settings are off.
  const auto events = Builder::GetEMDefaultRibbonActionTemplates(noCompany.Database());
  ASSERT_EQ(events->ActionCount(), 1);
  EXPECT_EQ(events->ActionList().Items(0)->ActionId, 0x51000);
  EXPECT_EQ(events->ActionList().Items(0)->ChildActionCount(), 0);
}

TEST_F(ActionTemplateBuilder, TheBuilderEdgeCases) {
  struct Case {
    const char* name;
    std::function<void()> check;
  };
  const Case cases[] = {
      {"the member-organisation template also serves 0x1A000",
       [&] {
         const auto made = Builder::GetDefaultActionTemplateForModule(0x1A000, *database);
         ASSERT_NE(made, nullptr);
         // Asking for 0x1A000 gives a template whose link id is 0x3B000. A caller must not expect
         // the link id to equal the module it asked for.
         EXPECT_EQ(made->TemplateId, 20);
         EXPECT_EQ(made->TemplateLinkId, 0x3B000);
       }},
      {"modules without a default",
       [&] {
         // Modules without a built-in ribbon give null, not an empty template.
         EXPECT_EQ(Builder::GetDefaultActionTemplateForModule(0x1E000, *database), nullptr);
         EXPECT_EQ(Builder::GetDefaultActionTemplateForModule(0x3F000, *database), nullptr);
       }},
      {"the help template over empty tables",
       [&] {
         // The fixture has emptied both tables, so this is the fixed part of the tree.
         const auto help = Builder::GetHelpActionTemplate(*database);
         EXPECT_EQ(help->TemplateId, 6);
         EXPECT_EQ(ChildIds(Find(*help, 0x55010)),
                   (std::vector<int32_t>{0x55011, 0x55054, 0x55012, 0x55016, 0x55017, 0x55013}));
         EXPECT_EQ(Find(*help, 0x55010).Caption, u"Hjálp");
         // These three nodes are the submenus filled from the tables. Without rows they stay in
         // the menu, but empty.
         for (int32_t id : {0x55011, 0x55054, 0x55012}) {
           EXPECT_EQ(Find(*help, id).ChildActionCount(), 0);
         }
         EXPECT_EQ(ChildIds(Find(*help, 0x55050)),
                   (std::vector<int32_t>{0x55051, 0x55052, 0x55055}));
       }},
      {"the own actions of any user",
       [&] {
         const auto own = Builder::GetMyActionsActionTemplate(u"U1");
         EXPECT_EQ(own->TemplateId, 5);
         // The user passed in is not written into the template, so the same tree can serve as the
         // start for anyone.
         EXPECT_TRUE(own->TemplateUserId.empty());
         ASSERT_EQ(own->ActionCount(), 1);
         const TActionValueObject& tab = *own->ActionList().Items(0);
         EXPECT_EQ(tab.ActionId, 0x54000);
         EXPECT_EQ(tab.KeyTip, u"M");
         EXPECT_EQ(tab.ActionLinkToType,
                   TComboBox_GeActionTemplateLinkToType::_cbLTLinkToActionParentGroup);
         // The tab links as a parent group and its only child as an ordinary group. That group is
         // empty at first, and favourites are added to it.
         EXPECT_EQ(ChildIds(tab), std::vector<int32_t>{0x54010});
         EXPECT_EQ(Find(*own, 0x54010).ActionLinkToType,
                   TComboBox_GeActionTemplateLinkToType::_cbLTLinkToActionGroup);
         EXPECT_EQ(Find(*own, 0x54010).ChildActionCount(), 0);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.check();
  }
}

TEST_F(ActionTemplateBuilder, TheHelpTemplateListsTheAcceptedManualsWebSitesAndCourses) {
  // The one manual that should appear. Each of the three rows after it differs in a single value,
  // the language, the country or the allowed users, and is left out for that alone.
  const int32_t manual = AddRow<TTableManuals>(u"IS", u"is", u"", 0, u"Handbók");
  AddRow<TTableManuals>(u"IS", u"en", u"", 0, u"Manual");
  AddRow<TTableManuals>(u"DK", u"is", u"", 0, u"Håndbog");
  AddRow<TTableManuals>(u"IS", u"is", u"", 7, u"Nobody's");
  // The distributor decides where a web site is listed. Rows with 001 go only to the submenu
  // 0x55012, rows with 006 go there and to the courses submenu 0x55054 as well.
  const int32_t site = AddRow<TTableWebsites>(u"IS", u"", u"001", 0, u"Vefur");
  // A description of just a hyphen becomes a separator in the menu, but the entry still keeps the
  // id of its row.
  const int32_t separator = AddRow<TTableWebsites>(u"IS", u"", u"001", 0, u"-");
  const int32_t course = AddRow<TTableWebsites>(u"IS", u"", u"006", 0, u"Námskeið");
  const int32_t secondCourse = AddRow<TTableWebsites>(u"IS", u"", u"006", 0, u"Annað");
  AddRow<TTableWebsites>(u"DK", u"", u"006", 0, u"Kursus");
  const auto help = Builder::GetHelpActionTemplate(*database);
  // Entries from one table share an action id, 0x55015 for all web sites, so only linkRecordId
  // tells which row an entry opens.
  struct Entry {
    int32_t actionId, linkRecordId;
    String caption;
    Bar bar;
    bool operator==(const Entry&) const = default;
  };
  // Lists the children in menu order, so the comparisons below also check that the rows appear in
  // the order they were added.
  auto entries = [&](int32_t parentId) {
    std::vector<Entry> found;
    const TActionValueObject& parent = Find(*help, parentId);
    for (int32_t i = 0; i < parent.ChildActionCount(); ++i) {
      const TActionValueObject& e = *parent.ActionChildList()->Items(i);
      found.push_back({e.ActionId, e.LinkRecordId, e.Caption, e.ActionBarItemType});
    }
    return found;
  };
  const Bar button = Bar::_cbABTBarButton;
  EXPECT_EQ(entries(0x55011), (std::vector<Entry>{{0x55014, manual, u"Handbók", button}}));
  EXPECT_EQ(entries(0x55012),
            (std::vector<Entry>{{0x55015, site, u"Vefur", button},
                                {0x55015, separator, u"-", Bar::_cbABTSeperator},
                                {0x55015, course, u"Námskeið", button},
                                {0x55015, secondCourse, u"Annað", button}}));
  // The same two rows as at the end of the list above, with the same record ids. The course from
  // DK is missing from both, as the country applies to web sites too.
  EXPECT_EQ(entries(0x55054), (std::vector<Entry>{{0x55015, course, u"Námskeið", button},
                                                  {0x55015, secondCourse, u"Annað", button}}));
  // Both tables were closed again.
  for (const String file : {u"MANUALS.DAT", u"WEBSITES.DAT"}) {
    for (int i = 0; i < database->DataSetCount(); ++i) {
      // Data sets that are not tables give null here and are passed over. The file name is
      // searched for within the table name, so a leading path does not matter.
      auto* table = dynamic_cast<TvqTable*>(database->GetDataSet(i));
      EXPECT_FALSE(table && table->TableName().find(file) != String::npos) << ToUtf8(file);
    }
  }
}

}  // namespace
}  // namespace brennic
