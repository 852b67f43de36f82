/*
 * Builds action templates in memory and finds nodes in their trees of tabs, groups and actions.
 * The constructors and factories fill the head fields, a name coming from the caption table, from
 * the menu captions or from the caller. Tabs are then appended to the template's own list, which
 * the lookups walk from tab to group to action. The lookups hand out plain pointers into that
 * tree, with nullptr for a missing step, and the two methods that change a found node do nothing
 * when it is missing.
 */
#include "menus/action_template.h"

#include "foundation/messages.h"
#include "foundation/module_names.h"
#include "menus/action_images.h"
#include "menus/menu_captions.h"
#include "menus/menu_ids.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {
namespace {

struct TemplateCaption {
  int32_t templateId;
  const char16_t* caption;
  int32_t messageId;
};

// Ids without a row, such as the module ribbons' 11 to 25, get an empty name from the constructor
// that takes only an id.
constexpr TemplateCaption kTemplateCaptions[] = {
    {1, u"Grunnur", 3046874},       {2, u"Aðgerðir", 3046875},        {3, u"Verkfæri", 3046876},
    {4, u"Skýrslur", 3046877},      {5, u"Mínar aðgerðir", 3046878},  {6, u"Hjálp", 3046879},
    {7, u"Gluggar", 3048200},       {8, u"Framtal", 3051099},         {50, u"Flýtileiðir", 3047952},
    {51, u"Flýti-tækjastika", 3046880}, {52, u"Upplýsingar", 3050011}, {53, u"Færslur", 3050010},
};

// Several modules may share a template: 0x1A000, 0x3B000 and 0x3F000 all give 20, so a template id
// does not lead back to one module.
struct ModuleTemplate {
  int32_t moduleId;
  int32_t templateId;
};

// Persistent: the template ids are stored with the templates.
constexpr ModuleTemplate kModuleTemplates[] = {
    {0x11000, 11}, {0x12000, 12}, {0x13000, 13}, {0x14000, 14}, {0x15000, 15}, {0x16000, 16},
    {0x17000, 17}, {0x18000, 18}, {0x19000, 19}, {0x1A000, 20}, {0x3B000, 20}, {0x3F000, 20},
    {0x1D000, 21}, {0x18500, 22}, {0x3A000, 23}, {0x1F000, 24}, {0x3D000, 25},
};

constexpr int32_t kMyActionsTabId = 0x54000;

// The count is tested before the list is touched, because a node may have no child list at all.
TActionValueObject* FirstChild(const TActionValueObject* node) {
  if (!node || node->ChildActionCount() == 0) return nullptr;
  return node->ActionChildList()->Items(0);
}

// Accepts a null node, so lookups can be chained without a test at each step: a missing tab gives
// a null group, and that a null action.
TActionValueObject* ChildWithId(const TActionValueObject* node, int32_t actionId) {
  if (!node || !node->ActionChildList()) return nullptr;
  return node->ActionChildList()->FindActionByActionId(actionId, false);
}

}  // namespace

String ActionTemplateCaption(int32_t templateId) {
  for (const TemplateCaption& row : kTemplateCaptions) {
    if (row.templateId == templateId) return FormatCatalogMessage(row.caption, {}, row.messageId);
  }
  return String();
}

int32_t ModuleActionTemplateId(int32_t moduleId) {
  for (const ModuleTemplate& row : kModuleTemplates) {
    if (row.moduleId == moduleId) return row.templateId;
  }
  return -1;
}

TActionTemplate::TActionTemplate(int32_t templateId) {
  TemplateId = templateId;
  TemplateName = ActionTemplateCaption(templateId);
}

TActionTemplate::TActionTemplate(int32_t templateId, int32_t templateLinkId,
                                 int32_t templateType) {
  TemplateId = templateId;
  TemplateLinkId = templateLinkId;
  TemplateName = MenuCaptionById(templateLinkId);
  TemplateType = templateType;
}

TActionTemplate::TActionTemplate(int32_t templateId, const String& templateName) {
  TemplateId = templateId;
  TemplateName = templateName;
}

// The system flags are not copied either, so tabs later added to the copy by id are not marked as
// system actions unless the caller sets IsSystemActionTemplate first.
std::unique_ptr<TActionTemplate> TActionTemplate::CreateFrom(const TActionTemplate& source) {
  auto copy = std::make_unique<TActionTemplate>(source.TemplateId, source.TemplateName);
  copy->TemplateLinkId = source.TemplateLinkId;
  copy->TemplateType = source.TemplateType;
  copy->TemplateSystemType = source.TemplateSystemType;
  copy->TemplateUserId = source.TemplateUserId;
  return copy;
}

std::unique_ptr<TActionTemplate> TActionTemplate::NewActionTemplate(
    int32_t templateId, TComboBox_GeActionTemplateType templateType, bool isSystemActionTemplate) {
  auto result = std::make_unique<TActionTemplate>(templateId);
  result->TemplateType = static_cast<int32_t>(templateType);
  // Must be set before tabs are added: each tab created by id takes the flag at that moment, and a
  // later change does not reach it.
  result->IsSystemActionTemplate = isSystemActionTemplate;
  return result;
}

// The list owns the new tab; the returned pointer is for filling it further. Nothing here tests
// whether the id is already present, and lookups by id return the first match.
TActionValueObject* TActionTemplate::AddActionMasterGroup(int32_t actionId, const String& caption,
                                                          const String& keyTip) {
  auto tab = std::make_unique<TActionValueObject>();
  tab->ActionId = actionId;
  tab->Caption = caption.empty() ? RibbonMenuCaption(actionId) : caption;
  tab->KeyTip = keyTip;
  tab->ActionCustomImageIndex = ActionImageIndex(actionId);
  tab->IsSystemAction = IsSystemActionTemplate;
  return fActionList.Add(std::move(tab));
}

TActionValueObject* TActionTemplate::AddActionMasterGroup(int32_t actionId) {
  return AddActionMasterGroup(actionId, String(), String());
}

// Takes over the tab as it stands: caption, image and system flag are not filled in here, so the
// caller sets them.
TActionValueObject* TActionTemplate::AddActionMasterGroup(std::unique_ptr<TActionValueObject> tab) {
  return fActionList.Add(std::move(tab));
}

TActionValueObject* TActionTemplate::GetActionMasterGroup(int32_t actionId) const {
  return fActionList.FindActionByActionId(actionId, false);
}

int32_t TActionTemplate::FirstTabActionId() const {
  return fActionList.Count() > 0 ? fActionList.Items(0)->ActionId : 0;
}

TActionValueObject* TActionTemplate::GetFirstActionGroupOnFirstActionTab() const {
  return fActionList.Count() > 0 ? FirstChild(fActionList.Items(0)) : nullptr;
}

TActionValueObject* TActionTemplate::GetActionGroupOnFirstActionTab(int32_t actionModuleId) const {
  return fActionList.Count() > 0 ? ChildWithId(fActionList.Items(0), actionModuleId) : nullptr;
}

TActionValueObject* TActionTemplate::GetActionGroup(int32_t actionTabId,
                                                    int32_t actionGroupId) const {
  return ChildWithId(GetActionMasterGroup(actionTabId), actionGroupId);
}

TActionValueObject* TActionTemplate::GetActionInActionGroup(int32_t actionTabId,
                                                            int32_t actionGroupId,
                                                            int32_t actionId) const {
  return ChildWithId(GetActionGroup(actionTabId, actionGroupId), actionId);
}

void TActionTemplate::SetActionInfo(int32_t actionId, bool setActionEnabled,
                                    bool showActionCaptionPostfix) {
  TActionValueObject* action = ChildWithId(GetFirstActionGroupOnFirstActionTab(), actionId);
  if (!action) return;
  // The node stores the opposite sense: setActionEnabled true gives ActionDisabled false.
  action->ActionDisabled = !setActionEnabled;
  action->ShowActionCaptionPostfix = showActionCaptionPostfix;
}

// Call it after the tabs are in place, since without the tab it has no effect. Only the alias is
// set; the tab keeps its ActionId, so lookups by 0x54000 still find it.
void TActionTemplate::PrepareMyActionTemplateForMainMenu() {
  if (TActionValueObject* tab = GetActionMasterGroup(kMyActionsTabId)) {
    tab->MainMenuAliasActionId = MainMenuFolderId;
  }
}

}  // namespace brennic
