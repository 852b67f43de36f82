// The member-organisation lookups that walk or compare rather than search once: a member's career
// rows and last employer, whether a national id is a union registered as a membership company,
// the application groups, the origin data of imported remittances and two module switches.
#include "companydb/default_database.h"
#include "companydb/exists_lookup.h"
#include "companydb/generated/me_tables.h"
#include "companydb/generated/or_tables.h"
#include "companydb/generated/system_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/lookups/membership_company_keys.h"
#include "companydb/lookups/not_found_captions.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/date_texts.h"
#include "foundation/icelandic_collation.h"
#include "foundation/text_helpers.h"
#include "platform/numbers.h"

namespace brennic {
namespace {

using lookups::kMembershipCompanyByLabourUnion;

constexpr int32_t kCareerByMemberAndDateFrom = 1;
constexpr int32_t kCareerByMemberAndDateTo = 3;
constexpr int32_t kOnlyCreateCareerFromFelagsgjald = 24880;  // "OR-ONLYCREATECAREERFROMFELAGSGJALD"
constexpr int32_t kActiveUnactiveDefaultMonths = 24711;      // "OR-ACTIVEUNACTIVEDEFAULTMONTHS"

// Numbers kept right-justified match the bare number a caller gives, and the stored one.
bool SameText(const TvqTable& table, const char16_t* field, const String& value) {
  return CompareTextIcelandic(TrimLeftChar(lookups::FieldText(table, field), u' '),
                              TrimLeftChar(value, u' ')) == 0;
}

String DisplayText(const TvqTable& table, const char16_t* field) {
  return table.vqFieldByName(field)->GetText(true);
}

// The origin row of an imported remittance: the row the table is on when it is that row, else the
// row searched on the record id; false when there is none.
bool OnOriginRow(TvqTable& origins, int32_t originRecordId) {
  origins.SetIndexNumber(0);
  if (origins.Active() && origins.BufCount() > 0 &&
      lookups::FieldInteger(origins, u"RecordId") == originRecordId) {
    return true;
  }
  return origins.Findkey({Variant::Integer(originRecordId)});
}

}  // namespace

int32_t TvqDefaultDatabase::ORMemCareerExists(const String& member, int32_t dateFrom,
                                              const String& company, const String& workplace,
                                              bool raiseIfNot) {
  TvqTable& careers = tables::ORMemCareerTable(*this);
  int32_t recordId = 0;
  if (lookups::FindExact(careers, kCareerByMemberAndDateFrom,
                         {Variant::Str(member), Variant::Integer(dateFrom)})) {
    // Several jobs may start on one day: the company and workplace tell them apart.
    for (; !careers.Eof() && SameText(careers, u"Member", member) &&
           lookups::FieldDate(careers, u"DateFrom") == dateFrom;
         careers.Next()) {
      if (SameText(careers, u"Company", company) && SameText(careers, u"Workplace", workplace)) {
        recordId = lookups::FieldInteger(careers, u"RecordId");
        break;
      }
    }
  }
  ExistsAnswer(recordId != 0, raiseIfNot, u"Vinnuferill", 3022727,
               member + u" [" + FromAnsi(DateRecToStr(static_cast<uint32_t>(dateFrom))) + u"]");
  return recordId;
}

String TvqDefaultDatabase::ORMemberLastEmployer(const String& member) {
  TvqTable& careers = tables::ORMemCareerTable(*this);
  // The open career row (no end date) is the present employer.
  if (lookups::FindExact(careers, kCareerByMemberAndDateTo,
                         {Variant::Str(member), Variant::Integer(0)})) {
    return DisplayText(careers, u"Company");
  }
  careers.FindNearest({Variant::Str(member)}, false);
  if (careers.BufCount() == 0) return String();
  if (CompareTextIcelandic(DisplayText(careers, u"Member"), TrimLeftChar(member, u' ')) != 0) {
    return String();
  }
  return DisplayText(careers, u"Company");
}

bool TvqDefaultDatabase::IsMembershipCompany(const String& ssNumber) {
  TvqTable& unions = tables::StettarfelogTable(*this);
  unions.SetIndexNumber(0);
  unions.First();
  while (!unions.Eof() && !SameText(unions, u"SSNumber", ssNumber)) unions.Next();
  if (unions.Eof()) return false;
  const int32_t labourUnion =
      StrToIntDef(TrimLeftChar(lookups::FieldText(unions, u"Code"), u' '), 0);
  return lookups::FindExact(tables::MembershipCompanyTable(*this), kMembershipCompanyByLabourUnion,
                            {Variant::Integer(labourUnion)});
}

bool TvqDefaultDatabase::ORMemberApplicationGroupExists(const String& applicationGroup) {
  TvqTable& groups = tables::ORMemberApplicationGroupTable(*this);
  // Callers read the texts of the group right after the lookup; a definition without one of
  // these fields has nothing to switch on.
  for (const char16_t* memo : {u"AcceptText", u"DenialText", u"AddToMemoText"}) {
    if (TvqField* field = groups.vqFindField(memo)) field->SetActive(true);
  }
  return lookups::FindExact(groups, 1, {Variant::Str(applicationGroup)});
}

bool TvqDefaultDatabase::OrMemberApplicationGroupHasTitle(const String& applicationGroup) {
  TvqTable& groups = tables::ORMemberApplicationGroupTable(*this);
  return lookups::FindExact(groups, 1, {Variant::Str(applicationGroup)}) &&
         !lookups::FieldBoolean(groups, u"IsJobTitleApplication") &&
         !lookups::FieldText(groups, u"JobTitle").empty();
}

String TvqDefaultDatabase::ORSALOriginIdentifier(int32_t originRecordId) {
  TvqTable& origins = tables::IDBXMLHeadTable(*this);
  return OnOriginRow(origins, originRecordId) ? lookups::FieldText(origins, u"OriginIdentifier")
                                              : String();
}

int32_t TvqDefaultDatabase::ORSALMd5HashID(int32_t originRecordId) {
  TvqTable& origins = tables::IDBXMLHeadTable(*this);
  return OnOriginRow(origins, originRecordId) ? lookups::FieldInteger(origins, u"OriginMd5HashID")
                                              : 0;
}

String TvqDefaultDatabase::ORSALSenderEmail(int32_t originRecordId) {
  TvqTable& origins = tables::IDBXMLHeadTable(*this);
  return OnOriginRow(origins, originRecordId) ? lookups::FieldText(origins, u"SenderEmail")
                                              : String();
}

bool TvqDefaultDatabase::OROnlyCreateCareerFromFelagsgjald() {
  return GetGeCtrlNumber(kOnlyCreateCareerFromFelagsgjald) != 0;
}

int32_t TvqDefaultDatabase::ORActiveUnactiveDefaultMonths() {
  return GetGeCtrlNumber(kActiveUnactiveDefaultMonths);
}

}  // namespace brennic
