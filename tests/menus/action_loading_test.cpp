// Loading stored action templates back into trees, the manager's cache, the favourites and the
// module ribbons, over link rows written straight into the tables (damaged ones among them).
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "db/field/field.h"
#include "db/table/table.h"
#include "menus/action_manager.h"
#include "menus/error_spy.h"
#include "foundation/module_names.h"
#include "menus/stored_menus.h"
#include "platform/numbers.h"
#include "tables/ge/company_action_template_tables.h"
#include "tables/system/action_tables.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {
namespace {

using test::ErrorSpy;

// A typical case here writes a head with AddHead, hangs link rows on the record id that comes
// back, asks a TGeActionManager for the template and compares the answer as nested ids built by
// TreesOf. Problems logged on the way are collected by an ErrorSpy and compared with the texts
// made by Missing. Rows have to be stored before the first load of a key, because later loads of
// that key are answered from the manager's cache. The cases of the first test share one database
// and stay apart by using different users, menu ids or modules, while the second test empties the
// company templates before each case.
constexpr int32_t kLinkToAction = 0, kLinkToActionGroup = 2;

// One link row in its flat form: parentId names the actionId of another row, and 0 puts the row at
// the top as a tab. {0x54010, 0x54000, 1, 7} is thus a node below the tab 0x54000 with link kind
// 7.
struct Row {
  int32_t actionId, parentId, sortOrder;
  int32_t linkToType = kLinkToAction;
};

// A node and its children, by id.
struct Tree {
  int32_t id;
  // The empty default lets a leaf be written as its id alone, as in {0x11003}. The defaulted
  // comparison covers the ids and the order of the children at every depth.
  std::vector<Tree> children = {};
  bool operator==(const Tree&) const = default;
};

// Recurses through the child lists and keeps their order. A node may have no child list at all, so
// a null pointer gives an empty vector, which makes that node a leaf.
std::vector<Tree> TreesOf(const TActionValueObjectList* nodes) {
  std::vector<Tree> trees;
  for (int32_t i = 0; nodes != nullptr && i < nodes->Count(); ++i) {
    trees.push_back({nodes->Items(i)->ActionId, TreesOf(nodes->Items(i)->ActionChildList())});
  }
  return trees;
}

// The text logged for a link row whose parent was not found. It names the parent that is missing,
// not the child that was dropped.
String Missing(int32_t parentId) {
  return u"Did not find action " + IntToStr(parentId) + u" - " + MenuCaptionById(parentId);
}

class ActionLoading : public test::StoredMenusTest {
 public:
  // A head of the pair; its record id.
  int32_t AddHead(bool systemTable, int32_t templateId, const String& userId,
                  int32_t sequenceNumber, const String& menuId = u"", int32_t linkId = 0,
                  int32_t templateType = 2) {
    // Both kinds of table are held through their common base and filled by field name, so the same
    // steps write a system head or a company head.
    const std::unique_ptr<TvqTable> heads =
        systemTable ? std::unique_ptr<TvqTable>(Open<TTableActionTemplate>())
                    : std::unique_ptr<TvqTable>(Open<TTableGeActionTemplate>());
    heads->Insert();
    heads->vqFieldByName(u"TemplateId")->SetAsInteger(templateId);
    heads->vqFieldByName(u"TemplateUserId")->SetAsString(userId);
    heads->vqFieldByName(u"SequenceNumber")->SetAsInteger(sequenceNumber);
    // A head is found again through one of these fields: the menu id serves
    // LoadActionTemplateByMenuId, the link id serves LoadActionTemplateByTemplateLink.
    heads->vqFieldByName(u"MenuId")->SetAsString(menuId);
    heads->vqFieldByName(u"TemplateLinkId")->SetAsInteger(linkId);
    heads->vqFieldByName(u"TemplateType")->SetAsInteger(templateType);
    heads->Post();
    // Link rows point to their head through this id, so it has to be handed on to AddLinks.
    return heads->RecordId()->GetAsInteger();
  }
  // Writes the rows exactly as given, with no check of parents, kinds or loops, which is how
  // damaged trees get into the tables. The systemTable flag must be the one used for the head,
  // since the two kinds of template keep their links in separate tables.
  void AddLinks(bool systemTable, int32_t headRecordId, const std::vector<Row>& rows) {
    const std::unique_ptr<TvqTable> links =
        systemTable ? std::unique_ptr<TvqTable>(Open<TTableActionTemplateLink>())
                    : std::unique_ptr<TvqTable>(Open<TTableGeActionTemplateLink>());
    for (const Row& row : rows) {
      links->Insert();
      links->vqFieldByName(u"TemplateRecordId")->SetAsInteger(headRecordId);
      links->vqFieldByName(u"ActionId")->SetAsInteger(row.actionId);
      links->vqFieldByName(u"ParentActionId")->SetAsInteger(row.parentId);
      links->vqFieldByName(u"SortOrder")->SetAsInteger(row.sortOrder);
      links->vqFieldByName(u"LinkToType")->SetAsInteger(row.linkToType);
      links->vqFieldByName(u"ActionCustomImageIndex")->SetAsInteger(-1);
      links->Post();
    }
  }
  // The stored action ids of the company head of the key, in sort order.
  std::vector<int32_t> StoredIds(int32_t templateId, const String& userId, int32_t sequence) {
    std::vector<int32_t> ids;
    // Reads the tables and not the manager's cache, so it shows what was really saved. No head
    // with this key gives an empty list.
    for (const test::StoredHead& head : Heads(false)) {
      if (head.templateId != templateId || head.userId != userId ||
          head.sequenceNumber != sequence) {
        continue;
      }
      for (const test::StoredLink& link : Links(head.recordId, false)) ids.push_back(link.actionId);
    }
    return ids;
  }
};

// A chain of six levels: a tab and five nodes below it, each the parent of the next.
std::vector<Row> SixLevels() {
  // The sort order rises with the depth, from 0 for the tab to 5 for 0x11004, the node on the
  // sixth level.
  return {{0x10010, 0, 0},       {0x11000, 0x10010, 1}, {0x11001, 0x11000, 2},
          {0x11002, 0x11001, 3}, {0x11003, 0x11002, 4}, {0x11004, 0x11003, 5}};
}
// What both loaders make of SixLevels: the chain ends at 0x11003, and 0x11004 below it is left
// out.
const std::vector<Tree> kFiveLevels = {
    {0x10010, {{0x11000, {{0x11001, {{0x11002, {{0x11003}}}}}}}}}};

TEST_F(ActionLoading, TheLoadersTheCacheAndTheFavourites) {
  struct Case {
    const char* name;
    std::function<void(ActionLoading&, TGeActionManager&, ErrorSpy&)> run;
  };
  const Case cases[] = {
      {"a module without a stored template or a default gives nothing",
       [](ActionLoading&, TGeActionManager& manager, ErrorSpy&) {
         // 0x1E000 has neither a stored head nor a built-in template, and the answer is null, not
         // an empty template.
         EXPECT_EQ(manager.LoadActionTemplateByTemplateLink(2, 0x1E000, u""), nullptr);
       }},
      {"the ledger's default is built once and cached",
       [](ActionLoading&, TGeActionManager& manager, ErrorSpy&) {
         TActionTemplate* first = manager.LoadActionTemplateByTemplateLink(2, 0x11000, u"U1");
         ASSERT_NE(first, nullptr);
         EXPECT_EQ(first->TemplateId, 11);
         EXPECT_EQ(first->GetFirstActionGroupOnFirstActionTab()->ActionId, 0x11000);
         // Comparing the pointers, not the trees, shows that the second call returned the same
         // object and built nothing new.
         EXPECT_EQ(manager.LoadActionTemplateByTemplateLink(2, 0x11000, u"U1"), first);
       }},
      {"a stored module template of the user wins over the default",
       [](ActionLoading& t, TGeActionManager& manager, ErrorSpy&) {
         // The head carries the module as its link id and U1 as its user, which are the two things
         // the load below asks with. The expected tree is just the three rows stored here.
         const int32_t head = t.AddHead(false, 12, u"U1", 0, u"", 0x12000);
         t.AddLinks(false, head, {{0x51000, 0, 0}, {0x12000, 0x51000, 1}, {0x12022, 0x12000, 2}});
         TActionTemplate* loaded = manager.LoadActionTemplateByTemplateLink(2, 0x12000, u"U1");
         ASSERT_NE(loaded, nullptr);
         EXPECT_EQ(TreesOf(&loaded->ActionList()),
                   (std::vector<Tree>{{0x51000, {{0x12000, {{0x12022}}}}}}));
         EXPECT_FALSE(loaded->SystemTableTemplate);
       }},
      {"the whole-template loader places rows stored in key order whatever their parent ids",
       [](ActionLoading& t, TGeActionManager& manager, ErrorSpy& spy) {
         // The group 0x11000 sits under the tab 0x19000, so its children's rows come first.
         const int32_t head = t.AddHead(true, 1000, u"", 7, u"vqKey");
         // The parent 0x11000 sorts before 0x19000, so the rows of 0x11001 and 0x11002 are read
         // before the row that places 0x11000 itself. 0x11002 is also written first but has sort
         // order 5 against 3, so it must come out second.
         t.AddLinks(true, head,
                    {{0x19000, 0, 0}, {0x11000, 0x19000, 1}, {0x11002, 0x11000, 5},
                     {0x11001, 0x11000, 3}});
         TActionTemplate* menu = manager.LoadActionTemplateByMenuId(u"vqKey", true);
         ASSERT_NE(menu, nullptr);
         EXPECT_EQ(TreesOf(&menu->ActionList()),
                   (std::vector<Tree>{{0x19000, {{0x11000, {{0x11001}, {0x11002}}}}}}));
         EXPECT_TRUE(menu->SystemTableTemplate);
         // The caller gave only the menu id, so the sequence number has to come from the stored
         // head.
         EXPECT_EQ(menu->SequenceNumber, 7);
         // A parent that merely comes later in the reading order must not be logged as missing.
         EXPECT_TRUE(spy.errors.empty());
       }},
      {"a second load returns the cached object until it is cleared",
       [](ActionLoading& t, TGeActionManager& manager, ErrorSpy&) {
         const int32_t head = t.AddHead(false, 5, u"U2", 0);
         t.AddLinks(false, head, {{0x54000, 0, 0}, {0x54010, 0x54000, 1}});
         TActionTemplate* first = manager.LoadActionTemplate(5, 0, u"U2", false);
         ASSERT_NE(first, nullptr);
         EXPECT_EQ(manager.LoadActionTemplate(5, 0, u"U2", false), first);
         // This row goes into the table behind the manager's back. The next load still ends at
         // 0x54010, because it is served from the cache.
         t.AddLinks(false, head, {{0x11001, 0x54010, 2}});
         EXPECT_EQ(TreesOf(&manager.LoadActionTemplate(5, 0, u"U2", false)->ActionList()),
                   (std::vector<Tree>{{0x54000, {{0x54010}}}}));
         // Takes the template id and the user. Only after this does a load read the table again
         // and find 0x11001 below 0x54010.
         manager.ClearCachedActionTemplate(5, u"U2");
         EXPECT_EQ(TreesOf(&manager.LoadActionTemplate(5, 0, u"U2", false)->ActionList()),
                   (std::vector<Tree>{{0x54000, {{0x54010, {{0x11001}}}}}}));
         // The flag only marks the result: the company rows are read for it too.
         TActionTemplate* marked = manager.LoadActionTemplate(5, 0, u"U2", true);
         // This case stores no system head for template 5 of U2, so a result shows that the lookup
         // did not turn to the system tables.
         ASSERT_NE(marked, nullptr);
         EXPECT_TRUE(marked->SystemTableTemplate);
       }},
      {"the favourites are asked of the tables, not of the cache",
       [](ActionLoading& t, TGeActionManager& manager, ErrorSpy&) {
         const int32_t head = t.AddHead(false, 5, u"U3", 0);
         t.AddLinks(false, head, {{0x54000, 0, 0}, {0x54010, 0x54000, 1}});
         // Loading first puts the template in the cache, so the add below works on this tree and
         // not on a fresh own-actions template.
         TActionTemplate* favourites = manager.LoadActionTemplate(5, 0, u"U3", false);
         manager.AddActionToFavoritesTemplate(0x11001, 0, 5, 0, u"U3", u"Mín færsla");
         EXPECT_TRUE(manager.IsActionInFavoritesTemplate(0x11001, 5, 0, u"U3"));
         // Takes the action out of the cached tree only. Its link row stays stored, so the
         // question that follows is still answered with true.
         favourites->GetFirstActionGroupOnFirstActionTab()->RemoveAction(0x11001);
         EXPECT_TRUE(manager.IsActionInFavoritesTemplate(0x11001, 5, 0, u"U3"));
         EXPECT_FALSE(manager.IsActionInFavoritesTemplate(0x11002, 5, 0, u"U3"));
         // A user without any stored head gets false and no exception.
         EXPECT_FALSE(manager.IsActionInFavoritesTemplate(0x11001, 5, 0, u"U4"));
       }},
      {"a user without a cached template starts from the own-actions template",
       [](ActionLoading& t, TGeActionManager& manager, ErrorSpy&) {
         manager.AddActionToFavoritesTemplate(0x11001, 0, 5, 0, u"U5", u"");
         // The first two ids are the tab and group that GetMyActionsActionTemplate builds, the
         // third is the new favourite. The add therefore stores the whole tree and not just one
         // link.
         EXPECT_EQ(t.StoredIds(5, u"U5", 0), (std::vector<int32_t>{0x54000, 0x54010, 0x11001}));
         // Nothing is cached, so there is nothing to remove from.
         EXPECT_FALSE(manager.RemoveActionFromFavoritesTemplate(0x11001, 5, 0, u"U5"));
       }},
      {"a link row of an unknown kind is passed over with its subtree",
       [](ActionLoading& t, TGeActionManager& manager, ErrorSpy& spy) {
         const int32_t head = t.AddHead(false, 5, u"U6", 0);
         // 0x54010 has the unknown kind 7 and is skipped, and 0x11001 goes with it because its
         // parent is never placed. The sibling 0x54011 has a known kind and stays.
         t.AddLinks(false, head,
                    {{0x54000, 0, 0}, {0x54010, 0x54000, 1, 7}, {0x11001, 0x54010, 2},
                     {0x54011, 0x54000, 3, kLinkToActionGroup}});
         TActionTemplate* loaded = manager.LoadActionTemplate(5, 0, u"U6", false);
         EXPECT_EQ(TreesOf(&loaded->ActionList()), (std::vector<Tree>{{0x54000, {{0x54011}}}}));
         // Unlike a missing parent, an unknown kind is passed over in silence.
         EXPECT_TRUE(spy.errors.empty());
       }},
      {"a missing parent row drops the child and logs",
       [](ActionLoading& t, TGeActionManager& manager, ErrorSpy& spy) {
         const int32_t head = t.AddHead(true, 1000, u"", 8, u"vqOrphan");
         // 0x11001 names the parent 0x11000, which has no row. Only that child is lost, and
         // 0x12000 after it is still placed under the tab.
         t.AddLinks(true, head, {{0x10010, 0, 0}, {0x11001, 0x11000, 2}, {0x12000, 0x10010, 3}});
         TActionTemplate* menu = manager.LoadActionTemplateByMenuId(u"vqOrphan", true);
         EXPECT_EQ(TreesOf(&menu->ActionList()), (std::vector<Tree>{{0x10010, {{0x12000}}}}));
         EXPECT_EQ(spy.errors, std::vector<String>{Missing(0x11000)});
       }},
      {"a looped parent chain ends and logs",
       [](ActionLoading& t, TGeActionManager& manager, ErrorSpy& spy) {
         const int32_t head = t.AddHead(true, 1000, u"", 9, u"vqLoop");
         // 0x11001 is its own parent, and 0x12001 and 0x12002 are each other's. None of them can
         // be reached from the tab, so the tab stands alone and each dropped row logs its parent,
         // in the order of the rows here.
         t.AddLinks(true, head,
                    {{0x10010, 0, 0}, {0x11001, 0x11001, 1}, {0x12001, 0x12002, 2},
                     {0x12002, 0x12001, 3}});
         TActionTemplate* menu = manager.LoadActionTemplateByMenuId(u"vqLoop", true);
         EXPECT_EQ(TreesOf(&menu->ActionList()), (std::vector<Tree>{{0x10010}}));
         EXPECT_EQ(spy.errors,
                   (std::vector<String>{Missing(0x11001), Missing(0x12002), Missing(0x12001)}));
       }},
      {"the whole-template loader keeps five levels",
       [](ActionLoading& t, TGeActionManager& manager, ErrorSpy& spy) {
         const int32_t head = t.AddHead(true, 1000, u"", 10, u"vqDeep");
         t.AddLinks(true, head, SixLevels());
         EXPECT_EQ(TreesOf(&manager.LoadActionTemplateByMenuId(u"vqDeep", true)->ActionList()),
                   kFiveLevels);
         // 0x11004 is dropped for being too deep, yet the log reports its parent 0x11003 as not
         // found, although that node is in the tree.
         EXPECT_EQ(spy.errors, std::vector<String>{Missing(0x11003)});
       }},
      {"the level-by-level loader keeps five levels",
       [](ActionLoading& t, TGeActionManager& manager, ErrorSpy& spy) {
         const int32_t head = t.AddHead(false, 5, u"U7", 0);
         t.AddLinks(false, head, SixLevels());
         EXPECT_EQ(TreesOf(&manager.LoadActionTemplate(5, 0, u"U7", false)->ActionList()),
                   kFiveLevels);
         // The same message as from the whole-template loader, so the two agree on the depth limit
         // and on how they report it.
         EXPECT_EQ(spy.errors, std::vector<String>{Missing(0x11003)});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ErrorSpy spy;
    // A fresh manager per case starts with an empty cache, so a case cannot be answered with a
    // template loaded by an earlier one.
    TGeActionManager manager(*database);
    c.run(*this, manager, spy);
  }
}

// A removed favourite or ribbon action leaves the stored template, whatever its sequence number.
TEST_F(ActionLoading, ARemovedActionIsDeletedFromTheStoredTemplateOfItsSequenceNumber) {
  // module chooses between the ledger ribbon, template 11 with group 0x11000, and the favourites,
  // template 5 with group 0x54010. The steps are otherwise the same for both.
  struct Case {
    const char* name;
    bool module;
    int32_t sequence;
  };
  const Case cases[] = {
      {"favourites, sequence 0", false, 0},
      {"favourites, sequence 3", false, 3},
      {"module ribbon, sequence 0", true, 0},
      {"module ribbon, sequence 3", true, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TGeActionManager manager(*database);
    // The empty user stands for all users. Without this the head of the previous case would remain
    // and the count of one head below would fail.
    manager.DeleteAllActionTemplates(u"");
    const int32_t templateId = c.module ? 11 : 5;
    const int32_t group = c.module ? 0x11000 : 0x54010;
    const int32_t tab = c.module ? 0x51000 : 0x54000;
    const int32_t head = AddHead(false, templateId, u"U1", c.sequence);
    AddLinks(false, head, {{tab, 0, 0}, {group, tab, 1}, {0x11001, group, 2}, {0x11002, group, 3}});
    // The remove calls work on the cached template and return false when there is none, so this
    // load has to come first.
    ASSERT_NE(manager.LoadActionTemplate(templateId, c.sequence, u"U1", false), nullptr);
    const bool removed =
        c.module ? manager.RemoveActionFromActionModuleTemplate(0x11001, 0x11000, templateId,
                                                                c.sequence, u"U1")
                 : manager.RemoveActionFromFavoritesTemplate(0x11001, templateId, c.sequence,
                                                             u"U1");
    EXPECT_TRUE(removed);
    EXPECT_EQ(StoredIds(templateId, u"U1", c.sequence),
              (std::vector<int32_t>{tab, group, 0x11002}));
    // Still one head: the removal was saved under its own sequence number and did not create a
    // second template, for instance at sequence 0.
    EXPECT_EQ(Heads(false).size(), 1u);
    if (c.module) {
      EXPECT_FALSE(
          manager.IsActionInActionModuleTemplate(0x11001, 0x11000, templateId, c.sequence, u"U1"));
      EXPECT_TRUE(
          manager.IsActionInActionModuleTemplate(0x11002, 0x11000, templateId, c.sequence, u"U1"));
      // Adding after a removal puts the new action behind the remaining 0x11002 and stores it at
      // once, without a separate save.
      manager.AddActionToActionModuleTemplate(0x11005, 0x11000, templateId, c.sequence, u"U1", 0);
      EXPECT_EQ(StoredIds(templateId, u"U1", c.sequence),
                (std::vector<int32_t>{tab, group, 0x11002, 0x11005}));
    } else {
      EXPECT_FALSE(manager.IsActionInFavoritesTemplate(0x11001, templateId, c.sequence, u"U1"));
    }
  }
}

}  // namespace
}  // namespace brennic
