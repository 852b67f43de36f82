// The field layout of the typed groups table per group type: which general-purpose fields a
// type shows, under which labels, views, lengths and value lists.
#pragma once

#include <cstdint>
#include <vector>

#include "db/field/field.h"

namespace brennic {

class TvqTable;

// Group types (TComboBox_GeGroups) with a layout or rules of their own. PERSISTENT.
inline constexpr int32_t kGroupKindCustomerRelations = 19;
inline constexpr int32_t kGroupKindMembershipBookings = 27;
inline constexpr int32_t kGroupKindReasonCodes = 28;
inline constexpr int32_t kGroupKindWageAgreements = 29;
inline constexpr int32_t kGroupKindToolFees = 30;
inline constexpr int32_t kGroupKindLocations = 31;
inline constexpr int32_t kGroupKindRecurringPrices = 35;
inline constexpr int32_t kGroupKindMunicipalIncome = 37;
inline constexpr int32_t kGroupKindPayCodes = 45;
inline constexpr int32_t kGroupKindOrderStatus = 68;
inline constexpr int32_t kGroupKindPensionRoutes = 85;
inline constexpr int32_t kGroupKindPlateActions = 86;
inline constexpr int32_t kGroupKindPlateTypes = 87;
inline constexpr int32_t kGroupKindOvertimeRates = 89;
inline constexpr int32_t kGroupKindAttritionItems = 90;

inline constexpr int32_t kViewItems = 9216;
inline constexpr int32_t kViewDim1 = 10242;  // 10243 and 10244 for dimensions 2 and 3
// The company's control string "EDI-EANNUMBER".
inline constexpr int32_t kCtrlEdiEanNumber = 16784;

// One field's settings as the table definition left them.
struct GroupFieldSettings {
  TvqField* field = nullptr;
  String label;
  TSystemFieldStateSet state = 0;
  int32_t viewId = 0;
  int32_t subViewId = 0;
  uint8_t maxLength = 0;
  int32_t decimals = 0;
  int32_t internalType = 0;
  int32_t comboKey = 0;
  TFieldOptions options = foNone;
};

std::vector<GroupFieldSettings> SaveGroupFieldSettings(TvqTable& table);
void RestoreGroupFieldSettings(const std::vector<GroupFieldSettings>& settings);

// The company's switches a layout depends on.
struct GroupLayoutSwitches {
  bool ediEanNumbers = false;         // control string "EDI-EANNUMBER" set
  bool municipal = false;             // municipal accounting on
  bool multiCustLedgerCodes = false;  // and with multi-customer ledger codes
};

// The common layout, then the type's own rows; a type without rows keeps the common layout.
void ApplyGroupKindLayout(TvqTable& table, int32_t kind, const GroupLayoutSwitches& switches);

}  // namespace brennic
