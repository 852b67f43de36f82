// The manager of the stored action templates (the arrangements of actions that the menus show):
// a template is one head row and one link row per node, in the installation's tables or in the
// company's (systemTable picks the pair). The table objects open on first use and belong to the
// manager. Every operation that writes runs in one transaction of the manager's database, rolled
// back and raised again on any error; called inside another transaction it only nests.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/text.h"

namespace brennic {

class TActionTemplate;
class TActionValueObject;
class TvqAction;
class TvqDefaultDatabase;
class TvqTable;
enum class TComboBox_GeActionTemplateSystemType : uint8_t;
enum class TComboBox_GeActionTemplateType : uint8_t;

// Persistent: the template id of every stored menu ("vqMain" and the imported menu files).
constexpr int32_t kMenuTemplateId = 1000;

class TGeActionManager {
 public:
  explicit TGeActionManager(TvqDefaultDatabase& database);
  ~TGeActionManager();
  TGeActionManager(const TGeActionManager&) = delete;
  TGeActionManager& operator=(const TGeActionManager&) = delete;

  TvqDefaultDatabase& Database() const { return fDatabase; }

  // The number of head rows of the installation's template table (systemTable) or the company's.
  int32_t GetActionTemplateCount(bool systemTable);

  // Stores the head (found on TemplateId, userId, SequenceNumber) and one link row per node of
  // the first five levels, in pre-order with one counter as the sort order. Rows already stored
  // keep their values, so a template is stored once however often it is saved; within a
  // template an action id keeps the first link row.
  void SaveActionTemplate(const TActionTemplate& actionTemplate,
                          TComboBox_GeActionTemplateSystemType templateSystemType,
                          TComboBox_GeActionTemplateType templateType, const String& userId,
                          bool systemTable);
  // The head with that key and its link rows; nothing when there is no such head.
  void DeleteActionTemplate(int32_t templateId, int32_t sequenceNumber, const String& userId,
                            bool systemTable);
  // Company templates only: the one of the type and link id (nothing for link id 0).
  void DeleteActionTemplateByLinkId(int32_t templateType, int32_t templateLinkId);
  // Company templates only: every one, or the user's when userId is not empty.
  void DeleteAllActionTemplates(const String& userId);

  // The actions table row of every node of the first five levels, inserted when missing; an
  // empty caption or hint and a 0 module or type keep what is stored.
  void RefreshActionTable(const TActionTemplate& actionTemplate);
  // The actions table row of every action's tag (ID): caption (Name) and module always set.
  void ImportActionList(std::span<const TvqAction* const> actionList);

  void SyncActionTables() {}
  void PreloadDefaultTemplates() {}
  bool ActionValid(int32_t /*actionId*/) const { return true; }
  // Frees the table objects; they open again on next use.
  void ClearActionTablesInstances();

  // The cached template of the key and the pair, else the company head by the key with its tree
  // read level by level, marked with the flag and cached; nullptr when there is no such head.
  TActionTemplate* LoadActionTemplate(int32_t templateId, int32_t sequenceNumber,
                                      const String& userId, bool systemTable);
  // The cached menu, else the head of the pair by menu id with its tree read whole, cached;
  // nullptr for an empty menu id or when there is no such head.
  TActionTemplate* LoadActionTemplateByMenuId(const String& menuId, bool systemTable);
  // The module's company template of the type and user, else the cached or built default of
  // the module (cached); nullptr for a module without a default template.
  TActionTemplate* LoadActionTemplateByTemplateLink(int32_t templateType, int32_t templateLinkId,
                                                    const String& userId);
  // A new empty template with the id and its default caption; not cached.
  std::unique_ptr<TActionTemplate> GetSystemActionTemplate(int32_t templateId) const;
  // Frees the first cached template of the id and user (any sequence number, either pair).
  void ClearCachedActionTemplate(int32_t templateId, const String& userId);
  void ClearAllCachedActionTemplates();

  // A user's favourites: the cached template of the key (the user's own-actions template when
  // none is cached) gets the action in its first group and is saved in the company tables.
  void AddActionToFavoritesTemplate(int32_t actionId, int32_t actionType, int32_t templateId,
                                    int32_t sequenceNumber, const String& userId,
                                    const String& customCaption);
  // Removes the action from the cached template's first group and stores the template again in
  // one transaction; false when nothing is cached or the group lacks the action.
  bool RemoveActionFromFavoritesTemplate(int32_t actionId, int32_t templateId,
                                         int32_t sequenceNumber, const String& userId);
  // Read from the stored rows, not from the cache.
  bool IsActionInFavoritesTemplate(int32_t actionId, int32_t templateId, int32_t sequenceNumber,
                                   const String& userId);
  // The same for a module ribbon: the user's cached template of the key or the one without a
  // user, and the first tab's group of the module.
  void AddActionToActionModuleTemplate(int32_t actionId, int32_t actionModuleId,
                                       int32_t templateId, int32_t sequenceNumber,
                                       const String& userId, int32_t actionType);
  bool RemoveActionFromActionModuleTemplate(int32_t actionId, int32_t actionModuleId,
                                            int32_t templateId, int32_t sequenceNumber,
                                            const String& userId);
  // Answered from the cached template.
  bool IsActionInActionModuleTemplate(int32_t actionId, int32_t actionModuleId, int32_t templateId,
                                      int32_t sequenceNumber, const String& userId);

  // The menu file import (menus/menu_import.h).
  void ImportsAllVqMenus();
  // The sequence number of the installation's stored menu menuId, else one past the last stored
  // menu's (1 when there is none).
  int32_t StoredMenuSequenceNumber(const String& menuId);

 private:
  TvqTable& Actions();
  TvqTable& Heads(bool systemTable);
  TvqTable& Links(bool systemTable);
  TvqTable& LinksLookup(bool systemTable);
  TvqTable& LevelCursor(int32_t level, bool systemTable);
  void DeleteTemplateRows(TvqTable& heads, TvqTable& links);

  TActionTemplate* Cached(int32_t templateId, int32_t sequenceNumber, const String& userId,
                          bool systemTable) const;
  TActionTemplate* CachedRibbon(int32_t templateId, int32_t sequenceNumber,
                               const String& userId) const;
  TActionTemplate* Cache(std::unique_ptr<TActionTemplate> loaded);
  std::unique_ptr<TActionTemplate> TemplateFromHead(TvqTable& heads, bool systemTable);
  std::unique_ptr<TActionValueObject> NodeFromLink(TvqTable& links, bool withSortOrder);
  void LoadLevel(TActionTemplate& into, TActionValueObject* parent, int32_t templateRecordId,
                 int32_t parentId, std::vector<int32_t>& chain, bool systemTable);
  void LoadWholeTemplate(TActionTemplate& into, int32_t templateRecordId, bool systemTable);
  bool PlaceNode(TActionTemplate& into, std::unique_ptr<TActionValueObject> node,
                 int32_t templateRecordId, std::vector<int32_t>& chain, bool systemTable);
  // The favourites' and module ribbons' store: the template without the action, in one
  // transaction.
  void StoreAgain(TActionTemplate& changed, const String& userId);

  TvqDefaultDatabase& fDatabase;
  std::unique_ptr<TvqTable> fTableActions;
  std::unique_ptr<TvqTable> fTableActionTemplate;
  std::unique_ptr<TvqTable> fTableActionTemplateLink;
  std::unique_ptr<TvqTable> fTableGeActionTemplate;
  std::unique_ptr<TvqTable> fTableGeActionTemplateLink;
  std::unique_ptr<TvqTable> fTableActionTemplateLinkLookup;
  std::unique_ptr<TvqTable> fTableGeActionTemplateLinkLookup;
  std::vector<std::unique_ptr<TActionTemplate>> fActionTemplateCacheList;
  // One link cursor per depth of the level-by-level loader, so that a parent's iteration is
  // not disturbed by its children's.
  std::vector<std::unique_ptr<TvqTable>> fActionTemplateTableList;
  std::vector<std::unique_ptr<TvqTable>> fActionTemplateSystemTableList;
  int32_t fActionTemplateLevel = 0;
};

}  // namespace brennic
