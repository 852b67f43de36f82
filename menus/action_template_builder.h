// The built-in action templates of the ribbon: the system templates, a user's own actions and
// each module's default ribbon. Every function returns a new template that the caller owns.
// The fixed trees are data (menus/builtin_template_rows.h); the events template asks the
// company, the help template reads the manuals and web-sites tables.
#pragma once

#include <cstdint>
#include <memory>

#include "menus/action_template.h"

namespace brennic {

class TvqDefaultDatabase;

class TGeActionTemplateBuilder {
 public:
  static std::unique_ptr<TActionTemplate> GetCRUDActionTemplate();
  static std::unique_ptr<TActionTemplate> GetSystemInfoActionTemplate();
  static std::unique_ptr<TActionTemplate> GetSystemShortcutActionTemplate();
  static std::unique_ptr<TActionTemplate> GetToolsActionTemplate();
  static std::unique_ptr<TActionTemplate> GetWindowsActionTemplate();
  static std::unique_ptr<TActionTemplate> GetFramtalActionTemplate();
  // The fixed nodes, then the manuals, web sites and courses of database's installation.
  static std::unique_ptr<TActionTemplate> GetHelpActionTemplate(TvqDefaultDatabase& database);
  // The user id is not stored in it: whoever saves it names the user.
  static std::unique_ptr<TActionTemplate> GetMyActionsActionTemplate(const String& userId);
  static std::unique_ptr<TActionTemplate> GetTabAreaToolbarSystemShortcutTemplate();
  // No reports template is built: always nullptr.
  static std::unique_ptr<TActionTemplate> GetReportsActionTemplate();

  static std::unique_ptr<TActionTemplate> GetGLDefaultRibbonActionTemplates();
  static std::unique_ptr<TActionTemplate> GetARDefaultRibbonActionTemplates();
  static std::unique_ptr<TActionTemplate> GetAPDefaultRibbonActionTemplates();
  static std::unique_ptr<TActionTemplate> GetSODefaultRibbonActionTemplates();
  static std::unique_ptr<TActionTemplate> GetInDefaultRibbonActionTemplates();
  static std::unique_ptr<TActionTemplate> GetPODefaultRibbonActionTemplates();
  static std::unique_ptr<TActionTemplate> GetPjDefaultRibbonActionTemplates();
  static std::unique_ptr<TActionTemplate> GetPrDefaultRibbonActionTemplates();
  static std::unique_ptr<TActionTemplate> GetGeDefaultRibbonActionTemplates();
  static std::unique_ptr<TActionTemplate> GetORDefaultRibbonActionTemplates();
  static std::unique_ptr<TActionTemplate> GetORGrantsDefaultRibbonActionTemplates();
  static std::unique_ptr<TActionTemplate> GetFADefaultRibbonActionTemplates();
  static std::unique_ptr<TActionTemplate> GetCrDefaultRibbonActionTemplates();
  static std::unique_ptr<TActionTemplate> GetEmployeeDefaultRibbonActionTemplates();
  // Only the tab without a company; the hotel group when control number 24930 is 1, the course
  // group when 24931 is 1.
  static std::unique_ptr<TActionTemplate> GetEMDefaultRibbonActionTemplates(
      TvqDefaultDatabase& database);

  // The accepted manuals ("IS", "is") and web sites ("IS") of system 0 in key order, as the
  // actions 0x55014 and 0x55015 with the row as link record; a web site "-" is a separator.
  static void GetManualsAndWebSitesActionTemplate(TvqDefaultDatabase& database,
                                                  TActionValueObject& manualsParentAction,
                                                  TActionValueObject& webSitesParentAction);
  // The accepted web sites of distributor "006" (in any letter case).
  static void GetSeminarSitesActionTemplate(TvqDefaultDatabase& database,
                                            TActionValueObject& seminarParentAction);
  // The module's default ribbon template; nullptr for a module without one.
  static std::unique_ptr<TActionTemplate> GetDefaultActionTemplateForModule(
      int32_t actionModuleId, TvqDefaultDatabase& database);
};

}  // namespace brennic
