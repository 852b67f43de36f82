// The manager of the stored action templates (the arrangements of actions that the menus show):
// a template is one head row and one link row per node, in the installation's tables or in the
// company's (systemTable picks the pair). The table objects open on first use and belong to the
// manager. Every operation that writes runs in one transaction of the manager's database, rolled
// back and raised again on any error; called inside another transaction it only nests.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "platform/text.h"

namespace brennic {

class TActionTemplate;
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

  // The menu file import (menus/menu_import.h).
  void ImportsAllVqMenus();
  // The sequence number of the installation's stored menu menuId, else one past the last stored
  // menu's (1 when there is none).
  int32_t StoredMenuSequenceNumber(const String& menuId);

 private:
  TvqTable& Actions();
  TvqTable& Heads(bool systemTable);
  TvqTable& Links(bool systemTable);
  void DeleteTemplateRows(TvqTable& heads, TvqTable& links);

  TvqDefaultDatabase& fDatabase;
  std::unique_ptr<TvqTable> fTableActions;
  std::unique_ptr<TvqTable> fTableActionTemplate;
  std::unique_ptr<TvqTable> fTableActionTemplateLink;
  std::unique_ptr<TvqTable> fTableGeActionTemplate;
  std::unique_ptr<TvqTable> fTableGeActionTemplateLink;
};

}  // namespace brennic
