// Company groups of the installation: a head lists companies (its lines) and users (its links).
// The lookups, the group of a customer's group code, and the clean-ups that take a deleted
// company or user out of every group. The clean-ups take no transaction of their own: lines or
// links deleted before an error stay deleted unless the caller wraps the call in one.
#include "companydb/company_rows.h"
#include "companydb/default_database.h"
#include "companydb/exists_lookup.h"
#include "companydb/generated/system_tables.h"
#include "db/field/field.h"

namespace brennic {
namespace {

constexpr int32_t kMsgCompanyGroup = 3038242;  // "Fyrirtækjahópur"
constexpr int32_t kMsgCompanyInGroup = 3043291;  // "Fyrirtæki í hóp"

void AddListed(String& list, const String& item) {
  if (!list.empty()) list += u",";
  list += item;
}

}  // namespace

bool FindGroupHead(TvqTable& heads, int32_t recordId) {
  heads.SetIndexNumber(0);
  return heads.Findkey({Variant::Integer(recordId)});
}

bool TvqDefaultDatabase::CompanyGroupHeadExists(const String& companyGroupId, bool raiseIfNot) {
  TvqTable& heads = tables::CompanyGroupHeadTable(*this);
  bool found = false;
  if (!companyGroupId.empty()) {
    heads.SetIndexNumber(1);
    found = heads.Findkey({Variant::Str(companyGroupId)});
  }
  return ExistsAnswer(found, raiseIfNot, u"Fyrirtækjahópur", kMsgCompanyGroup, companyGroupId);
}

String TvqDefaultDatabase::CompanyGroupHeadDescription(const String& companyGroupId) {
  if (!CompanyGroupHeadExists(companyGroupId, false)) return String();
  return RowText(tables::CompanyGroupHeadTable(*this), u"Description");
}

bool TvqDefaultDatabase::CompanyGroupLineExists(int32_t headId, int32_t itemType,
                                                const String& itemId, bool raiseIfNot) {
  TvqTable& lines = tables::CompanyGroupLineTable(*this);
  bool found = false;
  if (!itemId.empty()) {
    lines.SetIndexNumber(1);
    found = lines.Findkey(
        {Variant::Integer(headId), Variant::Integer(itemType), Variant::Str(itemId)});
  }
  return ExistsAnswer(found, raiseIfNot, u"Fyrirtæki í hóp", kMsgCompanyInGroup, itemId);
}

bool TvqDefaultDatabase::CompanyGroupLinkExists(const String& companyGroupId,
                                                const String& itemId, bool raiseIfNot) {
  TvqTable& links = tables::CompanyGroupLinkTable(*this);
  bool found = false;
  if (!companyGroupId.empty() && !itemId.empty()) {
    links.SetIndexNumber(1);
    found = links.Findkey({Variant::Str(companyGroupId), Variant::Str(itemId)});
  }
  return ExistsAnswer(found, raiseIfNot, u"Fyrirtækjahópur", kMsgCompanyGroup, companyGroupId);
}

bool TvqDefaultDatabase::GetCompanyGroupByGroupNumberId(const String& customer,
                                                        int32_t groupNumberId) {
  TvqTable& codes = tables::CompanyGroupHeadCode(*this);
  TvqTable& heads = tables::CompanyGroupHeadTable(*this);
  codes.SetIndexNumber(2);
  if (codes.Findkey({Variant::Str(customer), Variant::Integer(groupNumberId)})) {
    return FindGroupHead(heads, codes.vqFieldByName(u"CompGroupRecordId")->GetAsInteger());
  }
  heads.SetIndexNumber(4);
  return heads.Findkey({Variant::Integer(groupNumberId)});
}

bool TvqDefaultDatabase::DeleteCompanyFromCompanyGroups(const String& companyId,
                                                        String& deletedGroups) {
  deletedGroups.clear();
  TvqTable& heads = tables::CompanyGroupHeadTable(*this);
  if (heads.GetRealRecordCount() == 0) return false;
  TvqTable& lines = tables::CompanyGroupLineTable(*this);
  bool deleted = false;
  lines.SetIndexNumber(2);
  WithinRange(lines, {Variant::Integer(kGroupLineCompany), Variant::Str(companyId)}, [&] {
    lines.First();
    while (!lines.Eof()) {
      if (FindGroupHead(heads, lines.vqFieldByName(u"HeadId")->GetAsInteger())) {
        AddListed(deletedGroups, RowText(heads, u"CompanyGroupId") + u" " + RowText(heads, u"Description"));
      }
      lines.Delete();
      deleted = true;
    }
  });
  return deleted;
}

bool TvqDefaultDatabase::DeleteUserFromUsersGroups(const String& userId, String& deletedGroups) {
  deletedGroups.clear();
  TvqTable& links = tables::CompanyGroupLinkTable(*this);
  bool deleted = false;
  links.SetIndexNumber(2);
  WithinRange(links, {Variant::Str(userId)}, [&] {
    links.First();
    while (!links.Eof()) {
      AddListed(deletedGroups, RowText(links, u"CompanyGroupId"));
      links.Delete();
      deleted = true;
    }
  });
  return deleted;
}

}  // namespace brennic
