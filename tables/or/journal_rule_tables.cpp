#include "tables/or/journal_rule_tables.h"

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/messages.h"
#include "tables/or/member_field_events.h"

namespace brennic {

TTableORJournalCalcRules::TTableORJournalCalcRules()
    : TBoundTable(u"COMPANY", IDTABLEORJOURNALCALCRULES) {}

TTableORMonthsPayed::TTableORMonthsPayed() : TBoundTable(u"COMPANY", IDTABLEORMONTHSPAYED) {}

TTableORSALMappings::TTableORSALMappings() : TBoundTable(u"COMPANY", IDTABLEORSALMAPPINGS) {}

void TTableORSALMappings::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  AddLookupField(u"EmployerName", FormatCatalogMessage(u"Nafn launagreiðanda", {}, 3026095),
                 ftString, 31, nullptr, false, 0, 0);
}

void TTableORSALMappings::DoCreateFields() {
  TBoundTable::DoCreateFields();
  ORSALMappingsObject& row = *Obj();
  row.Employer()->StringRJust = true;
  row.Employer()->Viewid = IDTABLEARCUSTOMERS;
  row.MembershipCompany()->Viewid = IDTABLEMEMBERSHIPCOMPANY;
  row.MembershipCompany()->OnGetDisplayTextForValue = MembershipCompanyDisplayText;
  fEmployerName = vqFieldByName(u"EmployerName", true);
}

void TTableORSALMappings::DoOnCalcFields() {
  TBoundTable::DoOnCalcFields();
  if (fEmployerName->Active()) {
    fEmployerName->SetAsString(DefaultDatabase(*this).ARCustomerName(Obj()->Employer()->GetAsString()));
  }
}

}  // namespace brennic
