// The general links between keys of records (GELINKS): one row per link of a system unit (the
// kind of link) from KeyFrom to KeyTo with a few tags. The lookup class reads them; its heir
// writes them with the rules of the units kept here: marks on posted journal heads (10), the
// facilities fees of doctors and items (16, 19, 20) and the conditional item groups of events
// on the web (21).
#pragma once

#include <cstdint>
#include <functional>

#include "records/base_tables/bound_table.h"
#include "records/definitions/generated/ge_records.h"

namespace brennic {

// SystemUnit (TComboBox_GeLinksSystemUnit). PERSISTENT.
inline constexpr int32_t kGeLinkOraclePosted = 10;
inline constexpr int32_t kGeLinkDoctorToItem = 16;
inline constexpr int32_t kGeLinkDoctorFacilitiesFee = 19;
inline constexpr int32_t kGeLinkDoctorItemFacilitiesFee = 20;
inline constexpr int32_t kGeLinkFilterGroupForItemToShowOnWeb = 21;

class TTableGeLinksLookup : public TBoundTable<GeLinksObject> {
 public:
  TTableGeLinksLookup();

 protected:
  String ClassName() const override { return u"_TTableGeLinksLookup"; }
};

class TTableGeLinks : public TTableGeLinksLookup {
 public:
  TTableGeLinks();
  ~TTableGeLinks() override;

  // Unit 10: the mark of a posted journal head (its record id). Exists leaves the table on it.
  bool GLOracleLinkExists(int32_t journalRecordId);
  void GLCreateOracleLink(int32_t journalRecordId);
  void GLDeleteOracleLink(int32_t journalRecordId);

  // Lay the table out for editing one unit; the table must be open.
  void SetLinkToDoctors();
  void SetLinkToDoctorsFacilitiesFee();
  void SetLinkToDoctorsItemFacilitiesFee();
  void SetLinkToItemOnWeb();

  // The fee percentage of the current row. Stored × 100, but a stored 100 or less is a whole
  // percentage (rows of older releases), so a fee above 0 and at most 1.00 % cannot be stored.
  double DoctorFacilitiesFee();
  double DoctorFacilitiesFeeDiscount();
  // The fee of the doctor's item on the date (packed): the doctor's link of the item, else the
  // item's fee, which a non-zero fee of the doctor replaces.
  double FindDoctorFacilitiesFee(const String& doctor, const String& itemCode,
                                 double& feeDiscount, uint32_t date);
  // Unit 21: the group (characters 1 to 20 of KeyTo) and sub-group (21 to 40), trimmed.
  String ReturnGroup();
  String ReturnSubgroup();

  // The calculated fields; null until the first open builds the fields.
  TvqField* FeePercent() const { return fFeePercent; }

  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateCalcFields() override;
  void DoCreateFields() override;
  void DoLookupFields() override;
  void InternalPost() override;
  String ClassName() const override { return u"_TTableGeLinks"; }

 private:
  void SetUpDoctors(int32_t unit, const String& displayName);
  void RequireActive(const char16_t* method) const;
  // Stands on the latest row of the unit and key valid on the date (yyyymmdd) for which decides
  // answers true; false when there is none.
  bool LastAtOrBefore(int32_t unit, const String& keyFrom, const String& dateText,
                      const std::function<bool()>& decides);

  int32_t fUnit = 0;
  TvqTable* fItems = nullptr;
  TvqTable* fDoctors = nullptr;
  TvqTable* fGroupHeads = nullptr;
  TvqTable* fGroupLines = nullptr;
  TvqField *fItemDescription = nullptr, *fDoctorName = nullptr, *fFeePercent = nullptr,
           *fGroup = nullptr, *fSubGroup = nullptr, *fGroupName = nullptr,
           *fSubGroupName = nullptr;
};

}  // namespace brennic
