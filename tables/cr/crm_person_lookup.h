// One look-up of the CRM person object: the party's row found in its source and copied into the
// host's look-up fields (inside the person object's files only).
#pragma once

#include <initializer_list>

#include "tables/cr/crm_person.h"
#include "tables/cr/crm_person_fields.h"

namespace brennic {

class CrmPersonLookup {
 public:
  CrmPersonLookup(TCRMPerson& person, int32_t linkType, const String& number,
                  const String& ownerNumber)
      : p(person), fLinkType(linkType & 0xFF), fNumber(number), fOwnerNumber(ownerNumber) {}
  void Run(const CrmLinkTypeDef& def);

  // Birth year, day text and (withAge) age from a packed date; nothing for 0.
  static void BirthData(uint32_t date, TCrmItem& item, bool withAge);
  static void BirthDataFromId(const String& idNumber, TCrmItem& item);
  // A source field's plain value.
  static String FieldText(const TvqTable& table, const char16_t* name);
  static String WithoutLeadingBlanks(const String& text);

 private:
  struct Copy {
    CrmPersonField target;
    const char16_t* source;
  };
  using F = CrmPersonField;

  // crm_person_lookup.cpp: customers and members
  void Cached(bool member);
  bool FindCustomer(TvqTable& customers);
  void RaiseToCustomerAndMember(TvqTable& customers, bool member);
  void CustomerMapping(TvqTable& customers, TCrmItem& item);
  void MemberData(TCrmItem& item);
  void NationFallBack(TCrmItem& item);
  void Beneficiary();

  // crm_person_sources.cpp: the other sources, straight into the host fields
  void Source(CrmSource source);
  bool FoundAsUsual(TvqTable& table, const char16_t* keyField);
  bool FoundInOwner(TvqTable& table);
  void CopyFrom(TvqTable& table, std::initializer_list<Copy> copies);
  void Set(F id, const String& value);
  void SetNumber(F id, int32_t value);
  void SetFlag(F id, bool value);
  void ActivePair(bool active);
  void OwnerIdWhenOther(TvqTable& table, const char16_t* ownerField);
  void BirthDataIntoHost(const TCrmItem& item);
  void Prospect();
  void Supporter();
  void Employee();
  void PersonRegister(bool byNumber);
  void Workplace();
  void WorkOrganisation();
  void Participant();
  void Contact();
  void NationalRegister();

  // crm_person_attributes.cpp
  void AttributeTexts(TCrmItem& item);

  TCRMPerson& p;
  int32_t fLinkType;
  String fNumber, fOwnerNumber;
};

namespace crm {

// The look-ups read many source fields as plain text.
inline String Text(const TvqTable& table, const char16_t* name) {
  return CrmPersonLookup::FieldText(table, name);
}

}  // namespace crm

}  // namespace brennic
