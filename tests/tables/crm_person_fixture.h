// A company with one party per source of the CRM person object, and host tables that attach a
// person object: a campaign (no customer table), a customer and an attribute link.
#pragma once

#include <memory>

#include "db/field/field.h"
#include "tables/ar/customer_table.h"
#include "tables/cr/crm_person.h"
#include "tables/cr/crm_tables.h"
#include "tables/cr/generated/least_tables.h"
#include "tables/customer_tables_fixture.h"

namespace brennic::test {

// The host contract of the person object on any table class.
template <class Base>
class PersonHost : public Base {
 public:
  explicit PersonHost(String prefix = u"P_", String captionPrefix = String())
      : person(*this), fPrefix(std::move(prefix)), fCaptionPrefix(std::move(captionPrefix)) {}
  TCRMPerson person;
  int32_t linkType = 1;
  String number, ownerNumber;
  // Another prefix for DoCreateFields than the one the fields were defined with.
  String bindPrefix;

  TvqField* F(CrmPersonField id) const { return person.Field(id); }
  String Text(CrmPersonField id) const { return F(id)->GetAsString(); }
  // One look-up of the number as the host's lookup-fields pass makes it.
  void Look(int32_t type, const String& party, const String& owner = String()) {
    linkType = type;
    number = party;
    ownerNumber = owner;
    this->Refresh();
  }

 protected:
  void DoCreateCalcFields() override {
    Base::DoCreateCalcFields();
    person.DoCreateCalcFields(fPrefix, fCaptionPrefix);
  }
  void DoCreateFields() override {
    Base::DoCreateFields();
    person.DoCreateFields();
  }
  void DoLookupFields() override {
    Base::DoLookupFields();
    person.DoOnLookupfields(linkType, number, ownerNumber);
  }

 private:
  String fPrefix, fCaptionPrefix;
};

#define BRENNIC_CRM_PERSON_TABLES                                                               \
  BRENNIC_CUSTOMER_TABLES, u"ARGROUPS", u"CRGROUPS", u"DOGROUPS", u"DOSUPPRT", u"GEEMPL",     \
      u"DOGADS", u"DOSOMAND", u"DOCARDS", u"DOPLEDGE", u"USERS", u"DOTRANS", u"TITLES", u"COUNTRY",   \
      u"ARWORKPL", u"ORWRKORG", u"EMPART", u"CRATTRHE", u"CRATTRLI", u"CRCAMPGN"

class CrmPersonTest : public CustomerTablesTest {
 protected:
  CrmPersonTest() : CustomerTablesTest({BRENNIC_CRM_PERSON_TABLES}) {}

  template <class Base = TTableCRCampaign>
  std::unique_ptr<PersonHost<Base>> Host(bool active = true, bool memberExtra = false,
                                         String prefix = u"P_", String caption = String()) {
    auto host = std::make_unique<PersonHost<Base>>(prefix, caption);
    host->person.DoMemberExtra = memberExtra;
    host->SetDatabase(database.get());
    host->Open();
    if (host->Eof()) {
      host->Insert();
      host->Post();
    }
    if (active) host->person.SetActive(true);
    return host;
  }
};

}  // namespace brennic::test
