// The person object's sources besides customers and members, each copied straight into the
// host's look-up fields; a party that is not found fills nothing.
#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_open_procedures.h"
#include "foundation/icelandic_collation.h"
#include "foundation/id_numbers.h"
#include "foundation/messages.h"
#include "foundation/token_texts.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "tables/ar/contact_table.h"
#include "tables/ar/workplace_tables.h"
#include "tables/cr/crm_lead_table.h"
#include "tables/cr/crm_person_lookup.h"
#include "tables/do/do_supporter_table.h"
#include "tables/em/generated/least_tables.h"
#include "tables/ge/employee_lookup_table.h"
#include "tables/ge/person_table.h"
#include "tables/or/generated/least_tables.h"
#include "tables/system/register_tables.h"

namespace brennic {
namespace {

// PERSISTENT: the indexes the sources are searched on.
constexpr int32_t kNumberIndex = 1, kParticipantIndex = 0, kPersonByNumberIndex = 36;
// Written for workplaces and work organisations, whose copy lists bring no gender from the row.
constexpr int32_t kGenderCompany = 2;

using crm::Text;

// Reads the row the table stands on, so it is called after a successful search.
int32_t RecordIdOf(const TvqTable& table) {
  return table.vqFieldByName(u"RecordId")->GetAsInteger();
}

}  // namespace

// Runs the one method that fits the source. Each works on the number, and where needed the owner
// number or link type, already held in this object, and writes into the host through p. A source
// not listed here changes nothing.
void CrmPersonLookup::Source(CrmSource source) {
  switch (source) {
    case CrmSource::Prospect:
      return Prospect();
    case CrmSource::Supporter:
      return Supporter();
    case CrmSource::Employee:
      return Employee();
    case CrmSource::PersonRegister:
      return PersonRegister(false);
    case CrmSource::PersonRegisterByNumber:
      return PersonRegister(true);
    case CrmSource::Workplace:
      return Workplace();
    case CrmSource::WorkOrganisation:
      return WorkOrganisation();
    case CrmSource::Participant:
      return Participant();
    case CrmSource::Contact:
      return Contact();
    case CrmSource::NationalRegister:
      return NationalRegister();
    default:
      return;
  }
}

// --- helpers ---

bool CrmPersonLookup::FoundAsUsual(TvqTable& table, const char16_t* keyField) {
  // The index is chosen before the shortcut below, so the table is left on it whether or not a
  // search is made.
  table.SetIndexNumber(kNumberIndex);
  // Saves a search when the table already stands on the wanted row, as when several look-ups ask
  // for the same party. ForceRefresh skips the shortcut and makes the search run again.
  if (!p.ForceRefresh && table.Active() && Text(table, keyField) == fNumber) return true;
  return table.Findkey({Variant::Str(fNumber)});
}

// The owner's (customer's) number and, where its field is right-justified, the row's own number
// are compared and searched through their fields, which pad them as they store them.
bool CrmPersonLookup::FoundInOwner(TvqTable& table) {
  table.SetIndexNumber(kNumberIndex);
  // The owner's number loses its leading blanks in every case: "  123" is searched as "123".
  const Variant owner = Variant::Str(WithoutLeadingBlanks(fOwnerNumber));
  const TvqField& number = *table.vqFieldByName(u"Number");
  // The row's own number is stripped only if its field is right-justified. In other fields leading
  // blanks are part of the stored number, and stripping them would miss the row.
  const Variant own = Variant::Str(number.StringRJust ? WithoutLeadingBlanks(fNumber) : fNumber);
  // Both parts must match before the current row is reused, since the number by itself does not
  // tell which owner's row it is.
  if (number.Compare(own) == 0 && table.vqFieldByName(u"Customer")->Compare(owner) == 0) {
    return true;
  }
  // The key order is owner first, then number, and must follow the index.
  return table.Findkey({owner, own});
}

// Copies from the current row, pairing a target id with a source field name. The target's
// definition, not the source field, decides how the value is read, so a new pair needs a source
// that can be read as the target's type. The table must already stand on the found row.
void CrmPersonLookup::CopyFrom(TvqTable& table, std::initializer_list<Copy> copies) {
  for (const Copy& copy : copies) {
    const TvqField& from = *table.vqFieldByName(copy.source);
    const CrmPersonFieldDef& def = CrmPersonFieldDefOf(copy.target);
    TvqField& to = *p.Field(copy.target);
    if (def.type == ftInteger) {
      to.SetAsInteger(from.GetAsInteger());
    } else if (def.type == ftBoolean) {
      to.SetAsBoolean(from.GetAsBoolean());
    } else {
      // Text normally goes over as the field displays it; plainString asks for the stored value
      // instead.
      to.SetAsString(def.plainString ? from.GetAsString() : from.GetText(true));
    }
  }
}

void CrmPersonLookup::Set(F id, const String& value) { p.Field(id)->SetAsString(value); }
void CrmPersonLookup::SetNumber(F id, int32_t value) { p.Field(id)->SetAsInteger(value); }
void CrmPersonLookup::SetFlag(F id, bool value) { p.Field(id)->SetAsBoolean(value); }

// Isactive and IsBlocked are written together so that they stay opposites: true gives active and
// not blocked, false the reverse.
void CrmPersonLookup::ActivePair(bool active) {
  SetFlag(F::Isactive, active);
  SetFlag(F::IsBlocked, !active);
}

// Fills the account owner's id number only when it differs from the party's own. When the two
// texts are equal BankAccIdNumber is not written at all, so a value there points to a different
// owner.
void CrmPersonLookup::OwnerIdWhenOther(TvqTable& table, const char16_t* ownerField) {
  const String ownerId = Text(table, ownerField);
  if (ownerId != Text(table, u"SSNumber")) Set(F::BankAccIdNumber, ownerId);
}

void CrmPersonLookup::BirthDataIntoHost(const TCrmItem& item) {
  // With neither a year nor a birthday there is nothing to show, and the return keeps a zero year
  // and age out of the host. Either one alone is enough to copy all three.
  if (item.BirthDayYear == 0 && item.BirthDay.empty()) return;
  SetNumber(F::BirthDayYear, item.BirthDayYear);
  Set(F::BirthDay, item.BirthDay);
  SetNumber(F::AAge, item.AAge);
}

// --- the sources ---

void CrmPersonLookup::Prospect() {
  TvqTable& table = *p.OpenProspectTable();
  // A miss returns before the first write, so the host's fields and fRecordID stay as they were.
  if (!FoundAsUsual(table, u"IdNumber")) return;
  CopyFrom(table, {{F::Name, u"FullName"},
                   {F::Gender, u"Gender"},
                   {F::Address1, u"Address1"},
                   {F::Address2, u"Address2"},
                   {F::Address3, u"Address3"},
                   {F::Address4, u"Address4"},
                   {F::ZipCode, u"ZipCode"},
                   {F::EMail, u"Email"},
                   {F::Url, u"URL"},
                   {F::SSNumber, u"SSNumber"},
                   {F::Phone, u"HomePhone"},
                   {F::PhoneMobile, u"MobilePhone"},
                   {F::Phone2, u"WorkPhone"},
                   {F::Group, u"Group"},
                   {F::BankCode, u"BankCode"},
                   {F::BankAccGroup, u"BankAccGroup"},
                   {F::BankAccount, u"BankAccountNumber"},
                   {F::Tag, u"Tag"},
                   {F::Country, u"CountryCode"},
                   {F::OriginCountry, u"CountyCode"}});
  // Taken from the found row, so it has to follow the search.
  p.fRecordID = RecordIdOf(table);
  // The copy list has no source for a second mobile number, so the field is written empty.
  Set(F::PhoneMobile2, String());
  // No status is read from a prospect's row; one that is found counts as active.
  ActivePair(true);
  // The row holds the group's code alone; the name comes from the company's CR groups.
  Set(F::GroupName, p.Company().CRGroupName(Text(table, u"Group")));
  OwnerIdWhenOther(table, u"BankAccountIdNumber");
  TCrmItem birth;
  // The birth data are worked out from the id number into a temporary item, which
  // BirthDataIntoHost then copies if it was filled.
  BirthDataFromId(Text(table, u"SSNumber"), birth);
  BirthDataIntoHost(birth);
}

void CrmPersonLookup::Supporter() {
  TvqTable& table = *p.OpenSupporterTable();
  if (!FoundAsUsual(table, u"IdNumber")) return;
  CopyFrom(table, {{F::Gender, u"Gender"},
                   {F::Address1, u"Address1"},
                   {F::Address2, u"Address2"},
                   {F::Address3, u"Address3"},
                   {F::Address4, u"Address4"},
                   {F::ZipCode, u"ZipCode"},
                   {F::EMail, u"Email"},
                   {F::Url, u"URL"},
                   {F::Phone, u"HomePhone"},
                   {F::PhoneMobile, u"MobilePhone"},
                   {F::Phone2, u"WorkPhone"},
                   {F::Group, u"Group"},
                   {F::BankCode, u"BankCode"},
                   {F::BankAccGroup, u"BankAccGroup"},
                   {F::BankAccount, u"BankAccountNumber"},
                   {F::BankAccIdNumber, u"BankAccountIdNumber"},
                   {F::Tag, u"Tag"},
                   {F::Country, u"CountryCode"},
                   {F::OriginCountry, u"CountryCode"}});
  // The row keeps the name in three parts, so Name is missing from the copy list and put together
  // here. The parts are trimmed so that padding does not end up inside the name.
  String name;
  ComposeAddressLine(String(), Trim(Text(table, u"FirstName")), Trim(Text(table, u"MiddleName")),
                     name, 1, Trim(Text(table, u"SurName")));
  Set(F::Name, name);
  p.fRecordID = RecordIdOf(table);
  Set(F::PhoneMobile2, String());
  ActivePair(table.vqFieldByName(u"IsActive")->GetAsBoolean());
  Set(F::GroupName, p.Company().DoGroupName(Text(table, u"Group")));
  TCrmItem birth;
  // Here the birth data come from the row's own date field, not from an id number as for
  // prospects. A year of 0 means no usable date and leaves both fields unwritten.
  BirthData(table.vqFieldByName(u"BirthDate")->GetAsDate(), birth, false);
  if (birth.BirthDayYear != 0) {
    SetNumber(F::BirthDayYear, birth.BirthDayYear);
    Set(F::BirthDay, birth.BirthDay);
  }
}

void CrmPersonLookup::Employee() {
  TvqTable& table = *p.OpenEmployeeTable();
  table.SetIndexNumber(kNumberIndex);
  // Searches every time, without the current-row shortcut of FoundAsUsual.
  if (!table.Findkey({Variant::Str(fNumber)})) return;
  CopyFrom(table, {{F::Name, u"Name"},
                   {F::Gender, u"Gender"},
                   {F::Address1, u"Address1"},
                   {F::Address2, u"Address2"},
                   {F::ZipCode, u"ZipCode"},
                   {F::EMail, u"Email"},
                   {F::Url, u"URL"},
                   {F::SSNumber, u"SSNumber"},
                   {F::Phone, u"Phone"},
                   {F::PhoneMobile, u"PhoneMobile"},
                   {F::Phone2, u"PhoneLocal"},
                   {F::Group, u"Group"},
                   {F::BankCode, u"BankCode"},
                   {F::BankAccGroup, u"BankAccGroup"},
                   {F::BankAccount, u"BankAccount"},
                   {F::Tag, u"Tag"},
                   {F::Country, u"CountryCode"},
                   {F::OriginCountry, u"CountyCode"}});
  p.fRecordID = RecordIdOf(table);
  // Status 0 is the active one; any other value shows the employee as blocked.
  ActivePair(table.vqFieldByName(u"Status")->GetAsInteger() == 0);
  // No group name is looked up for employees, so its field is hidden while the group's code is
  // still copied.
  HideField(p.Field(F::GroupName));
  OwnerIdWhenOther(table, u"BankAccOwnerSSnumer");
  TCrmItem birth;
  BirthDataFromId(Text(table, u"SSNumber"), birth);
  BirthDataIntoHost(birth);
}

// Serves two sources that differ in the index searched and in the handling of the group name. The
// key has the same shape in both: link type first, then number, so equal numbers under different
// link types stay apart.
void CrmPersonLookup::PersonRegister(bool byNumber) {
  TvqTable& table = *p.OpenPersonTable();
  table.SetIndexNumber(byNumber ? kPersonByNumberIndex : kNumberIndex);
  if (!table.Findkey({Variant::Integer(fLinkType), Variant::Str(fNumber)})) return;
  CopyFrom(table, {{F::Name, u"FullName"},
                   {F::Gender, u"Gender"},
                   {F::Address1, u"Address1"},
                   {F::Address2, u"Address2"},
                   {F::Address3, u"Address3"},
                   {F::Address4, u"Address4"},
                   {F::ZipCode, u"ZipCode"},
                   {F::SSNumber, u"SSNumber"},
                   {F::Phone, u"Phone1"},
                   {F::PhoneMobile, u"MobilePhone1"},
                   {F::Phone2, u"Phone2"},
                   {F::PhoneMobile2, u"MobilePhone2"},
                   {F::Group, u"Group"},
                   {F::EMail, u"Email"},
                   {F::Url, u"URL"},
                   {F::BankCode, u"BankCode"},
                   {F::BankAccGroup, u"BankAccGroup"},
                   {F::BankAccount, u"BankAccount"},
                   {F::Tag, u"Tag"},
                   {F::Country, u"CountryCode"},
                   {F::OriginCountry, u"OriginCountryCode"}});
  p.fRecordID = RecordIdOf(table);
  // The row stores the opposite flag, hence the negation: Inactive false gives Isactive true and
  // IsBlocked false.
  ActivePair(!table.vqFieldByName(u"Inactive")->GetAsBoolean());
  // The search by number hides the group name; the other one reads it from the customer groups.
  if (byNumber) {
    HideField(p.Field(F::GroupName));
  } else {
    Set(F::GroupName, p.Company().CustomerGroupName(Text(table, u"Group")));
  }
  OwnerIdWhenOther(table, u"BankAccountIdNumber");
  TCrmItem birth;
  BirthDataFromId(Text(table, u"SSNumber"), birth);
  BirthDataIntoHost(birth);
}

void CrmPersonLookup::Workplace() {
  TvqTable& table = *p.OpenWorkPlaceTable();
  // A workplace is found by its customer and its number together, so fOwnerNumber must be set
  // beforehand.
  if (!FoundInOwner(table)) return;
  CopyFrom(table, {{F::Name, u"Name"},
                   {F::Address1, u"Address1"},
                   {F::Address2, u"Address2"},
                   {F::Address3, u"Address3"},
                   {F::Address4, u"Address4"},
                   {F::ZipCode, u"ZipCode"},
                   {F::SSNumber, u"SSNumber"},
                   {F::Phone, u"Phone"},
                   {F::PhoneMobile, u"PhoneMobile"},
                   {F::Phone2, u"PhoneLocal"},
                   {F::EMail, u"Email"},
                   {F::Url, u"URL"},
                   {F::Country, u"CountryCode"},
                   {F::OriginCountry, u"CountryCode"}});
  p.fRecordID = RecordIdOf(table);
  // The copy list holds no gender, and a workplace is shown as a company.
  SetNumber(F::Gender, kGenderCompany);
  Set(F::PhoneMobile2, String());
  ActivePair(true);
}

void CrmPersonLookup::WorkOrganisation() {
  TvqTable& table = *p.OpenWorkOrganisationTable();
  // The number stands alone as the key here, with no owner as for workplaces.
  if (!FoundAsUsual(table, u"Number")) return;
  CopyFrom(table, {{F::Name, u"Name"},
                   {F::Address1, u"Address1"},
                   {F::Address2, u"Address2"},
                   {F::Address3, u"Address3"},
                   {F::Address4, u"Address4"},
                   {F::ZipCode, u"ZipCode"},
                   {F::SSNumber, u"SSNumber"},
                   {F::Phone, u"Phone1"},
                   {F::Phone2, u"Phone2"},
                   {F::Country, u"CountryCode"},
                   {F::OriginCountry, u"CountryCode"},
                   {F::EMail, u"Email"}});
  p.fRecordID = RecordIdOf(table);
  // Written as a constant for the same reason as for workplaces.
  SetNumber(F::Gender, kGenderCompany);
  ActivePair(true);
}

void CrmPersonLookup::Participant() {
  TvqTable& table = *p.OpenParticipantTable();
  table.SetIndexNumber(kParticipantIndex);
  // The key is an integer, so the text is trimmed and converted: " 42" searches for 42. Text that
  // is no number becomes 0 and is searched as such.
  if (!table.Findkey({Variant::Integer(StrToIntDef(Trim(fNumber), 0))})) return;
  CopyFrom(table, {{F::Name, u"ParticipantName"}, {F::EMail, u"ParticipantEmail"}});
  ActivePair(true);
}

void CrmPersonLookup::Contact() {
  TvqTable& table = *p.OpenContactTable();
  // Found like a workplace, by owner and number together.
  if (!FoundInOwner(table)) return;
  CopyFrom(table, {{F::Name, u"Name"},
                   {F::Address1, u"Address1"},
                   {F::Address2, u"Address2"},
                   {F::Address3, u"Address3"},
                   {F::ZipCode, u"ZipCode"},
                   {F::Phone, u"Phone"},
                   {F::PhoneMobile, u"PhoneMobile"},
                   {F::Phone2, u"PhoneLocal"},
                   {F::PhoneMobile2, u"Fax"},
                   {F::EMail, u"Email"},
                   {F::Url, u"URL"},
                   {F::Country, u"CountryCode"},
                   {F::OriginCountry, u"CountryCode"}});
  p.fRecordID = RecordIdOf(table);
  String idNumber = table.vqFieldByName(u"SSNumber")->GetText(true);
  // When the row has no id number but the contact's number is itself a valid one, that number is
  // used, with a hyphen after the sixth character: ABCDEFGHIJ becomes ABCDEF-GHIJ. The validity
  // test comes first because the cutting relies on the length.
  if (Trim(idNumber).empty() && IsValidIdNumber(ToAnsi(fNumber))) {
    idNumber = fNumber.substr(0, 6) + u"-" + fNumber.substr(6, 4);
  }
  // Set outside the copy list, since the value may come from the row or from the contact's number.
  Set(F::SSNumber, idNumber);
  ActivePair(true);
}

void CrmPersonLookup::NationalRegister() {
  TvqTable& table = *p.OpenNationTable();
  table.SetIndexNumber(kNumberIndex);
  // The register is searched without leading blanks, while the host's number may be padded with
  // them.
  if (table.Findkey({Variant::Str(WithoutLeadingBlanks(fNumber))})) {
    CopyFrom(table, {{F::Name, u"Name"},
                     {F::Address1, u"Address"},
                     {F::ZipCode, u"Zipcode"},
                     {F::SSNumber, u"PersIdNumber"}});
    // The second address line is joined from three fields with single blanks: street "Main", house
    // "5" and floor "2" give "Main 5 2".
    Set(F::Address2,
        Text(table, u"Street") + u" " + Text(table, u"House") + u" " + Text(table, u"Floor"));
    // True for exactly this state text; any other state writes false, so the flag is set either
    // way once the person is found.
    SetFlag(F::Dead, Text(table, u"CurrentState") == u"LÉST");
  } else {
    // Unlike the other sources a miss is shown to the user: the message takes the place of the
    // name, and the address fields are not written.
    Set(F::Name, FormatCatalogMessage(u"Finnst ekki í þjóðskrá", {}, 3024427));
  }
  // Stands after both branches, so it is also set when the person was not found.
  SetFlag(F::Isactive, true);
}

}  // namespace brennic
