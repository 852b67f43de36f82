// CRM prospects turned into receivables customers or payables vendors, and deleted. A prospect's
// card and bank fields are copied as plain record fields and never shown or logged.
#include <span>
#include <utility>
#include <vector>

#include "companydb/default_database.h"
#include "companydb/generated/ap_tables.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/generated/cr_tables.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/trade/stock_read_scope.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/transaction_scope.h"
#include "foundation/messages.h"
#include "foundation/text_helpers.h"
#include "platform/datetime.h"
#include "platform/exception.h"
#include "tables/ar/customer_table.h"
#include "tables/ge/activity_link_table.h"

namespace brennic {
namespace {

// The party codes of the link tables: activity links, and attribute links and sample lines.
constexpr int32_t kActivityOfProspect = 6, kActivityOfCustomer = 1, kActivityOfVendor = 2;
// Not the same codes as for activity links: a vendor is 4 here and 2 there, so NewOwner carries
// both.
constexpr int32_t kCrmProspect = 0, kCrmCustomer = 1, kCrmVendor = 4;
// First part of the person register's key; the second is the prospect's number.
constexpr int32_t kProspectPersonType = 0;
constexpr int32_t kMemberRecType = 2;

// The target comes first and the source second. Both are plain names, so a swapped pair compiles
// and shows up only when the field is looked up or the wrong one is filled.
struct FieldPair {
  const char16_t* to;
  const char16_t* from;
};

// What a customer takes from the prospect besides what every party takes.
constexpr FieldPair kCustomerFromProspect[] = {
    {u"BirthDay", u"BirthDate"}, {u"AllowEmail", u"AllowEmail"},
    {u"AllowBulkEmail", u"AllowBulkEmail"}, {u"AllowPhoneCall", u"AllowPhoneCall"},
    {u"AllowMail", u"AllowMail"}, {u"AllowVisit", u"AllowVisit"},
    {u"SalesPerson", u"Salesperson"}, {u"Vendor", u"Vendor"},
    {u"CreditCardType", u"CreditCardType"}, {u"CreditCardNumber", u"CreditCardNumber"},
    {u"CreditCardExpDate", u"CreditCardExpDate"}, {u"CreditCardIdNumber", u"CreditCardIdNumber"},
    {u"CreditCardName", u"CreditCardName"}, {u"BankAccountIdNumber", u"BankAccountIdNumber"},
    {u"MaritalStatus", u"MaritalStatus"}, {u"SpouseName", u"SpouseName"},
};
// The person register's values win over the prospect's.
constexpr FieldPair kCustomerFromPerson[] = {
    {u"CountyCode", u"CountyCode"}, {u"OriginCountryCode", u"OriginCountryCode"},
    {u"AllowEmail", u"AllowEmail"}, {u"AllowBulkEmail", u"AllowBulkEmail"},
    {u"AllowPhoneCall", u"AllowPhoneCall"}, {u"AllowMail", u"AllowMail"},
    {u"AllowVisit", u"AllowVisit"}, {u"SecondaryAddress1", u"SecondaryAddress1"},
    {u"SecondaryAddress2", u"SecondaryAddress2"}, {u"SecondaryAddress3", u"SecondaryAddress3"},
    {u"SecondaryZipCode", u"SecondaryZipCode"}, {u"SecondaryCountryCode", u"SecondaryCountryCode"},
    {u"Tag", u"Tag"},
};
// What a customer and a vendor both take from the prospect.
constexpr FieldPair kPartyFromProspect[] = {
    {u"Number", u"IdNumber"}, {u"Name", u"FullName"}, {u"Address1", u"Address1"},
    {u"Address2", u"Address2"}, {u"Address3", u"Address3"}, {u"Address4", u"Address4"},
    {u"ZipCode", u"ZipCode"}, {u"City", u"City"}, {u"CountryCode", u"CountryCode"},
    {u"SSNumber", u"SSNumber"}, {u"PhoneLocal", u"HomePhone"}, {u"PhoneMobile", u"MobilePhone"},
    {u"Phone", u"WorkPhone"}, {u"Fax", u"Fax"}, {u"Email", u"Email"}, {u"URL", u"URL"},
    {u"Tag", u"Tag"}, {u"LanguageCode", u"LanguageCode"}, {u"UseCurrency", u"UseCurrency"},
    {u"CurrencyFixed", u"CurrencyFixed"}, {u"CurrencyCode", u"CurrencyCode"},
    {u"BankCode", u"BankCode"}, {u"BankAccType", u"BankAccType"},
    {u"BankAccGroup", u"BankAccGroup"}, {u"BankAccount", u"BankAccountNumber"},
    {u"BankAccountName", u"BankAccountName"}, {u"CountyCode", u"CountyCode"},
    {u"DisableWebNationUpdate", u"DisableWebNationUpdate"},
};
// The names are the same on both sides. The field for the owner is missing here because it differs
// by contact table, and CopyContacts sets it.
constexpr FieldPair kContactFields[] = {
    {u"Number", u"Number"}, {u"Name", u"Name"}, {u"Title", u"Title"},
    {u"Address1", u"Address1"}, {u"Address2", u"Address2"}, {u"Address3", u"Address3"},
    {u"ZipCode", u"ZipCode"}, {u"City", u"City"}, {u"CountryCode", u"CountryCode"},
    {u"Department", u"Department"}, {u"SSNumber", u"SSNumber"}, {u"Phone", u"Phone"},
    {u"PhoneLocal", u"PhoneLocal"}, {u"PhoneMobile", u"PhoneMobile"}, {u"Fax", u"Fax"},
    {u"Email", u"Email"}, {u"URL", u"URL"}, {u"Telex", u"Telex"},
};

// Kept apart from the other contact fields because only the copy to customer contacts asks for it.
constexpr FieldPair kJobTitle[] = {{u"JobTitleCode", u"JobTitleCode"}};

// The target must already be in insert or edit state, and posting is left to the caller. When two
// lists name the same target field, the one copied last wins.
void CopyFields(TvqTable& to, const TvqTable& from, std::span<const FieldPair> pairs) {
  for (const FieldPair& pair : pairs) {
    to.vqFieldByName(pair.to)->SetAsVariant(from.vqFieldByName(pair.from)->GetAsVariant());
  }
}

// Takes off only blanks in front, so "  1234" becomes "1234".
String NoLeadingBlanks(const String& text) { return TrimLeftChar(text, u' '); }

using NewValues = std::vector<std::pair<const char16_t*, Variant>>;

// Gives every row of the key's range on the index the new values. Each edit takes its row out of
// the range, so the first row of the range is edited again until the range is empty; walking on
// past an edited row could skip its neighbours.
void MoveRows(TvqTable& table, int32_t indexNumber, const std::vector<Variant>& oldKey,
              const NewValues& newValues) {
  // The new values must change at least one field of the key. If they did not, the edited row
  // would stay first in the range and the loop would never end.
  const RangeScope range(table);
  table.SetIndexNumber(indexNumber);
  table.SetRange(oldKey);
  for (table.First(); !table.Eof() && !table.IsEmpty(); table.First()) {
    table.Edit();
    for (const auto& [field, value] : newValues) table.vqFieldByName(field)->SetAsVariant(value);
    table.Post();
  }
}

// Where the prospect's rows go: the new party's table id and row, and its codes in the links.
struct NewOwner {
  // The codes are kept per link table because the tables number the parties differently.
  // MoveMemosAndFiles uses the table id and record id, MoveLinks the number and the two codes.
  int32_t tableId;
  int32_t recordId;
  String number;
  int32_t activityLinkType;
  int32_t crmLinkType;
};

// Memos and file links hang on a table id and a record id, not on the party's number, so both must
// be replaced together. The rows themselves move; no copies are made.
void MoveMemosAndFiles(TvqDefaultDatabase& db, int32_t prospectRecordId, const NewOwner& owner) {
  const std::vector<Variant> oldKey{Variant::Integer(IDTABLECRMPROSPECTS),
                                    Variant::Integer(prospectRecordId)};
  const NewValues newValues{{u"TableId", Variant::Integer(owner.tableId)},
                            {u"TableRecordId", Variant::Integer(owner.recordId)}};
  MoveRows(tables::GeMemoTable(db), 1, oldKey, newValues);
  MoveRows(tables::GeFileLinkTable(db), 1, oldKey, newValues);
}

// Moves the links that are kept by party code and number. Each table has its own form of the
// number, and a key in the wrong form would find no rows and leave the links behind.
void MoveLinks(TvqDefaultDatabase& db, const String& idNumber, const NewOwner& owner) {
  // Activity links keep the numbers of some parties right-justified: the key in the stored form.
  MoveRows(tables::GeActivityLinkTable(db), 2,
           {Variant::Integer(kActivityOfProspect),
            Variant::Str(ActivityLinkNumberForm(kActivityOfProspect, idNumber))},
           {{u"ActivityLinkType", Variant::Integer(owner.activityLinkType)},
            {u"LinkNumber",
             Variant::Str(ActivityLinkNumberForm(owner.activityLinkType, owner.number))}});
  // Attribute links are looked up by the number just as the prospect row holds it.
  MoveRows(tables::CRAttributeLinkTable(db), 2,
           {Variant::Integer(kCrmProspect), Variant::Str(idNumber)},
           {{u"CRMLinkType", Variant::Integer(owner.crmLinkType)},
            {u"CRMNumber", Variant::Str(owner.number)}});
  // Sample lines are looked up and written with the number free of leading blanks.
  MoveRows(tables::CRSampleLineTable(db), 4,
           {Variant::Integer(kCrmProspect), Variant::Str(NoLeadingBlanks(idNumber))},
           {{u"MemberType", Variant::Integer(owner.crmLinkType)},
            {u"Member", Variant::Str(NoLeadingBlanks(owner.number))}});
}

// A new row of the party's contact table for every contact of the prospect.
void CopyContacts(TvqDefaultDatabase& db, const String& idNumber, TvqTable& contacts,
                  const char16_t* ownerField, bool withJobTitle) {
  // The prospect's own contacts are only read here; DeleteCRProspect removes them at the end of
  // the conversion.
  TvqTable& prospectContacts = tables::CRContactTable(db);
  const RangeScope range(prospectContacts);
  prospectContacts.SetIndexNumber(1);
  prospectContacts.SetRange({Variant::Str(idNumber)});
  // Next is right here, unlike in MoveRows, because the new rows go into another table and the
  // range being walked does not change.
  for (prospectContacts.First(); !prospectContacts.Eof() && !prospectContacts.IsEmpty();
       prospectContacts.Next()) {
    contacts.Insert();
    // The contact's prospect number serves as the new owner's number, since the party's Number is
    // itself copied from the prospect's IdNumber.
    contacts.vqFieldByName(ownerField)->SetAsVariant(
        prospectContacts.vqFieldByName(u"Prospect")->GetAsVariant());
    CopyFields(contacts, prospectContacts, kContactFields);
    if (withJobTitle) CopyFields(contacts, prospectContacts, kJobTitle);
    contacts.Post();
  }
}

// The customer table's refusal of prospect numbers is off for the conversion's own post; back on
// however the conversion ends.
class ProspectCheckOff {
 public:
  // Holds the table by reference, so the table must outlive the guard.
  explicit ProspectCheckOff(TTableARCustomer& customers) : fCustomers(customers) {
    customers.CheckIfProspectExists = false;
  }
  // Sets the check to true whatever it was before, and runs also when the insert or post throws.
  ~ProspectCheckOff() { fCustomers.CheckIfProspectExists = true; }
  // A copy would turn the check back on when it is destroyed, while the first guard is still in
  // use.
  ProspectCheckOff(const ProspectCheckOff&) = delete;
  ProspectCheckOff& operator=(const ProspectCheckOff&) = delete;

 private:
  TTableARCustomer& fCustomers;
};

// Fills a customer row that the caller has inserted and will post. The order matters: the person
// register is copied last, so that its county, contact permissions and tag replace those of the
// prospect.
void FillCustomer(TvqDefaultDatabase& db, TvqTable& customers, const TvqTable& prospect,
                  bool makeAsMember) {
  CopyFields(customers, prospect, kPartyFromProspect);
  CopyFields(customers, prospect, kCustomerFromProspect);
  // Without this the record type is left as the insert made it.
  if (makeAsMember) customers.vqFieldByName(u"RecType")->SetAsInteger(kMemberRecType);
  customers.vqFieldByName(u"ChangedFromProspect")->SetAsDateTime(Now());
  TvqTable& persons = tables::GePersonTable(db);
  // A prospect without a row in the person register keeps the values copied above.
  if (lookups::FindExact(persons, 1,
                         {Variant::Integer(kProspectPersonType),
                          prospect.vqFieldByName(u"IdNumber")->GetAsVariant()})) {
    CopyFields(customers, persons, kCustomerFromPerson);
  }
}

// The checks of a conversion, made before anything is written.
struct ConversionChecks {
  // Filled by position, so the order of the members must match the two callers. Each text has one
  // %s, which takes the number asked for.
  bool partyExists;
  const char16_t* partyExistsText;
  int32_t partyExistsId;
  const char16_t* noProspectText;
  int32_t noProspectId;
};

// Values copied out of the prospect row, so that they hold after the row is moved from or deleted.
struct ProspectRow {
  String idNumber;
  int32_t recordId;
};

// The prospect of the number, the prospect table left on it; raises when the party exists
// already or the prospect does not.
ProspectRow ProspectToConvert(TvqDefaultDatabase& db, const String& number,
                              const ConversionChecks& checks) {
  // Comes before the search for the prospect, so when the party exists and the prospect does not,
  // the message is about the party.
  if (checks.partyExists) {
    throw Exception(FormatCatalogMessage(checks.partyExistsText, {number}, checks.partyExistsId));
  }
  // Leaves the prospect table on the row found, which is read here and again when the new party is
  // filled.
  if (!db.CRProspectExists(number, false)) {
    throw Exception(FormatCatalogMessage(checks.noProspectText, {number}, checks.noProspectId));
  }
  TvqTable& prospect = tables::CRProspectTable(db);
  return {lookups::FieldText(prospect, u"IdNumber"), lookups::FieldInteger(prospect, u"RecordId")};
}

}  // namespace

// Turns a prospect into a customer, or into a member when makeAsMember is set. The customer is
// posted first, then contacts, memos, files and links follow, and the prospect is deleted last,
// all within one transaction.
void TvqDefaultDatabase::MakeCRProspectARCustomer(const String& number, bool makeAsMember) {
  const String trimmed = NoLeadingBlanks(number);
  const ProspectRow prospectRow = ProspectToConvert(
      *this, trimmed,
      {CustomerExists(trimmed, false),
       u"Skuldunautur %s er þegar til. Ekki er hægt að gera mögulegan viðskiptavin að skuldunaut.",
       3021363,
       u"Mögulegur viðskiptavinur %s er ekki til. Ekki er hægt að gera mögulegan viðskiptavin að "
       u"skuldunaut.",
       3021364});
  TvqTable& prospect = tables::CRProspectTable(*this);
  const String& idNumber = prospectRow.idNumber;
  const int32_t prospectRecordId = prospectRow.recordId;
  // The check on prospect numbers is a member of the customer table's own class. The cast to a
  // reference throws if the table is of another type.
  auto& customers = dynamic_cast<TTableARCustomer&>(tables::ARCustomerTable(*this));
  RunInTransaction(*this, [&] {
    {
      // The block limits the time the check is off to this one insert and post.
      const ProspectCheckOff checkOff(customers);
      customers.Insert();
      FillCustomer(*this, customers, prospect, makeAsMember);
      customers.Post();
    }
    // Read after the post, from the row as it was stored. The memos and files need its record id.
    const NewOwner owner{IDTABLEARCUSTOMERS, lookups::FieldInteger(customers, u"RecordId"),
                         lookups::FieldText(customers, u"Number"), kActivityOfCustomer,
                         kCrmCustomer};
    // Has to come before DeleteCRProspect, which deletes the contacts being copied.
    CopyContacts(*this, idNumber, tables::ARContactTable(*this), u"Customer", true);
    MoveMemosAndFiles(*this, prospectRecordId, owner);
    MoveLinks(*this, idNumber, owner);
    DeleteCRProspect(idNumber);
  });
}

// Follows the same steps as the conversion to a customer, with fewer fields: only those common to
// all parties are copied, and the person register is not consulted. The vendor table is used
// without any check being turned off.
void TvqDefaultDatabase::MakeCRProspectAPVendor(const String& number) {
  const String trimmed = NoLeadingBlanks(number);
  const ProspectRow prospectRow = ProspectToConvert(
      *this, trimmed,
      {VendorExists(trimmed, false),
       u"Lánardrottinn \"%s\" er þegar til. Ekki er hægt að gera mögulegan viðskiptavin að "
       u"lánardrottni.",
       3030949,
       u"Mögulegur viðskiptavinur %s er ekki til. Ekki er hægt að gera mögulegan viðskiptavin að "
       u"lánardrottni.",
       3030950});
  TvqTable& prospect = tables::CRProspectTable(*this);
  const String& idNumber = prospectRow.idNumber;
  const int32_t prospectRecordId = prospectRow.recordId;
  TvqTable& vendors = tables::APVendorTable(*this);
  RunInTransaction(*this, [&] {
    vendors.Insert();
    CopyFields(vendors, prospect, kPartyFromProspect);
    vendors.Post();
    // The row must be posted before its record id and number are taken for the rows that move to
    // it.
    const NewOwner owner{IDTABLEAPVENDORS, lookups::FieldInteger(vendors, u"RecordId"),
                         lookups::FieldText(vendors, u"Number"), kActivityOfVendor, kCrmVendor};
    // Vendor contacts are filled without the job title.
    CopyContacts(*this, idNumber, tables::APContactTable(*this), u"Vendor", false);
    MoveMemosAndFiles(*this, prospectRecordId, owner);
    // The prospect's delete would leave these pointing to a prospect that is gone.
    MoveLinks(*this, idNumber, owner);
    // Last, because the contacts copied above and the prospect row itself go with it.
    DeleteCRProspect(idNumber);
  });
}

void TvqDefaultDatabase::MakeCRProspectDOSupporter(const String& /*number*/) {}

// Deletes the prospect with its contacts and its row in the person register. An unknown number is
// no error and changes nothing. Memos, files and links are not touched here, which is why the
// conversions move them first.
void TvqDefaultDatabase::DeleteCRProspect(const String& number) {
  if (!CRProspectExists(number, false)) return;
  TvqTable& prospect = tables::CRProspectTable(*this);
  // Copied while the row still exists; the deletes below use it as their key.
  const String idNumber = lookups::FieldText(prospect, u"IdNumber");
  RunInTransaction(*this, [&] {
    TvqTable& contacts = tables::CRContactTable(*this);
    {
      const RangeScope range(contacts);
      contacts.SetIndexNumber(1);
      contacts.SetRange({Variant::Str(NoLeadingBlanks(idNumber))});
      // A delete takes the row out of the range, so the loop goes back to the first row each time
      // until none is left.
      for (contacts.First(); !contacts.Eof() && !contacts.IsEmpty(); contacts.First()) {
        contacts.Delete();
      }
    }
    TvqTable& persons = tables::GePersonTable(*this);
    // The person row is removed too, so a conversion must have read it before this point, as
    // FillCustomer does.
    if (lookups::FindExact(persons, 1,
                           {Variant::Integer(kProspectPersonType), Variant::Str(idNumber)})) {
      persons.Delete();
    }
    // Deletes the row that CRProspectExists found, so nothing above may move the prospect table.
    prospect.Delete();
  });
}

}  // namespace brennic
