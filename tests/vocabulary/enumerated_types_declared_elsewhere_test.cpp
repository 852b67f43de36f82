// The two enumerated types that the foundation declares for its own use, against their names in
// the vocabulary's table: the same names at the same ordinals.
#include <gtest/gtest.h>

#include <span>
#include <utility>

#include "platform/text.h"
#include "vocabulary/enumerated_type_names.h"

#include "foundation/printer_assignment.h"
#include "foundation/value_lists.h"

namespace brennic {
namespace {

using Declared = std::pair<int, std::u16string_view>;
// Pairs an enumerator's ordinal with its own spelling as a UTF-16 literal, so the number and the
// name come from one token and cannot drift apart. DECLARED(_fpForm) becomes Declared(3,
// u"_fpForm"). The view points at a string literal, which lives as long as the program.
#define DECLARED(value) Declared(static_cast<int>(value), u## #value)

// Returns void because the ASSERT macros leave by a plain return. A failed ASSERT therefore ends
// this helper only, and the calling test goes on after the call.
void ExpectNamesInOrder(std::u16string_view typeName,
                                         std::span<const Declared> declared) {
  const EnumeratedType* type = FindEnumeratedType(typeName);
  ASSERT_NE(type, nullptr);
  // The loop indexes both sequences with the same i, so the lengths must agree before it starts,
  // or a shorter table would be read past its end.
  ASSERT_EQ(declared.size(), type->valueNames.size());
  for (size_t i = 0; i < declared.size(); ++i) {
    // The ordinal is checked as well as the name: an enumerator with an explicit value or a gap
    // before it would keep its place in the array and still carry another number.
    EXPECT_EQ(declared[i].first, static_cast<int>(i)) << ToUtf8(String(declared[i].second));
    EXPECT_EQ(declared[i].second, type->valueNames[i]) << i;
  }
}

TEST(EnumeratedTypesDeclaredElsewhere, FixedPrinterType) {
  // The position in this array is the ordinal the table must show, so a new enumerator belongs at
  // its declared place and not at the end by habit. _fptNone is 0 and _fptSOGiftCardPrinter, the
  // 47th entry, is 46.
  const Declared declared[] = {
      DECLARED(_fptNone),
      DECLARED(_fptSalesOrders),
      DECLARED(_fptBankServiceSystem),
      DECLARED(_fpForm),
      DECLARED(_fptARStatement),
      DECLARED(_fptArInterest),
      DECLARED(_fptPjJobDesc),
      DECLARED(_fptQuotations),
      DECLARED(_fptBackOrders),
      DECLARED(_fptRecurringOrders),
      DECLARED(_fptARSSStatements),
      DECLARED(_fptPurchaseOrder),
      DECLARED(_fptCustomReport),
      DECLARED(_fptRegistration),
      DECLARED(_fptBarcodes),
      DECLARED(_fptHandleSlip),
      DECLARED(_fptHandleExtSlip),
      DECLARED(_fptHandleCheck),
      DECLARED(_fptARCollectionLetters),
      DECLARED(_fptMidtFactoringPS),
      DECLARED(_fptPOJournal),
      DECLARED(_fptDOStatement),
      DECLARED(_fptTableProfile),
      DECLARED(_fptTableProfileList),
      DECLARED(_fptShelfLabels),
      DECLARED(_fptAPInterest),
      DECLARED(_fptARSingleLabelPrint),
      DECLARED(_fptSOSingleLabel),
      DECLARED(_fptSOSingleLabelShelf),
      DECLARED(_fptPOSingleLabel),
      DECLARED(_fptPOSingleLabelShelf),
      DECLARED(_fptINSingleLabel),
      DECLARED(_fptINSingleLabelShelf),
      DECLARED(_fptINBarcodeSingleLabel),
      DECLARED(_fptBOMSingleLabel),
      DECLARED(_fptDistribution),
      DECLARED(_fptCommittmentOrders),
      DECLARED(_fptINInvAdjustmentForm),
      DECLARED(_fptEMBookingConfirmation),
      DECLARED(_fptUndispatchedSalesOrder),
      DECLARED(_fptPjJobReqDesc),
      DECLARED(_fptSORetailPrinter),
      DECLARED(_fptARCollectionPrinter),
      DECLARED(_fptExportReportPrinter),
      DECLARED(_fptSODepositPrinter),
      DECLARED(_fptSOClaimNotePrinter),
      DECLARED(_fptSOGiftCardPrinter),
  };
  ExpectNamesInOrder(u"TFixedPrinterType", declared);
}

TEST(EnumeratedTypesDeclaredElsewhere, OutcomeItemType) {
  // Read across the rows: _Info is 3 and _Items is 8.
  const Declared declared[] = {
      DECLARED(_None),  DECLARED(_Error),       DECLARED(_Warning),
      DECLARED(_Info),  DECLARED(_Transaction), DECLARED(_Customer),
      DECLARED(_Check), DECLARED(_Amount),      DECLARED(_Items),
  };
  ExpectNamesInOrder(u"TvqOutcomeItemType", declared);
}

}  // namespace
}  // namespace brennic
