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
namespace {

template <class T>
TvqTable* Make() {
  return new T();
}

}  // namespace

void RegisterSmallGeneralTableClasses() {
  const TableClassInfo classes[] = {
      {u"_TTableGEBudgetHead", IDTABLEGEBUDGETHEAD, &Make<TTableGEBudgetHead>},
      {u"_TTableGEBudgetLine", IDTABLEGEBUDGETLINE, &Make<TTableGEBudgetLine>},
      {u"_TTableGeRoundingRule", IDTABLEGEROUNDINGRULES, &Make<TTableGeRoundingRule>},
      {u"_TTableGeLetterTemplates", IDTABLEGELETTERTEMPLATES, &Make<TTableGeLetterTemplates>},
      {u"_TTableGeInpTmp", IDTABLEGEINPTMP, &Make<TTableGeInpTmp>},
      {u"_TTableGeDim1Ratio", IDTABLEGEDIMENSION1RATIO, &Make<TTableGeDim1Ratio>},
      {u"_TTableGeReference", IDTABLEGEREFERENCE, &Make<TTableGeReference>},
      {u"_TTableGeTransType", IDTABLEGETRANSTYPE, &Make<TTableGeTransType>},
      // Messages, translations and line links.
      {u"_TTableGeMessageHead", IDTABLEGEMESSAGEHEAD, &Make<TTableGeMessageHead>},
      {u"_TTableGeMessageLine", IDTABLEGEMESSAGELINE, &Make<TTableGeMessageLine>},
      {u"_TTableGeMessageReader", IDTABLEGEMESSAGEREADER, &Make<TTableGeMessageReader>},
      {u"_TTableGeTranslate", IDTABLEGETRANSLATE, &Make<TTableGeTranslate>},
      {u"_TTableGELineLink", IDTABLEGELINELINK, &Make<TTableGELineLink>},
      // Terms, consents and miscellaneous rows; the equal-pay analysis.
      {u"_TTableGeTerm", IDTABLEGETERM, &Make<TTableGeTerm>},
      {u"_TTableGeTermData", IDTABLEGETERMDATA, &Make<TTableGeTermData>},
      {u"_TTableGeTermConsent", IDTABLEGETERMCONSENT, &Make<TTableGeTermConsent>},
      {u"_TTableGeMisc", IDTABLEGEMISC, &Make<TTableGeMisc>},
      {u"_TTableGeEqualPayAnalysisLog", IDTABLEGEEQUALPAYANALYSISLOG,
       &Make<TTableGeEqualPayAnalysisLog>},
      {u"_TTableGeEqualPayAnalysisValues", IDTABLEGEEQUALPAYANALYSISVALUES,
       &Make<TTableGeEqualPayAnalysisValues>},
      {u"_TTableGeEqualPayAnalysisWeightAndSteps", IDTABLEGEEQUALPAYANALYSISWEIGHTANDSTEPS,
       &Make<TTableGeEqualPayAnalysisWeightAndSteps>},
      // Opening-balance lines and the shares register.
      {u"_TTableGeSaldoLine", IDTABLEGESALDOLINE, &Make<TTableGeSaldoLine>},
      {u"_TTableGeSharesHead", IDTABLEGESHARESHEAD, &Make<TTableGeSharesHead>},
      {u"_TTableGeSharesLine", IDTABLEGESHARESLINE, &Make<TTableGeSharesLine>},
      // Locations, tax form 2.01, account links and the company's action templates.
      {u"_TTableGELocation", IDTABLEGELOCATIONS, &Make<TTableGELocation>},
      {u"_TTableGeRSK201", IDTABLEGERSK201, &Make<TTableGeRSK201>},
      {u"_TTableGeRSKLink", IDTABLEGERSKLINK, &Make<TTableGeRSKLink>},
      {u"_TTableGeEmployeeDim2Link", IDTABLEGEEMPLOYEEDIM2LINK, &Make<TTableGeEmployeeDim2Link>},
      {u"_TTableGeAccontLinks", IDTABLEGEACCONTLINKS, &Make<TTableGeAccontLinks>},
      {u"_TTableGeSOFAClass", IDTABLEGESOFACLASSES, &Make<TTableGeSOFAClass>},
      {u"_TTableGeActionTemplate", IDTABLEGEACTIONTEMPLATE, &Make<TTableGeActionTemplate>},
      {u"_TTableGeActionTemplateLink", IDTABLEGEACTIONTEMPLATELINK,
       &Make<TTableGeActionTemplateLink>},
  };
  for (const TableClassInfo& info : classes) RegisterTableClass(info);
}

}  // namespace brennic
