// The profile identifiers a customer has announced for incoming e-documents (GEPROFID.DAT), and
// the one the invoice sender prefers for a kind of document.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/datetime.h"
#include "platform/text.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {

class TTableGeProfileIdentifiers;
class TvqDefaultDatabase;

// The group's text as stored rows name it.
String TransGroupText(TComboBox_GeUnimazeTransGroups group);

class TProfileIdentifierModel {
 public:
  TProfileIdentifierModel() = default;
  // Copies the stored values, not the groups nor the standard.
  explicit TProfileIdentifierModel(const TProfileIdentifierModel& source);
  TProfileIdentifierModel& operator=(const TProfileIdentifierModel&) = delete;

  TDateTime CreatedDate = 0;
  TDateTime ModifiedDate = 0;
  String TransactionIdentifier;  // profile id "##" customization id
  String TransactionGroupIdentifier;
  String CustomerNumber;
  std::vector<TComboBox_GeUnimazeTransGroups> SupportedGroups;
  TComboBox_GeBDocsType BDocType = TComboBox_GeBDocsType::_cbBDocTypeUnknown;

  // The text before the first "#"; the text after the first "##" (empty without one).
  String ProfileId() const;
  String CustomizationId() const;
};

using TProfileIdentifierList = std::vector<std::unique_ptr<TProfileIdentifierModel>>;

class TBDOCvqDataService {
 public:
  explicit TBDOCvqDataService(TvqDefaultDatabase& database);
  ~TBDOCvqDataService();
  TBDOCvqDataService(const TBDOCvqDataService&) = delete;
  TBDOCvqDataService& operator=(const TBDOCvqDataService&) = delete;

  // The customer's identifiers created at or after createdFrom, in index order; empty when none.
  TProfileIdentifierList GetCompanyIdentifiers(const String& customer, TDateTime createdFrom);
  // The identifier of the group the sender prefers, with its standard; null when none qualifies.
  // Without ignoreTimeToLive identifiers older than a day are passed over.
  std::unique_ptr<TProfileIdentifierModel> GetPreferredProfileIdentifier(
      const String& customer, TComboBox_GeUnimazeTransGroups group, bool ignoreTimeToLive);

 private:
  TTableGeProfileIdentifiers& Profiles();
  String CustomerCountryCode(const String& customer);

  TvqDefaultDatabase& fDatabase;
  // Opened on first use; freed with the service unless its database is freeing its tables.
  TTableGeProfileIdentifiers* fProfiles = nullptr;
};

}  // namespace brennic
