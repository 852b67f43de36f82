/*
 * Holds the two constant tables that drive the person look-up: one row for each look-up field and
 * one for each known link type. CustomerMapping walks the field rows and copies customer fields
 * into the cache item through the member pointers, skipping rows that name no customer field. The
 * link-type rows give DoOnLookupfields the TableID to set and Run the source to branch on. Field
 * rows are found by position, so their order must follow CrmPersonField.
 */
#include "tables/cr/crm_person_fields.h"

#include "db/table_ids.h"

namespace brennic {
namespace {

using F = CrmPersonField;
using I = TCrmItem;
// Typed nulls for the three item slots of a row. CustomerMapping tests each slot and copies only
// through one that is set.
constexpr String I::*kNoText = nullptr;
constexpr int32_t I::*kNoNumber = nullptr;
constexpr bool I::*kNoFlag = nullptr;

// The braces fill the struct by position, so a change to the member order of CrmPersonFieldDef
// must be followed in Text, Number, Flag and the rows written out in braces. With plain left false
// the customer's display text is copied through GetText; true copies GetAsString, as for
// PaymentTerm and Country.
constexpr CrmPersonFieldDef Text(F id, const char16_t* suffix, const char16_t* caption,
                                 int32_t captionId, int32_t size, bool managed, String I::*item,
                                 const char16_t* customerField, bool plain = false) {
  return {id,    suffix, caption, captionId, ftString, size,          managed,
          false, false,  item,    kNoNumber, kNoFlag,  customerField, plain};
}
// The size is fixed at 4, that of the int32_t item value. plainString stays false, as the integer
// copy does not read it.
constexpr CrmPersonFieldDef Number(F id, const char16_t* suffix, const char16_t* caption,
                                   int32_t captionId, bool managed, int32_t I::*item,
                                   const char16_t* customerField) {
  return {id,    suffix,  caption, captionId, ftInteger,     4,    managed, false,
          false, kNoText, item,    kNoFlag,   customerField, false};
}
// Like Number, but with the flag slot set and size 1; the value is copied with GetAsBoolean.
constexpr CrmPersonFieldDef Flag(F id, const char16_t* suffix, const char16_t* caption,
                                 int32_t captionId, bool managed, bool I::*item,
                                 const char16_t* customerField) {
  return {id,    suffix,  caption,   captionId, ftBoolean,     1,    managed, false,
          false, kNoText, kNoNumber, item,      customerField, false};
}
// Changes its own copy of the row, so it can wrap a helper's result as well as a row in braces, as
// MemberStart does. MembershipNumberLooup is the one row that also drops the caption prefix.
constexpr CrmPersonFieldDef Member(CrmPersonFieldDef def, bool withoutCaptionPrefix = false) {
  def.memberOnly = true;
  def.withoutCaptionPrefix = withoutCaptionPrefix;
  return def;
}

// Rows stand in the order of CrmPersonField. A null customer field marks a value that
// CustomerMapping does not copy by table: it sets Isactive as the opposite of IsBlocked, takes
// BirthDay and BirthDayYear from the SSNumber, and fills BankAccIdNumber only when it differs from
// the SSNumber. City is looked up later from the zip code.
const CrmPersonFieldDef kFields[] = {
    {F::CRMLinkType_, u"CRMLinkType_", nullptr, 0, ftInteger, 4, false, false, false, kNoText,
     kNoNumber, kNoFlag, nullptr, false},
    Text(F::CRMLinkNumber, u"CRMLinkNumber", u"Númer", 3024423, 13, false, kNoText, nullptr),
    Text(F::Name, u"Name", u"Nafn", 3021030, 31, true, &I::Name, u"Name"),
    Number(F::Gender, u"Gender", u"Kyn", 3021031, true, &I::Gender, u"Gender"),
    Text(F::Tag, u"Tag", u"Merking", 3024424, 21, true, &I::Tag, u"Tag"),
    Text(F::GroupTag, u"GroupTag", u"Kjarasamningur", 3038166, 7, true, &I::GroupTag, u"GroupTag"),
    Text(F::PaymentTerm, u"Crm_PaymentTerm", u"Greiðsluskilmálar", 3041818, 5, true,
         &I::PaymentTerm, u"PaymentTerm", true),
    Text(F::PaymentMode, u"Crm_PaymentMode", u"Greiðslumáti", 3041819, 5, true, &I::PaymentMode,
         u"PaymentMode", true),
    Flag(F::Retierd, u"Retierd", u"Ellilíf.", 3024425, false, &I::Retierd, u"Retierd"),
    Flag(F::Dead, u"Dead", u"Látinn.", 3024426, false, &I::Dead, u"Dead"),
    Text(F::Address1, u"Address1", u"Heimili 1", 3021032, 31, true, &I::Address1, u"Address1"),
    Text(F::Address2, u"Address2", u"Heimili 2", 3021033, 31, true, &I::Address2, u"Address2"),
    Text(F::Address3, u"Address3", u"Heimili 3", 3021034, 31, true, &I::Address3, u"Address3"),
    Text(F::Address4, u"Address4", u"Heimili 4", 3021035, 31, true, &I::Address4, u"Address4"),
    Text(F::ZipCode, u"ZipCode", u"Póstnúmer", 3021036, 11, true, &I::ZipCode, u"ZipCode"),
    Text(F::City, u"City", u"Staður", 3021037, 31, true, &I::City, nullptr),
    Text(F::SSNumber, u"SSNumber", u"Kennitala", 3021038, 13, true, &I::SSNumber, u"SSNumber"),
    Text(F::ISATNumber, u"ISAT_Number", u"ISATNumber", 3042712, 6, true, &I::ISATNumber,
         u"ISATNumber"),
    Text(F::Phone, u"Phone", u"Sími", 3021039, 21, true, &I::Phone, u"Phone"),
    Text(F::PhoneMobile, u"PhoneMobile", u"GSM", 3021040, 21, true, &I::PhoneMobile,
         u"PhoneMobile"),
    Text(F::Phone2, u"Phone2", u"Sími 2", 3022515, 21, true, &I::Phone2, u"PhoneLocal"),
    Text(F::PhoneMobile2, u"PhoneMobile2", u"GSM 2", 3022516, 21, true, &I::PhoneMobile2, u"Telex"),
    Flag(F::Isactive, u"IsActive", u"Virkur", 3022517, true, &I::Isactive, nullptr),
    Flag(F::IsDisable, u"IsDisable", u"Öryrki", 3048974, false, &I::IsDisable, u"Disabled"),
    Flag(F::IsBlocked, u"IsBlocked", u"Óvirkur", 3048975, true, &I::IsBlocked, u"Blocked"),
    Text(F::Group, u"PersonGroup", u"Flokkur", 3021041, 7, true, &I::Group, u"Group"),
    Text(F::GroupName, u"PersonGroupName", u"Heiti flokks", 3051454, 31, true, &I::GroupName,
         nullptr),
    Text(F::EMail, u"Email", u"Netfang", 3021047, 101, true, &I::Email, u"Email"),
    Text(F::Url, u"Url_", u"Veffang", 3041515, 101, false, &I::Url, u"URL"),
    Text(F::BirthDay, u"BirthDay", u"Afmælisdagur", 3021048, 21, true, &I::BirthDay, nullptr),
    Number(F::BirthDayYear, u"BirthDayYear", u"Fæðingarár", 3041820, true, &I::BirthDayYear,
           nullptr),
    Number(F::AAge, u"AAge", u"Aldur", 3025067, false, &I::AAge, nullptr),
    Text(F::Attributes, u"Attributes", u"Eiginleikar", 3021050, 201, true, &I::Attributes, nullptr),
    Text(F::AttributesLookup, u"AttributesLookup", u"Uppfl.gildi eiginl.", 3038737, 201, true,
         &I::AttributesLookup, nullptr),
    Text(F::BankCode, u"BankCode", u"Banki", 3022518, 9, true, &I::BankCode, u"BankCode"),
    Text(F::BankAccGroup, u"BankAccGroup", u"Höfuðbók", 3022519, 5, true, &I::BankAccGroup,
         u"BankAccGroup"),
    Text(F::BankAccount, u"BankAccount", u"Bankareikningur", 3022520, 11, true, &I::BankAccount,
         u"BankAccount"),
    Text(F::BankAccIdNumber, u"BankAccIdNumber", u"Kennitala bankaeiganda", 3029296, 11, true,
         &I::BankAccIdNumber, nullptr, true),
    Text(F::Country, u"Country", u"Land", 3027051, 3, true, &I::Country, u"CountryCode", true),
    Text(F::OriginCountry, u"OriginCountry", u"Upprunaland", 3027052, 3, true, &I::OriginCountry,
         u"OriginCountryCode", true),
    Text(F::AStatus, u"AStatus", u"Staða flokkunar", 3043612, 7, true, &I::AStatus, u"AStatus",
         true),
    Member(Text(F::MembershipNumberLooup, u"MembershipNumberLooup", u"Félaganúmer", 3027195, 13,
                false, &I::MembershipNumberLooup, nullptr),
           true),
    Member({F::MemberStart, u"MemberStart", u"Meðlimur síðan", 3033584, ftDate, 8, true, false,
            false, kNoText, kNoNumber, kNoFlag, nullptr, false}),
    Member(Text(F::MemberGroups, u"MemberGroups", u"Félagahópar", 3033585, 50, true,
                &I::MemberGroups, nullptr)),
    Member(Text(F::MemberWorkPlaceNumber, u"MemberWorkPlaceNumber", u"Vinnust. númer", 3038190, 13,
                true, &I::MemberWorkPlaceNumber, nullptr)),
    Member(Text(F::MemberWorkPlaceName, u"MemberWorkPlaceName", u"Vinnust. nafn", 3038191, 50, true,
                &I::MemberWorkPlaceName, nullptr)),
};
// Stops the build when an id lacks its row or a row its id. Only the counts are compared: two
// swapped rows still compile, and each id would then get the other's definition.
static_assert(std::size(kFields) == kCrmPersonFieldCount);

// PERSISTENT: the link types hosts store.
constexpr CrmLinkTypeDef kLinkTypes[] = {
    {0, IDTABLECRMPROSPECTS, CrmSource::Prospect},
    {1, IDTABLEARCUSTOMERS, CrmSource::CachedCustomer},
    {2, IDTABLEDOSUPPORTERS, CrmSource::Supporter},
    {3, IDTABLEGEEMPLOYEES, CrmSource::Employee},
    {4, IDTABLEAPVENDORS, CrmSource::None},
    {5, IDTABLEARWORKPLACE, CrmSource::Workplace},
    {6, IDTABLEGEPERSON, CrmSource::None},
    {7, IDTABLEGRBENEFICIARY, CrmSource::Beneficiary},
    {9, IDTABLEORWORKORGANISATION, CrmSource::WorkOrganisation},
    {10, 0, CrmSource::PersonRegister},
    {11, IDTABLEORMEMBER, CrmSource::CachedMember},
    {12, IDTABLEINITEMS, CrmSource::None},
    {14, 0, CrmSource::Participant},
    {17, IDTABLEARCONTACTS, CrmSource::Contact},
    {18, IDTABLEGEPERSON, CrmSource::PersonRegisterByNumber},
    {20, IDTABLEGEPERSON, CrmSource::None},
    {24, IDTABLENATION, CrmSource::NationalRegister},
    {255, IDTABLEGEPERSON, CrmSource::None},
};

}  // namespace

// The span refers to the static table, so it stays valid after the call. The member rows come
// last.
std::span<const CrmPersonFieldDef> CrmPersonFieldDefs() { return kFields; }

// The id is the row number: Name is 2 and gives the third row. Count is no field and must not be
// passed, as it would index past the end.
const CrmPersonFieldDef& CrmPersonFieldDefOf(CrmPersonField id) {
  return kFields[static_cast<size_t>(id)];
}

// Only the low byte counts, so 257 finds the row of 1, and -1 that of 255. The types have gaps,
// hence a search instead of an index. A row with table id 0, as for 10 and 14, still names a
// source but leaves the host's TableID alone.
const CrmLinkTypeDef* CrmLinkTypeOf(int32_t linkType) {
  const auto asByte = static_cast<uint8_t>(linkType & 0xFF);
  for (const CrmLinkTypeDef& def : kLinkTypes) {
    if (def.linkType == asByte) return &def;
  }
  // Type 8, for one, ends here; DoOnLookupfields then runs with source None and keeps its TableID.
  return nullptr;
}

}  // namespace brennic
