/*
 * Stores action templates as one head row with a link row per node, reads them back as trees and
 * caches the trees it has loaded. Saving flattens a tree's first five levels. Loading rebuilds it
 * either from the tabs down with one cursor per depth (LoadLevel) or row by row, fetching parents
 * as needed (LoadWholeTemplate and PlaceNode). Table objects are opened on first use and shared,
 * so a search first sets the range and index it needs. Edits of favourites and module ribbons
 * change the tree in memory first and then write it to the company tables.
 */
#include "menus/action_manager.h"

#include <algorithm>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/transaction_scope.h"
#include "foundation/logger_manager.h"
#include "foundation/module_names.h"
#include "foundation/vq_action.h"
#include "menus/action_images.h"
#include "menus/action_template.h"
#include "menus/action_template_builder.h"
#include "menus/menu_import.h"
#include "platform/numbers.h"
#include "tables/ge/company_action_template_tables.h"
#include "tables/system/action_tables.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {
namespace {

// The key numbers of the tables' definitions.
constexpr int32_t kActionsByIdIndex = 2;
constexpr int32_t kHeadsByTemplateKeyIndex = 2;
constexpr int32_t kHeadsByLinkIndex = 4;
constexpr int32_t kHeadsByLinkAndUserIndex = 8;
constexpr int32_t kHeadsByMenuIdIndex = 10;
constexpr int32_t kHeadsByMenuIndex = 11;
// Keyed by template record, then action; kLinksByActionIndex takes the same two values the other
// way round.
constexpr int32_t kLinksByTemplateIndex = 2;
constexpr int32_t kLinksByActionIndex = 3;
// Keyed by template record, then parent: a range on the record alone covers the whole template, a
// range on both covers one parent's children.
constexpr int32_t kLinksByParentIndex = 4;
// Tabs are level 1; nodes below level 5 are not stored.
constexpr int32_t kStoredLevels = 5;

// The name must be a field of the table, because the result of the lookup is dereferenced
// untested.
TvqField& Field(TvqTable& table, const char16_t* name) { return *table.vqFieldByName(name); }

// Every ampersand goes, a doubled one too: "R&&D" becomes "RD".
String WithoutAmpersands(String text) {
  std::erase(text, u'&');
  return text;
}

// The level is that of the nodes in the list. Nodes of level 5 are still visited, but their
// children are not. Visit is passed by reference, so state it keeps, such as a running sort order,
// carries on through the recursion.
template <class Visit>
void WalkStoredNodes(const TActionValueObjectList& nodes, int32_t level, Visit& visit) {
  for (int32_t i = 0; i < nodes.Count(); ++i) {
    const TActionValueObject& node = *nodes.Items(i);
    visit(node);
    if (level < kStoredLevels && node.ActionChildList() != nullptr) {
      WalkStoredNodes(*node.ActionChildList(), level + 1, visit);
    }
  }
}

// Every node of the first five levels in pre-order: a node, then its children in list order.
template <class Visit>
void ForEachStoredNode(const TActionTemplate& actionTemplate, Visit visit) {
  WalkStoredNodes(actionTemplate.ActionList(), 1, visit);
}

// A template's head by its key.
bool FindHead(TvqTable& heads, int32_t templateId, const String& userId, int32_t sequenceNumber) {
  // The table object is shared, so whatever range and index an earlier call left are replaced
  // before the search. On success the table stands on the head, and callers read its record id
  // from there.
  heads.CancelRange();
  heads.SetIndexNumber(kHeadsByTemplateKeyIndex);
  return heads.Findkey(
      {Variant::Integer(templateId), Variant::Str(userId), Variant::Integer(sequenceNumber)});
}

// A stored node whose parent is neither stored nor reachable within the stored levels.
void LogMissingParent(int32_t parentId) {
  GetLoggerManager().LogError(u"Did not find action " + IntToStr(parentId) + u" - " +
                              MenuCaptionById(parentId));
}

bool OnChain(const std::vector<int32_t>& chain, int32_t actionId) {
  return std::find(chain.begin(), chain.end(), actionId) != chain.end();
}

// Tabs are level 1.
int32_t LevelOf(const TActionValueObject& node) {
  // A node with a parent and a grandparent is on level 3.
  int32_t level = 1;
  for (const TActionValueObject* up = node.ParentAction; up != nullptr; up = up->ParentAction) {
    ++level;
  }
  return level;
}

using LinkTo = TComboBox_GeActionTemplateLinkToType;
using BarItem = TComboBox_GeActionBarItemType;

// The pointer itself tells whether the table is open. The reference returned is good until
// ClearActionTablesInstances resets that pointer.
template <class T>
TvqTable& OpenOnce(TvqDefaultDatabase& database, std::unique_ptr<TvqTable>& table) {
  if (!table) table = database.Factory<T>();
  return *table;
}

}  // namespace

TGeActionManager::TGeActionManager(TvqDefaultDatabase& database) : fDatabase(database) {}

TGeActionManager::~TGeActionManager() { ClearActionTablesInstances(); }

// Closes the tables but keeps the cached templates. The next use of a table opens it again;
// references and cursors taken before this call are gone, so it must not run in the middle of a
// load.
void TGeActionManager::ClearActionTablesInstances() {
  fActionTemplateTableList.clear();
  fActionTemplateSystemTableList.clear();
  fTableActionTemplateLinkLookup.reset();
  fTableGeActionTemplateLinkLookup.reset();
  fTableActions.reset();
  fTableActionTemplate.reset();
  fTableActionTemplateLink.reset();
  fTableGeActionTemplate.reset();
  fTableGeActionTemplateLink.reset();
}

TvqTable& TGeActionManager::Actions() {
  return OpenOnce<TTableActions>(fDatabase, fTableActions);
}

TvqTable& TGeActionManager::Heads(bool systemTable) {
  return systemTable ? OpenOnce<TTableActionTemplate>(fDatabase, fTableActionTemplate)
                     : OpenOnce<TTableGeActionTemplate>(fDatabase, fTableGeActionTemplate);
}

TvqTable& TGeActionManager::Links(bool systemTable) {
  return systemTable ? OpenOnce<TTableActionTemplateLink>(fDatabase, fTableActionTemplateLink)
                     : OpenOnce<TTableGeActionTemplateLink>(fDatabase, fTableGeActionTemplateLink);
}

// The second cursor on the links, for the parents the whole-template loader fetches.
TvqTable& TGeActionManager::LinksLookup(bool systemTable) {
  // PlaceNode searches while LoadWholeTemplate is still looping over Links; a search on that same
  // object would move the loop's position.
  return systemTable
             ? OpenOnce<TTableActionTemplateLink>(fDatabase, fTableActionTemplateLinkLookup)
             : OpenOnce<TTableGeActionTemplateLink>(fDatabase, fTableGeActionTemplateLinkLookup);
}

// Levels count from 1. Each depth of LoadLevel needs its own position, since the loop over a
// parent's rows goes on after the children have been read. The cursors are held by pointer, so a
// reference to one stays good while a deeper call makes the vector grow.
TvqTable& TGeActionManager::LevelCursor(int32_t level, bool systemTable) {
  std::vector<std::unique_ptr<TvqTable>>& cursors =
      systemTable ? fActionTemplateSystemTableList : fActionTemplateTableList;
  while (static_cast<int32_t>(cursors.size()) < level) {
    if (systemTable) {
      cursors.push_back(fDatabase.Factory<TTableActionTemplateLink>());
    } else {
      cursors.push_back(fDatabase.Factory<TTableGeActionTemplateLink>());
    }
  }
  return *cursors[level - 1];
}

int32_t TGeActionManager::GetActionTemplateCount(bool systemTable) {
  TvqTable& heads = Heads(systemTable);
  heads.ResetRecordCount();
  return heads.GetRecordCount();
}

// Only adds: a head already stored under the key keeps its fields, a link already stored keeps its
// row, and rows of nodes that have left the tree stay. Removals therefore go through StoreAgain,
// which deletes first. The userId given here, not the template's own TemplateUserId, goes into the
// key, so a template loaded without a user can be stored as a user's own.
void TGeActionManager::SaveActionTemplate(const TActionTemplate& actionTemplate,
                                          TComboBox_GeActionTemplateSystemType templateSystemType,
                                          TComboBox_GeActionTemplateType templateType,
                                          const String& userId, bool systemTable) {
  TvqTable& heads = Heads(systemTable);
  TvqTable& links = Links(systemTable);
  RunInTransaction(fDatabase, [&] {
    if (!FindHead(heads, actionTemplate.TemplateId, userId, actionTemplate.SequenceNumber)) {
      heads.Insert();
      Field(heads, u"TemplateId").SetAsInteger(actionTemplate.TemplateId);
      Field(heads, u"TemplateLinkId").SetAsInteger(actionTemplate.TemplateLinkId);
      Field(heads, u"TemplateName").SetAsString(WithoutAmpersands(actionTemplate.TemplateName));
      Field(heads, u"TemplateType").SetAsInteger(static_cast<int32_t>(templateType));
      Field(heads, u"TemplateSystemType").SetAsInteger(static_cast<int32_t>(templateSystemType));
      Field(heads, u"TemplateUserId").SetAsString(userId);
      Field(heads, u"SequenceNumber").SetAsInteger(actionTemplate.SequenceNumber);
      Field(heads, u"MenuId").SetAsString(actionTemplate.MenuId);
      heads.Post();
    }
    // The links refer to the head by its record id, so the head has to be found or posted before
    // the first link is written.
    const int32_t templateRecordId = heads.RecordId()->GetAsInteger();
    links.CancelRange();
    links.SetIndexNumber(kLinksByActionIndex);
    int32_t sortOrder = 0;
    ForEachStoredNode(actionTemplate, [&](const TActionValueObject& node) {
      // Counted before the test for a stored link, so a skipped node still uses up its number. If
      // the second of three nodes is already stored, the third gets order 2, its true place in the
      // walk.
      const int32_t order = sortOrder++;
      // An action is stored once per template. When the tree holds it twice, the first in
      // pre-order wins and the later one is passed over, though its children are still visited.
      if (links.Findkey({Variant::Integer(node.ActionId), Variant::Integer(templateRecordId)})) {
        return;
      }
      String caption = node.GetCaption();
      if (caption.empty()) caption = MenuCaptionById(node.ActionId);
      links.Insert();
      Field(links, u"TemplateRecordId").SetAsInteger(templateRecordId);
      Field(links, u"ActionId").SetAsInteger(node.ActionId);
      // Parent 0 marks a tab; both loaders recognise the top of the tree by it.
      Field(links, u"ParentActionId")
          .SetAsInteger(node.ParentAction != nullptr ? node.ParentAction->ActionId : 0);
      Field(links, u"SortOrder").SetAsInteger(order);
      Field(links, u"ActionCustomImageIndex").SetAsInteger(node.ActionCustomImageIndex);
      Field(links, u"ActionCustomCaption").SetAsString(caption);
      Field(links, u"ActionBarItemType").SetAsInteger(static_cast<int32_t>(node.ActionBarItemType));
      Field(links, u"LinkToType").SetAsInteger(static_cast<int32_t>(node.ActionLinkToType));
      Field(links, u"KeyTip").SetAsString(node.KeyTip);
      links.Post();
    });
  });
}

// The current head's link rows, then the head.
void TGeActionManager::DeleteTemplateRows(TvqTable& heads, TvqTable& links) {
  // The links go first because they are found through the head's record id, which is no longer at
  // hand once the head is deleted.
  links.CancelRange();
  links.SetIndexNumber(kLinksByTemplateIndex);
  links.SetRange({Variant::Integer(heads.RecordId()->GetAsInteger())});
  // The loop has no Next: it relies on Delete leaving the table on the following row, or at the
  // end after the last one.
  links.First();
  while (!links.Eof()) links.Delete();
  links.CancelRange();
  heads.Delete();
}

void TGeActionManager::DeleteActionTemplate(int32_t templateId, int32_t sequenceNumber,
                                            const String& userId, bool systemTable) {
  TvqTable& heads = Heads(systemTable);
  TvqTable& links = Links(systemTable);
  RunInTransaction(fDatabase, [&] {
    if (FindHead(heads, templateId, userId, sequenceNumber)) DeleteTemplateRows(heads, links);
  });
}

void TGeActionManager::DeleteActionTemplateByLinkId(int32_t templateType,
                                                    int32_t templateLinkId) {
  // Templates without a link carry 0 here, so a search for 0 could hit one that has nothing to do
  // with the caller.
  if (templateLinkId == 0) return;
  TvqTable& heads = Heads(false);
  heads.CancelRange();
  heads.SetIndexNumber(kHeadsByLinkIndex);
  if (!heads.Findkey({Variant::Integer(templateType), Variant::Integer(templateLinkId)})) return;
  // The head found supplies only the template id and sequence number. The deletion asks for that
  // pair with an empty user, so copies stored under a user's name stay.
  DeleteActionTemplate(Field(heads, u"TemplateId").GetAsInteger(),
                       Field(heads, u"SequenceNumber").GetAsInteger(), String(), false);
}

void TGeActionManager::DeleteAllActionTemplates(const String& userId) {
  TvqTable& heads = Heads(false);
  TvqTable& links = Links(false);
  RunInTransaction(fDatabase, [&] {
    heads.CancelRange();
    heads.SetIndexNumber(kHeadsByTemplateKeyIndex);
    heads.First();
    while (!heads.Eof()) {
      // An empty userId matches every head, which clears the templates of all users.
      if (!userId.empty() && Field(heads, u"TemplateUserId").GetAsString() != userId) {
        heads.Next();
        continue;
      }
      // Next is called only for heads that are kept. After a deletion the table already stands on
      // the following head, and another step would skip it.
      DeleteTemplateRows(heads, links);
    }
  });
}

void TGeActionManager::RefreshActionTable(const TActionTemplate& actionTemplate) {
  TvqTable& actions = Actions();
  RunInTransaction(fDatabase, [&] {
    actions.CancelRange();
    actions.SetIndexNumber(kActionsByIdIndex);
    ForEachStoredNode(actionTemplate, [&](const TActionValueObject& node) {
      if (actions.Findkey({Variant::Integer(node.ActionId)})) {
        actions.Edit();
      } else {
        actions.Insert();
        Field(actions, u"ActionId").SetAsInteger(node.ActionId);
      }
      const String caption = node.GetCaption();
      // Only filled values are written. A node that carries little more than its id therefore
      // leaves the stored caption, hint, module and type as they were.
      if (!caption.empty()) Field(actions, u"Caption").SetAsString(caption);
      if (!node.Hint.empty()) Field(actions, u"Hint").SetAsString(node.Hint);
      if (node.ActionModuleId != 0) Field(actions, u"ActionModuleId").SetAsInteger(node.ActionModuleId);
      if (node.ActionType != 0) Field(actions, u"ActionType").SetAsInteger(node.ActionType);
      actions.Post();
    });
  });
}

// Adds or updates one Actions row per action. Unlike RefreshActionTable it writes caption and
// module even when they are empty or 0, and it does not touch the action type. The list must hold
// no null pointers.
void TGeActionManager::ImportActionList(std::span<const TvqAction* const> actionList) {
  TvqTable& actions = Actions();
  RunInTransaction(fDatabase, [&] {
    actions.CancelRange();
    actions.SetIndexNumber(kActionsByIdIndex);
    for (const TvqAction* action : actionList) {
      if (actions.Findkey({Variant::Integer(action->ID)})) {
        actions.Edit();
      } else {
        actions.Insert();
        Field(actions, u"ActionId").SetAsInteger(action->ID);
      }
      // This program's actions carry no hint, so a stored hint stays.
      Field(actions, u"Caption").SetAsString(action->Name);
      Field(actions, u"ActionModuleId").SetAsInteger(action->Module);
      actions.Post();
    }
  });
}

// Loading and the cache.

TActionTemplate* TGeActionManager::Cached(int32_t templateId, int32_t sequenceNumber,
                                          const String& userId, bool systemTable) const {
  // All four values must agree, so a user's copy, another sequence number and a template marked as
  // system are separate entries. The cache keeps ownership of what is returned.
  for (const std::unique_ptr<TActionTemplate>& cached : fActionTemplateCacheList) {
    if (cached->TemplateId == templateId && cached->SequenceNumber == sequenceNumber &&
        cached->TemplateUserId == userId && cached->SystemTableTemplate == systemTable) {
      return cached.get();
    }
  }
  return nullptr;
}

// A module ribbon: the user's own, else the one without a user.
TActionTemplate* TGeActionManager::CachedRibbon(int32_t templateId, int32_t sequenceNumber,
                                                const String& userId) const {
  // Looks in the cache only. A ribbon that has not been loaded yet gives null, and the module
  // methods below then change nothing.
  TActionTemplate* ribbon = Cached(templateId, sequenceNumber, userId, false);
  return ribbon != nullptr ? ribbon : Cached(templateId, sequenceNumber, String(), false);
}

// The entries are held by pointer, so the address returned survives later additions. It ends when
// the entry is cleared.
TActionTemplate* TGeActionManager::Cache(std::unique_ptr<TActionTemplate> loaded) {
  fActionTemplateCacheList.push_back(std::move(loaded));
  return fActionTemplateCacheList.back().get();
}

std::unique_ptr<TActionTemplate> TGeActionManager::TemplateFromHead(TvqTable& heads,
                                                                    bool systemTable) {
  // Fills the template from the head row the table stands on and adds no nodes; the caller loads
  // those through RecordId. systemTable is only recorded as a mark and does not choose a table
  // here.
  auto loaded = std::make_unique<TActionTemplate>();
  loaded->RecordId = heads.RecordId()->GetAsInteger();
  loaded->TemplateId = Field(heads, u"TemplateId").GetAsInteger();
  loaded->TemplateName = Field(heads, u"TemplateName").GetAsString();
  loaded->TemplateLinkId = Field(heads, u"TemplateLinkId").GetAsInteger();
  loaded->TemplateType = Field(heads, u"TemplateType").GetAsInteger();
  loaded->TemplateSystemType = Field(heads, u"TemplateSystemType").GetAsInteger();
  loaded->TemplateUserId = Field(heads, u"TemplateUserId").GetAsString();
  loaded->SequenceNumber = Field(heads, u"SequenceNumber").GetAsInteger();
  loaded->MenuId = Field(heads, u"MenuId").GetAsString();
  loaded->SystemTableTemplate = systemTable;
  return loaded;
}

// A node of the current link row: from its Actions row when it links to an action or a group
// (bare when there is none), bare for the other kinds the menus know.
std::unique_ptr<TActionValueObject> TGeActionManager::NodeFromLink(TvqTable& links,
                                                                   bool withSortOrder) {
  auto node = std::make_unique<TActionValueObject>();
  node->ActionId = Field(links, u"ActionId").GetAsInteger();
  const int32_t linkToType = Field(links, u"LinkToType").GetAsInteger();
  if (linkToType == static_cast<int32_t>(LinkTo::_cbLTLinkToAction) ||
      linkToType == static_cast<int32_t>(LinkTo::_cbLTLinkToActionGroup)) {
    TvqTable& actions = Actions();
    actions.CancelRange();
    actions.SetIndexNumber(kActionsByIdIndex);
    if (actions.Findkey({Variant::Integer(node->ActionId)})) {
      node->RecordId = actions.RecordId()->GetAsInteger();
      node->Caption = Field(actions, u"Caption").GetAsString();
      node->Hint = Field(actions, u"Hint").GetAsString();
      node->ActionModuleId = Field(actions, u"ActionModuleId").GetAsInteger();
      node->ActionType = Field(actions, u"ActionType").GetAsInteger();
    }
  }
  node->ActionCustomCaption = Field(links, u"ActionCustomCaption").GetAsString();
  node->ActionCustomImageIndex = Field(links, u"ActionCustomImageIndex").GetAsInteger();
  node->ParentActionId = Field(links, u"ParentActionId").GetAsInteger();
  node->ActionLinkToType = static_cast<LinkTo>(linkToType);
  node->ActionBarItemType =
      static_cast<BarItem>(Field(links, u"ActionBarItemType").GetAsInteger());
  node->KeyTip = Field(links, u"KeyTip").GetAsString();
  // PlaceNode puts children in place by this number. LoadLevel keeps the order of the rows as read
  // and does without it.
  if (withSortOrder) node->SortOrder = Field(links, u"SortOrder").GetAsInteger();
  return node;
}

// The stored children of parentId in key order, each with its own children read on the cursor
// of the next depth. A row of an unknown link kind is passed over with its subtree; a row below
// the stored levels or met again on its own parent chain (damaged rows) is dropped and logged.
void TGeActionManager::LoadLevel(TActionTemplate& into, TActionValueObject* parent,
                                 int32_t templateRecordId, int32_t parentId,
                                 std::vector<int32_t>& chain, bool systemTable) {
  ++fActionTemplateLevel;
  // Counts the depth down on every way out, an exception included. A count left too high would
  // make the next load begin at a deeper level and drop rows that belong to the tree.
  struct LevelGuard {
    int32_t& level;
    ~LevelGuard() { --level; }
  } guard{fActionTemplateLevel};
  const int32_t level = fActionTemplateLevel;
  TvqTable& links = LevelCursor(level, systemTable);
  links.CancelRange();
  links.SetIndexNumber(kLinksByParentIndex);
  links.SetRange({Variant::Integer(templateRecordId), Variant::Integer(parentId)});
  for (links.First(); !links.Eof(); links.Next()) {
    const int32_t actionId = Field(links, u"ActionId").GetAsInteger();
    // An action that is not valid is passed over without a log entry, and its children are not
    // read either.
    if (!ActionValid(actionId)) continue;
    // Both tests end the recursion on damaged rows. If tab 10 holds 20 and another row puts 10
    // under 20, the chain is 10, 20 when that row is met, so it is dropped instead of being
    // followed round again.
    if (level > kStoredLevels || OnChain(chain, actionId)) {
      LogMissingParent(parentId);
      continue;
    }
    const int32_t linkToType = Field(links, u"LinkToType").GetAsInteger();
    // The two enumerators are the bounds of the known kinds, so a kind numbered above
    // _cbLTLinkToTableActions is skipped until this test is widened.
    if (linkToType < static_cast<int32_t>(LinkTo::_cbLTLinkToAction) ||
        linkToType > static_cast<int32_t>(LinkTo::_cbLTLinkToTableActions)) {
      continue;
    }
    std::unique_ptr<TActionValueObject> node = NodeFromLink(links, false);
    // No parent means the node is a tab. The tree takes the node over, and the pointer to where it
    // now stands becomes the parent for the next depth.
    TActionValueObject* placed = parent != nullptr ? parent->AddAction(std::move(node), false)
                                                   : into.AddActionMasterGroup(std::move(node));
    // The chain holds the ids from the tab down to the node whose children are being read, so the
    // push and the pop must stay paired around the call.
    chain.push_back(actionId);
    // Also called for nodes of level 5: any valid rows found below them are then logged at depth 6
    // instead of vanishing silently.
    LoadLevel(into, placed, templateRecordId, actionId, chain, systemTable);
    chain.pop_back();
  }
  links.CancelRange();
}

// Puts node under its parent in the tree, fetching a parent that is not there yet; false when
// node is dropped (a missing parent, a parent chain that loops or is deeper than is stored).
bool TGeActionManager::PlaceNode(TActionTemplate& into, std::unique_ptr<TActionValueObject> node,
                                 int32_t templateRecordId, std::vector<int32_t>& chain,
                                 bool systemTable) {
  const int32_t parentId = node->ParentActionId;
  // A tab ends the climb from a node up through its parents.
  if (parentId == 0) {
    into.AddActionMasterGroup(std::move(node));
    return true;
  }
  TActionValueObject* parent = into.ActionList().FindActionByActionId(parentId, true);
  // Rows come ordered by parent id, not by depth. If 50 lies under 30 and 30 under 40, the row of
  // 50 is read before the row of 30, so 30 has to be fetched here first.
  if (parent == nullptr) {
    chain.push_back(node->ActionId);
    TvqTable& lookup = LinksLookup(systemTable);
    lookup.CancelRange();
    lookup.SetIndexNumber(kLinksByTemplateIndex);
    // The chain holds the nodes still waiting for a parent. In an empty tree a node of level 5
    // climbs with 1, 2, 3 and 4 ids on the chain and reaches its tab. A node of level 6 would need
    // a fifth fetch with 5 ids on it, which is refused.
    const bool fetchable =
        !OnChain(chain, parentId) && static_cast<int32_t>(chain.size()) < kStoredLevels &&
        lookup.Findkey({Variant::Integer(templateRecordId), Variant::Integer(parentId)});
    bool parentPlaced = false;
    if (fetchable) {
      // NodeFromLink has copied the lookup row before the call begins, so the call may search the
      // same cursor for the next parent up.
      parentPlaced = PlaceNode(into, NodeFromLink(lookup, true), templateRecordId, chain,
                               systemTable);
    } else {
      LogMissingParent(parentId);
    }
    // Popped whether or not the parent was placed, so the chain is empty again when the next row
    // of the template starts.
    chain.pop_back();
    // A dropped parent takes its child with it. The inner call has already logged the reason, so
    // nothing is logged again here.
    if (!parentPlaced) return false;
    // The parent was moved into the tree by the call, so it is found again by its id.
    parent = into.ActionList().FindActionByActionId(parentId, true);
  }
  // The length of the chain limits only the parents fetched just now. This catches a parent that
  // already stood in the tree on level 5, whose child would be on level 6.
  if (LevelOf(*parent) >= kStoredLevels) {
    LogMissingParent(parentId);
    return false;
  }
  // The row of a node placed earlier as a fetched parent.
  if (parent->HasChildAction(node->ActionId)) return true;
  parent->AddAction(std::move(node), true);
  return true;
}

// Every link row of the template in key order, each placed under its parent by sort order.
void TGeActionManager::LoadWholeTemplate(TActionTemplate& into, int32_t templateRecordId,
                                         bool systemTable) {
  // This path tests neither ActionValid nor the link kind, so it keeps rows that LoadLevel would
  // pass over.
  TvqTable& links = Links(systemTable);
  links.CancelRange();
  links.SetIndexNumber(kLinksByParentIndex);
  links.SetRange({Variant::Integer(templateRecordId)});
  std::vector<int32_t> chain;
  for (links.First(); !links.Eof(); links.Next()) {
    PlaceNode(into, NodeFromLink(links, true), templateRecordId, chain, systemTable);
  }
  links.CancelRange();
}

// Gives null when no head matches. That result is not cached, so the next call searches the table
// again. A template found is owned by the cache.
TActionTemplate* TGeActionManager::LoadActionTemplate(int32_t templateId, int32_t sequenceNumber,
                                                      const String& userId, bool systemTable) {
  if (TActionTemplate* cached = Cached(templateId, sequenceNumber, userId, systemTable)) {
    return cached;
  }
  // The head and links are the company's whatever the flag says; the flag only marks the
  // result (and so its cache entry).
  TvqTable& heads = Heads(false);
  if (!FindHead(heads, templateId, userId, sequenceNumber)) return nullptr;
  std::unique_ptr<TActionTemplate> loaded = TemplateFromHead(heads, systemTable);
  std::vector<int32_t> chain;
  LoadLevel(*loaded, nullptr, loaded->RecordId, 0, chain, false);
  return Cache(std::move(loaded));
}

TActionTemplate* TGeActionManager::LoadActionTemplateByMenuId(const String& menuId,
                                                              bool systemTable) {
  // An empty id would match any cached template that has no menu.
  if (menuId.empty()) return nullptr;
  for (const std::unique_ptr<TActionTemplate>& cached : fActionTemplateCacheList) {
    if (cached->MenuId == menuId && cached->SystemTableTemplate == systemTable) {
      return cached.get();
    }
  }
  TvqTable& heads = Heads(systemTable);
  heads.CancelRange();
  heads.SetIndexNumber(kHeadsByMenuIdIndex);
  if (!heads.Findkey({Variant::Str(menuId)})) return nullptr;
  std::unique_ptr<TActionTemplate> loaded = TemplateFromHead(heads, systemTable);
  // Here, unlike in LoadActionTemplate, the flag really chooses the tables for both head and
  // links.
  LoadWholeTemplate(*loaded, loaded->RecordId, systemTable);
  return Cache(std::move(loaded));
}

// Tries the user's cached ribbon, the user's stored one, a cached one without a user, and last the
// module's built-in one. The stored ribbon has to be looked for before the common cached one,
// which would otherwise hide what the user has saved. Null when the module has no template id
// above 0 or the builder has nothing for it.
TActionTemplate* TGeActionManager::LoadActionTemplateByTemplateLink(int32_t templateType,
                                                                    int32_t templateLinkId,
                                                                    const String& userId) {
  const int32_t templateId = ModuleActionTemplateId(templateLinkId);
  if (templateId <= 0) return nullptr;
  if (TActionTemplate* cached = Cached(templateId, 0, userId, false)) return cached;
  TvqTable& heads = Heads(false);
  heads.CancelRange();
  heads.SetIndexNumber(kHeadsByLinkAndUserIndex);
  if (heads.Findkey({Variant::Integer(templateType), Variant::Integer(templateLinkId),
                     Variant::Str(userId)})) {
    std::unique_ptr<TActionTemplate> loaded = TemplateFromHead(heads, false);
    std::vector<int32_t> chain;
    LoadLevel(*loaded, nullptr, loaded->RecordId, 0, chain, false);
    return Cache(std::move(loaded));
  }
  if (TActionTemplate* cached = Cached(templateId, 0, String(), false)) return cached;
  std::unique_ptr<TActionTemplate> builtIn =
      TGeActionTemplateBuilder::GetDefaultActionTemplateForModule(templateLinkId, fDatabase);
  return builtIn ? Cache(std::move(builtIn)) : nullptr;
}

// Makes a new template outside the cache and without reading the tables; the caller owns it.
std::unique_ptr<TActionTemplate> TGeActionManager::GetSystemActionTemplate(
    int32_t templateId) const {
  return std::make_unique<TActionTemplate>(templateId);
}

// Removes the first entry of this template and user, whatever its sequence number, and leaves the
// stored rows alone. Pointers to that entry handed out earlier end here.
void TGeActionManager::ClearCachedActionTemplate(int32_t templateId, const String& userId) {
  const auto found = std::find_if(
      fActionTemplateCacheList.begin(), fActionTemplateCacheList.end(),
      [&](const std::unique_ptr<TActionTemplate>& cached) {
        return cached->TemplateId == templateId && cached->TemplateUserId == userId;
      });
  if (found != fActionTemplateCacheList.end()) fActionTemplateCacheList.erase(found);
}

// Ends every template pointer the load methods have handed out.
void TGeActionManager::ClearAllCachedActionTemplates() { fActionTemplateCacheList.clear(); }

// Favourites and module ribbons.

namespace {

void AddLargeAction(TActionValueObject& group, int32_t actionId, int32_t actionType,
                    const String& customCaption) {
  TActionValueObject* added = group.AddAction(actionId, customCaption, BarItem::_cbABTLargeButton,
                                              String(), LinkTo::_cbLTLinkToAction, 0);
  // At -1 the action has no picture of its own, so it takes the small one of its type; a Journal
  // gets 149 - 76 = 73. A type without a picture leaves it at -1.
  if (added->ActionCustomImageIndex == -1) {
    added->ActionCustomImageIndex = ActionTypeImageIndex(actionType, false, false);
  }
}

}  // namespace

// Saving alone would leave the row of a removed action behind, so the stored template is deleted
// and written anew. Both steps run inside one outer transaction, with their own nested in it.
void TGeActionManager::StoreAgain(TActionTemplate& changed, const String& userId) {
  RunInTransaction(fDatabase, [&] {
    // The template's own sequence number: the stored rows of another number would stay.
    DeleteActionTemplate(changed.TemplateId, changed.SequenceNumber, userId, false);
    SaveActionTemplate(changed, TComboBox_GeActionTemplateSystemType::_cbATTUserType,
                       TComboBox_GeActionTemplateType::_cbATTopMenu, userId, false);
  });
}

void TGeActionManager::AddActionToFavoritesTemplate(int32_t actionId, int32_t actionType,
                                                    int32_t templateId, int32_t sequenceNumber,
                                                    const String& userId,
                                                    const String& customCaption) {
  // Owns a newly started template until the method returns. It is saved but not cached. If its
  // head is already stored, the save adds only the links that are missing there.
  std::unique_ptr<TActionTemplate> started;
  TActionTemplate* favourites = Cached(templateId, sequenceNumber, userId, false);
  if (favourites == nullptr) {
    started = TGeActionTemplateBuilder::GetMyActionsActionTemplate(userId);
    favourites = started.get();
  }
  TActionValueObject* group = favourites->GetFirstActionGroupOnFirstActionTab();
  if (group == nullptr) return;
  AddLargeAction(*group, actionId, actionType, customCaption);
  // A plain save is enough after an addition, since it writes exactly the links not stored yet.
  SaveActionTemplate(*favourites, TComboBox_GeActionTemplateSystemType::_cbATTUserType,
                     TComboBox_GeActionTemplateType::_cbATTopMenu, userId, false);
}

bool TGeActionManager::RemoveActionFromFavoritesTemplate(int32_t actionId, int32_t templateId,
                                                         int32_t sequenceNumber,
                                                         const String& userId) {
  // Works on the cached favourites only, so it returns false when they have not been loaded, even
  // if the action is stored.
  TActionTemplate* favourites = Cached(templateId, sequenceNumber, userId, false);
  if (favourites == nullptr) return false;
  TActionValueObject* group = favourites->GetFirstActionGroupOnFirstActionTab();
  if (group == nullptr || !group->RemoveAction(actionId)) return false;
  StoreAgain(*favourites, userId);
  return true;
}

// Asks the tables, not the cache, so the answer also holds for favourites that have not been
// loaded.
bool TGeActionManager::IsActionInFavoritesTemplate(int32_t actionId, int32_t templateId,
                                                   int32_t sequenceNumber, const String& userId) {
  TvqTable& heads = Heads(false);
  if (!FindHead(heads, templateId, userId, sequenceNumber)) return false;
  TvqTable& links = Links(false);
  links.CancelRange();
  links.SetIndexNumber(kLinksByTemplateIndex);
  return links.Findkey({Variant::Integer(heads.RecordId()->GetAsInteger()),
                        Variant::Integer(actionId)});
}

namespace {

// Passes a missing ribbon on as a missing group, so callers need to test the group only: with a
// group in hand, the ribbon is not null either.
TActionValueObject* ModuleGroup(TActionTemplate* ribbon, int32_t actionModuleId) {
  return ribbon != nullptr ? ribbon->GetActionGroupOnFirstActionTab(actionModuleId) : nullptr;
}

}  // namespace

void TGeActionManager::AddActionToActionModuleTemplate(int32_t actionId, int32_t actionModuleId,
                                                       int32_t templateId,
                                                       int32_t sequenceNumber,
                                                       const String& userId, int32_t actionType) {
  TActionTemplate* ribbon = CachedRibbon(templateId, sequenceNumber, userId);
  TActionValueObject* group = ModuleGroup(ribbon, actionModuleId);
  if (group == nullptr) return;
  AddLargeAction(*group, actionId, actionType, String());
  SaveActionTemplate(*ribbon, TComboBox_GeActionTemplateSystemType::_cbATTUserType,
                     TComboBox_GeActionTemplateType::_cbATTopMenu, userId, false);
}

bool TGeActionManager::RemoveActionFromActionModuleTemplate(int32_t actionId,
                                                            int32_t actionModuleId,
                                                            int32_t templateId,
                                                            int32_t sequenceNumber,
                                                            const String& userId) {
  TActionTemplate* ribbon = CachedRibbon(templateId, sequenceNumber, userId);
  TActionValueObject* group = ModuleGroup(ribbon, actionModuleId);
  if (group == nullptr || !group->RemoveAction(actionId)) return false;
  StoreAgain(*ribbon, userId);
  return true;
}

// Judges by the cached ribbon alone, unlike IsActionInFavoritesTemplate; a ribbon not loaded yet
// gives false.
bool TGeActionManager::IsActionInActionModuleTemplate(int32_t actionId, int32_t actionModuleId,
                                                      int32_t templateId,
                                                      int32_t sequenceNumber,
                                                      const String& userId) {
  TActionTemplate* ribbon = CachedRibbon(templateId, sequenceNumber, userId);
  const TActionValueObject* group = ModuleGroup(ribbon, actionModuleId);
  return group != nullptr && group->HasChildAction(actionId);
}

// The namespace is needed: inside the class the plain name would find this method and not the free
// function.
void TGeActionManager::ImportsAllVqMenus() { brennic::ImportsAllVqMenus(*this); }

// Gives a menu the sequence number it is already stored under, or else the next free one. Nothing
// is reserved: until a head with the new number is saved, another unknown menu is given the same
// number.
int32_t TGeActionManager::StoredMenuSequenceNumber(const String& menuId) {
  TvqTable& heads = Heads(true);
  heads.CancelRange();
  heads.SetIndexNumber(kHeadsByMenuIndex);
  heads.SetRange({Variant::Str(menuId), Variant::Integer(kMenuTemplateId)});
  heads.First();
  int32_t sequenceNumber = 0;
  if (!heads.Eof()) {
    sequenceNumber = Field(heads, u"SequenceNumber").GetAsInteger();
  } else {
    heads.CancelRange();
    heads.SetIndexNumber(kHeadsByTemplateKeyIndex);
    heads.SetRange({Variant::Integer(kMenuTemplateId), Variant::Str(String())});
    heads.First();
    sequenceNumber = 1;
    if (!heads.Eof()) {
      // Within the range the heads are ordered by sequence number, so the last one has the
      // highest. Stored numbers 1, 2 and 5 give 6; gaps are not filled. With no head at all the
      // answer stays 1.
      heads.Last();
      sequenceNumber = Field(heads, u"SequenceNumber").GetAsInteger() + 1;
    }
  }
  heads.CancelRange();
  return sequenceNumber;
}

}  // namespace brennic
