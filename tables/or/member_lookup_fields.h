// The state of the member table's computed columns: the fields, the two configured groups read
// when the fields are made, the fund columns, and the private tables the scans read (made on
// first need, freed with the member table unless its database is freeing its tables).
#pragma once

#include <vector>

#include "tables/or/member_table.h"

namespace brennic {

class TTableGECommunication;
class TTableORMemCareerLookup;
class TTableORMemberShipLookup;
struct TMemberCacheItem;

struct TTableORMember::TLookups {
  explicit TLookups(TTableORMember& host) : host(host) {}
  ~TLookups();
  TLookups(const TLookups&) = delete;
  TLookups& operator=(const TLookups&) = delete;

  void BindFields();
  void Fill(TMemberCacheItem& item, const String& number);
  void FillMembership(TMemberCacheItem& item, const String& number);
  void FillCareer(TMemberCacheItem& item, const String& number);
  bool HasCommunication(const String& number);
  bool HasFee(const String& number);
  // The end an open period counts to: CompareAgeDate, else today.
  uint32_t OpenEnd() const;

  TTableORMember& host;
  String fromGroup1, fromGroup2;
  TvqField *age = nullptr, *ageAtYear = nullptr, *memberAge = nullptr,
           *memberStartYear = nullptr, *careerAge = nullptr, *lastJobRatio = nullptr,
           *subgroups1 = nullptr, *subgroups2 = nullptr, *membershipNumber = nullptr,
           *hasCommunication = nullptr, *hasOrMemberFee = nullptr, *firstName = nullptr,
           *latestEducation = nullptr, *unreadCommunication = nullptr, *groupName = nullptr;
  std::vector<TvqField*> activeInFund;
  // The fund code of each fund column, in column order, remembered when the fields are made.
  std::vector<String> activeInFundNumber;
  TTableORMemCareerLookup* careers = nullptr;
  TTableORMemberShipLookup* memberships = nullptr;
  TTableGECommunication* communications = nullptr;
  TTableORMemberFee* fees = nullptr;
};

}  // namespace brennic
