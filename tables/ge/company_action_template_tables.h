// The company's own copies of the action templates (GEACTTEM) and their links (GEACTELN): the
// installation's tables moved to the company folder, with their fields and rules.
#pragma once

#include "tables/system/action_tables.h"

namespace brennic {

class TTableGeActionTemplate : public TTableActionTemplate {
 public:
  TTableGeActionTemplate();

 protected:
  String ClassName() const override { return u"_TTableGeActionTemplate"; }
};

// A new link has no custom image (-1).
class TTableGeActionTemplateLink : public TTableActionTemplateLink {
 public:
  TTableGeActionTemplateLink();

 protected:
  void DoOnNewRecord() override;
  String ClassName() const override { return u"_TTableGeActionTemplateLink"; }
};

}  // namespace brennic
