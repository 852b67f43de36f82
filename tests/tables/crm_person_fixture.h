// A company with one party per source of the CRM person object, and host tables that attach a
// person object: a campaign (no customer table), a customer and an attribute link.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "platform/datetime.h"
#include "tables/ar/customer_table.h"
#include "tables/cr/crm_person.h"
#include "tables/cr/crm_attribute_tables.h"
#include "tables/cr/crm_code_tables.h"
#include "tables/cr/crm_attribute_link_table.h"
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
  // False: the host forgets to define the person's fields.
  bool defineFields = true;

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
    if (defineFields) person.DoCreateCalcFields(fPrefix, fCaptionPrefix);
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

#define BRENNIC_CRM_PERSON_TABLES                                                             \
  BRENNIC_CUSTOMER_TABLES, u"ARGROUPS", u"CRGROUPS", u"DOGROUPS", u"DOSUPPRT", u"GEEMPL",     \
      u"DOGADS", u"DOSOMAND", u"DOCARDS", u"DOPLEDGE", u"USERS", u"DOTRANS", u"TITLES",       \
      u"COUNTRY", u"ARWORKPL", u"ORWRKORG", u"EMPART", u"CRATTRHE", u"CRATTRLI", u"CRCAMPGN", \
      u"GECOMMUN", u"GECTYPE", u"GECPROP", u"GECRESLT", u"GECSTAT", u"GECREASO", u"GEDATETX", \
      u"GEGROUPS", u"ARCOLLEC", u"ARCOLLIN", u"CRSAMPHE", u"CRSAMPLI", u"ORAPHEAD", u"CROLDSAL", \
      u"CRCONTCT", u"CRCMTYPE", u"ORGRANT"

class CrmPersonTest : public CustomerTablesTest {
 protected:
  using F = CrmPersonField;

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

// A valid national id born 5 January 1980 and one that is in the national register only.
constexpr const char16_t* kBornJan5 = u"0501802399";
constexpr const char16_t* kRegistered = u"2412802419";
constexpr int32_t kPrimedTable = IDTABLEGRBENEFICIARY;

// One party per source: ids[] holds each one's record id by its link type.
class CrmPersonSources : public CrmPersonTest {
 protected:
  CrmPersonSources() {
    AddRow(IDTABLEPOSTCODES,
           {{u"PostCode", Variant::Str(u"101")}, {u"City", Variant::Str(u"Reykjavík")}}, u"COMMON");
    ids[1] = AddClassRow(IDTABLEARCUSTOMERS, {{u"Number", Variant::Str(u"100")},
                                              {u"Name", Variant::Str(u"Jón")},
                                              {u"ZipCode", Variant::Str(u"101")},
                                              {u"SSNumber", Variant::Str(kBornJan5)},
                                              {u"BankAccountIdNumber", Variant::Str(kBornJan5)}});
    ids[11] = AddClassRow(IDTABLEARCUSTOMERS, {{u"Number", Variant::Str(u"200")},
                                               {u"Name", Variant::Str(u"Félagi")},
                                               {u"RecType", Variant::Integer(2)}});
    ids[0] = AddClassRow(IDTABLECRMPROSPECTS, {{u"IdNumber", Variant::Str(u"300")},
                                               {u"FullName", Variant::Str(u"Anna")},
                                               {u"SSNumber", Variant::Str(kBornJan5)},
                                               {u"BankAccountIdNumber", Variant::Str(u"1")}});
    ids[2] = AddClassRow(
        IDTABLEDOSUPPORTERS,
        {{u"IdNumber", Variant::Str(u"400")},
         {u"SurName", Variant::Str(u"Sigurðsson")},
         {u"FirstName", Variant::Str(u"Páll")},
         {u"MiddleName", Variant::Str(u"Már")},
         {u"BankAccountIdNumber", Variant::Str(kBornJan5)},
         {u"BirthDate",
          Variant::Integer(static_cast<int32_t>(DateToDateRec(EncodeDate(1990, 8, 17))))}});
    ids[3] = AddClassRow(IDTABLEGEEMPLOYEES,
                         {{u"Number", Variant::Str(u"500")}, {u"Name", Variant::Str(u"Gunnar")}});
    ids[5] = AddClassRow(IDTABLEARWORKPLACE, {{u"Customer", Variant::Str(u"100")},
                                              {u"Number", Variant::Str(u"W1")},
                                              {u"Name", Variant::Str(u"Vinnustaður")}});
    ids[9] = AddClassRow(IDTABLEORWORKORGANISATION,
                         {{u"Number", Variant::Str(u"900")}, {u"Name", Variant::Str(u"Félag")}});
    ids[10] = AddClassRow(IDTABLEGEPERSON, {{u"PersonType", Variant::Integer(10)},
                                            {u"Number", Variant::Str(u"1010")},
                                            {u"FullName", Variant::Str(u"Persóna")}});
    // Found by its alias, not by its number.
    ids[18] = AddClassRow(IDTABLEGEPERSON, {{u"PersonType", Variant::Integer(18)},
                                            {u"Number", Variant::Str(u"1819")},
                                            {u"AliasNumber", Variant::Str(u"1818")},
                                            {u"FullName", Variant::Str(u"Samnefni")}});
    // Only a person source here: the participant class's post would want the row's booking.
    ids[14] =
        AddPlainRow(IDTABLEEMPARTICIPANTS, {{u"ParticipantName", Variant::Str(u"Þátttakandi")},
                                            {u"ParticipantEmail", Variant::Str(u"t@d.is")}});
    ids[17] = AddClassRow(IDTABLEARCONTACTS, {{u"Customer", Variant::Str(u"100")},
                                              {u"Number", Variant::Str(kBornJan5)},
                                              {u"Name", Variant::Str(u"Tengiliður")}});
    AddRow(IDTABLENATION,
           {{u"PersIdNumber", Variant::Str(kRegistered)},
            {u"Name", Variant::Str(u"Skráður")},
            {u"Address", Variant::Str(u"Hús")},
            {u"Street", Variant::Str(u"Gata")},
            {u"House", Variant::Str(u"2")},
            {u"Floor", Variant::Str(u"h")},
            {u"Zipcode", Variant::Str(u"101")},
            {u"CurrentState", Variant::Str(u"LÉST")}},
           u"COMMON");
  }
  void AddRow(int32_t tableId, std::vector<std::pair<const char16_t*, Variant>> values,
              const String& area = u"COMPANY") {
    auto table = database->Factory(tableId, area);
    table->Insert();
    for (const auto& [name, value] : values) table->vqFieldByName(name)->SetAsVariant(value);
    table->Post();
  }
  int32_t ids[25] = {};
};

}  // namespace brennic::test
