// Which calculations a copied sales line goes through, from the kind of copy.
#include "companydb/trade/sales_document_copy.h"

namespace brennic {

CopiedLineRecalculation ChooseCopiedLineRecalculation(bool changeSign,
                                                      const TUpdateSoFieldClass* updateField,
                                                      bool adminRecalculation, bool foreignCurrency) {
  CopiedLineRecalculation choice;
  if (!changeSign && updateField != nullptr) {
    if (updateField->RefreshPrice) {
      choice.byCaller = TCalcLineType::_cltRefreshPrices;
    } else if (updateField->CalcLine) {
      choice.byCaller = TCalcLineType::_cltJustLine;
    }
  }
  // The head's NoCalc: set for a reversal, unless recalculated by the administrator or foreign.
  const bool headNoCalc = changeSign && !adminRecalculation && !foreignCurrency;
  if (adminRecalculation) {
    choice.then = TCalcLineType::_cltJustLine;
  } else if (!foreignCurrency && !changeSign) {
    choice.then = TCalcLineType::_cltBasic;
  } else if (!headNoCalc) {
    choice.then = TCalcLineType::_cltBasic;
    choice.thenFromExchange = true;
  }
  return choice;
}

}  // namespace brennic
