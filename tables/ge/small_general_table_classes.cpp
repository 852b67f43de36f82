#include "tables/ge/small_general_table_classes.h"

#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "tables/ge/account_links_table.h"
#include "tables/ge/company_action_template_tables.h"
#include "tables/ge/equal_pay_tables.h"
#include "tables/ge/input_scratch_table.h"
#include "tables/ge/location_tables.h"
#include "tables/ge/message_tables.h"
#include "tables/ge/reference_table.h"
#include "tables/ge/saldo_head_table.h"
#include "tables/ge/shares_tables.h"
#include "tables/ge/small_general_tables.h"
#include "tables/ge/term_tables.h"
#include "tables/ge/trans_type_table.h"
#include "tables/ge/translation_and_link_tables.h"

namespace brennic {
void RegisterSmallGeneralTableClasses() {
  const TableClassInfo classes[] = {
      {u"_TTableGEBudgetHead", IDTABLEGEBUDGETHEAD, &NewTable<TTableGEBudgetHead>},
      {u"_TTableGEBudgetLine", IDTABLEGEBUDGETLINE, &NewTable<TTableGEBudgetLine>},
      {u"_TTableGeRoundingRule", IDTABLEGEROUNDINGRULES, &NewTable<TTableGeRoundingRule>},
      {u"_TTableGeLetterTemplates", IDTABLEGELETTERTEMPLATES, &NewTable<TTableGeLetterTemplates>},
      {u"_TTableGeInpTmp", IDTABLEGEINPTMP, &NewTable<TTableGeInpTmp>},
      {u"_TTableGeDim1Ratio", IDTABLEGEDIMENSION1RATIO, &NewTable<TTableGeDim1Ratio>},
      {u"_TTableGeReference", IDTABLEGEREFERENCE, &NewTable<TTableGeReference>},
      {u"_TTableGeTransType", IDTABLEGETRANSTYPE, &NewTable<TTableGeTransType>},
      // Messages, translations and line links.
      {u"_TTableGeMessageHead", IDTABLEGEMESSAGEHEAD, &NewTable<TTableGeMessageHead>},
      {u"_TTableGeMessageLine", IDTABLEGEMESSAGELINE, &NewTable<TTableGeMessageLine>},
      {u"_TTableGeMessageReader", IDTABLEGEMESSAGEREADER, &NewTable<TTableGeMessageReader>},
      {u"_TTableGeTranslate", IDTABLEGETRANSLATE, &NewTable<TTableGeTranslate>},
      {u"_TTableGELineLink", IDTABLEGELINELINK, &NewTable<TTableGELineLink>},
      // Terms, consents and miscellaneous rows; the equal-pay analysis.
      {u"_TTableGeTerm", IDTABLEGETERM, &NewTable<TTableGeTerm>},
      {u"_TTableGeTermData", IDTABLEGETERMDATA, &NewTable<TTableGeTermData>},
      {u"_TTableGeTermConsent", IDTABLEGETERMCONSENT, &NewTable<TTableGeTermConsent>},
      {u"_TTableGeMisc", IDTABLEGEMISC, &NewTable<TTableGeMisc>},
      {u"_TTableGeEqualPayAnalysisLog", IDTABLEGEEQUALPAYANALYSISLOG,
       &NewTable<TTableGeEqualPayAnalysisLog>},
      {u"_TTableGeEqualPayAnalysisValues", IDTABLEGEEQUALPAYANALYSISVALUES,
       &NewTable<TTableGeEqualPayAnalysisValues>},
      {u"_TTableGeEqualPayAnalysisWeightAndSteps", IDTABLEGEEQUALPAYANALYSISWEIGHTANDSTEPS,
       &NewTable<TTableGeEqualPayAnalysisWeightAndSteps>},
      // Opening-balance lines and the shares register.
      {u"_TTableGeSaldoLine", IDTABLEGESALDOLINE, &NewTable<TTableGeSaldoLine>},
      {u"_TTableGeSharesHead", IDTABLEGESHARESHEAD, &NewTable<TTableGeSharesHead>},
      {u"_TTableGeSharesLine", IDTABLEGESHARESLINE, &NewTable<TTableGeSharesLine>},
      // Locations, tax form 2.01, account links and the company's action templates.
      {u"_TTableGELocation", IDTABLEGELOCATIONS, &NewTable<TTableGELocation>},
      {u"_TTableGeRSK201", IDTABLEGERSK201, &NewTable<TTableGeRSK201>},
      {u"_TTableGeRSKLink", IDTABLEGERSKLINK, &NewTable<TTableGeRSKLink>},
      {u"_TTableGeEmployeeDim2Link", IDTABLEGEEMPLOYEEDIM2LINK,
       &NewTable<TTableGeEmployeeDim2Link>},
      {u"_TTableGeAccontLinks", IDTABLEGEACCONTLINKS, &NewTable<TTableGeAccontLinks>},
      {u"_TTableGeSOFAClass", IDTABLEGESOFACLASSES, &NewTable<TTableGeSOFAClass>},
      {u"_TTableGeActionTemplate", IDTABLEGEACTIONTEMPLATE, &NewTable<TTableGeActionTemplate>},
      {u"_TTableGeActionTemplateLink", IDTABLEGEACTIONTEMPLATELINK,
       &NewTable<TTableGeActionTemplateLink>},
  };
  for (const TableClassInfo& info : classes) RegisterTableClass(info);
}

}  // namespace brennic
