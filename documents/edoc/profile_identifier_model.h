// One profile identifier a customer has announced for incoming e-documents (GEPROFID.DAT).
#pragma once

#include <memory>
#include <vector>

#include "platform/datetime.h"
#include "platform/text.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {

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

}  // namespace brennic
