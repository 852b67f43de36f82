/*
 * Holds constant lists that pair a register column with the customer or prospect column carrying
 * the same value, each with the direction it may be copied in. The functions at the end hand out
 * read-only views of the lists; the copying itself is left to the caller. Column names are plain
 * text that the compiler does not check, so a renamed column has to be changed here too.
 */
#include "tables/ge/person_field_pairs.h"

namespace brennic {
namespace {

using D = PairDirection;

// Name is paired twice: it fills both FullName and FirstName, but just FullName goes back. With
// Name "A" the register gets "A" in both; if FullName then becomes "B", Name becomes "B", and the
// FirstName still holding "A" cannot overwrite it. LinkRecordId is one-way so that the customer's
// own RecordId is not written from the register.
constexpr PersonFieldPair kCustomer[] = {
    {u"LinkRecordId", u"RecordId", D::ToPersonOnly},
    {u"FullName", u"Name", D::Both},
    {u"FirstName", u"Name", D::ToPersonOnly},
    {u"SpouseName", u"SpouseName", D::Both},
    {u"SSNumber", u"SSNumber", D::Both},
    {u"Address1", u"Address1", D::Both},
    {u"Address2", u"Address2", D::Both},
    {u"Address3", u"Address3", D::Both},
    {u"Address4", u"Address4", D::Both},
    {u"ZipCode", u"ZipCode", D::Both},
    {u"City", u"City", D::Both},
    {u"CountyCode", u"CountyCode", D::Both},
    {u"CountryCode", u"CountryCode", D::Both},
    {u"Gender", u"Gender", D::Both},
    {u"Fax", u"Fax", D::Both},
    {u"Email", u"Email", D::Both},
    {u"URL", u"URL", D::Both},
    {u"Group", u"Group", D::Both},
    {u"Tag", u"Tag", D::Both},
    {u"AllowEmail", u"AllowEmail", D::Both},
    {u"AllowBulkEmail", u"AllowBulkEmail", D::Both},
    {u"AllowPhoneCall", u"AllowPhoneCall", D::Both},
    {u"AllowMail", u"AllowMail", D::Both},
    {u"AllowVisit", u"AllowVisit", D::Both},
    {u"MaritalStatus", u"MaritalStatus", D::Both},
    {u"OriginCountryCode", u"OriginCountryCode", D::Both},
    {u"SecondaryAddress1", u"SecondaryAddress1", D::Both},
    {u"SecondaryAddress2", u"SecondaryAddress2", D::Both},
    {u"SecondaryAddress3", u"SecondaryAddress3", D::Both},
    {u"SecondaryZipCode", u"SecondaryZipCode", D::Both},
    {u"SecondaryCountryCode", u"SecondaryCountryCode", D::Both},
    {u"CreditCardType", u"CreditCardType", D::Both},
    {u"CreditCardNumber", u"CreditCardNumber", D::Both},
    {u"CreditCardExpDate", u"CreditCardExpDate", D::Both},
    {u"CreditCardIdNumber", u"CreditCardIdNumber", D::Both},
    {u"CreditCardName", u"CreditCardName", D::Both},
    {u"BankCode", u"BankCode", D::Both},
    {u"BankAccount", u"BankAccount", D::Both},
    {u"BankAccType", u"BankAccType", D::Both},
    {u"BankAccGroup", u"BankAccGroup", D::Both},
    {u"BankAccountIdNumber", u"BankAccountIdNumber", D::Both},
    {u"BankAccountName", u"BankAccountName", D::Both},
    {u"Phone1", u"Phone", D::Both},
    {u"Phone2", u"PhoneLocal", D::Both},
    {u"MobilePhone1", u"PhoneMobile", D::Both},
    {u"MobilePhone2", u"Telex", D::Both},
    {u"BirthDate", u"BirthDay", D::Both},
    {u"DisableNationUpdate", u"DisableWebNationUpdate", D::Both},
    // Blocked goes to the customer only while the customer is not blocked: the controller's rule.
    {u"Blocked", u"Blocked", D::ToPersonOnly},
};

// The primary address alone, repeating those pairs of kCustomer. An address column added to one
// list has to be added to the other, or an address-only copy and a full copy would differ.
constexpr PersonFieldPair kCustomerAddress[] = {
    {u"Address1", u"Address1", D::Both}, {u"Address2", u"Address2", D::Both},
    {u"Address3", u"Address3", D::Both}, {u"Address4", u"Address4", D::Both},
    {u"ZipCode", u"ZipCode", D::Both},   {u"City", u"City", D::Both},
    {u"CountyCode", u"CountyCode", D::Both}, {u"CountryCode", u"CountryCode", D::Both},
};

// A register column can map differently than in kCustomer: Phone1 is HomePhone here but Phone
// there, Phone2 is WorkPhone here but PhoneLocal there. Bank, card and secondary address columns
// have no pair here.
constexpr PersonFieldPair kProspect[] = {
    {u"Number", u"IdNumber", D::ToModuleOnly},  // to the person only on insert
    {u"LinkRecordId", u"RecordId", D::ToPersonOnly},
    {u"FullName", u"FullName", D::Both},
    {u"Title", u"Title", D::Both},
    {u"FirstName", u"FirstName", D::Both},
    {u"MiddleName", u"MiddleName", D::Both},
    {u"SurName", u"SurName", D::Both},
    {u"SpouseName", u"SpouseName", D::Both},
    {u"SSNumber", u"SSNumber", D::Both},
    {u"Address1", u"Address1", D::Both},
    {u"Address2", u"Address2", D::Both},
    {u"Address3", u"Address3", D::Both},
    {u"Address4", u"Address4", D::Both},
    {u"ZipCode", u"ZipCode", D::Both},
    {u"City", u"City", D::Both},
    {u"CountyCode", u"CountyCode", D::Both},
    {u"CountryCode", u"CountryCode", D::Both},
    {u"Gender", u"Gender", D::Both},
    {u"Fax", u"Fax", D::Both},
    {u"Email", u"Email", D::Both},
    {u"URL", u"URL", D::Both},
    {u"Group", u"Group", D::Both},
    {u"AllowEmail", u"AllowEmail", D::Both},
    {u"AllowBulkEmail", u"AllowBulkEmail", D::Both},
    {u"AllowPhoneCall", u"AllowPhoneCall", D::Both},
    {u"AllowMail", u"AllowMail", D::Both},
    {u"AllowVisit", u"AllowVisit", D::Both},
    {u"MaritalStatus", u"MaritalStatus", D::Both},
    {u"BirthDate", u"BirthDate", D::Both},
    {u"Tag", u"Tag", D::Both},
    {u"Phone1", u"HomePhone", D::Both},
    {u"Phone2", u"WorkPhone", D::Both},
    {u"MobilePhone1", u"MobilePhone", D::Both},
    {u"DisableNationUpdate", u"DisableWebNationUpdate", D::Both},
};

}  // namespace

// The arrays have static lifetime, so the returned views and the name pointers in them stay valid
// for the whole run.
std::span<const PersonFieldPair> CustomerFieldPairs() { return kCustomer; }
std::span<const PersonFieldPair> CustomerAddressPairs() { return kCustomerAddress; }
std::span<const PersonFieldPair> ProspectFieldPairs() { return kProspect; }

}  // namespace brennic
