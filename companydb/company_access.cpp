// Which companies a user may work in. A user may use a company when some company group holds
// both (a line of item type 0 with the company id, a link with the user id), when there are no
// groups at all, or when the user is exempt: the administrator, a user with service rights, and
// every user while "USVALID.TXT" lay in the program's folder when the database was made.
//
// The access pairs (fUserCompanyGroupList) are read from the tables once, by the first question
// that finds a group head, and kept for the database object's life: links and lines changed
// afterwards (by the clean-ups too) do not reach them. UserAndCompanyLinkExistsLegacy reads the
// tables for every question.
#include "companydb/company_rows.h"
#include "companydb/default_database.h"
#include "companydb/generated/system_tables.h"
#include "db/field/field.h"
#include "foundation/paths_manager.h"
#include "platform/filesystem.h"

namespace brennic {
namespace {

// The key of a pair: the ASCII letters a to z upper-cased, nothing else changed.
String AccessKey(const String& companyId, const String& userId) {
  String key = companyId + u":" + userId;
  for (char16_t& c : key) {
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - (u'a' - u'A'));
  }
  return key;
}

}  // namespace

bool TvqDefaultDatabase::UsValidFileBesideProgram() {
  return FileExists(IncludeTrailingPathDelimiter(ThePathsManager().ExePath) + u"USVALID.TXT");
}

bool TvqDefaultDatabase::UserCanUseCompany(const String& company, const String& user) {
  if (UserIsAdmin(String()) || UserHasASPServiceRights(String()) || USVALID()) return true;
  return UserAndCompanyLinkExists(user.empty() ? UserId : user, company);
}

bool TvqDefaultDatabase::UserAndCompanyLinkExists(const String& userId, const String& companyId) {
  if (tables::CompanyGroupHeadTable(*this).GetRealRecordCount() == 0) return true;
  if (!fUserCompanyGroupListFilled) {
    FillUserCompanyGroupList();
    fUserCompanyGroupListFilled = true;
  }
  return fUserCompanyGroupList.count(AccessKey(companyId, userId)) != 0;
}

void TvqDefaultDatabase::FillUserCompanyGroupList() {
  TvqTable& lines = tables::CompanyGroupLineTable(*this);
  TvqTable& heads = tables::CompanyGroupHeadTable(*this);
  TvqTable& links = tables::CompanyGroupLinkTable(*this);
  lines.SetIndexNumber(2);
  links.SetIndexNumber(1);
  // Company lines only: a line of another kind whose ItemId equals a company id grants nothing.
  WithinRange(lines, {Variant::Integer(kGroupLineCompany)}, [&] {
    for (lines.First(); !lines.Eof(); lines.Next()) {
      if (!FindGroupHead(heads, lines.vqFieldByName(u"HeadId")->GetAsInteger())) continue;
      const String company = RowText(lines, u"ItemId");
      WithinRange(links, {Variant::Str(RowText(heads, u"CompanyGroupId"))}, [&] {
        for (links.First(); !links.Eof(); links.Next()) {
          fUserCompanyGroupList.insert(AccessKey(company, RowText(links, u"ItemId")));
        }
      });
    }
  });
}

bool TvqDefaultDatabase::UserAndCompanyLinkExistsLegacy(const String& userId,
                                                        const String& companyId) {
  TvqTable& heads = tables::CompanyGroupHeadTable(*this);
  if (heads.GetRealRecordCount() == 0) return true;
  TvqTable& lines = tables::CompanyGroupLineTable(*this);
  TvqTable& links = tables::CompanyGroupLinkTable(*this);
  bool linked = false;
  lines.SetIndexNumber(2);
  WithinRange(lines, {Variant::Integer(kGroupLineCompany), Variant::Str(companyId)}, [&] {
    for (lines.First(); !lines.Eof() && !linked; lines.Next()) {
      if (!FindGroupHead(heads, lines.vqFieldByName(u"HeadId")->GetAsInteger())) continue;
      links.SetIndexNumber(1);
      linked = links.Findkey({Variant::Str(RowText(heads, u"CompanyGroupId")), Variant::Str(userId)});
    }
  });
  return linked;
}

}  // namespace brennic
