/*
 * Turns flat table rows into owned trees of action nodes. The functions that build a fixed tree
 * hand a template id to BuildFixedTemplate, which finds the head, walks the rows in table order
 * and hangs each node under its already placed parent. Two templates need more: the help template
 * is built first and then gets entries from the manuals and web-sites tables under three of its
 * nodes, and the events template passes a filter that decides which groups stay.
 * GetDefaultActionTemplateForModule maps a module id to one of the module functions. No state is
 * kept between calls.
 */
#include "menus/action_template_builder.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/messages.h"
#include "menus/builtin_template_rows.h"
#include "foundation/module_names.h"
#include "platform/case_fold.h"
#include "tables/system/action_tables.h"
#include "tables/system/record_definition_tables.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {
namespace {

using Bar = TComboBox_GeActionBarItemType;
using LinkTo = TComboBox_GeActionTemplateLinkToType;

// Persistent: the template ids are stored with the templates.
constexpr int32_t kToolsTemplateId = 3, kMyActionsTemplateId = 5, kHelpTemplateId = 6,
                  kWindowsTemplateId = 7, kFramtalTemplateId = 8, kShortcutsTemplateId = 50,
                  kTabAreaTemplateId = 51, kSystemInfoTemplateId = 52, kRecordsTemplateId = 53;
// These ids repeat the constants of the row tables (23 is kEM there) and must agree with them: an
// id without a head makes HeadOf throw.
constexpr int32_t kEventsTemplateId = 23;

// Must match action rows of template 6, because GetHelpActionTemplate looks these nodes up by id
// and dereferences the result.
constexpr int32_t kManualsNodeId = 0x55011, kWebSitesNodeId = 0x55012, kCoursesNodeId = 0x55054;
// Every manual entry opens its row through one action, every web site and course through another.
constexpr int32_t kManualActionId = 0x55014, kWebSiteActionId = 0x55015;
// The ids of the two group rows of template 23; the events filter compares against them.
constexpr int32_t kHotelGroupId = 0x3A002, kCourseGroupId = 0x3A020;
constexpr int32_t kUseHotelBookings = 24930;   // "EM-USEHOTELBOOKINGS"
constexpr int32_t kUseCourseBookings = 24931;  // "EM-USECOURSEBOOKINGS"
// Compared as text, so the leading zeros count: a row with "6" does not match.
constexpr char16_t kCourseDistributor[] = u"006";

using GroupFilter = std::function<bool(int32_t groupId)>;

// Returns a reference into the static head table, so it stays valid after the call. An unknown id
// is a programming error and throws instead of giving an empty template.
const TBuiltInTemplateHead& HeadOf(int32_t templateId) {
  for (const TBuiltInTemplateHead& head : BuiltInTemplateHeads()) {
    if (head.templateId == templateId) return head;
  }
  throw std::logic_error("no built-in template " + std::to_string(templateId));
}

// The template's fixed tree from its rows; a group the filter refuses is left out with its
// subtree.
std::unique_ptr<TActionTemplate> BuildFixedTemplate(int32_t templateId,
                                                    const GroupFilter& includeGroup = {}) {
  const TBuiltInTemplateHead& head = HeadOf(templateId);
  std::unique_ptr<TActionTemplate> made;
  // A head with a module id, such as 0x11000 for template 11, passes that id to the constructor. A
  // head with module id 0 goes through NewActionTemplate, the only branch that reads
  // isSystemActionTemplate.
  if (head.moduleId != 0) {
    made = std::make_unique<TActionTemplate>(
        templateId, head.moduleId, static_cast<int32_t>(TComboBox_GeActionTemplateType::_cbATTopMenu));
  } else {
    made = TActionTemplate::NewActionTemplate(
        templateId, TComboBox_GeActionTemplateType::_cbATTopMenu, head.isSystemActionTemplate);
  }
  made->HasUniqueTab = head.hasUniqueTab;
  // Maps action ids to the nodes built so far. The raw pointers stay valid while the tree grows,
  // because the child lists hold their nodes by unique_ptr and only the pointers move.
  std::vector<std::pair<int32_t, TActionValueObject*>> placed;
  auto placedNode = [&](int32_t actionId) -> TActionValueObject* {
    // Searched from the back, so if an id occurs twice in a template, later rows attach to the
    // latest node with it.
    for (auto it = placed.rbegin(); it != placed.rend(); ++it) {
      if (it->first == actionId) return it->second;
    }
    return nullptr;
  };
  for (const TBuiltInTemplateNode& row : BuiltInTemplateNodes()) {
    if (row.templateId != templateId) continue;
    TActionValueObject* parent = row.parentId != 0 ? placedNode(row.parentId) : nullptr;
    // A parent that was not placed removes the row, and since the row is not placed either, its
    // own children go the same way. This works only if a parent's row comes before its children's
    // rows. With group 0x3A002 refused, for example, row 0x3A003 finds no parent and is skipped.
    if (row.parentId != 0 && parent == nullptr) continue;  // below a group left out
    String caption =
        row.caption != nullptr ? FormatCatalogMessage(row.caption, {}, row.catalogueId) : String();
    TActionValueObject* node = nullptr;
    switch (row.kind) {
      case TBuiltInNodeKind::kTab:
        node = made->AddActionMasterGroup(row.actionId, caption, row.keyTip);
        break;
      case TBuiltInNodeKind::kGroup:
        // The continue belongs to the row loop, not the switch: the refused group never reaches
        // placed, which is what drops its subtree.
        if (includeGroup && !includeGroup(row.actionId)) continue;
        // A module's group is named by the module; the system templates' groups are not named.
        if (caption.empty() && head.moduleId != 0) caption = MenuCaptionById(row.actionId);
        // Group and action rows need a non-zero parentId, because parent is null only for root
        // rows and those must be tabs.
        node = parent->AddActionGroup(row.actionId, caption);
        break;
      case TBuiltInNodeKind::kAction:
        // An empty caption is passed on as it is; AddAction then uses MenuCaptionById of the
        // action id.
        node = parent->AddAction(row.actionId, caption, row.barItemType, row.keyTip,
                                 LinkTo::_cbLTLinkToAction, 0);
        break;
    }
    // Only a set flag or a non-zero rights id is written. Otherwise the node keeps what it took
    // over when it was added under its parent, so assigning false or 0 here would wipe inherited
    // values.
    if (row.isSystemAction) node->IsSystemAction = true;
    if (row.rightsActionId != 0) node->RightsActionId = row.rightsActionId;
    // Written for every kind of row, replacing the link type passed to AddAction above and giving
    // groups one, which AddActionGroup does not set.
    node->ActionLinkToType = row.linkToType;
    placed.emplace_back(row.actionId, node);
  }
  return made;
}

bool Accepted(TvqDefaultDatabase& database, TvqTable& table) {
  const int32_t allowedUsers = table.vqFieldByName(u"AllowedUsers")->GetAsInteger();
  // A value outside the byte range names no kind of user.
  if (allowedUsers < 0 || allowedUsers > 0xFF) return false;
  // The range check has to precede this cast: in a byte-sized enum 256 would wrap to 0 and be
  // tested as a different kind of user.
  return database.ValidUserType(static_cast<TComboBox_AllowedUsers>(allowedUsers));
}

// The rows of system 0 in the range of key 1 that begins with the country (and language).
template <class Visit>
void ForEachAcceptedRow(TvqDefaultDatabase& database, TvqTable& table, std::vector<Variant> range,
                        Visit visit) {
  // The index is chosen before the range, since the range values are matched against the fields of
  // the current key.
  table.SetIndexNumber(1);
  table.SetRange(range);
  for (table.First(); !table.Eof(); table.Next()) {
    // visit gets no argument: it reads the current row of the same table, so it must not move the
    // cursor or change the range.
    if (Accepted(database, table)) visit();
  }
  table.CancelRange();
}

// All entries of one kind share an action id, so only the link record tells them apart, and a
// search by action id finds just the first. An empty MenuDescription shows the menu caption of the
// action id. The "-" rule holds for web sites only; a manual named "-" becomes an ordinary button.
void AddLinkedEntry(TvqTable& table, TActionValueObject& parent, int32_t actionId) {
  const String description = table.vqFieldByName(u"MenuDescription")->GetAsString();
  const Bar bar = actionId == kWebSiteActionId && description == u"-" ? Bar::_cbABTSeperator
                                                                      : Bar::_cbABTBarButton;
  parent.AddAction(actionId, description, bar, String(), LinkTo::_cbLTLinkToAction,
                   table.RecordId()->GetAsInteger());
}

}  // namespace

std::unique_ptr<TActionTemplate> TGeActionTemplateBuilder::GetCRUDActionTemplate() {
  return BuildFixedTemplate(kRecordsTemplateId);
}
std::unique_ptr<TActionTemplate> TGeActionTemplateBuilder::GetSystemInfoActionTemplate() {
  return BuildFixedTemplate(kSystemInfoTemplateId);
}
std::unique_ptr<TActionTemplate> TGeActionTemplateBuilder::GetSystemShortcutActionTemplate() {
  return BuildFixedTemplate(kShortcutsTemplateId);
}
std::unique_ptr<TActionTemplate> TGeActionTemplateBuilder::GetToolsActionTemplate() {
  return BuildFixedTemplate(kToolsTemplateId);
}
std::unique_ptr<TActionTemplate> TGeActionTemplateBuilder::GetWindowsActionTemplate() {
  return BuildFixedTemplate(kWindowsTemplateId);
}
std::unique_ptr<TActionTemplate> TGeActionTemplateBuilder::GetFramtalActionTemplate() {
  return BuildFixedTemplate(kFramtalTemplateId);
}
std::unique_ptr<TActionTemplate> TGeActionTemplateBuilder::GetMyActionsActionTemplate(
    const String& /*userId*/) {
  return BuildFixedTemplate(kMyActionsTemplateId);
}
std::unique_ptr<TActionTemplate>
TGeActionTemplateBuilder::GetTabAreaToolbarSystemShortcutTemplate() {
  return BuildFixedTemplate(kTabAreaTemplateId);
}
std::unique_ptr<TActionTemplate> TGeActionTemplateBuilder::GetReportsActionTemplate() {
  return nullptr;
}

// The search must be recursive, because the three nodes sit two levels down: tab 0x55000, group
// 0x55010, then 0x55011, 0x55012 and 0x55054. The entries are appended to nodes that help already
// owns, so nothing has to be attached afterwards.
std::unique_ptr<TActionTemplate> TGeActionTemplateBuilder::GetHelpActionTemplate(
    TvqDefaultDatabase& database) {
  std::unique_ptr<TActionTemplate> help = BuildFixedTemplate(kHelpTemplateId);
  const TActionValueObjectList& tabs = help->ActionList();
  GetManualsAndWebSitesActionTemplate(database, *tabs.FindActionByActionId(kManualsNodeId, true),
                                      *tabs.FindActionByActionId(kWebSitesNodeId, true));
  GetSeminarSitesActionTemplate(database, *tabs.FindActionByActionId(kCoursesNodeId, true));
  return help;
}

void TGeActionTemplateBuilder::GetManualsAndWebSitesActionTemplate(
    TvqDefaultDatabase& database, TActionValueObject& manualsParentAction,
    TActionValueObject& webSitesParentAction) {
  const std::unique_ptr<TTableManuals> manuals = database.Factory<TTableManuals>();
  const std::unique_ptr<TTableWebsites> webSites = database.Factory<TTableWebsites>();
  // The manuals range fixes system, country and language; the web-sites range below has no
  // language part and fixes only the first two.
  ForEachAcceptedRow(database, *manuals,
                     {Variant::Integer(0), Variant::Str(u"IS"), Variant::Str(u"is")},
                     [&] { AddLinkedEntry(*manuals, manualsParentAction, kManualActionId); });
  ForEachAcceptedRow(database, *webSites, {Variant::Integer(0), Variant::Str(u"IS")},
                     [&] { AddLinkedEntry(*webSites, webSitesParentAction, kWebSiteActionId); });
}

// Reads the web sites again, separately from GetManualsAndWebSitesActionTemplate, which does not
// filter by distributor. In the help template a course site therefore appears twice, under 0x55012
// and under 0x55054, with the same action id and link record.
void TGeActionTemplateBuilder::GetSeminarSitesActionTemplate(
    TvqDefaultDatabase& database, TActionValueObject& seminarParentAction) {
  const std::unique_ptr<TTableWebsites> webSites = database.Factory<TTableWebsites>();
  ForEachAcceptedRow(database, *webSites, {Variant::Integer(0), Variant::Str(u"IS")}, [&] {
    if (SameTextLatin1(webSites->vqFieldByName(u"Distributor")->GetAsString(),
                       kCourseDistributor)) {
      AddLinkedEntry(*webSites, seminarParentAction, kWebSiteActionId);
    }
  });
}

std::unique_ptr<TActionTemplate> TGeActionTemplateBuilder::GetEMDefaultRibbonActionTemplates(
    TvqDefaultDatabase& database) {
  // Without a company the control numbers are not read, and the filter refuses every group, which
  // takes all actions with it.
  if (database.Company().empty()) {
    return BuildFixedTemplate(kEventsTemplateId, [](int32_t) { return false; });
  }
  const bool hotels = database.GetGeCtrlNumber(kUseHotelBookings) == 1;
  const bool courses = database.GetGeCtrlNumber(kUseCourseBookings) == 1;
  // Any group id other than these two is refused, so a new group row in template 23 stays
  // invisible until it is added here. With 24930 at 1 and 24931 at 0, the hotel group and its five
  // actions remain and the course group with its six is left out.
  return BuildFixedTemplate(kEventsTemplateId, [&](int32_t groupId) {
    return (groupId == kHotelGroupId && hotels) || (groupId == kCourseGroupId && courses);
  });
}

// The module templates by their template ids (ModuleActionTemplateId).
std::unique_ptr<TActionTemplate> TGeActionTemplateBuilder::GetGLDefaultRibbonActionTemplates() {
  return BuildFixedTemplate(11);
}
std::unique_ptr<TActionTemplate> TGeActionTemplateBuilder::GetARDefaultRibbonActionTemplates() {
  return BuildFixedTemplate(12);
}
std::unique_ptr<TActionTemplate> TGeActionTemplateBuilder::GetAPDefaultRibbonActionTemplates() {
  return BuildFixedTemplate(13);
}
std::unique_ptr<TActionTemplate> TGeActionTemplateBuilder::GetSODefaultRibbonActionTemplates() {
  return BuildFixedTemplate(14);
}
std::unique_ptr<TActionTemplate> TGeActionTemplateBuilder::GetInDefaultRibbonActionTemplates() {
  return BuildFixedTemplate(15);
}
std::unique_ptr<TActionTemplate> TGeActionTemplateBuilder::GetPODefaultRibbonActionTemplates() {
  return BuildFixedTemplate(16);
}
std::unique_ptr<TActionTemplate> TGeActionTemplateBuilder::GetPjDefaultRibbonActionTemplates() {
  return BuildFixedTemplate(17);
}
std::unique_ptr<TActionTemplate> TGeActionTemplateBuilder::GetPrDefaultRibbonActionTemplates() {
  return BuildFixedTemplate(18);
}
std::unique_ptr<TActionTemplate> TGeActionTemplateBuilder::GetGeDefaultRibbonActionTemplates() {
  return BuildFixedTemplate(19);
}
std::unique_ptr<TActionTemplate> TGeActionTemplateBuilder::GetORDefaultRibbonActionTemplates() {
  return BuildFixedTemplate(20);
}
std::unique_ptr<TActionTemplate> TGeActionTemplateBuilder::GetFADefaultRibbonActionTemplates() {
  return BuildFixedTemplate(21);
}
std::unique_ptr<TActionTemplate> TGeActionTemplateBuilder::GetEmployeeDefaultRibbonActionTemplates() {
  return BuildFixedTemplate(22);
}
std::unique_ptr<TActionTemplate> TGeActionTemplateBuilder::GetCrDefaultRibbonActionTemplates() {
  return BuildFixedTemplate(24);
}
std::unique_ptr<TActionTemplate> TGeActionTemplateBuilder::GetORGrantsDefaultRibbonActionTemplates() {
  return BuildFixedTemplate(25);
}

// Only the events branch uses the database. Template ids do not follow the order of module ids
// (0x18500 gives 22, 0x1F000 gives 24), so one cannot be computed from the other. Callers must
// handle nullptr for an unlisted id.
std::unique_ptr<TActionTemplate> TGeActionTemplateBuilder::GetDefaultActionTemplateForModule(
    int32_t actionModuleId, TvqDefaultDatabase& database) {
  switch (actionModuleId) {
    case 0x11000: return GetGLDefaultRibbonActionTemplates();
    case 0x12000: return GetARDefaultRibbonActionTemplates();
    case 0x13000: return GetAPDefaultRibbonActionTemplates();
    case 0x14000: return GetSODefaultRibbonActionTemplates();
    case 0x15000: return GetInDefaultRibbonActionTemplates();
    case 0x16000: return GetPODefaultRibbonActionTemplates();
    case 0x17000: return GetPjDefaultRibbonActionTemplates();
    case 0x18000: return GetPrDefaultRibbonActionTemplates();
    case 0x18500: return GetEmployeeDefaultRibbonActionTemplates();
    case 0x19000: return GetGeDefaultRibbonActionTemplates();
    // Both ids give template 20, whose head carries 0x3B000, so a template requested for 0x1A000
    // is also built with module id 0x3B000.
    case 0x1A000:
    case 0x3B000: return GetORDefaultRibbonActionTemplates();
    case 0x1D000: return GetFADefaultRibbonActionTemplates();
    case 0x1F000: return GetCrDefaultRibbonActionTemplates();
    case 0x3A000: return GetEMDefaultRibbonActionTemplates(database);
    case 0x3D000: return GetORGrantsDefaultRibbonActionTemplates();
    default: return nullptr;
  }
}

}  // namespace brennic
