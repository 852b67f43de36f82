// The plain data holders the database cache keeps for the member tables and the CRM person
// class: filled and read by their users, never by the cache.
#pragma once

#include <cstdint>

#include "platform/text.h"

namespace brennic {

// What the member table computed for one member, and which of those values it has filled.
struct TMemberCacheItem {
  double ORMemCareer = 0;
  bool Communication = false;
  String SubgroupsFromGroup2;
  double ORMemberShip = 0;
  String SubgroupsFromGroup1;
  String LatestEducationDesc;
  bool OrMemberFee = false;
  // Whole years plus the remaining months as hundredths (5.03): a fraction, so not an integer.
  double MemberAge = 0;
  String MembershipNumber;
  double LastJobRatio = 0;
  int32_t MemberStartYear = 0;
  bool ActiveCommunication = false;
  bool ActiveOrMemberFee = false;
  bool ActiveMemberAge = false;
  bool ActiveMembershipNumber = false;
  bool ActiveORMemCareer = false;
  bool ActiveLastJobRatio = false;
  bool ActiveSubgroupsFromGroup2 = false;
  bool ActiveORMemberShip = false;
  bool ActiveSubgroupsFromGroup1 = false;
  bool ActiveMemberStartYear = false;
  bool ActiveLatestEducationDesc = false;
};

// One CRM person as the CRM person class last read it.
struct TCrmItem {
  int32_t RecordID = 0;
  String Name;
  int32_t Gender = 0;
  String Address1, Address2, Address3, Address4, ZipCode, SSNumber, ISATNumber, Phone,
      PhoneMobile, Phone2, PhoneMobile2;
  bool Isactive = false, IsBlocked = false, IsDisable = false;
  String Group, Email, Url, BankCode, BankAccGroup, BankAccount, BankAccIdNumber, Tag, GroupTag,
      PaymentTerm, PaymentMode;
  bool Retierd = false, Dead = false;
  String Country, OriginCountry, AStatus;
  int32_t AAge = 0, BirthDayYear = 0;
  String BirthDay, MemberGroups, MembershipNumberLooup, MemberWorkPlaceNumber,
      MemberWorkPlaceName, MemberWorkPlaceCompanyNumber, MemberWorkPlaceCompanyName,
      MembershipCompanyGroupValues, JobTitleGroupValues, City, Attributes, AttributesLookup,
      GroupName;
};

}  // namespace brennic
