// The workplace look-up object a member, group-link or career table owns: seventeen calculated
// fields of its host ("V_" + name) that show the employer, workplace and job of the member's
// current career row. Each result is kept in the company database's cache as one text of
// tab-ended values, so that a row shown again reads no career file.
#pragma once

#include <array>
#include <cstdint>

#include "platform/text.h"

namespace brennic {

class TTableARCustomerLookup;
class TTableARWorkPlaceLookup;
class TTableORMemCareerLookup;
class TvqField;
class TvqTable;

class TMemberWorkplace {
 public:
  static constexpr int32_t FieldCount = 17;

  explicit TMemberWorkplace(TvqTable& table);
  ~TMemberWorkplace();
  TMemberWorkplace(const TMemberWorkplace&) = delete;
  TMemberWorkplace& operator=(const TMemberWorkplace&) = delete;

  // The cache key of a look-up: the member right-aligned to 12, then the two arguments.
  static String CacheKey(const String& member, const String& company, const String& workplace);

  // The host calls these from its own DoCreateCalcFields, DoCreateFields and look-up pass.
  void DoCreateCalcFields();
  void DoCreateFields();
  // Nothing while the object is inactive or the member is empty. With a workplace the current
  // row at that workplace of the company, with a company alone the current row there.
  void DoOnLookupfields(const String& member, const String& company, const String& workplace);

  bool Active() const { return fActive; }
  // Also switches the seventeen fields on or off.
  void SetActive(bool value);
  // When set, a member whose career rows are all closed shows the latest closed one.
  void SetIgnoreClosedRecords(bool value) { fIgnoreClosedRecords = value; }
  bool IgnoreClosedRecords() const { return fIgnoreClosedRecords; }

  // In the order Customer, CustomerActive, CustomerName, Number, Description, Name, HourlyJob,
  // JobTitleCode, JobTitle, Address1 to Address4, ZipCode, City, GroupTag, WorkplaceGroup; null
  // before the host makes its fields. Raises for an index outside 0 to 16.
  TvqField* Fields(int32_t index) const;
  TvqField* NumberField() const { return fFields[kNumber]; }
  TvqField* NameField() const { return fFields[kName]; }

 private:
  enum : int32_t {
    kCustomer, kCustomerActive, kCustomerName, kNumber, kDescription, kName, kHourlyJob,
    kJobTitleCode, kJobTitle, kAddress1, kAddress2, kAddress3, kAddress4, kZipCode, kCity,
    kGroupTag, kWorkplaceGroup
  };
  String LookupText(const String& member, const String& company, const String& workplace);
  void ShowText(String text);

  TvqTable& fTable;
  bool fActive = false;
  bool fIgnoreClosedRecords = false;
  std::array<TvqField*, FieldCount> fFields{};
  // Opened on first use on the host's database; freed here unless that database frees them.
  TTableORMemCareerLookup* fTableORMemCareer = nullptr;
  TTableARCustomerLookup* fTableARCustomer = nullptr;
  TTableARWorkPlaceLookup* fTableARWorkPlace = nullptr;
};

}  // namespace brennic
