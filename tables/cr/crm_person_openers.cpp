// The person object's source tables: each made once on the host's database when first needed
// and kept until the object goes.
#include "companydb/default_database.h"
#include "db/table/table.h"
#include "db/table_open_procedures.h"
#include "tables/ar/contact_table.h"
#include "tables/ar/customer_lookup_table.h"
#include "tables/ar/customer_table.h"
#include "tables/ar/workplace_tables.h"
#include "tables/cr/crm_attribute_link_table.h"
#include "tables/cr/crm_attribute_tables.h"
#include "tables/cr/crm_code_tables.h"
#include "tables/cr/crm_lead_table.h"
#include "tables/cr/crm_person.h"
#include "tables/do/do_supporter_table.h"
#include "tables/em/generated/least_tables.h"
#include "tables/em/participants_table.h"
#include "tables/ge/employee_lookup_table.h"
#include "tables/ge/person_table.h"
#include "tables/or/course_tables.h"
#include "tables/or/generated/least_tables.h"
#include "tables/or/member_table.h"
#include "tables/system/register_tables.h"

namespace brennic {
namespace {

// T follows from the member pointer passed in. The pointer goes by reference so that the opener
// can set the member itself, where later calls find the table.
template <class T>
T* OpenOnHost(TvqTable& host, T*& table) {
  return OpenTableForDatabase(host.Database(), table, false);
}

}  // namespace

TCRMPerson::~TCRMPerson() {
  // A database that goes frees its datasets itself.
  if (fTable.Database() == nullptr || fTable.Database()->Destroying()) return;
  // Deleting null does nothing, so tables that were not needed take no test. A table pointer added
  // to the class needs its own delete here.
  delete fTableOrMember;
  delete fTableArCustomer;
  delete fTableARWorkPlace;
  delete fTableORWorkOrganisation;
  delete fTableCRProspect;
  delete fTableCRAttributeLink;
  delete fTableCRAttributeHead;
  delete fTableCRAttributeLine;
  delete fTableGeEmpl;
  delete fTableNation;
  delete fTableDoSupporter;
  delete fTableGePerson;
  delete fTableEMParticipants;
  delete fTableArContact;
}

// The host must already have a database, and one of this class: the reference cast throws
// std::bad_cast for another.
TvqDefaultDatabase& TCRMPerson::Company() const {
  return dynamic_cast<TvqDefaultDatabase&>(*fTable.Database());
}

// The table stays open between look-ups and keeps its current row. FindCustomer relies on this to
// skip the seek when that row already holds the number and no refresh is forced.
TTableARCustomerLookup* TCRMPerson::OpenCustomerTable() {
  return OpenOnHost(fTable, fTableArCustomer);
}

TTableORMember* TCRMPerson::OpenMemberTable() {
  // Returning early here keeps the extras from being activated again at each look-up; they are
  // activated only by the call that opens the table.
  if (fTableOrMember != nullptr) return fTableOrMember;
  OpenOnHost(fTable, fTableOrMember);
  if (TCrmMemberExtras* extras = MemberExtras()) extras->ActivateMemberExtras();
  return fTableOrMember;
}

// The member table class gives its extras once they are built; until then it has none.
TCrmMemberExtras* TCRMPerson::MemberExtras() {
  // The cast gives null for a null pointer too, so this may be called before the member table is
  // opened.
  return dynamic_cast<TCrmMemberExtras*>(fTableOrMember);
}

TTableCRProspect* TCRMPerson::OpenProspectTable() { return OpenOnHost(fTable, fTableCRProspect); }
TTableDoSupporter* TCRMPerson::OpenSupporterTable() {
  return OpenOnHost(fTable, fTableDoSupporter);
}
TTableGeEmplLookup* TCRMPerson::OpenEmployeeTable() { return OpenOnHost(fTable, fTableGeEmpl); }
TTableGePerson* TCRMPerson::OpenPersonTable() { return OpenOnHost(fTable, fTableGePerson); }
TTableARWorkPlaceLookup* TCRMPerson::OpenWorkPlaceTable() {
  return OpenOnHost(fTable, fTableARWorkPlace);
}
TTableORWorkOrganisation* TCRMPerson::OpenWorkOrganisationTable() {
  return OpenOnHost(fTable, fTableORWorkOrganisation);
}
TTableEMParticipants* TCRMPerson::OpenParticipantTable() {
  return OpenOnHost(fTable, fTableEMParticipants);
}
TTableARContact* TCRMPerson::OpenContactTable() { return OpenOnHost(fTable, fTableArContact); }
TTableNation* TCRMPerson::OpenNationTable() { return OpenOnHost(fTable, fTableNation); }

// The three go together because AttributeTexts follows each link to its head and its line. It
// calls this first, before it dereferences the pointers.
void TCRMPerson::OpenAttributeTables() {
  OpenOnHost(fTable, fTableCRAttributeLink);
  OpenOnHost(fTable, fTableCRAttributeHead);
  OpenOnHost(fTable, fTableCRAttributeLine);
}

}  // namespace brennic
