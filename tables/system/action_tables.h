// Installation tables of the menus' content: the built-in actions, the action templates that
// arrange them and the links between both, the manuals offered in the menus, and the company
// templates that new companies are made from. Each binds its record definition and nothing more.
#pragma once

#include <cstdint>

#include "db/table/table.h"

namespace brennic {

class ActionObject;
class ActionTemplateObject;
class ActionTemplateLinkObject;
class ManualObject;
class CompanyTemplateObject;

// A table of the installation that only binds its record definition.
template <class Object>
class TBoundInstallationTable : public TvqTable {
 public:
  Object* Obj() const { return fObj; }

 protected:
  TBoundInstallationTable() = default;
  void DoCreateFields() override;

 private:
  Object* fObj = nullptr;
};

// ACTIONS.DAT in SYSTEM; calculated fields off.
class TTableActions : public TBoundInstallationTable<ActionObject> {
 public:
  TTableActions();

 protected:
  String ClassName() const override { return u"_TTableActions"; }
};

// ACTTEMPL.DAT in SYSTEM; calculated fields off.
class TTableActionTemplate : public TBoundInstallationTable<ActionTemplateObject> {
 public:
  TTableActionTemplate();

 protected:
  String ClassName() const override { return u"_TTableActionTemplate"; }
};

// ACTELINK.DAT in SYSTEM; calculated fields off.
class TTableActionTemplateLink : public TBoundInstallationTable<ActionTemplateLinkObject> {
 public:
  TTableActionTemplateLink();

 protected:
  String ClassName() const override { return u"_TTableActionTemplateLink"; }
};

// MANUALS.DAT in SYSTEM.
class TTableManuals : public TBoundInstallationTable<ManualObject> {
 public:
  TTableManuals();

 protected:
  String ClassName() const override { return u"_TTableManuals"; }
};

// COMPTEMP.DAT in the empty-database folder of the installation's country:
// DataEmptyDBPath/COMPANY/<two-letter country id>/, found whatever the letter case.
class TTableCompanyTemplate : public TBoundInstallationTable<CompanyTemplateObject> {
 public:
  TTableCompanyTemplate();

 protected:
  String ClassName() const override { return u"_TTableCompanyTemplate"; }
};

// The company templates' folder of the installation, with a closing delimiter.
String CompanyTemplateDirectory();

}  // namespace brennic
