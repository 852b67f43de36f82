#include "menus/action_manager.h"

#include <algorithm>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/transaction_scope.h"
#include "foundation/module_names.h"
#include "foundation/vq_action.h"
#include "menus/action_template.h"
#include "menus/menu_import.h"
#include "tables/ge/company_action_template_tables.h"
#include "tables/system/action_tables.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {
namespace {

// The key numbers of the tables' definitions.
constexpr int32_t kActionsByIdIndex = 2;
constexpr int32_t kHeadsByTemplateKeyIndex = 2;
constexpr int32_t kHeadsByLinkIndex = 4;
constexpr int32_t kHeadsByMenuIndex = 11;
constexpr int32_t kLinksByTemplateIndex = 2;
constexpr int32_t kLinksByActionIndex = 3;
// Tabs are level 1; nodes below level 5 are not stored.
constexpr int32_t kStoredLevels = 5;

TvqField& Field(TvqTable& table, const char16_t* name) { return *table.vqFieldByName(name); }

String WithoutAmpersands(String text) {
  std::erase(text, u'&');
  return text;
}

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
  heads.CancelRange();
  heads.SetIndexNumber(kHeadsByTemplateKeyIndex);
  return heads.Findkey(
      {Variant::Integer(templateId), Variant::Str(userId), Variant::Integer(sequenceNumber)});
}

template <class T>
TvqTable& OpenOnce(TvqDefaultDatabase& database, std::unique_ptr<TvqTable>& table) {
  if (!table) table = database.Factory<T>();
  return *table;
}

}  // namespace

TGeActionManager::TGeActionManager(TvqDefaultDatabase& database) : fDatabase(database) {}

TGeActionManager::~TGeActionManager() { ClearActionTablesInstances(); }

void TGeActionManager::ClearActionTablesInstances() {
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

int32_t TGeActionManager::GetActionTemplateCount(bool systemTable) {
  TvqTable& heads = Heads(systemTable);
  heads.ResetRecordCount();
  return heads.GetRecordCount();
}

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
    const int32_t templateRecordId = heads.RecordId()->GetAsInteger();
    links.CancelRange();
    links.SetIndexNumber(kLinksByActionIndex);
    int32_t sortOrder = 0;
    ForEachStoredNode(actionTemplate, [&](const TActionValueObject& node) {
      const int32_t order = sortOrder++;
      if (links.Findkey({Variant::Integer(node.ActionId), Variant::Integer(templateRecordId)})) {
        return;
      }
      String caption = node.GetCaption();
      if (caption.empty()) caption = MenuCaptionById(node.ActionId);
      links.Insert();
      Field(links, u"TemplateRecordId").SetAsInteger(templateRecordId);
      Field(links, u"ActionId").SetAsInteger(node.ActionId);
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
  links.CancelRange();
  links.SetIndexNumber(kLinksByTemplateIndex);
  links.SetRange({Variant::Integer(heads.RecordId()->GetAsInteger())});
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
  if (templateLinkId == 0) return;
  TvqTable& heads = Heads(false);
  heads.CancelRange();
  heads.SetIndexNumber(kHeadsByLinkIndex);
  if (!heads.Findkey({Variant::Integer(templateType), Variant::Integer(templateLinkId)})) return;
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
      if (!userId.empty() && Field(heads, u"TemplateUserId").GetAsString() != userId) {
        heads.Next();
        continue;
      }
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
      if (!caption.empty()) Field(actions, u"Caption").SetAsString(caption);
      if (!node.Hint.empty()) Field(actions, u"Hint").SetAsString(node.Hint);
      if (node.ActionModuleId != 0) Field(actions, u"ActionModuleId").SetAsInteger(node.ActionModuleId);
      if (node.ActionType != 0) Field(actions, u"ActionType").SetAsInteger(node.ActionType);
      actions.Post();
    });
  });
}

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

void TGeActionManager::ImportsAllVqMenus() { brennic::ImportsAllVqMenus(*this); }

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
      heads.Last();
      sequenceNumber = Field(heads, u"SequenceNumber").GetAsInteger() + 1;
    }
  }
  heads.CancelRange();
  return sequenceNumber;
}

}  // namespace brennic
