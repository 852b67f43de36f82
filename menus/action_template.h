// An action template in memory: its head is the action-template table row, its tabs (master
// groups) are owned nodes of action_values.h.
#pragma once

#include <cstdint>
#include <memory>

#include "menus/action_values.h"

namespace brennic {

enum class TComboBox_GeActionTemplateType : uint8_t;

// The default caption of a template id through the message catalogue; empty for other ids.
String ActionTemplateCaption(int32_t templateId);
// The default ribbon template id of a module id (11 to 25), -1 for any other value.
int32_t ModuleActionTemplateId(int32_t moduleId);

class TActionTemplate : public ActionTemplateValueObject {
 public:
  TActionTemplate() = default;
  // With the id's default caption as name.
  explicit TActionTemplate(int32_t templateId);
  // With MenuCaptionById of the link id as name.
  TActionTemplate(int32_t templateId, int32_t templateLinkId, int32_t templateType);
  TActionTemplate(int32_t templateId, const String& templateName);
  TActionTemplate(const TActionTemplate&) = delete;
  TActionTemplate& operator=(const TActionTemplate&) = delete;
  // A copy of the id, name, link id, type, system type and user id only: no tabs, sequence
  // number or menu id.
  static std::unique_ptr<TActionTemplate> CreateFrom(const TActionTemplate& source);
  static std::unique_ptr<TActionTemplate> NewActionTemplate(
      int32_t templateId, TComboBox_GeActionTemplateType templateType, bool isSystemActionTemplate);

  TActionValueObjectList& ActionList() { return fActionList; }
  const TActionValueObjectList& ActionList() const { return fActionList; }
  int32_t ActionCount() const { return fActionList.Count(); }

  // A tab with the id, the caption (the ribbon caption of the id when empty), the key tip, the
  // id's default image and the template's system flag; tabs have no parent.
  TActionValueObject* AddActionMasterGroup(int32_t actionId, const String& caption,
                                           const String& keyTip);
  TActionValueObject* AddActionMasterGroup(int32_t actionId);
  TActionValueObject* AddActionMasterGroup(std::unique_ptr<TActionValueObject> tab);

  // The first tab with the id, or nullptr; FirstTabActionId is 0 without tabs.
  TActionValueObject* GetActionMasterGroup(int32_t actionId) const;
  int32_t FirstTabActionId() const;
  TActionValueObject* GetFirstActionGroupOnFirstActionTab() const;
  TActionValueObject* GetActionGroupOnFirstActionTab(int32_t actionModuleId) const;
  // In the first tab with the tab id only, the first child with the group id (and one level
  // deeper the first with the action id), or nullptr.
  TActionValueObject* GetActionGroup(int32_t actionTabId, int32_t actionGroupId) const;
  TActionValueObject* GetActionInActionGroup(int32_t actionTabId, int32_t actionGroupId,
                                             int32_t actionId) const;
  // In the first group of the first tab, the first child with the id is enabled or disabled and
  // shows the caption postfix or not; nothing happens without one.
  void SetActionInfo(int32_t actionId, bool setActionEnabled, bool showActionCaptionPostfix);
  bool IsMyActionTemplate() const { return TemplateId == 5; }
  // The tab 0x54000, when there is one, also stands for the main menu folder 0x10010.
  void PrepareMyActionTemplateForMainMenu();

  bool SystemTableTemplate = false;
  bool HasUniqueTab = false;
  bool IsSystemActionTemplate = false;

 private:
  TActionValueObjectList fActionList;
};

}  // namespace brennic
